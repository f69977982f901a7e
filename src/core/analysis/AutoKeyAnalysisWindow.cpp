#include "analysis/AutoKeyAnalysisWindow.h"

#include <algorithm>

#include "workbench/Errors.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
// Key lengths beyond this are no autokey a student meets, and each adds a copy of the text.
constexpr long long kMaxListedKeyLength = 50;
// The candidate table has one column per keyword position.
constexpr long long kMaxKeyWordLength = 50;
constexpr long long kMaxListedWordLength = 5;
}  // namespace

TAutoKeyForm1::TAutoKeyForm1(Workbench& w) : Tool(w, "TAutoKeyForm1", "AutoKey Analysis") {
    add(Kind::Edit, "MaxKL", "Maximum Possible Key Length:", "4").width = 6;
    auto& report = add(Kind::Report, "AutoRpt");
    report.monospace = true;
    report.width = 56;
    report.height = 26;
    add(Kind::Label, "lblNote", {},
        "For each key length k the ciphertext key is taken off: under the right length the "
        "listing reads as plaintext from letter k + 1 on.")
        .color = "gray";
    layout = column({row({item("MaxKL"), stretch()}), item("AutoRpt"), item("lblNote")});
    menu = {{"Print", "Print1Click", [this] { printReport("AutoRpt"); }},
            {"Run", "Run1Click", [this] { return Run1Click(); }},
            {"Stop", "Stop1Click", Action::stopRun()},
            {"Quit", "Quit1Click", close()}};
    printTitle = " AutoKey Analysis ";
}

Work TAutoKeyForm1::Run1Click() {
    monitorEntry("Ran AutoKey Analysis Tool - ");
    long long maxLength = intValue("MaxKL");
    if (maxLength > kMaxListedKeyLength)
        throw UserError(format("The maximum key length may be at most %lld.", kMaxListedKeyLength));
    c("AutoRpt").setLines({});
    std::string letters = wb.cipher.letterStream();
    return [maxLength, letters = std::move(letters)](RunContext& ctx) {
        for (long long k = 1; k <= maxLength && !ctx.stopRequested(); ++k) {
            ctx.setProgress(static_cast<double>(k - 1) / static_cast<double>(maxLength),
                            "key length " + std::to_string(k));
            ctx.appendLines("AutoRpt", autoKeyListing(letters, k));
        }
    };
}

TAutoBlockForm::TAutoBlockForm(Workbench& w)
    : Tool(w, "TAutoBlockForm", "Autokey Block Length Analysis") {
    add(Kind::Label, "lblReport", {}, "Block Length Report");
    auto& report = add(Kind::Report, "BlkReport");
    report.monospace = true;
    report.width = 26;
    report.height = 20;
    add(Kind::Label, "lblHint1", {}, "HINT:  The actual block length is probably ");
    add(Kind::Label, "lblHint2", {}, "one of the most common lengths");
    layout = column({item("lblReport"), item("BlkReport"), item("lblHint1"), item("lblHint2")});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TAutoKeyAnalysisHelpForm";
}

void TAutoBlockForm::Run1Click() {
    monitorEntry("Ran AutoBlock Length Analysis - ");
    c("BlkReport").setLines(blockLengthReport(wb.cipher.letterStream()));
}

