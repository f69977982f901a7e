#include "ciphers/classical/ADFGVXWindow.h"

#include "ciphers/classical/ADFGVX.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/SquareFields.h"
#include "workbench/HelpWindow.h"
#include "workbench/LetterLines.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
std::string cellName(int p) {
    return "AX" + std::to_string(p + 1);
}
std::string label(int i) {
    return std::string(1, static_cast<char>(kAdfgvxLabels[i] - 32));
}
}  // namespace

TADFGVXForm::TADFGVXForm(Workbench& w) : Tool(w, "TADFGVXForm", "ADFGVX Cipher") {
    auto& k1 = add(Kind::Edit, "AXKey1", "Enter a Key Word ");
    k1.width = 36;
    k1.hint = "It should contain some of the digits 0 to 9";
    add(Kind::Label, "AXKey1Hint", {}, "It should contain some of the digits 0 to 9").color =
        "gray";
    add(Kind::Edit, "AXKey2", "Enter a second key word:").width = 24;
    addFixedCell(*this, "AXCorner", "");
    std::vector<Layout> heading = {item("AXCorner")};
    for (int c = 0; c < 6; ++c) {
        addFixedCell(*this, "AXCol" + label(c), label(c));
        heading.push_back(item("AXCol" + label(c)));
    }
    heading.push_back(stretch());
    std::vector<Layout> rows = {row(std::move(heading))};
    AdfgvxSquare plain = adfgvxSquare("");
    for (int r = 0; r < 6; ++r) {
        addFixedCell(*this, "AXRow" + label(r), label(r));
        std::vector<Layout> cells = {item("AXRow" + label(r))};
        for (int c = 0; c < 6; ++c) {
            addSquareCell(*this, cellName(r * 6 + c), std::string(1, plain[r * 6 + c]));
            cells.push_back(item(cellName(r * 6 + c)));
        }
        cells.push_back(stretch());
        rows.push_back(row(std::move(cells)));
    }
    auto& order = add(Kind::Label, "rptAXOrder", "Column Order:", "<none>");
    order.monospace = true;
    order.color = "blue";
    layout = column({row({item("AXKey1"), stretch()}), row({item("AXKey1Hint"), stretch()}),
                     row({item("AXKey2"), stretch()}),
                     row({group("Square", {column(std::move(rows))}), stretch()}),
                     row({item("rptAXOrder"), stretch()}), stretch()});
    menu = {{"Set Key", "SetKey1Click", [this] { SetKey1Click(); }},
            {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TADFGVXHelpForm";
    enableCommand("Encipher1Click", false);
    enableCommand("Decipher1Click", false);
}

// Both keys are checked before anything changes, so a refused key leaves no half-built square.
void TADFGVXForm::SetKey1Click() {
    AdfgvxSquare square = adfgvxSquare(text("AXKey1"));
    std::vector<int> ranks = columnRanks(columnKeyword(text("AXKey2"), "The second key word"));
    for (int p = 0; p < 36; ++p) setText(cellName(p), std::string(1, square[p]));
    ranks_ = std::move(ranks);
    setText("rptAXOrder", columnOrderText(ranks_));
    enableCommand("Encipher1Click", true);
    enableCommand("Decipher1Click", true);
}

std::vector<std::string> TADFGVXForm::cellTexts() const {
    std::vector<std::string> cells;
    for (int p = 0; p < 36; ++p) cells.push_back(text(cellName(p)));
    return cells;
}

// The square comes from its cells as they stand (a cell edited by hand counts); the
// transposition from the last "Set Key".
void TADFGVXForm::Encipher1Click() {
    AdfgvxSquare square = adfgvxSquareFromCells(cellTexts());
    std::string result = adfgvxEncipher(adfgvxSymbols(wb.plain.lines()), square, ranks_);
    wb.putEnciphered(letterLines(result), ".txt");
}

void TADFGVXForm::Decipher1Click() {
    AdfgvxSquare square = adfgvxSquareFromCells(cellTexts());
    std::string result = adfgvxDecipher(wb.cipher.letterStream(), square, ranks_);
    std::vector<std::string> lines = letterLines(result);
    if (lines.back().empty()) lines.pop_back();  // no empty last line
    wb.putDeciphered(std::move(lines), ".txt");
}

class TADFGVXHelpForm : public HelpWindow {
public:
    explicit TADFGVXHelpForm(Workbench& w)
        : HelpWindow(w, "TADFGVXHelpForm", "ADFGVX Help",
                     {"The ADFGVX cipher works in two steps. First each letter or digit of the "
                      "plaintext is replaced by the labels of its row and column in a 6 x 6 "
                      "square whose rows and columns are labelled A D F G V X.",
                      "",
                      "Set Key fills the square: the letters and digits of the first key word "
                      "come first, each once, then the rest of the alphabet and the digits 0 "
                      "to 9. You may also type into the cells by hand; every letter and digit "
                      "must then stand in exactly one cell.",
                      "",
                      "The second step is a column transposition under the second key word: "
                      "the labels are written in rows as wide as that word, the last row "
                      "completed with d, and the columns read out in the order shown under "
                      "Column Order.",
                      "",
                      "Decipher undoes both steps. The d letters that completed the last row "
                      "come out as the symbols of the cells they name."},
                     "HelpFiles\\ADFHelp.md") {}
};

QOR_REGISTER_TOOL(TADFGVXForm, "ADFGVX Cipher");
QOR_REGISTER_TOOL(TADFGVXHelpForm, "ADFGVX Help");

}  // namespace qor
