#include "analysis/TranspositionAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EnglishSample.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/Permutation.h"
#include "workbench/Errors.h"
#include "workbench/Pane.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

DigramTable shippedDigrams() {
    Lines data = readTextFile(QOR_DATA_DIR "/QORdata/centiban.txt");
    DigramTable t(26, std::vector<int>(26));
    for (size_t k = 0; k < 676; ++k) t[k / 26][k % 26] = std::stoi(data.at(k));
    return t;
}

TEST(TranspositionAnalysisTest, RectanglesAreTheProperDivisors) {
    EXPECT_EQ(rectangleSizeLines(24),
              (Lines{"Columns     Rows", "    2   x    12", "    3   x     8", "    4   x     6",
                     "    6   x     4", "    8   x     3", "   12   x     2"}));
    EXPECT_EQ(rectangleSizeLines(13), Lines{"Columns     Rows"});  // a prime has none
    EXPECT_EQ(rectangleSizeLines(0), Lines{"Columns     Rows"});
}

TEST(TranspositionAnalysisTest, VowelSpreadOfTheRows) {
    // Columns abc and def: rows ad, be, cf against 0.8 expected vowels each.
    VowelSpread s = vowelSpread("abcdef", 2);
    EXPECT_EQ(s.lines, (Lines{"ad    1   0.200", "be    1   0.200", "cf    0   0.800"}));
    EXPECT_DOUBLE_EQ(s.total, 1.2);
    EXPECT_DOUBLE_EQ(s.average, 0.4);
    EXPECT_THROW(vowelSpread("abcdef", 4), UserError);
    EXPECT_THROW(vowelSpread("abcdef", 0), UserError);
    // By hand: E|0.4 n - X| for X binomial(n, q).
    EXPECT_NEAR(chanceVowelDifference(1, 0.5), 0.5, 1e-12);
    EXPECT_NEAR(chanceVowelDifference(2, 0.5), 0.25 * 0.8 + 0.5 * 0.2 + 0.25 * 1.2, 1e-12);
    EXPECT_NEAR(chanceVowelDifference(5, 0.4),
                0.07776 * 2 + 0.2592 + 0.2304 + 0.0768 * 2 + 0.01024 * 3, 1e-12);
}

// Column transpositions of 230 and more letters of English: the vowel spread points at the
// keyword's length, and the digram scores put each column's true follower first.
TEST(TranspositionAnalysisTest, ColumnTranspositionGivesAwayItsWidthAndColumnOrder) {
    const std::string english = test::englishSample();
    const DigramTable table = shippedDigrams();
    for (size_t length : {230u, 400u, static_cast<unsigned>(english.size())})
        for (const char* key : {"ghost", "planet", "quickly", "marigold", "labyrinth"}) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(length));
            std::vector<int> ranks = columnRanks(key);
            const std::string cipher = columnEncipher(english.substr(0, length), ranks, 'q');
            const size_t n = ranks.size();
            EXPECT_EQ(likelyColumnCount(cipher), n);

            // Block b holds the plaintext column ranks[b - 1]; column j's block is order[j - 1].
            std::vector<int> order = columnOrder(ranks);
            std::vector<ColumnPair> ranked = rankColumnPairs(cipher, n, table);
            ASSERT_EQ(ranked.size(), n * (n - 1));
            for (size_t j = 1; j < n; ++j) {
                int left = order[j - 1], right = order[j];
                auto best = std::find_if(ranked.begin(), ranked.end(),
                                         [&](const ColumnPair& p) { return p.first == left; });
                EXPECT_EQ(best->second, right) << "after column " << left;
            }
        }
}

TEST(TranspositionAnalysisTest, AnagramRowsAndPairScores) {
    const std::string letters = "abcdefghijklmnopqrst";  // 4 columns of 5
    Lines rows = anagramRows(letters, 4, {2, 1, 3, 4});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "fakp");  // the 6th, 1st, 11th and 16th letters
    EXPECT_EQ(rows[4], "jeot");
    for (std::vector<int> bad : {std::vector<int>{0, 1, 2, 3}, {1, 2, 3, 5}})
        EXPECT_THROW(anagramRows(letters, 4, bad), UserError);
    EXPECT_THROW(anagramRows(letters, 3, {1, 2, 3}), UserError);

    DigramTable table(26, std::vector<int>(26, 0));
    table['f' - 'a']['a' - 'a'] = 7;
    table['j' - 'a']['e' - 'a'] = 3;
    EXPECT_EQ(columnPairRowScores(letters, 4, 2, 1, table), (std::vector<int>{7, 0, 0, 0, 3}));
    EXPECT_THROW(columnPairRowScores(letters, 4, 2, 5, table), UserError);
}

TEST(TranspositionAnalysisTest, PermutationMatchesReachTheLastPieceAndWindow) {
    struct Case {
        const char* text;
        const char* word;
        std::vector<std::pair<size_t, std::string>> found;  // position, piece + window
        const char* why;
    };
    for (const auto& [text, word, found, why] : {
             Case{"xehtx", "then", {{2, "the eht"}}, "the known example"},
             Case{"xxnhe", "then", {{3, "hen nhe"}}, "last start in the word, last window"},
             Case{"eht", "the", {{1, "the eht"}}, "a three-letter word is one piece"},
             Case{"ab", "then", {}, "text shorter than any piece"},
             Case{"thenx",
                  "then",
                  {{1, "the the"}, {1, "then then"}, {2, "hen hen"}},
                  "pieces by start, then length"},
         }) {
        std::vector<std::pair<size_t, std::string>> got;
        for (const auto& m : permutationMatches(text, word))
            got.emplace_back(m.position, m.piece + " " + m.window);
        EXPECT_EQ(got, found) << why;
    }
}

// A known word that covers a whole block gives away the permutation rule.
TEST(TranspositionAnalysisTest, KnownWordRecoversThePermutation) {
    const std::vector<int> rule{3, 1, 4, 2};
    const std::string cipher = permutationEncipher("sendmoremoney", rule);
    bool recovered = false;
    for (const auto& m : permutationMatches(cipher, "moremoney"))
        if (m.piece.size() == rule.size() && m.rule == rule) {
            recovered = true;
            EXPECT_EQ(permutationDecipher(cipher, m.rule).substr(0, 13), "sendmoremoney");
        }
    EXPECT_TRUE(recovered);
    // Equal letters are matched left to right.
    auto matches = permutationMatches("aab", "aba");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].rule, (std::vector<int>{1, 3, 2}));
}

}  // namespace
}  // namespace qor