TAutoKeySolution1Form::TAutoKeySolution1Form(Workbench& w)
    : Tool(w, "TAutoKeySolution1Form", "Autokey - plaintext Solution 1"),
      candidates_(static_cast<size_t>(kMaxKeyWordLength), KeyCandidates{}) {
    add(Kind::Edit, "KWL", "Enter possible key word length:", " 4").width = 6;
    add(Kind::Label, "PossKW", "Possible Key Word:", "").monospace = true;
    add(Kind::Label, "lblLetters", {}, "Position     Possible letters").monospace = true;
    auto& letters = add(Kind::Report, "KWLetters");
    letters.monospace = true;
    letters.width = 30;
    letters.height = 14;
    add(Kind::Label, "lblAll", {}, "All Possible keywords (limited to 5 letters)");
    auto& all = add(Kind::Report, "AllKW");
    all.monospace = true;
    all.width = 16;
    all.height = 14;
    add(Kind::Label, "Note", {},
        "Once you know the keyword length of an\nautokey-plaintext cipher, it is possible to\n"
        "divide the cipher up into segments and\ntry all 26 possible keys for each segment")
        .color = "gray";
    layout = column({row({item("KWL"), item("PossKW"), stretch()}),
                     row({column({item("lblLetters"), item("KWLetters")}),
                          column({item("lblAll"), item("AllKW")})}),
                     item("Note")});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"All Keywords", "AllKeywords1Click", [this] { AllKeywords1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TAutoKeyAnalysisHelpForm";
}

void TAutoKeySolution1Form::Run1Click() {
    c("KWLetters").setLines({});
    long long length = intValue("KWL");
    if (length < 1 || length > kMaxKeyWordLength)
        throw UserError(format("The key word length must be from 1 to %lld.", kMaxKeyWordLength));
    std::vector<KeyCandidates> found = plaintextKeyCandidates(wb.cipher.letterStream(), length);
    std::copy(found.begin(), found.end(), candidates_.begin());
    std::string keyWord;
    std::vector<std::string> lines;
    for (size_t s = 0; s < found.size(); ++s) {
        keyWord.push_back(static_cast<char>('a' + found[s][0]));
        std::string line = "    " + std::to_string(s + 1) + "    ";
        for (int letter : found[s]) (line += "  ") += static_cast<char>('a' + letter);
        lines.push_back(line);
    }
    setText("PossKW", keyWord);
    c("KWLetters").setLines(std::move(lines));
}

void TAutoKeySolution1Form::AllKeywords1Click() {
    c("AllKW").setLines({});
    long long length = intValue("KWL");
    int m = static_cast<int>(std::clamp(length, 1LL, kMaxListedWordLength));
    std::vector<std::string> lines;
    for (auto& word : candidateWords(candidates_, m)) {
        lines.push_back(std::move(word));
        lines.emplace_back();
    }
    c("AllKW").setLines(std::move(lines));
}

class TAutoKeyAnalysisHelpForm : public HelpWindow {
public:
    explicit TAutoKeyAnalysisHelpForm(Workbench& w)
        : HelpWindow(w, "TAutoKeyAnalysisHelpForm", "Autokey Analysis Help",
                     {"In an autokey cipher a key word starts the key and the text itself "
                      "continues it: each plaintext (or ciphertext) letter is the key letter "
                      "one key word length later.",
                      "",
                      "Block Length Analysis counts how far apart repeats of the same "
                      "ciphertext letter stand. The key word length is probably one of the "
                      "commonest distances.",
                      "",
                      "Plaintext Solution 1: enter a key word length and choose Run. For each "
                      "key word position all 26 letters are tried; the letters under which "
                      "the rare letters j, k, q, x and z turn up about as often as in English "
                      "(2% of the letters) are listed, best first, and the best ones form the "
                      "proposed key word. All Keywords lists every word made of the five "
                      "candidates of each position, for key words of up to 5 letters.",
                      "",
                      "For the ciphertext-key variant use AutoKey Analysis: under the right "
                      "key length its listing reads as plaintext from the letter after the key "
                      "on."},
                     "HelpFiles\\AutoPlainAttack.md") {}
};

QOR_REGISTER_TOOL(TAutoKeyForm1, "AutoKey Analysis");
QOR_REGISTER_TOOL(TAutoBlockForm, "Autokey Block Length Analysis");
QOR_REGISTER_TOOL(TAutoKeySolution1Form, "Autokey - plaintext Solution 1");
QOR_REGISTER_TOOL(TAutoKeyAnalysisHelpForm, "Autokey Analysis Help");

}  // namespace qor
