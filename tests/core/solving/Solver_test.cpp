#include "solving/Solver.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ScriptedInteraction.h"
#include "SolvingTexts.h"
#include "ciphers/classical/Affine.h"
#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/Homophonic.h"
#include "ciphers/classical/Permutation.h"
#include "ciphers/classical/Playfair.h"
#include "ciphers/classical/PlayfairSquare.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "workbench/Random.h"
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

// Playfair: the prepared text comes back (fillers and all), and the square found deciphers
// the ciphertext to it through the Playfair routines, as the Playfair window will when the
// key is carried there.
// Annealing from scratch takes about a million squares, too many for a sanitized test build
// (the benchmark measures it), so the search starts from the square with two swaps made, as
// from a known word's placement.
TEST(SolverTest, PlayfairSolvesAFixedSeedCase) {
    const std::string p = prose(260);
    const PlayfairSquare square = PlayfairSquare::fromKeyword("harbourlights");
    const std::string c = playfairEncipher(p, square);
    SolveOptions o;
    o.seed = 3;
    o.seconds = 600;
    o.start.assign(square.cells().begin(), square.cells().end());
    std::swap(o.start[1], o.start[17]);
    std::swap(o.start[4], o.start[9]);
    const Solution s = solve(Family::Playfair, letterCodes(c), model(), o);
    EXPECT_EQ(letterText(s.plain), playfairPrepare(p));
    EXPECT_TRUE(readsAsEnglish(s));
    EXPECT_EQ(decipherWithKey(s, c), playfairPrepare(p));
    EXPECT_EQ(s.carry.tool, "Playfair Cipher");
    ASSERT_EQ(s.carry.fields.size(), 1u);
    EXPECT_EQ(s.carry.fields[0].second, s.key);
    // A "j" has no place in the square: not Playfair, and nothing is made up.
    EXPECT_FALSE(solve(Family::Playfair, letterCodes(c + "jq"), model(), o).found());
}

// The program's homophonic cipher (four columns of 25 numbers) gives back its keyword; a
// general one (numbers or other symbols, several for each letter) its text, letter for
// letter.
TEST(SolverTest, HomophonicCiphersSolveFromAFixedSeed) {
    const std::string p = prose(280);
    std::string want = p;
    for (char& ch : want)
        if (ch == 'j') ch = 'i';
    Random rng([] { return std::uint64_t{11}; });
    const std::vector<std::string> simple =
        homophonicEncipher(p, homophonicKey(homophonicKeyword("wolf")), rng);
    SolveOptions o;
    o.seed = 5;
    o.seconds = 600;
    Solution s = solveSymbols(Family::SimpleHomophonic, readSymbols(simple), model(), o);
    EXPECT_EQ(s.key, "wolf");
    EXPECT_EQ(letterText(s.plain), want);
    EXPECT_EQ(s.carry.tool, "Simple Homophonic");

    // 30 symbols of one character: e three, t and a two, the rest one.
    const std::string many = "eeeettaa";
    std::vector<std::vector<std::string>> homophones(26);
    int next = 0;
    const char* glyphs = "#%&@!*+=?<>~^$";
    auto name = [&](int k) {
        return k < 14 ? std::string(1, glyphs[k]) : std::string(1, static_cast<char>('A' + k - 14));
    };
    for (char ch = 'a'; ch <= 'z'; ++ch)
        homophones[static_cast<size_t>(ch - 'a')].push_back(name(next++));
    for (size_t i = 0; i < many.size(); i += 2)
        homophones[static_cast<size_t>(many[i] - 'a')].push_back(name(next++));
    std::string general;
    size_t turn = 0;
    for (char ch : p) {
        const auto& h = homophones[static_cast<size_t>(ch - 'a')];
        general += h[turn++ % h.size()] + " ";
    }
    s = solveSymbols(Family::Homophonic, readSymbols({general}), model(), o);
    size_t right = 0;
    const std::string got = letterText(s.plain);
    for (size_t i = 0; i < p.size() && i < got.size(); ++i) right += got[i] == p[i];
    EXPECT_GE(static_cast<double>(right), 0.95 * static_cast<double>(p.size())) << got;
    EXPECT_TRUE(s.carry.tool.empty());
}

TEST(SolverTest, SymbolsAreReadAsNumbersOrCharacters) {
    const SymbolText n = readSymbols({"17 00 5", "17,99"});
    EXPECT_TRUE(n.numbers);
    EXPECT_EQ(n.codes, (std::vector<std::uint8_t>{0, 1, 2, 0, 3}));
    EXPECT_EQ(n.values, (std::vector<int>{17, 100, 5, 99}));
    const SymbolText g = readSymbols({"#% #", "A"});
    EXPECT_FALSE(g.numbers);
    EXPECT_EQ(g.names, (std::vector<std::string>{"#", "%", "A"}));
    std::string tooMany;
    for (int i = 1; i <= 101; ++i) tooMany += std::to_string(i) + " ";
    EXPECT_THROW(readSymbols({tooMany}), UserError);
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

// The same for Playfair, whose runs are long: Stop is heard inside a run.
TEST(SolverTest, StopEndsAPlayfairSearchAtOnce) {
    const std::string c =
        playfairEncipher(vigenereEncipher(prose(200), "qzxkvbwpm"), PlayfairSquare());
    int polls = 0;
    SolveHooks h;
    h.stop = [&] { return ++polls > 2000; };
    SolveOptions o;
    o.seconds = 60;
    const auto t0 = std::chrono::steady_clock::now();
    const Solution s = solve(Family::Playfair, letterCodes(c), model(), o, h);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 5.0);
    EXPECT_LE(s.keysTried, 2000);
}

}  // namespace
}  // namespace qor
