#include "ciphers/classical/HillWindow.h"

#include <filesystem>

#include "ciphers/classical/Hill.h"
#include "workbench/Errors.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

std::string matrixFieldName(const std::string& prefix, int row, int col) {
    return prefix + std::to_string(row) + std::to_string(col);
}

std::vector<Layout> addMatrixFields(Tool& tool, const std::string& prefix) {
    std::vector<Layout> rows;
    for (int r = 1; r <= kMaxHillSize; ++r) {
        std::vector<Layout> cells;
        for (int c = 1; c <= kMaxHillSize; ++c) {
            tool.add(Kind::Edit, matrixFieldName(prefix, r, c), {}, "0").width = 4;
            cells.push_back(item(matrixFieldName(prefix, r, c)));
        }
        rows.push_back(row(std::move(cells)));
    }
    return rows;
}

void showMatrixFields(Tool& tool, const std::string& prefix, int n) {
    for (int r = 1; r <= kMaxHillSize; ++r)
        for (int c = 1; c <= kMaxHillSize; ++c)
            tool.setVisible(matrixFieldName(prefix, r, c), r <= n && c <= n);
}

Matrix257 readMatrixFields(const Tool& tool, const std::string& prefix, int n) {
    // Entries outside 0..256 stand for their residue, so -1 is 256.
    Matrix257 m(n, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            m.set(r - 1, c - 1, tool.intValue(matrixFieldName(prefix, r, c)));
    return m;
}

int matrixSizeField(const Tool& tool) {
    return tool.intInRange("MatrixSize", 1, kMaxHillSize, "The matrix size");
}

std::optional<int> shownMatrixSize(const Tool& tool) {
    try {
        return matrixSizeField(tool);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

THillForm::THillForm(Workbench& w) : Tool(w, "THillForm", "Hill Cipher") {
    auto& size = add(Kind::Spin, "MatrixSize", "Matrix Size:", "2");
    size.minimum = 1;
    size.maximum = kMaxHillSize;
    size.width = 3;
    std::vector<Layout> grid = addMatrixFields(*this, "M");
    auto& inv = add(Kind::Report, "IMatrix");
    inv.width = 30;
    inv.height = kMaxHillSize + 1;
    add(Kind::Label, "Invalid", {}, "Invalid - there is no inverse").color = "red";
    add(Kind::Label, "err_notext", {}, "Error - No Text avaliable").color = "red";
    setVisible("Invalid", false);
    setVisible("err_notext", false);
    layout = column({row({item("MatrixSize"), stretch()}),
                     row({group("Key Matrix", {column(std::move(grid))}),
                          group("Inverse Matrix", {item("IMatrix")}), stretch()}),
                     item("Invalid"), item("err_notext"), stretch()});
    menu = {{"Key",
             {},
             {{"Load", "OpenHillKeyClick", [this] { OpenHillKeyClick(); }},
              {"Save", "SaveHillKeyClick", [this] { SaveHillKeyClick(); }},
              {"Set", "SetHillKeyClick", [this] { SetHillKeyClick(); }},
              {"Auto", "AutoHillKeyClick", [this] { AutoHillKeyClick(); }}}},
            {"Encipher", "EncipherHillClick", [this] { EncipherHillClick(); }},
            {"Decipher", "DecipherHillClick", [this] { DecipherHillClick(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    whenChanged("MatrixSize", "MatrixSizeChange", [this] { MatrixSizeChange(); });
    MatrixSizeChange();
}

void THillForm::MatrixSizeChange() {
    if (auto n = shownMatrixSize(*this)) showMatrixFields(*this, "M", *n);
}

void THillForm::Hill1Click() {
    setVisible("Invalid", false);
    MatrixSizeChange();
}

bool THillForm::setKey(const Matrix257& a) {
    Matrix257 b = MatrixInverse(a);
    c("IMatrix").lines = matrixLines(b);
    bool ok = CheckInverse(a, b);
    setVisible("Invalid", !ok);
    // A key that cannot be undone is never used: its ciphertext could not be read back.
    if (ok) {
        key_ = a;
        inverse_ = b;
    } else {
        key_.reset();
        inverse_.reset();
    }
    return ok;
}

void THillForm::SetHillKeyClick() {
    int n = matrixSizeField(*this);
    showMatrixFields(*this, "M", n);
    setKey(readMatrixFields(*this, "M", n));
}

void THillForm::AutoHillKeyClick() {
    int n = matrixSizeField(*this);
    showMatrixFields(*this, "M", n);
    wb.random.reseed();
    for (;;) {
        for (int r = 1; r <= n; ++r)
            for (int col = 1; col <= n; ++col)
                setText(matrixFieldName("M", r, col), std::to_string(wb.random.draw(255) + 1));
        if (setKey(readMatrixFields(*this, "M", n))) return;
    }
}

void THillForm::SaveHillKeyClick() {
    // Only a key that can be loaded again is written.
    HillKeyFile key;
    key.size = matrixSizeField(*this);
    for (int r = 1; r <= key.size; ++r)
        for (int col = 1; col <= key.size; ++col) {
            const std::string name = matrixFieldName("M", r, col);
            intValue(name);
            key.entries.push_back(trim(text(name)));
        }
    auto path = wb.ui().saveFileName({"Save Hill key as", "", "txt"});
    if (!path) return;
    if (pathExists(*path) && wb.ui().confirm("OK to overwrite " + *path) != Answer::Yes) return;
    writeRichFile(*path, hillKeyFileLines(key));
}

void THillForm::OpenHillKeyClick() {
    auto path = wb.ui().openFileName({"Open Hill key", "", "txt"});
    if (!path) return;
    // The whole file is checked before a single field changes.
    HillKeyFile key = parseHillKeyFile(readTextFile(*path), *path);
    setText("MatrixSize", std::to_string(key.size));
    size_t i = 0;
    for (int r = 1; r <= key.size; ++r)
        for (int col = 1; col <= key.size; ++col)
            setText(matrixFieldName("M", r, col), key.entries[i++]);
    SetHillKeyClick();
}

bool THillForm::paneEmpty(const std::vector<std::string>& lines) {
    bool empty = lines.size() <= 1 && (lines.empty() || lines[0].empty());
    setVisible("err_notext", empty);
    return empty;
}

void THillForm::requireKey() const {
    if (!key_)
        throw UserError(
            "There is no key with an inverse yet: choose Key > Set, Auto or Load "
            "with a matrix that has an inverse modulo 257.");
}

void THillForm::EncipherHillClick() {
    if (paneEmpty(wb.plain.lines())) return;
    requireKey();
    std::string letters = wb.plain.letterStream();
    std::vector<std::string> lines = hillEncipher(*key_, letters);
    wb.putOutput(PaneId::Cipher, "", lines);
}

void THillForm::DecipherHillClick() {
    if (paneEmpty(wb.cipher.lines())) return;
    requireKey();
    // A bad token stops the command before the plaintext pane is touched.
    std::string text = hillDecipher(*inverse_, readNumbers(wb.cipher.lines()));
    wb.putOutput(PaneId::Plain, "", splitIntoLines(text, 40));
}

class THillHelpForm : public HelpWindow {
public:
    explicit THillHelpForm(Workbench& w)
        : HelpWindow(w, "THillHelpForm", "Hill Cipher Help",
                     {"The Hill cipher enciphers blocks of letters with a matrix. Choose a "
                      "matrix size n from 1 to 6: each block of n x n letters is written row "
                      "by row into a matrix of character codes (a = 97 ... z = 122), which is "
                      "multiplied from the left by the n x n key matrix. All arithmetic is "
                      "modulo 257, so the ciphertext is a list of numbers from 0 to 256.",
                      "",
                      "Type the key into the grid and choose Key > Set, or let Key > Auto "
                      "pick a random key. The inverse of the key modulo 257 appears beside "
                      "it; a key without an inverse is refused, since nothing could decipher "
                      "its ciphertext. Key > Save and Key > Load keep a key in a file.",
                      "",
                      "Encipher pads the last block with x. Decipher multiplies each block of "
                      "numbers by the inverse key and writes the letters in lines of 40; the "
                      "x padding stays.",
                      "",
                      "With enough known plaintext the key can be solved for: see the Known "
                      "Plaintext Attack on a Hill."}) {}
};

QOR_REGISTER_TOOL(THillForm, "Hill Cipher");
QOR_REGISTER_TOOL(THillHelpForm, "Hill Cipher Help");

}  // namespace qor
