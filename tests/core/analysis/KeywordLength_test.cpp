#include "analysis/KeywordLength.h"

#include <gtest/gtest.h>

#include <random>

#include "EnglishSample.h"
#include "ciphers/classical/Vigenere.h"

namespace qor {
namespace {

// The definition, pair by pair: every p, every q from p + 2, matched letter by letter.
std::vector<Repeat> allPairsRepeats(const std::string& t, long long maxSize) {
    std::vector<Repeat> out;
    if (maxSize < 3) return out;
    const auto cap = static_cast<size_t>(maxSize);
    for (size_t p = 0; p + 2 < t.size(); ++p)
        for (size_t q = p + 2; q + 1 < t.size(); ++q) {
            size_t j = 0;
            while (j < cap && q + j < t.size() && t[p + j] == t[q + j]) ++j;
            if (j >= 3) out.push_back({p, j, static_cast<long long>(q - p)});
        }
    return out;
}

void expectSameRepeats(const std::vector<Repeat>& got, const std::vector<Repeat>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].pos, want[i].pos) << i;
        EXPECT_EQ(got[i].length, want[i].length) << i;
        EXPECT_EQ(got[i].distance, want[i].distance) << i;
    }
}

TEST(KeywordLengthTest, CountsAndListAgreeWithAPairByPairWalk) {
    std::mt19937 rng(7);
    auto randomText = [&rng](size_t n, char letters) {
        std::string s;
        for (size_t i = 0; i < n; ++i)
            s.push_back(static_cast<char>('a' + rng() % static_cast<unsigned>(letters)));
        return s;
    };
    const std::string english = test::englishSample();
    struct Case {
        std::string text;
        long long size;
    };
    const Case cases[] = {
        {"", 4},
        {"abcab", 4},
        {"aaaaaaa", 4},  // overlapping runs; q = p + 1 is no repeat
        {"abcabcabc", 7},
        {"abcxyzabc", 3},
        {randomText(600, 3), 4},  // many short repeats
        {randomText(600, 2), 10},
        {randomText(3000, 26), 5},
        {vigenereEncipher(english, "planet"), 4},
        {vigenereEncipher(english, "kite"), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        std::vector<Repeat> want = allPairsRepeats(c.text, c.size);
        expectSameRepeats(findRepeats(c.text, c.size), want);
        // The counts come from residue classes, not from the pairs: same figures. Only the
        // first repeats are listed, the limit cutting some p's repeats in two.
        const FactorCounts f = factorCounts(want);
        for (size_t limit : {size_t{1}, size_t{5}, size_t{200}}) {
            SCOPED_TRACE(limit);
            RepeatScan scan = scanRepeats(c.text, c.size, limit);
            EXPECT_EQ(scan.total, static_cast<std::int64_t>(want.size()));
            EXPECT_EQ(scan.factors.count, f.count);
            EXPECT_EQ(scan.factors.distances, f.distances);
            std::vector<Repeat> first(want.begin(),
                                      want.begin() + std::min<size_t>(want.size(), limit));
            expectSameRepeats(scan.listed, first);
            EXPECT_FALSE(scan.stopped);
        }
    }
}

TEST(KeywordLengthTest, AStoppedScanSaysSo) {
    // Two hundred million pairs of "aaa": the first poll ends it.
    const std::string run(20000, 'a');
    int asked = 0;
    RepeatScan scan = scanRepeats(run, 4, 10, [&asked](double done) {
        ++asked;
        EXPECT_GE(done, 0.0);
        EXPECT_LE(done, 1.0);
        return false;
    });
    EXPECT_TRUE(scan.stopped);
    EXPECT_EQ(asked, 1);
    EXPECT_LT(scan.total, 100000);
}

TEST(KeywordLengthTest, ScoresCountsAboveChance) {
    auto proposal = [](std::vector<long long> distances) {
        std::vector<Repeat> repeats;
        for (long long d : distances) repeats.push_back({0, 3, d});
        return bestKeyLength(factorCounts(repeats));
    };
    EXPECT_EQ(proposal({}), 0);
    EXPECT_EQ(proposal({53}), 0);              // divided by no factor up to 50
    EXPECT_EQ(proposal({12, 18, 30, 42}), 6);  // 2 and 3 divide as often but gain less
    EXPECT_EQ(proposal({12, 18, 30, 42, 25, 35}), 6);
    EXPECT_EQ(proposal({10, 20, 30, 50, 7}), 10);
    EXPECT_EQ(proposal({12, 18, 24, 30, 36, 42}), 6);  // 12 catches only half
    EXPECT_EQ(proposal({4, 6, 8, 10, 12, 14, 16}), 2);
}

}  // namespace
}  // namespace qor
