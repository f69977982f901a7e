#include "analysis/PlayfairWorksheetWindow.h"

#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

std::string TPlayfairWks::cellName(int row, int column) {
    return "Play" + std::to_string(row) + std::to_string(column);
}

TPlayfairWks::TPlayfairWks(Workbench& w) : Tool(w, "TPlayfairWks", "Playfair Worksheet") {
    std::vector<Layout> rows;
    for (int r = 1; r <= 5; ++r) {
        std::vector<Layout> cells;
        for (int col = 1; col <= 5; ++col) {
            auto& cell = add(Kind::Edit, cellName(r, col), {}, "-");
            cell.width = 2;
            cell.monospace = true;
            cell.hint = "A letter of the square, or - when it is not known yet";
            cells.push_back(item(cellName(r, col)));
        }
        cells.push_back(stretch());
        rows.push_back(row(std::move(cells)));
    }
    auto& out = add(Kind::Report, "Text", "Ciphertext, and below it what the square deciphers");
    out.monospace = true;
    out.width = 64;
    out.height = 20;
    layout = column({group("Square", {column(std::move(rows))}), item("Text")});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Reset", "Reset1Click", [this] { Reset1Click(); }},
            {"Save", "Save1Click", [this] { saveReport("Text"); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    printTitle = " Playfair Worksheet ";
}

void TPlayfairWks::Reset1Click() {
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 5; ++col) setText(cellName(r, col), "-");
}

PartialSquare TPlayfairWks::readSquare() const {
    PartialSquare square{};
    std::array<std::string, 26> seenAt{};
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 5; ++col) {
            const std::string name = cellName(r, col);
            const std::string v = toLower(trim(text(name)));
            const auto where = format("row %d, column %d", r, col);
            char ch = '-';  // an emptied cell is unknown too
            if (v.size() == 1 && v[0] >= 'a' && v[0] <= 'z' && v[0] != 'j')
                ch = v[0];
            else if (!v.empty() && v != "-")
                throw UserError("The cell in " + where + " holds \"" + visibleText(text(name)) +
                                "\": type one letter (not j), or - when the letter is unknown.");
            if (ch != '-') {
                auto& seen = seenAt[static_cast<size_t>(ch - 'a')];
                if (!seen.empty())
                    throw UserError(format("The letter %c stands twice in the square: in ", ch) +
                                    seen + " and in " + where + ".");
                seen = where;
            }
            square[static_cast<size_t>((r - 1) * 5 + col - 1)] = ch;
        }
    return square;
}

void TPlayfairWks::Run1Click() {
    const PartialSquare square = readSquare();
    const std::string cipher = wb.cipher.letterStream();
    if (cipher.empty())
        throw UserError("The ciphertext pane holds no letters: put the ciphertext there first.");
    const std::string plain = partialPlayfairDecipher(cipher, square);
    // The plaintext pane gets the decipherment, after the usual question for unsaved changes.
    std::vector<std::string> paneLines;
    for (size_t at = 0; at < plain.size(); at += 60) paneLines.push_back(plain.substr(at, 60));
    wb.putDeciphered(std::move(paneLines));
    c("Text").setLines(worksheetLines(cipher, plain));
}

QOR_REGISTER_TOOL(TPlayfairWks, "Playfair Worksheet");

}  // namespace qor
