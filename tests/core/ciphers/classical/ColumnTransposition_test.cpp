#include "ciphers/classical/ColumnTransposition.h"

#include <gtest/gtest.h>

#include "TestText.h"
#include "workbench/Errors.h"

namespace qor {
namespace {

using test::joined;

using Ranks = std::vector<int>;
using Lines = std::vector<std::string>;

TEST(ColumnTranspositionTest, RanksNumberEqualLettersLeftToRight) {
    EXPECT_EQ(columnRanks("cab"), (Ranks{3, 1, 2}));
    EXPECT_EQ(columnOrder(Ranks{3, 1, 2}), (Ranks{2, 3, 1}));
    EXPECT_EQ(columnRanks("ecbda"), (Ranks{5, 3, 2, 4, 1}));
    EXPECT_EQ(columnRanks("banana"), (Ranks{4, 1, 5, 2, 6, 3}));
    EXPECT_EQ(columnRanks("aaaa"), (Ranks{1, 2, 3, 4}));
    EXPECT_EQ(columnOrderText(Ranks{3, 1, 2}), "  3  1  2");
    EXPECT_EQ(columnOrderText(columnRanks("thequickbrownfox")).substr(0, 6), " 13  5");
}

TEST(ColumnTranspositionTest, ReadsColumnsInTheRankSequence) {
    // Rows abc, def and a whole pad row; columns 3, 1, 2.
    EXPECT_EQ(columnRows("abcdef", 3, 'q'), (Lines{"abc", "def", "qqq"}));
    EXPECT_EQ(columnEncipher("abcdef", columnRanks("cab"), 'q'), "cfqadqbeq");
    // The rank sequence 2, 3, 1 itself, not its inverse.
    EXPECT_EQ(columnEncipher("abcdef", columnRanks("bca"), 'q'), "beqcfqadq");
    EXPECT_EQ(columnEncipher("abcdefghij", columnRanks("ecbda"), 'q'), "ejqchqbgqdiqafq");
    EXPECT_EQ(columnRows("abcdefg", 4, 'q'), (Lines{"abcd", "efgq"}));
    EXPECT_EQ(columnRows("", 2, 'd'), (Lines{"dd"}));
    EXPECT_EQ(columnBlockRows("cfqadqbeq", 3), (Lines{"cab", "fde", "qqq"}));
    EXPECT_EQ(columnDecipher("cfqadqbeq", columnRanks("cab")), "abcdefqqq");
    // Letters beyond the last whole row of blocks are ignored.
    EXPECT_EQ(columnDecipher("cfqadqbeqzz", columnRanks("cab")), "abcdefqqq");
    EXPECT_EQ(columnDecipher("zz", columnRanks("cab")), "");
}

TEST(ColumnTranspositionTest, KeywordFieldsAreCheckedAndNormalised) {
    EXPECT_EQ(columnKeyword("  KeyWord "), "keyword");
    EXPECT_EQ(columnKeyword(" Two Words "), "twowords");  // blanks are dropped
    EXPECT_EQ(columnKeyword(std::string(40, 'z')), std::string(40, 'z'));
    EXPECT_EQ(columnKeyword(std::string(40, 'z') + " "), std::string(40, 'z'));
    for (const char* bad : {"", "   ", "two-words", "k3y", "123", "key!"})
        EXPECT_THROW(columnKeyword(bad), UserError) << bad;
    EXPECT_THROW(columnKeyword(std::string(41, 'a')), UserError);
    // Passes called with no columns at all refuse too, rather than divide by zero.
    EXPECT_THROW(columnEncipher("abc", {}, 'q'), UserError);
    EXPECT_THROW(columnDecipher("abc", {}), UserError);
    EXPECT_THROW(doubleColumnDecipher("abc", {1}, {}), UserError);
    try {
        columnKeyword("", "Keyword 2");
        FAIL();
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Keyword 2 is empty", 0), 0u) << e.what();
    }
}

const char* const kKeys[] = {"a", "zebra", "cab", "banana", "transposition", "yx"};

// Texts that fill their rows exactly, leave one letter over, or are empty.
std::vector<std::string> textsFor(size_t n) {
    const std::string pool = "attackatdawnxxqqwhenthemoonisfullxthenxretreatxx";
    std::vector<std::string> texts;
    for (size_t len : {size_t{0}, size_t{1}, n - 1, n, n + 1, 2 * n, 2 * n + 1, 3 * n - 1})
        texts.push_back(pool.substr(0, len % (pool.size() + 1)));
    return texts;
}

TEST(ColumnTranspositionTest, RoundTripKeepsTheTextAndItsPad) {
    for (const char* key : kKeys) {
        auto ranks = columnRanks(key);
        for (const auto& text : textsFor(ranks.size())) {
            std::string cipher = columnEncipher(text, ranks, 'q');
            std::string padded = joined(columnRows(text, ranks.size(), 'q'));
            ASSERT_EQ(cipher.size(), padded.size());
            ASSERT_GT(padded.size(), text.size());
            EXPECT_EQ(padded.substr(0, text.size()), text);
            EXPECT_EQ(columnDecipher(cipher, ranks), padded) << key << "/" << text;
        }
    }
}

TEST(ColumnTranspositionTest, DoubleColumnRoundTripIsExactForEveryKeyPair) {
    for (const char* key1 : kKeys)
        for (const char* key2 : kKeys) {
            auto r1 = columnRanks(key1), r2 = columnRanks(key2);
            for (const auto& text : textsFor(r1.size())) {
                size_t m = 0;
                std::string cipher = doubleColumnEncipher(text, r1, r2, &m);
                std::string padded = joined(columnRows(text, r1.size(), 'q'));
                EXPECT_EQ(m, padded.size());
                EXPECT_EQ(doubleColumnDecipher(cipher, r1, r2, m), padded)
                    << key1 << "/" << key2 << "/" << text;
                // From the ciphertext alone: exact whenever only one length fits.
                if (r1.size() >= r2.size()) {
                    EXPECT_EQ(doubleColumnDecipher(cipher, r1, r2), padded)
                        << key1 << "/" << key2 << "/" << text;
                }
            }
        }
}

TEST(ColumnTranspositionTest, DoubleColumnKeepsGenuineTrailingX) {
    // The first pass gives bqax, ending in a letter of the text; the second adds xx.
    auto r1 = columnRanks("ba"), r2 = columnRanks("ab");
    EXPECT_EQ(doubleColumnEncipher("abx", r1, r2), "baxqxx");
    EXPECT_EQ(doubleColumnDecipher("baxqxx", r1, r2), "abxq");
    // The first pass (aaqxxx) ends in three genuine x; lengths 4 and 6 both leave an x
    // tail, but only 6 deciphers to a grid ending in its q pad.
    r2 = columnRanks("abcd");
    EXPECT_EQ(doubleColumnEncipher("xaxax", r1, r2), "axaxqxxx");
    EXPECT_EQ(doubleColumnDecipher("axaxqxxx", r1, r2), "xaxaxq");

    // Keys of 2 and 3 letters: texts without x are found from the ciphertext alone.
    r2 = columnRanks("cab");
    for (std::string text : {"", "a", "ab", "abc", "qqqqq", "thequickbrownfoqjumps"}) {
        std::string padded = joined(columnRows(text, 2, 'q'));
        EXPECT_EQ(doubleColumnDecipher(doubleColumnEncipher(text, r1, r2), r1, r2), padded) << text;
    }
}

TEST(ColumnTranspositionTest, DoubleColumnCiphertextAloneCanBeAmbiguous) {
    // Two texts give one ciphertext, so only the known intermediate length tells them apart.
    auto r1 = columnRanks("ba"), r2 = columnRanks("abc");
    size_t m1 = 0, m2 = 0;
    std::string c1 = doubleColumnEncipher("qxxxx", r1, r2, &m1);
    std::string c2 = doubleColumnEncipher("xxxxxqx", r1, r2, &m2);
    ASSERT_EQ(c1, c2);
    EXPECT_EQ(doubleColumnDecipher(c1, r1, r2, m1), "qxxxxq");
    EXPECT_EQ(doubleColumnDecipher(c2, r1, r2, m2), "xxxxxqxq");
    EXPECT_EQ(doubleColumnDecipher(c1, r1, r2), "qxxxxq");  // the shorter reading
}

TEST(ColumnTranspositionTest, IntermediateLengthOfAForeignCiphertext) {
    // Only lengths with an x tail fit; with none, the x at the end are taken as pad.
    auto r1 = columnRanks("abc"), r2 = columnRanks("ab");
    EXPECT_EQ(doubleColumnIntermediateLength("abcdefgh", r1, 2), 8u);
    EXPECT_EQ(doubleColumnIntermediateLength("abcdefxx", r1, 2), 6u);
    EXPECT_EQ(doubleColumnIntermediateLength("", r1, 2), 0u);
    EXPECT_EQ(doubleColumnDecipher("", r1, r2), "");
}

}  // namespace
}  // namespace qor
