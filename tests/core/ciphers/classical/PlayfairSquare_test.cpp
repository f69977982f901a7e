#include "ciphers/classical/PlayfairSquare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

std::vector<std::string> rows(const PlayfairSquare& sq) {
    std::vector<std::string> r;
    for (int i = 0; i < 5; ++i) r.push_back(sq.rowText(i));
    return r;
}

using Rows = std::vector<std::string>;

TEST(PlayfairSquareTest, KeywordLettersFirstThenTheRestWithoutJ) {
    EXPECT_EQ(rows(PlayfairSquare()), (Rows{"abcde", "fghik", "lmnop", "qrstu", "vwxyz"}));
    EXPECT_EQ(rows(PlayfairSquare::fromKeyword("")), rows(PlayfairSquare()));
    // The textbook square of "playfair example".
    EXPECT_EQ(rows(PlayfairSquare::fromKeyword("PLAYFAIR example")),
              (Rows{"playf", "irexm", "bcdgh", "knoqs", "tuvwz"}));
    // Ten distinct letters (repeats skipped) fill two rows; the other fifteen follow.
    EXPECT_EQ(rows(PlayfairSquare::fromKeyword("blackhorsebeach")),
              (Rows{"black", "horse", "dfgim", "npqtu", "vwxyz"}));
    // Every j of the keyword is skipped, upper case or not.
    EXPECT_EQ(rows(PlayfairSquare::fromKeyword("JuJitsu")),
              (Rows{"uitsa", "bcdef", "ghklm", "nopqr", "vwxyz"}));
}

TEST(PlayfairSquareTest, PositionsMatchTheCellsAndJHasNone) {
    auto sq = PlayfairSquare::fromKeyword("monarchy");
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            char l = sq.at(r, c);
            EXPECT_EQ(sq.row(l), r) << l;
            EXPECT_EQ(sq.column(l), c) << l;
        }
    EXPECT_FALSE(sq.contains('j'));
    EXPECT_FALSE(sq.contains('A'));
    EXPECT_EQ(sq.row('j'), -1);
    EXPECT_EQ(sq.column('?'), -1);
}

TEST(PlayfairSquareTest, FromCellsTakesAHandEditedSquareAsItStands) {
    std::array<char, 25> cells = PlayfairSquare().cells();
    cells[24] = 'a';  // z replaced by a second a
    cells[1] = '-';
    auto sq = PlayfairSquare::fromCells(cells);
    EXPECT_EQ(sq.row('a'), 0);
    EXPECT_EQ(sq.column('a'), 0);
    EXPECT_FALSE(sq.contains('z'));
    EXPECT_FALSE(sq.contains('b'));
    EXPECT_EQ(sq.at(0, 1), '-');
}

}  // namespace
}  // namespace qor
