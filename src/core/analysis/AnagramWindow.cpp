#include "analysis/AnagramWindow.h"

#include "workbench/HelpWindow.h"
#include "workbench/LetterLines.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kMaxColumns = 20;
constexpr int kHeadings = 9;
std::string orderField(int i) {
    return "ColO" + std::to_string(i);
}
std::string headingField(int k) {
    return "ColN" + std::to_string(k);
}
}  // namespace

TAnagramForm::TAnagramForm(Workbench& w) : Tool(w, "TAnagramForm", "Anagram") {
    auto& cs = add(Kind::Edit, "ent_CS", "Enter the number of columns:", "1");
    cs.width = 3;
    auto& invalid = add(Kind::Label, "err_Invalid", {}, "Error - invalid column size");
    invalid.color = "red";
    invalid.visible = false;
    auto& only20 = add(Kind::Label, "err_only20", {}, "Error - only 20 columns allowed");
    only20.color = "red";
    only20.visible = false;
    add(Kind::Label, "lblOrder", {}, "Enter column order:");
    std::vector<Layout> orderCells;
    for (int i = 1; i <= kMaxColumns; ++i) {
        add(Kind::Label, "lblO" + std::to_string(i), {}, std::to_string(i)).width = 2;
        auto& f = add(Kind::Edit, orderField(i), {}, "x");
        f.width = 2;
        f.enabled = false;
        f.hint = "The column shown in position " + std::to_string(i);
        orderCells.push_back(column({item("lblO" + std::to_string(i)), item(orderField(i))}));
    }
    orderCells.push_back(stretch());

    auto& cols = add(Kind::Report, "mColumns");
    cols.monospace = true;
    cols.width = 24;
    cols.height = 18;
    std::vector<Layout> headings;
    for (int k = 1; k <= kHeadings; ++k) {
        auto& h = add(Kind::Edit, headingField(k), {}, "0");
        h.width = 1;
        h.monospace = true;
        h.hint = "A column number; double click to select it for Run Test";
        whenChanged(h.name, h.name + "Change", [this, k] { headingChanged(k); });
        on(h.name + "DblClick", [this, k] { headingDoubleClicked(k); });
        headings.push_back(item(h.name));
    }
    headings.push_back(stretch());
    auto& space = add(Kind::Report, "AnagramSpace");
    space.rich = true;
    space.monospace = true;
    space.width = 40;
    space.height = 18;
    space.hint = "Double click on two column headings and then click Run Test to compare columns";
    auto& scores = add(Kind::Report, "mColumnScores");
    scores.monospace = true;
    scores.width = 20;
    scores.height = 14;
    add(Kind::Label, "lblLarge", {}, "- Large scores represent better fits -");
    // Beside the scores, the button does what the menu item does.
    button("btnClearScores", "Clear Scores", "ClearScores1Click", [this] { ClearScores1Click(); });

    layout =
        column({row({item("ent_CS"), item("err_Invalid"), item("err_only20"), stretch()}),
                item("lblOrder"), row(std::move(orderCells)),
                row({group("  CipherText  ", {item("mColumns")}),
                     group("Centiban Work Area", {row(std::move(headings)), item("AnagramSpace")}),
                     group("  Column Test Scores  ",
                           {item("lblLarge"), item("mColumnScores"), item("btnClearScores")})})});
    menu = {{"Load Ciphertext", "LoadCiphertext1Click", [this] { LoadCiphertext1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Run Test", "RunTest1Click", [this] { RunTest1Click(); }},
            {"Test All Pairs", "TestAllPairs1Click", [this] { TestAllPairs1Click(); }},
            {"Clear Scores", "ClearScores1Click"},
            {"Print", "Print1Click", [this] { printReport("AnagramSpace"); }},
            {"Save", "Save1Click", [this] { saveReport("AnagramSpace"); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    menu[3].hint = "Scores every ordered pair of columns, best first";
    whenChanged("ent_CS", "ent_CSChange", [this] { ent_CSChange(); });
    on("FormActivate", [this] { FormActivate(); });
    printTitle = " Anagram Output ";
    helpClass = "TAnagramHelpForm";
    ent_CSChange();
}

// Showing the window activates it; the driver and the tests see no separate activation.
void TAnagramForm::FormShow() {
    FormActivate();
}

void TAnagramForm::FormActivate() {
    monitorEntry("Ran Anagram Tool - ");
    table_ = wb.digramTable();
}

void TAnagramForm::ent_CSChange() {
    long long n = 0;
    try {
        n = intValue("ent_CS");
    } catch (const UserError&) {
        n = 0;  // half typed: no layout yet
    }
    const size_t size = wb.cipher.letterCount();
    auto disableAll = [this] {
        for (int i = 1; i <= kMaxColumns; ++i) {
            c(orderField(i)).enabled = false;
            setText(orderField(i), "x");
        }
    };
    setVisible("err_only20", n > kMaxColumns);
    if (n > kMaxColumns || n < 1) {
        disableAll();
        return;
    }
    if (size % static_cast<size_t>(n) != 0) {
        setVisible("err_Invalid", true);
        return;
    }
    setVisible("err_Invalid", false);
    for (int i = 1; i <= kMaxColumns; ++i) {
        c(orderField(i)).enabled = i <= n;
        setText(orderField(i), i <= n ? std::to_string(i) : "x");
    }
}

size_t TAnagramForm::columns() {
    long long n = intValue("ent_CS");
    if (n < 1 || n > kMaxColumns) {
        setVisible("err_only20", n > kMaxColumns);
        throw UserError(format("The number of columns must be from 1 to %d.", kMaxColumns));
    }
    bool fits = wb.cipher.letterCount() % static_cast<size_t>(n) == 0;
    setVisible("err_Invalid", !fits);
    if (!fits)
        throw UserError(format("%lld columns do not divide the %zu letters of the ciphertext.", n,
                               wb.cipher.letterCount()));
    return static_cast<size_t>(n);
}

std::vector<int> TAnagramForm::order(size_t n) const {
    std::vector<int> out;
    std::vector<bool> seen(n + 1, false);
    for (int i = 1; static_cast<size_t>(i) <= n; ++i) {
        long long v = intValue(orderField(i));
        if (v < 1 || static_cast<size_t>(v) > n || seen[static_cast<size_t>(v)])
            throw UserError(format("The column order must use each number from 1 to %zu once.", n));
        seen[static_cast<size_t>(v)] = true;
        out.push_back(static_cast<int>(v));
    }
    return out;
}

void TAnagramForm::LoadCiphertext1Click() {
    size_t n = columns();
    std::vector<int> o = order(n);
    c("mColumns").setLines(anagramRows(wb.cipher.letterStream(), n, o));
}

// Everything is checked before the plaintext pane is asked for or cleared.
void TAnagramForm::Decipher1Click() {
    size_t n = columns();
    std::vector<std::string> rows = anagramRows(wb.cipher.letterStream(), n, order(n));
    std::string letters;
    for (const auto& r : rows) letters += r;
    wb.putOutput(PaneId::Plain, ".pln", letterLines(letters));
    c("mColumns").setLines(std::move(rows));
}

int TAnagramForm::heading(int k) const {
    try {
        return static_cast<int>(intValue(headingField(k)));
    } catch (const UserError&) {
        return 0;
    }
}

void TAnagramForm::headingChanged(int k) {
    long long n = 0;
    try {
        n = intValue("ent_CS");
    } catch (const UserError&) {
        n = 0;
    }
    int v = heading(k);
    if (v < 1 || v > n) setText(headingField(k), "0");
    AnagramAid();
}

void TAnagramForm::headingDoubleClicked(int k) {
    long long n = 0;
    try {
        n = intValue("ent_CS");
    } catch (const UserError&) {
        return;
    }
    int v = heading(k);
    if (v < 1 || v > n) return;
    UpdateCS(k);
    AnagramAid();
}

void TAnagramForm::UpdateCS(int k) {
    if (k == sel1_)
        sel1_ = 0;
    else if (k == sel2_)
        sel2_ = 0;
    else if (sel1_ != 0) {
        if (sel2_ != 0) sel1_ = sel2_;
        sel2_ = k;
    } else
        sel1_ = k;
    colourHeadings();
}

void TAnagramForm::colourHeadings() {
    for (int k = 1; k <= kHeadings; ++k)
        c(headingField(k)).color = (k == sel1_ || k == sel2_) ? "red" : "";
}

void TAnagramForm::AnagramAid() {
    long long n = 0;
    try {
        n = intValue("ent_CS");
    } catch (const UserError&) {
        return;
    }
    if (n < 1 || n > kMaxColumns) return;
    const size_t cols = static_cast<size_t>(n);
    const std::string letters = wb.cipher.letterStream();
    bool fits = letters.size() % cols == 0;
    setVisible("err_Invalid", !fits);
    if (!fits) return;
    const size_t rows = letters.size() / cols;
    // Three places per heading: the letter and two blanks, or three blanks for none.
    std::vector<std::string> lines(rows, std::string(3 * kHeadings, ' '));
    for (int k = 1; k <= kHeadings; ++k) {
        int col = heading(k);
        if (col < 1 || static_cast<size_t>(col) > cols) continue;
        const size_t from = static_cast<size_t>(col - 1) * rows;
        for (size_t r = 0; r < rows; ++r)
            lines[r][3 * static_cast<size_t>(k - 1)] = letters[from + r];
    }
    c("AnagramSpace").setLines(std::move(lines));
}

void TAnagramForm::RunTest1Click() {
    size_t n = columns();
    if (sel1_ == 0 || sel2_ == 0) return;
    int c1 = heading(sel1_), c2 = heading(sel2_);
    for (auto [k, col] : {std::pair{sel1_, c1}, {sel2_, c2}})
        if (col < 1 || static_cast<size_t>(col) > n)
            throw UserError(
                format("Heading %d names no column of the %zu: choose one there.", k, n));
    const std::string letters = wb.cipher.letterStream();
    std::vector<int> scores = columnPairRowScores(letters, n, c1, c2, table_);
    auto& space = c("AnagramSpace");
    if (space.lines.size() != scores.size()) AnagramAid();
    long long total = 0;
    for (size_t r = 0; r < scores.size(); ++r) {
        space.lines[r] += "  " + std::to_string(scores[r]);
        total += scores[r];
    }
    space.touch();
    c("mColumnScores").appendLines({format("%d  %d  %lld", c1, c2, total)});
}

void TAnagramForm::TestAllPairs1Click() {
    size_t n = columns();
    if (n < 2) throw UserError("Two or more columns are needed to compare.");
    std::vector<std::string> lines;
    for (const ColumnPair& p : rankColumnPairs(wb.cipher.letterStream(), n, table_))
        lines.push_back(format("%d  %d  %lld", p.first, p.second, p.total));
    c("mColumnScores").appendLines(std::move(lines));
}

void TAnagramForm::ClearScores1Click() {
    c("mColumnScores").setLines({});
}

class TAnagramHelpForm : public HelpWindow {
public:
    explicit TAnagramHelpForm(Workbench& w)
        : HelpWindow(w, "TAnagramHelpForm", "Anagram Help",
                     {"A column transposition writes the plaintext in rows and reads it out "
                      "column by column, so the ciphertext is a row of equal blocks, one per "
                      "column. Enter the number of columns (it must divide the ciphertext's "
                      "letter count; the Column Size Analysis tool suggests one) and Load "
                      "Ciphertext to see the columns side by side.",
                      "",
                      "Type column numbers into the headings of the work area, double click "
                      "two of them and choose Run Test: each row gets the digram score of the "
                      "first column's letter followed by the second's, and the total goes to "
                      "the scores. Columns that stand side by side in the plaintext score "
                      "highest. Test All Pairs scores every pair at once, best first.",
                      "",
                      "Put the columns in that order in the column order fields and choose "
                      "Decipher to read the rows into the plaintext pane."}) {
        menu.insert(menu.begin(), MenuItem{"Presentation"});  // no action
    }
};

QOR_REGISTER_TOOL(TAnagramForm, "Anagram");
QOR_REGISTER_TOOL(TAnagramHelpForm, "Anagram Help");

}  // namespace qor
