#include "analysis/KeyGA.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "workbench/Errors.h"
#include "workbench/Pane.h"
#include "workbench/Random.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

const DigramScores& shippedScores() {
    static const DigramScores s =
        digramScores(readTextFile(std::string(QOR_DATA_DIR) + "/Centiban.txt"));
    return s;
}

const std::string& prose() {
    static const std::string s =
        letterStream(readTextFile(std::string(QOR_TEST_VECTORS) + "/english_prose.txt"));
    return s;
}

// Enough for a search to work on, short enough for the sanitizer build.
std::string shortProse() {
    return prose().substr(0, 300);
}

Random seeded(uint64_t seed) {
    return Random([seed] { return seed; });
}

std::int64_t digramSum(const DigramScores& t, const std::string& text) {
    std::int64_t sum = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) sum += t[26 * (text[i] - 'a') + text[i + 1] - 'a'];
    return sum;
}

// The fitness as first defined: decipher the whole text with every length and start, and
// keep the first best mean.
GAEval deciphered(const DigramScores& t, const std::string& text, const std::string& key) {
    std::int64_t best = LLONG_MIN;
    GAEval e{0, 0, 0};
    for (int n = 3; n <= 15; ++n)
        for (int s = 0; s < 26; ++s) {
            const auto table = keywordTable(key.substr(0, n), static_cast<char>('a' + s));
            const std::int64_t sum = digramSum(t, unsubstitute({text}, table)[0]);
            if (sum > best) {
                best = sum;
                e = {static_cast<double>(sum) / static_cast<double>(text.size() - 1), n, s + 1};
            }
        }
    return e;
}

GAEval decipheredRepeating(const DigramScores& t, const std::string& text, const std::string& key,
                           GACipher cipher) {
    std::int64_t best = LLONG_MIN;
    GAEval e{0, 0, 0};
    for (int n = 3; n <= 15; ++n) {
        const std::string kw = key.substr(0, n);
        std::string plain =
            cipher == GACipher::Vigenere
                ? vigenereDecipher(text, kw)
                : autoKeyDecipher(text, kw,
                                  cipher == GACipher::AutoKeyCipher ? AutoKeySource::Ciphertext
                                                                    : AutoKeySource::Plaintext);
        const std::int64_t sum = digramSum(t, plain);
        if (sum > best) {
            best = sum;
            e = {static_cast<double>(sum) / static_cast<double>(text.size() - 1), n, 0};
        }
    }
    return e;
}

DigramScores shifted(int by) {
    DigramScores s = shippedScores();
    for (int& v : s) v += by;
    return s;
}

TEST(KeyGAScoringTest, KeywordScoreFromDigramCountsMatchesDecipheringTheText) {
    const std::string cipher = substitute({prose()}, keywordTable("harbour", 'k'))[0];
    const KeywordScorer scorer(shippedScores(), cipher);
    for (const std::string key : {
             "harboucdefgijkl",  // the true keyword and the alphabet after it
             "qwertyuiopasdfg",
             "zyxwvutsrqponml",
             "aabbccddeeffggh",  // repeats are skipped: every alphabet keeps 26 letters
             "harbourharbourh",
         }) {
        SCOPED_TRACE(key);
        const GAEval want = deciphered(shippedScores(), cipher, key);
        const GAEval got = scorer.evaluate(key);
        EXPECT_DOUBLE_EQ(got.fitness, want.fitness);
        EXPECT_EQ(got.length, want.length);
        EXPECT_EQ(got.start, want.start);
    }
    // The true key gives the plaintext back, so its fitness is the plaintext's.
    const GAEval right = scorer.evaluate("harboucdefgijkl");
    EXPECT_DOUBLE_EQ(right.fitness, static_cast<double>(digramSum(shippedScores(), prose())) /
                                        static_cast<double>(prose().size() - 1));
    EXPECT_EQ(right.start, 11);
}

