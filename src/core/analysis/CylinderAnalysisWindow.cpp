#include "analysis/CylinderAnalysisWindow.h"

#include "workbench/Errors.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kWord = 10;
const char* const kMatch = "#ff6b6b";

std::string num(int n) {
    return std::to_string(n);
}
}  // namespace

std::string TCylinderForm::cellName(int disk, int wordPos) {
    return "cell" + num(disk) + "_" + num(wordPos);
}

TCylinderForm::TCylinderForm(Workbench& w) : Tool(w, "TCylinderForm", "Cylinder Analysis Tool") {
    add(Kind::Edit, "PossibleWord", "Enter Possible Word:").width = 12;
    auto readOnly = [this](const std::string& name, const std::string& caption, int width) {
        auto& f = add(Kind::Edit, name, caption);
        f.width = width;
        f.enabled = false;
        f.color = "black";
        f.background = "#ffffe1";
        f.monospace = true;
    };
    readOnly("CipherSeg", "Cipher Segment:", 12);
    readOnly("StartPos", "Starting Position:", 7);

    // Word letters above the grid, one column per letter.
    add(Kind::Label, "lblWord", {}, "Word letters:").width = 14;
    std::vector<Layout> wordRow = {item("lblWord")};
    for (int i = 1; i <= kWord; ++i) {
        auto& f = add(Kind::Edit, "pw" + num(i));
        f.width = 1;
        f.monospace = true;
        f.visible = false;
        wordRow.push_back(item("pw" + num(i)));
    }
    wordRow.push_back(stretch());
    std::vector<Layout> gridRows = {row(std::move(wordRow))};
    for (int k = 1; k <= kCylinderDisks; ++k) {
        auto& lbl = add(Kind::Label, "lblCyl" + num(k), {}, "CYLINDER  " + num(k) + ":");
        lbl.width = 14;  // "CYLINDER  20:" whole, so every row's cells line up
        lbl.monospace = true;
        std::vector<Layout> cells = {item("lblCyl" + num(k))};
        for (int i = 1; i <= kWord; ++i) {
            auto& f = add(Kind::Edit, cellName(k, i));
            f.width = 1;
            f.enabled = false;
            f.monospace = true;
            f.color = "black";
            f.background = "white";
            f.visible = false;
            cells.push_back(item(cellName(k, i)));
        }
        cells.push_back(stretch());
        gridRows.push_back(row(std::move(cells)));
    }

    // The wheels in rows of ten, so that the grid beside them fits a small screen.
    std::vector<Layout> heads, wheels, wheelRows;
    for (int i = 1; i <= kCylinderDisks; ++i) {
        add(Kind::Label, "woHead" + num(i), {}, num(i));
        auto& f = add(Kind::Edit, "wo" + num(i));
        f.width = 3;
        f.enabled = false;
        f.color = "black";
        f.monospace = true;
        f.hint = "Disk required at wheel " + num(i);
        wheels.push_back(column({item("woHead" + num(i)), item("wo" + num(i))}));
        if (i % 10 == 0 || i == kCylinderDisks) {
            wheels.push_back(stretch());
            wheelRows.push_back(row(std::move(wheels)));
            wheels.clear();
        }
    }

    auto& rep = add(Kind::Report, "WheelPos", "Possible Wheel Orders");
    rep.rich = true;
    rep.monospace = true;
    rep.width = 80;
    rep.height = 14;
    auto& nf = add(Kind::Label, "NotFound", {}, "No Match Found");
    nf.color = "red";
    nf.visible = false;
    auto& ns = button("NS", "Next Step", "NSClick", [this] { NSClick(); });
    ns.visible = false;
    auto& note = add(Kind::Label, "lblNote", {},
                     "Setup copies the word into the letter fields and makes Run and Step "
                     "usable. Run lists every place where each word letter is matched by a "
                     "disk; Step tries one start at a time and shows a Next Step button for "
                     "the next. Red cells are the matching disks.");
    note.color = "blue";
    note.width = 60;

    // The word beside the grid rather than above it: the grid's twenty rows fill a small
    // screen's height.
    layout =
        row({group("Cylinders", {column(std::move(gridRows))}),
             column({row({item("PossibleWord"), item("CipherSeg"), item("StartPos"), stretch()}),
                     group("Required Wheel Positions", std::move(wheelRows)),
                     row({item("NS"), item("NotFound"), stretch()}), item("WheelPos"),
                     item("lblNote"), stretch()})});
    menu = {{"Setup", "setup1Click", [this] { setup1Click(); }},
            {"Run", "Run1Click", [this] { Run1Click(); }},
            {"Print Pattern"},
            {"Step", "Step1Click", [this] { Step1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TCylinderHelpForm";
    enableCommand("Run1Click", false);
    enableCommand("Step1Click", false);
}

void TCylinderForm::setup1Click() {
    setVisible("NotFound", false);
    enableCommand("Run1Click", true);
    enableCommand("Step1Click", true);
    for (int i = 1; i <= kCylinderDisks; ++i) setText("wo" + num(i), "");
    const std::string& typed = text("PossibleWord");
    m_ = std::min<size_t>(typed.size(), kWord);
    for (int i = 1; i <= kWord; ++i) {
        bool on = static_cast<size_t>(i) <= m_;
        setText("pw" + num(i), on ? toLower(typed.substr(static_cast<size_t>(i - 1), 1)) : "");
        setVisible("pw" + num(i), on);
        for (int k = 1; k <= kCylinderDisks; ++k) setVisible(cellName(k, i), on);
    }
}

// The word as the letter fields hold it now: the student may have changed a letter.
std::string TCylinderForm::word() const {
    if (m_ == 0) throw UserError("Enter a possible word of 1 to 10 letters, then choose Setup.");
    std::string w;
    for (size_t i = 1; i <= m_; ++i) {
        std::string t = toLower(trim(text("pw" + std::to_string(i))));
        if (t.empty() || t[0] < 'a' || t[0] > 'z')
            throw UserError(format("Word letter %d ('%s') is not a letter a to z.",
                                   static_cast<int>(i), visibleText(t).c_str()));
        w.push_back(t[0]);
    }
    return w;
}

void TCylinderForm::showTrial(const CylinderTrial& t) {
    for (size_t i = 0; i < t.letters.size(); ++i)
        for (int k = 1; k <= kCylinderDisks; ++k) {
            auto& f = c(cellName(k, static_cast<int>(i + 1)));
            f.text = std::string(1, t.letters[i][static_cast<size_t>(k - 1)]);
            bool hit = std::find(t.disks[i].begin(), t.disks[i].end(), k) != t.disks[i].end();
            f.background = hit ? kMatch : "white";
        }
    setText("StartPos", format("%6d", static_cast<int>(t.start)));
    setText("CipherSeg", t.segment);
}

void TCylinderForm::showWheels(size_t start, const std::vector<int>& results) {
    int q = wheelPosition(start);
    for (size_t i = 0; i < results.size(); ++i)
        setText("wo" + num((q - 1 + static_cast<int>(i)) % kCylinderBlock + 1),
                wheelText(results[i]));
}

void TCylinderForm::Run1Click() {
    std::string w = word();
    std::string s = wb.cipher.letterStream();
    if (s.size() < w.size())
        throw UserError(
            format("The ciphertext pane holds %d letters, fewer than the %d of the word.",
                   static_cast<int>(s.size()), static_cast<int>(w.size())));
    std::vector<size_t> hits = cylinderHits(w, s);
    if (hits.empty()) {
        showTrial(cylinderTrial(w, s, s.size() - w.size() + 1));
        setVisible("NotFound", true);
        return;
    }
    setVisible("NotFound", false);
    // Every match is listed: a short word often fits by chance too, and only the student
    // can tell which placement reads as plaintext.
    std::vector<std::string> report;
    if (hits.size() > 1)
        report.push_back(format("  %s fits at %d places; each is listed below.", w.c_str(),
                                static_cast<int>(hits.size())));
    for (size_t p : hits) {
        CylinderTrial t = cylinderTrial(w, s, p);
        report.push_back(format("  Word at letter %d:", static_cast<int>(p)));
        for (auto& line : cylinderReport(t)) report.push_back(std::move(line));
        report.push_back(" ");
    }
    c("WheelPos").appendLines(std::move(report));
    CylinderTrial first = cylinderTrial(w, s, hits.front());
    showTrial(first);
    showWheels(first.start, deduceWheels(first.disks));
}

void TCylinderForm::Step1Click() {
    word();
    setVisible("NS", true);
    stepStart_ = 1;
    stepText_ = wb.cipher.letterStream();
}

void TCylinderForm::NSClick() {
    std::string w = word();
    if (stepStart_ + w.size() - 1 > stepText_.size()) {
        setVisible("NotFound", true);
        return;
    }
    CylinderTrial t = cylinderTrial(w, stepText_, stepStart_);
    showTrial(t);
    if (t.matches()) {
        setVisible("NotFound", false);
        std::vector<int> highest;
        for (const auto& d : t.disks) highest.push_back(d.back());
        showWheels(t.start, highest);
    } else {
        setVisible("NotFound", true);
    }
    ++stepStart_;
}

class TCylinderHelpForm : public HelpWindow {
public:
    explicit TCylinderHelpForm(Workbench& w)
        : HelpWindow(w, "TCylinderHelpForm", "Cylinder Help",
                     {"This tool attacks a cylinder ciphertext with a word you expect in the "
                      "plaintext. Type the word (up to 10 letters) and choose Setup.",
                      "",
                      "For every disk the grid shows the letter each word letter becomes on "
                      "that disk at the shift of its block. Where that letter is the cipher "
                      "letter, the cell turns red: that disk may stand at this wheel.",
                      "",
                      "Run tries every place in the ciphertext and lists each place where every "
                      "word letter has a red disk. A short word often fits by chance, so check "
                      "the places listed. The Required Wheel Positions show the disks forced at "
                      "the first place: a number, X when no disk fits, - when undecided.",
                      "",
                      "Step starts over at the first letter; each Next Step tries one more "
                      "place. Try the disks found in the Cylinder Work Sheet."},
                     {}, "Quit") {}
};

QOR_REGISTER_TOOL(TCylinderForm, "Cylinder Analysis Tool");
QOR_REGISTER_TOOL(TCylinderHelpForm, "Cylinder Help");

}  // namespace qor
