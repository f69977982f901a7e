#pragma once
// The 5 x 5 Playfair square: 25 letters without "j", built from a keyword. The Playfair,
// four-square and Nihilist ciphers and the Playfair attack tools all use it.
#include <array>
#include <string>

namespace qor {

class PlayfairSquare {
public:
    // The keyless square: a..z without j, row by row.
    PlayfairSquare();
    // Lower case first; the keyword's letters in order of first appearance, "j" and every
    // character outside a..z skipped, then the remaining letters alphabetically.
    static PlayfairSquare fromKeyword(const std::string& keyword);
    // A square as it stands in 25 cells (for squares edited by hand): a letter found in
    // several cells is taken at its first; a cell may hold any character.
    static PlayfairSquare fromCells(const std::array<char, 25>& cells);

    char at(int row, int column) const { return cells_[row * 5 + column]; }
    const std::array<char, 25>& cells() const { return cells_; }
    // Row and column (0..4) of a lower-case letter, -1 for a letter not in the square.
    int row(char letter) const;
    int column(char letter) const;
    bool contains(char letter) const { return row(letter) >= 0; }
    // The five rows as "abcde", "fghik", ...
    std::string rowText(int row) const { return std::string(&cells_[row * 5], 5); }

private:
    explicit PlayfairSquare(const std::string& keyword);
    std::array<char, 25> cells_{};
    std::array<signed char, 26> pos_{};  // cell of each letter, -1 when absent
};

}  // namespace qor