TEST(KeyGAScoringTest, RepeatingKeyScoreMatchesDecipheringTheText) {
    const std::string key = "ferryzboatsklmn";  // the keyword "ferryz" holds a z
    for (GACipher type : {GACipher::Vigenere, GACipher::AutoKeyCipher, GACipher::AutoKeyPlain}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::string cipher =
            type == GACipher::Vigenere
                ? vigenereEncipher(prose(), "ferryz")
                : autoKeyEncipher(prose(), "ferryz",
                                  type == GACipher::AutoKeyCipher ? AutoKeySource::Ciphertext
                                                                  : AutoKeySource::Plaintext);
        const VigenereScorer scorer(shippedScores(), cipher, type);
        for (const std::string& k :
             {key, std::string("abcdefghijklmno"), std::string("zzzzzzzzzzzzzzz")}) {
            SCOPED_TRACE(k);
            const GAEval want = decipheredRepeating(shippedScores(), cipher, k, type);
            const GAEval got = scorer.evaluate(k);
            EXPECT_DOUBLE_EQ(got.fitness, want.fitness);
            EXPECT_EQ(got.length, want.length);
        }
        EXPECT_EQ(scorer.evaluate(key).length, 6);
    }
}

TEST(KeyGAScoringTest, PeriodThreeKeyWinsAtItsShortestLength) {
    // Lengths 3, 6, 9, 12 and 15 all decipher the text; the shortest wins the tie.
    const VigenereScorer scorer(shippedScores(), vigenereEncipher(prose(), "sea"),
                                GACipher::Vigenere);
    const GAEval e = scorer.evaluate("seaseaseaseasea");
    EXPECT_EQ(e.length, 3);
    EXPECT_DOUBLE_EQ(e.fitness, scorer.evaluate("seaxxxxxxxxxxxx").fitness);
    EXPECT_EQ(scorer.evaluate("xxxseaseaseasea").length, 15);
}

TEST(KeyGAScoringTest, NegativeScoresStillGiveEveryKeyALengthAndAnOrder) {
    // Moving every score by the same amount moves every fitness by it and nothing else.
    const std::string cipher = substitute({shortProse()}, keywordTable("harbour", 'k'))[0];
    const KeywordScorer plain(shippedScores(), cipher), negative(shifted(-1000), cipher);
    const VigenereScorer vPlain(shippedScores(), cipher, GACipher::Vigenere);
    const VigenereScorer vNegative(shifted(-1000), cipher, GACipher::Vigenere);
    for (const std::string key : {"harboucdefgijkl", "qwertyuiopasdfg"}) {
        const GAEval a = plain.evaluate(key), b = negative.evaluate(key);
        EXPECT_NEAR(b.fitness, a.fitness - 1000, 1e-9);
        EXPECT_EQ(b.length, a.length);
        EXPECT_EQ(b.start, a.start);
        EXPECT_EQ(vNegative.evaluate(key).length, vPlain.evaluate(key).length);
    }
    // A whole search on negative scores sorts its members and finds real lengths.
    Random rng = seeded(7);
    GAParameters p;
    p.generations = 2;
    const GAResult r = runKeywordGA(negative, p, rng);
    ASSERT_EQ(r.last.size(), 10u);
    for (size_t i = 0; i < r.last.size(); ++i) {
        EXPECT_LT(r.last[i].fitness, 0);
        EXPECT_GE(r.last[i].length, 3);
        EXPECT_GE(r.last[i].start, 1);
        if (i) {
            EXPECT_GE(r.last[i - 1].fitness, r.last[i].fitness);
        }
    }
}

TEST(KeyGAScoringTest, RefusesTooShortTextsAndBadTables) {
    EXPECT_THROW(KeywordScorer(shippedScores(), "a"), UserError);
    EXPECT_THROW(VigenereScorer(shippedScores(), "", GACipher::Vigenere), UserError);
    std::vector<std::string> lines(676, "12");
    lines[300] = "1x";
    EXPECT_THROW(digramScores(lines), NotInteger);
    lines.resize(675);
    EXPECT_THROW(digramScores(lines), UserError);
}

// --- the operations ---

