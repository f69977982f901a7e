// The main help window: a welcome text and menus that open the slide-show presentations
// in HelpFiles under StartDir.
#include "workbench/Presentation.h"
#include "workbench/Registry.h"
#include "workbench/Tool.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

struct Presentation {
    const char* label;
    const char* handler;
    const char* file;
};

const Presentation kCiphers[] = {
    {"Simple Shift", "SimpleShift1Click", "HelpFiles\\simpleshifthelp.md"},
    {"Keyword", "Keyword1Click", "HelpFiles\\KeywordHelp.md"},
    {"ADFGVX Cipher", "ADFGVXCipher1Click", "HelpFiles\\ADFHelp.md"},
    {"Affine", "Affine1Click", "HelpFiles\\AffineHelp.md"},
    {"Autokey Ciphertext", "AutokeyCiphertext1Click", "HelpFiles\\autokeyciphertexthelp.md"},
    {"Autokey Plaintext", "AutokeyPlaintext1Click", "HelpFiles\\autokeyplainhelp.md"},
    {"Bazeries Cipher", "BazeriesCipher1Click", "HelpFiles\\BazeriesHelp.md"},
    {"Multiliteral Cipher", "MultiliteralCipher1Click", "HelpFiles\\MultiliteralHelp.md"},
    {"Vigenere Cipher", "VigenereCipher2Click", "HelpFiles\\VigenereHelp.md"},
    {"Rotor Cipher", "RotorCipher1Click", "HelpFiles\\rotorcipherhelp.md"},
    {"Playfair Cipher", "PlayfairCipher1Click", "HelpFiles\\playfairhelp.md"},
    {"Hill Cipher", "HillCipher1Click", "HelpFiles\\hillhelp.md"},
    {"Permutation Cipher", "PermutationCipher1Click", "HelpFiles\\permhelp.md"},
    {"Column Transposition", "ColumnTransposition1Click", "HelpFiles\\columnthelp.md"},
    {"Double Column Transposition", "DoubleColumnTransposition1Click", "HelpFiles\\doublethelp.md"},
    {"Simple Homophonic", "SimpleHomophonic1Click", "HelpFiles\\simplehomophonichelp.md"},
};

const Presentation kAnalysis[] = {
    {"Simple shift", "Simpleshift2Click", "HelpFiles\\ShiftAnalysisHelp.md"},
    {"Affine Analysis", "AffineAnalysis1Click", "HelpFiles\\AffineAnalysisHelp.md"},
    {"Vigenere Cipher", "VigenereCipher1Click", "HelpFiles\\BreakingVHelp.md"},
    {"Keyword Cipher", "KeywordCipher1Click", "HelpFiles\\KeywordCrypto.md"},
    {"AutoPlaintext", "AutoPlaintext1Click", "HelpFiles\\AutoPlainAttack.md"},
    {"Identifying Playfair", "IdentifyingPlayfair1Click", "HelpFiles\\playfairidhelp.md"},
    {"Breaking Hill", "BreakingHill1Click", "HelpFiles\\breakinghillhelp.md"},
    {"Breaking a Permutation", "BreakingaPermutation1Click", "HelpFiles\\breakpermhelp.md"},
    {"Breaking a Column Transposition", "BreakinaColumnTransposition1Click",
     "HelpFiles\\breakingcolumnthelp.md"},
    {"Breaking a Double Column", "BreakingaDoubleColumn1Click", "HelpFiles\\breakingdthelp.md"},
    {"Breaking a Homophonic", "BreakingaHomophonic1Click", "HelpFiles\\breakinghomophonic.md"},
};

}  // namespace

class TfrmHelp : public Tool {
public:
    explicit TfrmHelp(Workbench& w) : Tool(w, "TfrmHelp", "QOR HELP") {
        auto& text = add(Kind::Report, "Welcome");
        text.monospace = false;
        text.width = 56;
        text.height = 8;
        text.lines = {"Welcome to the help of the workbench.", "",
                      "Choose a category from the menu: Getting Started for a first tour, "
                      "Ciphers for how each cipher works, Analysis for how to break them. Each "
                      "item opens a slide show in its own window.",
                      "", "Most tool windows also have a Help command of their own."};
        layout = column({item("Welcome")});

        MenuItem ciphers{"Ciphers"}, analysis{"Analysis"};
        for (const auto& p : kCiphers) addPresentation(ciphers, p);
        for (const auto& p : kAnalysis) addPresentation(analysis, p);
        menu = {{"Getting Started", "GettingStarted1Click",
                 [this] { open("HelpFiles\\General Help.md"); }},
                {"Procedures", "", {{"QOR Game Feature"}, {"References"}, {"Running QOR"}}},
                ciphers,
                analysis,
                {"Quit", "Quit1Click", close()}};
    }

private:
    void addPresentation(MenuItem& parent, const Presentation& p) {
        parent.items.push_back({p.label, p.handler});
        std::string file = p.file;
        on(p.handler, [this, file] { open(file); });
    }
    // Names resolve under StartDir, whatever folder a file dialog left behind.
    void open(const std::string& file) { openPresentation(wb, file); }
};

class TAboutQORForm : public Tool {
public:
    explicit TAboutQORForm(Workbench& w) : Tool(w, "TAboutQORForm", "About QOR") {
        auto& text = add(Kind::Report, "AboutText");
        text.monospace = false;
        text.width = 60;
        text.height = 24;
        text.lines = {
            "Welcome to QOR, a workbench for learning cryptology.",
            "",
            "Put a text in the plaintext pane, encipher it with one of the ciphers into the "
            "ciphertext pane, and then try to break it with the analysis tools of the bar on the "
            "left. The workbench is meant for teaching: every tool shows its working, so that "
            "students see how a cipher is built and how it falls.",
            "",
            "What's New  or What's Planned for QOR",
            "  - classical ciphers from the shift cipher to the rotor machine",
            "  - bit-level ciphers: LFSR, RC4, cellular automata, S-DES and DES",
            "  - number theory and public-key systems on integers of up to 200 digits",
            "  - hashes, randomness tests and genetic-algorithm attacks",
            "  - a cryptogram challenge game",
            "",
            "QOR is always under development: some menu items do not work yet and are shown "
            "greyed out until they do.",
            "",
            "Please report any error you find, with the steps that led to it, to your teacher "
            "or to the project's issue tracker."};
        layout = column({item("AboutText")});
        menu = {{"Close", "Close1Click", close()}};
    }
};

QOR_REGISTER_TOOL(TfrmHelp, "QOR HELP");
QOR_REGISTER_TOOL(TAboutQORForm, "About QOR");

}  // namespace qor
