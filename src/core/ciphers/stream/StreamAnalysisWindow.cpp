#include "ciphers/stream/StreamAnalysisWindow.h"

#include "ciphers/block/OutputFeedback.h"
#include "ciphers/stream/CipherDigits.h"
#include "ciphers/stream/StreamAnalysis.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

TStreamAnalysisForm::TStreamAnalysisForm(Workbench& w)
    : Tool(w, "TStreamAnalysisForm", "Simple Stream Analysis") {
    add(Kind::Edit, "PWord", "Enter possible beginning word:").width = 20;
    for (const auto& [name, caption] :
         {std::pair{"WordBits", "Possible Word Bits:"}, std::pair{"Cipherbits", "Cipher Bits:"},
          std::pair{"KeyBits", "Key Bits:"}, std::pair{"PatternBits", "Pattern Bits:"}}) {
        Component& f =
            add(name == std::string("KeyBits") ? Kind::Edit : Kind::Label, name, caption);
        f.monospace = true;
        f.width = 64;
    }
    c("KeyBits").hint = "The key bits that Construct Plaintext extends; you may correct them";
    Component& sheet = add(Kind::Memo, "Worksheet", "Work Sheet:");
    sheet.monospace = true;
    sheet.width = 40;
    sheet.height = 9;
    const char* explain[] = {"If the LFSR for the stream cipher used only",
                             "feedback links then this routine will discover",
                             "the actual key using a known beginning", "word.  "};
    std::vector<Layout> text;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Explain" + std::to_string(i + 1);
        add(Kind::Label, name, {}, explain[i]);
        text.push_back(item(name));
    }
    text.push_back(stretch());
    Component& rec = add(Kind::Label, "RecKey", {}, "   Reconstruct Key  ");
    rec.visible = false;
    Component& link = add(Kind::Edit, "LinkN", "Enter link number:", "2");
    link.width = 4;
    link.visible = false;
    layout = column({row({item("PWord"), stretch()}), item("WordBits"), item("Cipherbits"),
                     item("KeyBits"), item("PatternBits"),
                     row({item("Worksheet"),
                          column({column(text), item("RecKey"), item("LinkN"), stretch()})})});
    menu = {{"Run",
             {},
             {{"Find Key Bits", "Match1Click", [this] { Match1Click(); }},
              {"Construct Plaintext", "ConstructKey1Click", [this] { ConstructKey1Click(); }}}},
            {"Quit", "Quit1Click", close()}};
    enableCommand("ConstructKey1Click", false);
}

std::string TStreamAnalysisForm::cipherDigits() const {
    return streamCipherDigits(wb.cipher.lines());
}

void TStreamAnalysisForm::Match1Click() {
    monitorEntry("Ran Simple Stream Analysis  - ");
    const std::string word = textToBits(text("PWord"));
    if (word.empty()) throw UserError("Enter a possible beginning word.");
    const std::string all = cipherDigits();
    if (all.size() < word.size())
        throw UserError(
            format("The ciphertext has only %zu binary digits, fewer than the %zu "
                   "bits of the word.",
                   all.size(), word.size()));
    const std::string cipher = all.substr(0, word.size());
    const std::string key = xorDigits(word, cipher);
    setText("WordBits", word);
    setText("Cipherbits", cipher);
    setText("KeyBits", key);
    setText("PatternBits", patternBits(key));
    const auto r = recurrenceDistances(key);
    std::vector<std::string> lines;
    for (std::size_t w = 4; w <= 10; ++w) lines.push_back(format("%2zu  %zu", w, r[w - 4]));
    c("Worksheet").setLines(std::move(lines));
    setVisible("RecKey", true);
    setVisible("LinkN", true);
    enableCommand("ConstructKey1Click", true);
}

void TStreamAnalysisForm::ConstructKey1Click() {
    const long long k = intValue("LinkN");
    std::string key;
    for (char ch : text("KeyBits")) {
        if (ch == ' ') continue;
        if (ch != '0' && ch != '1')
            throw UserError(
                format("The key bits may hold only the binary digits 0 and 1, but "
                       "hold %s.",
                       shownCharacter(ch).c_str()));
        key += ch;
    }
    if (key.empty()) throw UserError("There are no key bits: run Find Key Bits first.");
    // The rule reaches k bits back, so k may not pass the key bits known.
    if (k < 1 || static_cast<std::size_t>(k) > key.size())
        throw UserError(
            format("The link number must lie between 1 and %zu, but is %lld.", key.size(), k));
    const std::string cipher = cipherDigits();
    const std::string stream = extendKeyBits(key, cipher.size(), static_cast<std::size_t>(k));
    c("Worksheet").setLines({bitsToText(xorDigits(cipher, stream))});
}

QOR_REGISTER_TOOL(TStreamAnalysisForm, "Simple Stream Analysis");

}  // namespace qor