GAEval byLetters(const std::string& key) {
    // A fitness that any test can follow: the number of the first letter.
    return {static_cast<double>(key[0] - 'a'), 15, 1};
}

TEST(KeyGAOperationsTest, TournamentsNeverChooseTheLastMember) {
    Random rng = seeded(3);
    GAParameters p;
    KeyGA ga(GAKind::Keyword, p, byLetters, rng);
    GAGeneration g;
    ga.initPop(g);
    std::set<size_t> chosen;
    for (int i = 0; i < 2000; ++i) {
        auto [a, b] = ga.findParents(g);
        EXPECT_NE(a, b);
        chosen.insert(a);
        chosen.insert(b);
    }
    EXPECT_EQ(chosen, (std::set<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    p.population = 3;
    EXPECT_THROW(KeyGA(GAKind::Keyword, p, byLetters, rng), UserError);
}

TEST(KeyGAOperationsTest, CrossoverRatesAndRepair) {
    Random rng = seeded(11);
    GAMember a, b;
    a.letters = "abcdefghijklmno";
    b.letters = "onmlkjihgfedcba";
    a.length = 4;
    b.length = 9;
    struct Case {
        double rate;
        GAKind kind;
        bool crosses;
    };
    for (const Case& k : {Case{0, GAKind::Repeating, false}, Case{1, GAKind::Repeating, true},
                          Case{1, GAKind::Keyword, true}}) {
        GAParameters p;
        p.crossover = k.rate;
        KeyGA ga(k.kind, p, byLetters, rng);
        for (int i = 0; i < 50; ++i) {
            GAMember c1, c2;
            ga.crossover(a, b, c1, c2);
            EXPECT_EQ(c1.length, 4);
            EXPECT_EQ(c2.length, 9);
            if (!k.crosses) {
                EXPECT_EQ(c1.letters, a.letters);
                EXPECT_EQ(c2.letters, b.letters);
                continue;
            }
            // A cut after letter 1 to 14: the first child starts like a and ends like b.
            EXPECT_EQ(c1.letters[0], 'a');
            if (k.kind == GAKind::Repeating) {
                EXPECT_EQ(c1.letters.back(), 'a');
                EXPECT_EQ(c2.letters.back(), 'o');
                EXPECT_NE(c1.letters, a.letters);
            } else {
                // Keyword members keep 15 distinct letters.
                EXPECT_EQ(std::set<char>(c1.letters.begin(), c1.letters.end()).size(), 15u);
                EXPECT_EQ(std::set<char>(c2.letters.begin(), c2.letters.end()).size(), 15u);
            }
        }
    }
}

TEST(KeyGAOperationsTest, MutationKeepsTheKeywordsLetters) {
    Random rng = seeded(5);
    GAParameters p;
    p.mutation = 0;
    KeyGA never(GAKind::Keyword, p, byLetters, rng);
    GAMember m;
    m.letters = "abcdefghijklmno";
    m.length = 5;
    for (int i = 0; i < 100; ++i) never.mutate(m);
    EXPECT_EQ(m.letters, "abcdefghijklmno");

    p.mutation = 1;
    KeyGA always(GAKind::Keyword, p, byLetters, rng);
    for (int i = 0; i < 200; ++i) {
        GAMember x = m;
        always.mutate(x);
        EXPECT_EQ(x.letters.substr(4), m.letters.substr(4)) << "the keyword's last letter stays";
        const std::string kw = x.keyword();
        EXPECT_EQ(std::set<char>(kw.begin(), kw.end()).size(), 5u) << kw;
        EXPECT_NE(x.letters, m.letters);
    }
}

TEST(KeyGAOperationsTest, RepeatingKeysDrawAllTwentySixLetters) {
    Random rng = seeded(9);
    GAParameters p;
    p.mutation = 1;
    KeyGA ga(GAKind::Repeating, p, byLetters, rng);
    std::set<char> fresh, mutated;
    for (int i = 0; i < 100; ++i) {
        GAMember m = ga.freshMember();
        fresh.insert(m.letters.begin(), m.letters.end());
        m.letters = std::string(15, 'a');
        ga.mutate(m);
        mutated.insert(m.letters.begin(), m.letters.end());
    }
    EXPECT_EQ(fresh.size(), 26u);
    EXPECT_TRUE(mutated.count('z'));
}

TEST(KeyGAOperationsTest, DuplicatesAreReplacedButNeverTheLastMember) {
    Random rng = seeded(13);
    GAParameters p;
    for (GAKind kind : {GAKind::Keyword, GAKind::Repeating}) {
        KeyGA ga(kind, p, byLetters, rng);
        GAGeneration g;
        ga.initPop(g);
        // Same length and keyword, different later letters: duplicates.
        g[2].letters = "crypabcdefghijk";
        g[2].length = 4;
        g[9].letters = "cryplmnoqstuvwx";
        g[9].length = 4;
        // Same letters, other length: not duplicates.
        g[4].letters = g[5].letters;
        g[4].length = 5;
        const GAMember four = g[4], five = g[5];
        ga.removeDup(g);
        EXPECT_NE(g[2].letters, "crypabcdefghijk");
        EXPECT_EQ(g[2].length, kind == GAKind::Keyword ? 15 : 4);
        EXPECT_EQ(g[9].letters, "cryplmnoqstuvwx");
        EXPECT_EQ(g[4].letters, four.letters);
        EXPECT_EQ(g[5].letters, five.letters);
    }
}

TEST(KeyGAOperationsTest, OddPopulationBreedsEveryMember) {
    Random rng = seeded(17);
    GAParameters p;
    p.population = 11;
    const KeywordScorer scorer(shippedScores(), shortProse());
    KeyGA ga(
        GAKind::Keyword, p, [&](const std::string& k) { return scorer.evaluate(k); }, rng);
    GAGeneration g;
    ga.initPop(g);
    ga.fitness(g);
    KeyGA::sortPop(g);
    const GAGeneration next = ga.breed(g, false);
    ASSERT_EQ(next.size(), 11u);
    for (const GAMember& m : next) {
        EXPECT_EQ(m.letters.size(), 15u);
        EXPECT_GE(m.length, 3);
    }
}

// --- whole searches, fixed seeds ---

TEST(KeyGASearchTest, LocalSearchOnlyChangesNothingButTheFirstMember) {
    const VigenereScorer scorer(shippedScores(), vigenereEncipher(shortProse(), "tide"),
                                GACipher::Vigenere);
    Random rng = seeded(21);
    GAParameters p;
    GAGeneration first;
    int generations = 0;
    const GAResult r =
        runVigenereGA(scorer, p, GAMode::LocalSearchOnly, rng, [&](int t, const GAGeneration& g) {
            if (t == 0) first = g;
            generations = t;
            return true;
        });
    EXPECT_EQ(generations, 10);
    ASSERT_EQ(r.last.size(), first.size());
    for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(r.last[i].letters, first[i].letters);
    EXPECT_GT(r.last[0].fitness, first[0].fitness);
}

TEST(KeyGASearchTest, FindsAVigenereKeyword) {
    // How often each search succeeds on texts the project did not write: bench/ga_bench.cpp.
    GAParameters p;
    p.population = 40;
    p.generations = 15;
    {
        const VigenereScorer scorer(shippedScores(), vigenereEncipher(shortProse(), "quartz"),
                                    GACipher::Vigenere);
        Random rng = seeded(1);
        EXPECT_EQ(runVigenereGA(scorer, p, GAMode::GAWithLocalSearch, rng).best.keyword(),
                  "quartz");
    }
}

TEST(KeyGASearchTest, StepCanStopTheSearch) {
    const KeywordScorer scorer(shippedScores(), shortProse());
    Random rng = seeded(2);
    GAParameters p;
    const GAResult r =
        runKeywordGA(scorer, p, rng, [](int t, const GAGeneration&) { return t < 3; });
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.generation, 3);
}

}  // namespace
}  // namespace qor
