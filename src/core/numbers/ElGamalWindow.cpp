#include "numbers/ElGamalWindow.h"

#include "mainwindow/TextForms.h"
#include "numbers/ElGamal.h"
#include "numbers/LongInt.h"
#include "numbers/NumberField.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kNumberWidth = 70;  // a prime may have 200 digits; the field scrolls
}

TEGForm::TEGForm(Workbench& w) : NumberTool(w, "TEGForm", "ElGamal Public Key System") {
    auto field = [this](const std::string& name, const std::string& caption, int width) {
        numberField(*this, name, caption, width);
    };
    field("pr", "Prime:", kNumberWidth);
    field("gr", "g:", kNumberWidth);
    field("br", "b:", kNumberWidth);
    field("sk", {}, kNumberWidth);
    field("time", {}, 9);
    c("time").background = "#ffffe1";
    button("stopr", "Stop", "stoprClick", Action::stopRun());
    add(Kind::Memo, "LKey").visible = false;
    Component& blocks = add(Kind::Report, "blocks", "Message blocks of the last encipherment:");
    blocks.width = 40;
    blocks.height = 6;
    blocks.monospace = true;

    layout = column({group("  Public Key  ", {item("pr"), item("gr"), item("br")}),
                     group("  Private Key  ", {item("sk")}),
                     row({group("  Time  ", {item("time")}), stretch(), item("stopr")}),
                     item("blocks"), item("LKey")});

    menu = {{"Key",
             {},
             {{"Create", "Create1Click", [this] { Create1Click(); }},
              {"Open Public Key", "Open1Click", [this] { Open1Click(); }},
              {"Open Private Key", "Save1Click", [this] { Save1Click(); }}}},
            {"Encipher", "Encipher1Click", [this] { return Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { return Decipher1Click(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    ephemeral = [this](const std::string& p) { return drawEphemeral(wb.random, p); };
}

void TEGForm::Create1Click() {
    wb.show("Create ElGamal Key");
}

std::vector<std::string> TEGForm::openKey(const char* title, size_t needed, const char* what) {
    auto path = wb.ui().openFileName({title, "", "txt"});
    if (!path) return {};
    std::vector<std::string> lines = readTextFile(*path);
    if (lines.size() < needed)
        throw UserError(format("%s holds %zu line(s); a %s needs %zu", baseName(*path).c_str(),
                               lines.size(), what, needed));
    c("LKey").setLines(lines);
    return lines;
}

void TEGForm::Open1Click() {
    auto lines = openKey("Open public key", 3, "public key (p, g, b)");
    if (lines.empty()) return;
    setText("pr", lines[0]);
    setText("gr", lines[1]);
    setText("br", lines[2]);
}

void TEGForm::Save1Click() {
    auto lines = openKey("Open private key", 1, "private key (x)");
    if (lines.empty()) return;
    setText("sk", lines[0]);
}

Work TEGForm::Encipher1Click() {
    // Everything that can fail is checked before the ciphertext pane is cleared.
    const std::string p = number("pr");
    const std::string g = number("gr");
    const std::string b = number("br");
    if (p.size() > kElGamalPrimeDigits) throw UserError("p must have at most 200 digits");
    const int k = elgamalBlockSize(p);
    const std::string pMinusOne = subt(p, "1");
    if (lessthan(g, "2") || lessthan(subt(pMinusOne, "1"), g))
        throw UserError("g must be from 2 to p - 2");
    if (lessthan(b, "1") || lessthan(pMinusOne, b)) throw UserError("b must be from 1 to p - 1");
    std::vector<std::string> blocks = textToBlocks(wb.plain.lines(), k);
    M = std::move(blocks);
    Y1.clear();
    Y2.clear();
    c("blocks").setLines({});
    setText("time", elapsedStamp(0));
    wb.beginOutput(PaneId::Cipher, {});
    return [this, p, g, b](RunContext& ctx) {
        const size_t count = M.size();
        std::vector<std::string> lines;
        lines.reserve(2 * count);
        for (size_t i = 0; i < count; ++i) {
            ElGamalPair pair = elgamalEncipher(M[i], p, g, b, ephemeral(p));
            Y1.push_back(pair.y1);
            Y2.push_back(pair.y2);
            lines.push_back(std::move(pair.y1));
            lines.push_back(std::move(pair.y2));
            ctx.set("time", ctx.elapsed());
            ctx.setProgress(static_cast<double>(i + 1) / static_cast<double>(count),
                            format("block %zu of %zu", i + 1, count));
            if (ctx.stopRequested()) {
                ctx.setLines("blocks", {"Stopped before done: nothing was enciphered"});
                return;
            }
        }
        ctx.setLines("blocks", M);
        ctx.post([this, lines = std::move(lines)]() mutable {
            wb.cipher.appendLines(std::move(lines));
        });
        ctx.set("time", ctx.elapsed());
    };
}

Work TEGForm::Decipher1Click() {
    const std::string x = number("sk");
    const std::string p = number("pr");
    if (p.size() > kElGamalPrimeDigits) throw UserError("p must have at most 200 digits");
    const int k = elgamalBlockSize(p);
    std::vector<std::string> cipher;
    for (const std::string& line : wb.cipher.lines()) {
        if (line.empty()) continue;  // a blank line holds no number
        std::string v = rsaNumber(line);
        // y1 = g^r is never 0; y2 is 0 for a block of zero bits.
        const bool y1 = cipher.size() % 2 == 0;
        if ((y1 && lessthan(v, "1")) || !lessthan(v, p))
            throw UserError(
                format("The ciphertext number %s is not from %s to p - 1: it does "
                       "not belong to this key",
                       v.c_str(), y1 ? "1" : "0"));
        cipher.push_back(std::move(v));
    }
    if (cipher.size() % 2 != 0)
        throw UserError(format("The ciphertext holds %zu numbers; ElGamal writes them in pairs",
                               cipher.size()));
    Y1.clear();
    Y2.clear();
    for (size_t i = 0; i < cipher.size(); i += 2) {
        Y1.push_back(cipher[i]);
        Y2.push_back(cipher[i + 1]);
    }
    M.clear();
    setText("time", elapsedStamp(0));
    wb.beginOutput(PaneId::Plain, {});
    return [this, x, p, k](RunContext& ctx) {
        const size_t count = Y1.size();
        for (size_t i = 0; i < count; ++i) {
            M.push_back(elgamalDecipher({Y1[i], Y2[i]}, x, p));
            ctx.set("time", ctx.elapsed());
            ctx.setProgress(static_cast<double>(i + 1) / static_cast<double>(count),
                            format("block %zu of %zu", i + 1, count));
            if (ctx.stopRequested()) return;
        }
        ctx.post([this, lines = textLines(elgamalBlocksToText(M, k))]() mutable {
            wb.plain.appendLines(std::move(lines));
        });
        ctx.set("time", ctx.elapsed());
    };
}

QOR_REGISTER_TOOL(TEGForm, "ElGamal Public Key System");

}  // namespace qor
