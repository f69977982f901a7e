#include "ciphers/stream/RC4Window.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

const char* const kKeyFields[4] = {"kn1", "kn2", "kn3", "kn4"};

// The ciphertext digits, blanks dropped, anything else refused.
std::string cipherDigits(const std::vector<std::string>& lines) {
    return binaryCipherDigits(
        lines,
        [](size_t line, size_t column, const std::string& shown) {
            return format(
                "The ciphertext may hold only the binary digits 0 and 1, "
                "but line %zu has %s at position %zu.",
                line, shown.c_str(), column);
        },
        "character");
}

}  // namespace

TRC4Form::TRC4Form(Workbench& w) : Tool(w, "TRC4Form", "RC4 Stream Cipher") {
    for (const char* name : kKeyFields) {
        Component& kn = add(Kind::Edit, name, name == kKeyFields[0] ? "Key:" : "");
        kn.width = 5;
        kn.monospace = true;
    }
    add(Kind::Label, "KeyHint", {}, "Enter four numbers between 0 and 255").color = "gray";
    add(Kind::Edit, "ss", "Stream Size:").width = 10;
    struct MemoSpec {
        const char* name;
        const char* caption;
        Kind kind;
        int width;
    };
    for (MemoSpec m :
         {MemoSpec{"InitKey", "K", Kind::Memo, 13}, MemoSpec{"SValues", "S", Kind::Memo, 13},
          MemoSpec{"KeyStream", "Key Stream", Kind::Report, 20}}) {
        Component& c = add(m.kind, m.name, m.caption);
        c.monospace = true;
        c.width = m.width;
        c.height = 20;
    }
    add(Kind::Label, "Explain", {},
        "Initialize Key repeats the four key numbers into K and runs the key schedule on S. "
        "Create makes Stream Size bits of key stream from S as it stands. Encipher and "
        "Decipher start from a fresh key schedule and XOR the text's bits with the key "
        "stream; the ciphertext is binary digits, 40 to a line.")
        .width = 56;
    layout = column(
        {row({item("kn1"), item("kn2"), item("kn3"), item("kn4"), item("KeyHint"), stretch()}),
         row({item("ss"), stretch()}),
         row({item("InitKey"), item("SValues"), item("KeyStream"), stretch()}), item("Explain")});
    menu = {
        {"Initialize Key", "InitializeKey1Click", [this] { InitializeKey1Click(); }},
        {"Key Stream",
         {},
         {{"Create", "Create1Click", [this] { Create1Click(); }}, {"save"}}},  // "save": no action
        {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
        {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
        {"Help"},  // no action
        {"Quit", "Quit1Click", close()}};
    // Until a key is scheduled, Create works from the identity rather than from zeros.
    std::iota(S_.begin(), S_.end(), std::uint8_t{0});
}

std::string TRC4Form::NtoB(int n) {
    return CtoB(static_cast<unsigned char>(n));
}

void TRC4Form::InitializeKey1Click() {
    // All four fields are read and checked before anything changes.
    std::vector<std::uint8_t> key;
    for (const char* name : kKeyFields) {
        long long v = intValue(name);
        // A number outside a byte would index the tables out of range.
        if (v < 0 || v > 255)
            throw UserError(
                format("Each key number must lie between 0 and 255, but %s is %lld.", name, v));
        key.push_back(static_cast<std::uint8_t>(v));
    }
    const Rc4State k = rc4KeyTable(key);
    auto& kLines = c("InitKey").lines;
    kLines.clear();
    for (int i = 0; i < 256; ++i) kLines.push_back(format("%4d  %4d", i, k[i]));
    S_ = rc4KeySchedule(key);
    auto& sLines = c("SValues").lines;
    sLines.clear();
    for (int i = 0; i < 256; ++i) sLines.push_back(format("%4d  %4d", i, S_[i]));
}

std::string TRC4Form::keyStream() const {
    std::string bits;
    bits.reserve(keyStream_.size() * 8);
    for (std::uint8_t b : keyStream_) bits += CtoB(b);
    return bits;
}

void TRC4Form::createStream(long long bits) {
    keyStream_ = bits > 0 ? rc4KeyStream(S_, static_cast<size_t>((bits + 7) / 8))
                          : std::vector<std::uint8_t>{};
    // Two bytes to a line of 16 digits; the report is built here once, never on a refresh.
    const size_t lineCount = (keyStream_.size() + 1) / 2;
    const size_t shownCount = std::min(lineCount, kMaxStreamLines);
    std::vector<std::string> rows;
    rows.reserve(shownCount + 1);
    for (size_t i = 0; i < shownCount; ++i) {
        std::string line = CtoB(keyStream_[2 * i]);
        if (2 * i + 1 < keyStream_.size()) line += CtoB(keyStream_[2 * i + 1]);
        rows.push_back(std::move(line));
    }
    if (lineCount > shownCount)
        rows.push_back(format("... %zu more lines not shown", lineCount - shownCount));
    c("KeyStream").lines = std::move(rows);
}

void TRC4Form::Create1Click() {
    long long bits = intValue("ss");
    if (bits > kMaxStreamBits)
        throw UserError(format("The stream size may be at most %lld bits.", kMaxStreamBits));
    createStream(bits);
}

namespace {

// Each character XOR its key-stream byte, as binary digits in lines of width digits.
// Digit by digit, "0" where the text's digit equals the key stream's, else "1".
std::vector<std::string> xorDigitLines(std::string_view text, const std::vector<std::uint8_t>& key,
                                       size_t width) {
    const size_t total = text.size() * 8;
    std::vector<std::string> lines;
    lines.reserve((total + width - 1) / width);
    auto byteAt = [&](size_t i) {
        return static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^ key[i]);
    };
    // Each line is made at its size and filled in place, a byte's eight digits at a time
    // where the line starts on a byte.
    for (size_t from = 0; from < total; from += width) {
        std::string& line = lines.emplace_back(std::min(width, total - from), '0');
        size_t j = 0;
        if (from % 8 == 0)
            for (; j + 8 <= line.size(); j += 8) {
                const std::uint8_t b = byteAt((from + j) / 8);
                for (int bit = 0; bit < 8; ++bit)
                    line[j + static_cast<size_t>(bit)] =
                        static_cast<char>('0' + ((b >> (7 - bit)) & 1));
            }
        for (; j < line.size(); ++j) {
            const size_t g = from + j;
            line[j] = static_cast<char>('0' + ((byteAt(g / 8) >> (7 - g % 8)) & 1));
        }
    }
    return lines;
}

}  // namespace

void TRC4Form::Encipher1Click() {
    InitializeKey1Click();
    std::string plain;
    size_t size = 0;
    for (const auto& l : wb.plain.lines()) size += l.size();
    plain.reserve(size);
    for (const auto& l : wb.plain.lines()) plain += l;
    setText("ss", std::to_string(plain.size() * 8));
    // The key stream goes with the ciphertext; both are made before the pane is asked for.
    createStream(static_cast<long long>(plain.size() * 8));
    wb.putEnciphered(xorDigitLines(plain, keyStream_, 40), ".cip");
}

void TRC4Form::Decipher1Click() {
    // Bad ciphertext is refused before the key, the memos or a pane change.
    const std::string digits = cipherDigits(wb.cipher.lines());
    InitializeKey1Click();
    setText("ss", std::to_string(digits.size()));
    createStream(static_cast<long long>(digits.size()));
    // Eight digits to a character, XOR its key-stream byte.
    std::string text(digits.size() / 8, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned v = 0;
        for (size_t b = 0; b < 8; ++b) v = (v << 1) | (digits[8 * i + b] == '1' ? 1u : 0u);
        text[i] = static_cast<char>(v ^ keyStream_[i]);
    }
    std::vector<std::string> lines;
    lines.reserve(text.size() / 64 + 1);
    for (size_t i = 0; i < text.size(); i += 64) lines.push_back(text.substr(i, 64));
    wb.putDeciphered(std::move(lines), ".txt");
    wb.plain.setSizeText(std::to_string(text.size()));
}

QOR_REGISTER_TOOL(TRC4Form, "RC4 Stream Cipher");

}  // namespace qor
