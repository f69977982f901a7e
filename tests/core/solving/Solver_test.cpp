#include "solving/Solver.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ScriptedInteraction.h"
#include "SolvingTexts.h"
#include "ciphers/classical/Affine.h"
#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/Permutation.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "workbench/Workbench.h"

namespace qor {
namespace {

const QuadgramModel& model() {
    return test::quadgramModel();
}

std::string prose(size_t n) {
    return letterText(letterCodes(test::kSolverProse)).substr(0, n);
}

std::string beaufort(const std::string& p, const std::string& k) {
    std::string c = p;
    for (size_t i = 0; i < p.size(); ++i)
        c[i] = static_cast<char>('a' + ((k[i % k.size()] - p[i]) % 26 + 26) % 26);
    return c;
}

// One short fixed-seed case a family: the plaintext comes back, and the key found deciphers
// the ciphertext to it through the program's own cipher routines.
TEST(SolverTest, EachFamilySolvesAShortCase) {
    const std::string p = prose(180);
    struct Case {
        Family family;
        std::string cipher;
        std::string key;  // expected, where it is unique
    };
    const std::vector<Case> cases = {
        {Family::Shift, substitute({p}, affineTable(1, 7))[0], "7"},
        {Family::Affine, substitute({p}, affineTable(5, 8))[0], "a=5 b=8"},
        {Family::Substitution, substitute({p}, keywordTable("lighthouse", 'f'))[0], ""},
        {Family::Vigenere, vigenereEncipher(p, "harbour"), "harbour"},
        {Family::Beaufort, beaufort(p, "storm"), "storm"},
        {Family::VariantBeaufort, vigenereDecipher(p, "quay"), "quay"},
        {Family::AutokeyPlain, autoKeyEncipher(p, "tiger", AutoKeySource::Plaintext), "tiger"},
        {Family::AutokeyCipher, autoKeyEncipher(p, "lemon", AutoKeySource::Ciphertext), ""},
        {Family::ColumnTransposition, columnEncipher(p, columnRanks("sailors"), 'q'), ""},
        // 17 columns of 11 letters: too many orders for random moves alone.
        {Family::ColumnTransposition, columnEncipher(p, columnRanks("thunderclapsoverx"), 'q'), ""},
        {Family::Permutation, permutationEncipher(p, {3, 1, 4, 6, 2, 5}), "3 1 4 6 2 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(familyName(c.family));
        SolveOptions o;
        o.seed = 7;
        const Solution s = solve(c.family, letterCodes(c.cipher), model(), o);
        // A ciphertext key word deciphers only the opening, which little context decides:
        // what follows it must be right.
        const size_t from = c.family == Family::AutokeyCipher ? 5 : 0;
        EXPECT_EQ(letterText(s.plain).substr(from, p.size() - from), p.substr(from));
        EXPECT_TRUE(readsAsEnglish(s));
        if (!c.key.empty()) {
            EXPECT_EQ(s.key, c.key);
        }
        EXPECT_EQ(decipherWithKey(s, c.cipher).substr(0, p.size()),
                  letterText(s.plain).substr(0, p.size()));
        EXPECT_GT(s.keysTried, 0);
    }
}

// Eighty letters that the quadgrams alone read wrong: the word finish reads them right.
TEST(SolverTest, WordsSettleWhatTheQuadgramsLeaveOpen) {
    const std::string p =
        "anyonewhoreceivesacopyoftheprogrammaysellitgiveitawayorchangeitprovidedthattheno";
    // What the quadgram search alone made of it ("receive ba copy", "may bell it"): this
    // scores higher than the truth.
    const std::string quadgramsBest =
        "anyonewhoreceivebacopyoftheprogrammaybellitgiveitawayorchangeitprovidedthattheno";
    EXPECT_GT(model().score(letterCodes(quadgramsBest)), model().score(letterCodes(p)));
    SubstitutionTable t{};
    const std::string a = "kxndtrzlugefjcqwbspvmiayho";
    std::copy(a.begin(), a.end(), t.begin());
    const auto c = letterCodes(substitute({p}, t)[0]);
    SolveOptions o;
    o.seed = 7;
    o.seconds = 60;
    o.words = &test::wordModel();
    const Solution s = solve(Family::Substitution, c, model(), o);
    EXPECT_EQ(letterText(s.plain), p);
    EXPECT_EQ(decipherWithKey(s, letterText(c)), p);
}

TEST(SolverTest, AKeywordAlphabetGivesBackItsKeywordAndStart) {
    const SubstitutionTable t = keywordTable("lighthouse", 'f');
    const auto kw = keywordOfAlphabet(std::string(t.begin(), t.end()));
    ASSERT_TRUE(kw);
    EXPECT_EQ(kw->first, "lightouse");
    EXPECT_EQ(kw->second, 'f');
    EXPECT_FALSE(keywordOfAlphabet("qwertyuiopasdfghjklzxcvbnm", 8));

    const std::string p = prose(200);
    const Solution s =
        solve(Family::Substitution, letterCodes(substitute({p}, t)[0]), model(), SolveOptions{});
    EXPECT_EQ(s.carry.tool, "Keyword Cipher");
    EXPECT_EQ(s.carry.fields, (std::vector<std::pair<std::string, std::string>>{
                                  {"EdKeyWord", "lightouse"}, {"EdStartPos", "f"}}));
}

// The search gives up at once when told to, with the best it had.
TEST(SolverTest, StopEndsTheSearchAtOnce) {
    const std::string noise = vigenereEncipher(prose(180), "qzjxkvbwpm") + "qzxjkv";
    int improvements = 0;
    SolveHooks h;
    h.improved = [&](const Solution&) { ++improvements; };
    h.stop = [&] { return improvements > 0; };
    SolveOptions o;
    o.seconds = 60;
    const auto t0 = std::chrono::steady_clock::now();
    const Solution s = solve(Family::Substitution, letterCodes(noise), model(), o, h);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 5.0);
    EXPECT_TRUE(s.found());
    EXPECT_EQ(improvements, 1);
}

}  // namespace
}  // namespace qor
