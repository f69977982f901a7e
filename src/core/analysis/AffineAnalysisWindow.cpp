#include "analysis/AffineAnalysisWindow.h"

#include "analysis/AffineAnalysis.h"
#include "workbench/HelpWindow.h"
#include "workbench/Monitor.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
const char* const kFields[4] = {"PE", "PT", "PA", "PS"};
const char* const kPlain[4] = {"e", "t", "a", "s"};
constexpr size_t kRankedKeys = 5;

std::string firstLine(const Pane& pane) {
    return pane.lines().empty() ? std::string() : pane.lines().front();
}
}  // namespace

TAAForm::TAAForm(Workbench& w) : Tool(w, "TAAForm", "Affine Analysis") {
    // Each guess field stands under its plaintext letter.
    add(Kind::Label, "lblPlain", {}, "Plaintext:");
    add(Kind::Label, "lblCipher", {}, "Ciphertext:");
    std::vector<Layout> columns = {column({item("lblPlain"), item("lblCipher")})};
    for (size_t i = 0; i < 4; ++i) {
        std::string letter = std::string("lbl") + kPlain[i];
        add(Kind::Label, letter, {}, kPlain[i]).monospace = true;
        auto& f = add(Kind::Edit, kFields[i], {}, "-");
        f.width = 3;
        f.hint = std::string("The ciphertext letter that plaintext ") + kPlain[i] +
                 " becomes, or - for no guess";
        columns.push_back(column({item(letter), item(kFields[i])}));
    }
    columns.push_back(stretch());
    whenChanged("PE", "PEChange", [this] { PEChange(); });
    whenChanged("PT", "PTChange", [this] { PTChange(); });
    whenChanged("PA", "PAChange", [this] { PAChange(); });
    whenChanged("PS", "PSChange", [this] { PSChange(); });
    add(Kind::Label, "lblHeading", {}, " K0   K1    Decoded Text").monospace = true;
    auto& decoded = add(Kind::Report, "Decoded");
    decoded.rich = true;
    decoded.monospace = true;
    decoded.width = 60;
    decoded.height = 8;
    add(Kind::Label, "lblRanked", {},
        "Keys under which the whole ciphertext reads most like English:");
    auto& ranked = add(Kind::Report, "RankedKeys");
    ranked.monospace = true;
    ranked.width = 60;
    ranked.height = 5;
    add(Kind::Label, "lblNote", {},
        "Plain letter x becomes K0 + K1 * x (mod 26). The lines show the first ciphertext "
        "line deciphered with each key.")
        .color = "gray";
    layout = column({row(std::move(columns)), item("lblHeading"), item("Decoded"),
                     item("lblRanked"), item("RankedKeys"), item("lblNote")});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Print", "Print1Click", [this] { printReport("Decoded"); }},
            {"Save", "Save1Click", [this] { Save1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    printTitle = "Affine Analysis";
    helpClass = "TAffineAnalysisHelpForm";
}

void TAAForm::FormShow() {
    for (size_t i = 0; i < 4; ++i) {
        setText(kFields[i], "-");
        values_[i] = -1;
    }
}

void TAAForm::guessChanged(size_t i) {
    const std::string& t = text(kFields[i]);
    int v = -1;
    if (!t.empty()) {
        unsigned char ch = static_cast<unsigned char>(t.front());
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<unsigned char>(ch + 32);
        if (ch >= 'a' && ch <= 'z') v = ch - 'a';
    }
    values_[i] = v;
    setText(kFields[i], v < 0 ? std::string("-") : std::string(1, static_cast<char>('a' + v)));
}

void TAAForm::PEChange() {
    guessChanged(0);
}
void TAAForm::PTChange() {
    guessChanged(1);
}
void TAAForm::PAChange() {
    guessChanged(2);
}
void TAAForm::PSChange() {
    guessChanged(3);
}

void TAAForm::Run1Click() {
    // A field set from a script has not been through its change handler yet.
    for (size_t i = 0; i < 4; ++i) guessChanged(i);
    if (wb.MonitorOn) {
        monitorEntry("Ran Affine Analysis - ");
        std::vector<std::string> pattern = {"Substitution Pattern used in this run: "};
        for (size_t i = 0; i < 4; ++i)
            pattern.push_back(std::string("      plaintext ") + kPlain[i] + " is ciphertext " +
                              text(kFields[i]));
        pattern.push_back(" ");
        wb.monitor().c("Report").appendLines(std::move(pattern));
    }
    std::string line = firstLine(wb.cipher);
    std::vector<std::string> decoded;
    for (const auto& key : solveAffineGuesses(values_))
        decoded.push_back(affineSampleLine(key, line));
    c("Decoded").setLines(std::move(decoded));

    std::vector<std::string> ranked;
    std::string letters = wb.cipher.letterStream();
    if (!letters.empty()) {
        std::vector<AffineKey> keys = rankAffineKeys(letters);
        for (size_t i = 0; i < kRankedKeys; ++i) ranked.push_back(affineSampleLine(keys[i], line));
    }
    c("RankedKeys").setLines(std::move(ranked));
}

void TAAForm::Save1Click() {
    saveReport("Decoded");
}

class TAffineAnalysisHelpForm : public HelpWindow {
public:
    explicit TAffineAnalysisHelpForm(Workbench& w)
        : HelpWindow(w, "TAffineAnalysisHelpForm", "Affine Analysis Help",
                     {"The affine cipher turns plaintext letter x into K0 + K1 * x (mod 26), "
                      "letters counted from a = 0. Two plaintext letters with known ciphertext "
                      "letters fix both numbers.",
                      "",
                      "Guess which ciphertext letters stand for e, t, a and s, most often from "
                      "the commonest letters of a frequency count, and type them under the "
                      "plaintext letters; leave - where you have no guess. Run solves the key "
                      "for every pair of guesses and shows the first ciphertext line "
                      "deciphered with it. Some pairs (e with a, e with s, a with s) cannot "
                      "fix the key and give no line.",
                      "",
                      "The lower list tries all 312 keys and shows the five under which the "
                      "whole ciphertext has letter frequencies closest to English."},
                     "HelpFiles\\AffineAnalysisHelp.md") {}
};

QOR_REGISTER_TOOL(TAAForm, "Affine Analysis");
QOR_REGISTER_TOOL(TAffineAnalysisHelpForm, "Affine Analysis Help");

}  // namespace qor
