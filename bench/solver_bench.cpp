// How often the automatic solver recovers a ciphertext-only key, and how long it takes, by
// cipher family and text length. The texts are the twenty licence excerpts of
// bench/ga_texts.txt (prose the quadgram model was not built from), each cut to its first
// letters (excerpts begin at a word). For each seed set, every text gets a fresh random
// key, is
// enciphered with the program's own cipher routines, and is solved on one core with the
// solver seeded from the seed set; the spread over the seed sets is reported.
//
//   solver_bench [ROWS] [--sets N] [--texts N] [--seconds S]
//
// ROWS picks rows by substring of their names ("sub", "vig", "auto", "col", "perm", ...).
// Solved means every letter of the text right (transposition pad letters aside), or, for
// the periodic and autokey keys (English words, as a student picks them), the key right.
// A ciphertext-key autokey deciphers everything after its key word without the key, and the
// key word only the opening: there solved means the text right from the key's length on.
// Playfair: the prepared text (fillers in, "j" as "i") right. Homophonic: at least 95 % of
// the letters right. Texts shorter than a row's length get the next text appended.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/KeyGA.h"
#include "ciphers/classical/ADFGVX.h"
#include "ciphers/classical/Affine.h"
#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/Homophonic.h"
#include "ciphers/classical/Permutation.h"
#include "ciphers/classical/Playfair.h"
#include "ciphers/classical/PlayfairSquare.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "solving/AutomaticSolver.h"
#include "solving/Identify.h"
#include "solving/NgramModel.h"
#include "solving/Solver.h"
#include "workbench/Random.h"

using namespace qor;

namespace {

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

std::vector<std::string> texts() {
    std::vector<std::string> out;
    std::string cur;
    for (const std::string& line : readLines(QOR_BENCH_DIR "/ga_texts.txt")) {
        if (line.rfind("#", 0) == 0) continue;
        if (line.rfind("@", 0) == 0) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            continue;
        }
        cur += letterText(letterCodes(line));
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

struct Case {
    std::string cipher;
    std::string plain;  // what a solution must give (its first letters, for transpositions)
    std::string key;    // or the key it must find, where the key is a word
};

// Keywords as a student picks them: English words of 3 to 12 letters.
const char* const kWords[] = {
    "sea",         "fox",          "owl",         "tide",       "wolf",       "mist",
    "crane",       "zebra",        "storm",       "quartz",     "rivers",     "bright",
    "canyon",      "jigsaw",       "gallant",     "harvest",    "voyages",    "lantern",
    "monarchy",    "tempests",     "sapphire",    "wanderlust", "blacksmith", "lighthouses",
    "thunderclap", "mountaineers", "nightingale", "orchestra",  "pumpkin",    "umbrella",
};

std::string keyword(std::mt19937_64& g, size_t lo, size_t hi) {
    for (;;) {
        const std::string w = kWords[g() % (sizeof kWords / sizeof kWords[0])];
        if (w.size() >= lo && w.size() <= hi) return w;
    }
}

// The word table, where the run has one (SOLVER_BENCH_NO_WORDS leaves it out, to compare).
const WordModel* gWords = nullptr;

enum class Engine { Solver, KeywordGA, VigenereGA };

struct Row {
    const char* name;
    Family family;
    size_t length;
    Case (*make)(std::mt19937_64&, const std::string&);
    Engine engine = Engine::Solver;
    double seconds = 0;  // the time limit of a solve; 0: --seconds
    double need = 1.0;   // the share of letters right that counts as solved
};

std::string mixedAlphabet(std::mt19937_64& g) {
    std::string a = "abcdefghijklmnopqrstuvwxyz";
    std::shuffle(a.begin(), a.end(), g);
    return a;
}

Case substitution(std::mt19937_64& g, const std::string& p) {
    SubstitutionTable t{};
    const std::string a = mixedAlphabet(g);
    for (size_t i = 0; i < 26; ++i) t[i] = a[i];
    return {substitute({p}, t)[0], p, {}};
}
int between(std::mt19937_64& g, int lo, int hi) {
    return lo + static_cast<int>(g() % static_cast<unsigned>(hi - lo + 1));
}
// A keyword alphabet as the keyword window makes it, for the comparison with the genetic
// keyword search (which can find only those).
Case keywordAlphabet(std::mt19937_64& g, const std::string& p) {
    const SubstitutionTable t = keywordTable(keyword(g, 6, 10), static_cast<char>('a' + g() % 26));
    return {substitute({p}, t)[0], p, {}};
}
Case vigenere38(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 3, 8);
    return {vigenereEncipher(p, k), p, k};
}
Case vigenere(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 3, 12);
    return {vigenereEncipher(p, k), p, k};
}
Case beaufort(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 3, 12);
    std::string c = p;
    for (size_t i = 0; i < p.size(); ++i)
        c[i] = static_cast<char>('a' + ((k[i % k.size()] - p[i]) % 26 + 26) % 26);
    return {c, p, k};
}
Case autoPlain(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 3, 10);
    return {autoKeyEncipher(p, k, AutoKeySource::Plaintext), p, k};
}
Case autoCipher(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 3, 10);
    return {autoKeyEncipher(p, k, AutoKeySource::Ciphertext), p, k};
}
Case columns(std::mt19937_64& g, const std::string& p) {
    const int w = between(g, 5, 20);
    std::string kw;
    for (int i = 0; i < w; ++i) kw += static_cast<char>('a' + g() % 26);
    return {columnEncipher(p, columnRanks(kw), 'q'), p, {}};
}
Case shift(std::mt19937_64& g, const std::string& p) {
    return {substitute({p}, affineTable(1, between(g, 1, 25)))[0], p, {}};
}
Case affine(std::mt19937_64& g, const std::string& p) {
    const int as[] = {3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25};
    return {substitute({p}, affineTable(as[g() % 11], between(g, 0, 25)))[0], p, {}};
}
Case variant(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 3, 12);
    return {vigenereDecipher(p, k), p, k};
}
// The kinds told apart by their symbols alone.
Case bits(std::mt19937_64&, const std::string& p) {
    std::string c;
    for (char ch : p) {
        if (!c.empty()) c += ' ';
        for (int b = 7; b >= 0; --b) c += ((ch >> b) & 1) ? '1' : '0';
    }
    return {c, p, {}};
}
Case polybius(std::mt19937_64& g, const std::string& p) {
    std::string square = "abcdefghiklmnopqrstuvwxyz";
    std::shuffle(square.begin(), square.end(), g);
    std::string c;
    for (char ch : p) {
        const size_t at = square.find(ch == 'j' ? 'i' : ch);
        c += std::to_string(at / 5 + 1) + std::to_string(at % 5 + 1) + ' ';
    }
    return {c, p, {}};
}
Case homophonic(std::mt19937_64& g, const std::string& p) {
    const std::uint64_t seed = g();
    Random rng([seed] { return seed; });
    std::string c;
    for (const std::string& line : homophonicEncipher(p, homophonicKey(keyword(g, 4, 10)), rng))
        c += line + ' ';
    return {c, p, {}};
}
Case adfgvx(std::mt19937_64& g, const std::string& p) {
    const std::string k = keyword(g, 5, 10);
    return {adfgvxEncipher(p, adfgvxSquare(keyword(g, 5, 10)), columnRanks(k)), p, {}};
}
Case playfair(std::mt19937_64& g, const std::string& p) {
    std::string square = "abcdefghiklmnopqrstuvwxyz";
    std::shuffle(square.begin(), square.end(), g);
    return {playfairEncipher(p, PlayfairSquare::fromKeyword(square)), playfairPrepare(p), {}};
}
Case simpleHomophonic(std::mt19937_64& g, const std::string& p) {
    std::string kw;
    for (int i = 0; i < 4; ++i) kw += "abcdefghiklmnopqrstuvwxyz"[g() % 25];
    const std::uint64_t seed = g();
    Random rng([seed] { return seed; });
    std::string c;
    for (const std::string& line : homophonicEncipher(p, homophonicKey(kw), rng)) c += line + ' ';
    std::string want = p;
    for (char& ch : want)
        if (ch == 'j') ch = 'i';
    return {c, want, {}};
}
// 50 to 60 of the numbers 1 to 99, at least one a letter and the rest given out by English
// letter frequency (most to the letter with the fewest per frequency), each occurrence of a
// letter written as one of its numbers at random.
Case generalHomophonic(std::mt19937_64& g, const std::string& p) {
    static const double freq[26] = {8.2, 1.5, 2.8, 4.3, 12.7, 2.2, 2.0, 6.1, 7.0,
                                    0.2, 0.8, 4.0, 2.4, 6.7,  7.5, 1.9, 0.1, 6.0,
                                    6.3, 9.1, 2.8, 1.0, 2.4,  0.2, 2.0, 0.1};
    const int symbols = between(g, 50, 60);
    std::vector<int> numbers(99);
    for (int i = 0; i < 99; ++i) numbers[static_cast<size_t>(i)] = i + 1;
    std::shuffle(numbers.begin(), numbers.end(), g);
    std::vector<std::vector<int>> homophones(26);
    size_t used = 0;
    for (auto& h : homophones) h.push_back(numbers[used++]);
    while (used < static_cast<size_t>(symbols)) {
        size_t most = 0;
        for (size_t x = 1; x < 26; ++x)
            if (freq[x] / static_cast<double>(homophones[x].size()) >
                freq[most] / static_cast<double>(homophones[most].size()))
                most = x;
        homophones[most].push_back(numbers[used++]);
    }
    std::string c;
    for (char ch : p) {
        const auto& h = homophones[static_cast<size_t>(ch - 'a')];
        c += std::to_string(h[g() % h.size()]) + ' ';
    }
    return {c, p, {}};
}
Case permutation(std::mt19937_64& g, const std::string& p) {
    const int b = between(g, 2, 10);
    std::vector<int> rule(static_cast<size_t>(b));
    for (int i = 0; i < b; ++i) rule[static_cast<size_t>(i)] = i + 1;
    std::shuffle(rule.begin(), rule.end(), g);
    return {permutationEncipher(p, rule), p, {}};
}

const Row kRows[] = {
    {"substitution 200", Family::Substitution, 200, substitution},
    {"substitution 100", Family::Substitution, 100, substitution},
    {"substitution 60", Family::Substitution, 60, substitution},
    {"vigenere 3-12 200", Family::Vigenere, 200, vigenere},
    {"beaufort 3-12 200", Family::Beaufort, 200, beaufort},
    {"autokey plain 3-10 200", Family::AutokeyPlain, 200, autoPlain},
    {"autokey cipher 3-10 200", Family::AutokeyCipher, 200, autoCipher},
    {"columns 5-20 200", Family::ColumnTransposition, 200, columns},
    {"permutation 2-10 200", Family::Permutation, 200, permutation},
    {"playfair 200", Family::Playfair, 200, playfair, Engine::Solver, 120},
    {"playfair 120", Family::Playfair, 120, playfair, Engine::Solver, 120},
    {"simple homophonic 300", Family::SimpleHomophonic, 300, simpleHomophonic, Engine::Solver, 0,
     0.95},
    {"homophonic 50-60 symbols 400", Family::Homophonic, 400, generalHomophonic, Engine::Solver,
     120, 0.95},
    {"keyword alphabet 300: solver", Family::Substitution, 300, keywordAlphabet},
    {"keyword alphabet 300: keyword GA 200 x 100", Family::Substitution, 300, keywordAlphabet,
     Engine::KeywordGA},
    {"vigenere 3-8 300: solver", Family::Vigenere, 300, vigenere38},
    {"vigenere 3-8 300: Vigenere GA 200 x 100", Family::Vigenere, 300, vigenere38,
     Engine::VigenereGA},
};

// The genetic searches of the program on the same ciphertext, judged by the text their best
// key deciphers.
std::string runGA(Engine e, const std::string& cipher, std::uint64_t seed) {
    static const DigramScores scores = digramScores(readLines(QOR_DATA_DIR "/Centiban.txt"));
    GAParameters p;
    p.population = 200;
    p.generations = 100;
    Random rng([seed] { return seed * 0x9E3779B97F4A7C15ull; });
    if (e == Engine::KeywordGA) {
        const KeywordScorer scorer(scores, cipher);
        const GAResult r = runKeywordGA(scorer, p, rng);
        const GAMember& top = r.last.front();
        return unsubstitute({cipher},
                            keywordTable(top.keyword(), static_cast<char>('a' + top.start - 1)))[0];
    }
    const VigenereScorer scorer(scores, cipher, GACipher::Vigenere);
    const GAResult r = runVigenereGA(scorer, p, GAMode::GAWithLocalSearch, rng);
    return vigenereDecipher(cipher, r.best.keyword());
}

// Telling apart by trial solving what the statistics cannot: the whole job of the window,
// family not given. Right first: the family the solver names is the one used (for the
// keyword and mixed alphabets, whether a keyword was recovered). Solved as above.
void trialSolving(const QuadgramModel& model, const std::vector<std::string>& source, int sets,
                  int perSet, double seconds) {
    struct Kind {
        const char* name;
        Case (*make)(std::mt19937_64&, const std::string&);
        Family family;
        int keyword;  // 1: a keyword must be recovered, 0: none, -1: no matter
    };
    const Kind kinds[] = {
        {"shift", shift, Family::Shift, -1},
        {"affine", affine, Family::Affine, -1},
        {"keyword alphabet", keywordAlphabet, Family::Substitution, 1},
        {"mixed alphabet", substitution, Family::Substitution, 0},
        {"Vigenere 3-12", vigenere, Family::Vigenere, -1},
        {"Beaufort 3-12", beaufort, Family::Beaufort, -1},
        {"variant Beaufort 3-12", variant, Family::VariantBeaufort, -1},
    };
    std::printf(
        "\n| trial solving, 200 letters | right first per seed set (of %d) | right first | "
        "solved | median time |\n",
        perSet);
    std::printf("|---|---|---|---|---|\n");
    for (const Kind& k : kinds) {
        std::vector<double> times;
        std::string per;
        int total = 0, solved = 0;
        for (int set = 1; set <= sets; ++set) {
            int right = 0;
            for (int t = 0; t < perSet; ++t) {
                std::mt19937_64 g(static_cast<std::uint64_t>(set) * 7919u +
                                  static_cast<std::uint64_t>(t) + 29);
                const std::string& text = source[static_cast<size_t>(t) % source.size()];
                const Case c = k.make(g, text.substr(0, std::min<size_t>(200, text.size())));
                SolveOptions o;
                o.seed = static_cast<std::uint64_t>(set) * 1000003u + static_cast<std::uint64_t>(t);
                o.seconds = seconds;
                o.words = gWords;
                const auto t0 = std::chrono::steady_clock::now();
                const SolveOutcome out = solveCiphertext({c.cipher}, std::nullopt, model, o);
                times.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
                const Solution& s = out.solution;
                const bool keyword = s.detail.rfind("keyword alphabet", 0) == 0;
                const bool ok =
                    s.family == k.family && (k.keyword < 0 || keyword == (k.keyword == 1));
                right += ok;
                solved += ok && letterText(s.plain) == c.plain;
                if (!ok && std::getenv("SOLVER_BENCH_VERBOSE"))
                    std::fprintf(stderr, "trial %s set %d text %d: named %s (%s), key %s\n", k.name,
                                 set, t, familyName(s.family), s.detail.c_str(), s.key.c_str());
            }
            total += right;
            per += (per.empty() ? "" : ", ") + std::to_string(right);
        }
        std::sort(times.begin(), times.end());
        std::printf("| %s | %s | %.0f %% | %.0f %% | %.2f s |\n", k.name, per.c_str(),
                    100.0 * total / (sets * perSet), 100.0 * solved / (sets * perSet),
                    times[times.size() / 2]);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int sets = 5, perSet = 20;
    double seconds = 10;
    std::vector<std::string> pick;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--sets") && i + 1 < argc)
            sets = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--texts") && i + 1 < argc)
            perSet = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else
            pick.emplace_back(argv[i]);
    }
    const QuadgramModel model =
        QuadgramModel::fromLines(readLines(QOR_DATA_DIR "/QORdata/quadgrams.txt"), "quadgrams.txt");
    const WordModel words =
        WordModel::fromLines(readLines(QOR_DATA_DIR "/QORdata/wordcounts.txt"), "wordcounts.txt");
    if (!std::getenv("SOLVER_BENCH_NO_WORDS")) gWords = &words;
    const std::vector<std::string> source = texts();
    std::printf("| family | length | solved per seed set (of %d) | solved | median time |\n",
                perSet);
    std::printf("|---|---|---|---|---|\n");
    for (const Row& row : kRows) {
        bool want = pick.empty();
        for (const auto& p : pick) want = want || std::strstr(row.name, p.c_str());
        if (!want) continue;
        std::vector<double> times;
        std::vector<int> solvedPerSet;
        for (int set = 1; set <= sets; ++set) {
            int solved = 0;
            for (int t = 0; t < perSet; ++t) {
                std::mt19937_64 g(static_cast<std::uint64_t>(set) * 7919u +
                                  static_cast<std::uint64_t>(t));
                std::string text = source[static_cast<size_t>(t) % source.size()];
                if (text.size() < row.length)
                    text += source[static_cast<size_t>(t + 1) % source.size()];
                const size_t len = std::min(row.length, text.size());
                const Case c = row.make(g, text.substr(0, len));
                SolveOptions o;
                o.seed = static_cast<std::uint64_t>(set) * 1000003u + static_cast<std::uint64_t>(t);
                o.seconds = row.seconds > 0 ? row.seconds : seconds;
                o.words = gWords;
                const auto t0 = std::chrono::steady_clock::now();
                Solution s;
                if (row.engine == Engine::Solver && takesSymbols(row.family))
                    s = solveSymbols(row.family, readSymbols({c.cipher}), model, o);
                else if (row.engine == Engine::Solver)
                    s = solve(row.family, letterCodes(c.cipher), model, o);
                else
                    s.plain = letterCodes(runGA(row.engine, c.cipher, o.seed));
                times.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
                const std::string got = letterText(s.plain);
                // A ciphertext key word deciphers only the first letters, whatever else: there
                // the text from the key word's length on counts.
                const size_t from = row.family == Family::AutokeyCipher ? c.key.size() : 0;
                size_t right = 0;
                for (size_t i = 0; i < c.plain.size() && i < got.size(); ++i)
                    right += got[i] == c.plain[i];
                if (row.need < 1.0
                        ? static_cast<double>(right) >=
                              row.need * static_cast<double>(c.plain.size())
                        : got.size() >= c.plain.size() &&
                              (got.compare(from, c.plain.size() - from, c.plain, from) == 0 ||
                               (!c.key.empty() && s.key == c.key)))
                    ++solved;
                else if (std::getenv("SOLVER_BENCH_VERBOSE")) {
                    size_t wrong = 0;
                    for (size_t i = 0; i < c.plain.size(); ++i)
                        wrong += i >= got.size() || got[i] != c.plain[i];
                    std::fprintf(stderr,
                                 "%s set %d text %d: %zu letters wrong, score %.3f/quadgram (true "
                                 "text %.3f), key %s (%s) true key %s\n%s\n%s\n",
                                 row.name, set, t, wrong, s.perQuadgram,
                                 model.perQuadgram(letterCodes(c.plain)), s.key.c_str(),
                                 s.detail.c_str(), c.key.c_str(), c.plain.c_str(), got.c_str());
                }
            }
            solvedPerSet.push_back(solved);
        }
        std::sort(times.begin(), times.end());
        int total = 0;
        std::string per;
        for (int s : solvedPerSet) {
            total += s;
            per += (per.empty() ? "" : ", ") + std::to_string(s);
        }
        std::printf("| %s | %zu | %s | %.0f %% | %.2f s |\n", row.name, row.length, per.c_str(),
                    100.0 * total / (sets * perSet), times[times.size() / 2]);
        std::fflush(stdout);
    }
    bool wantTrial = pick.empty();
    for (const auto& p : pick) wantTrial = wantTrial || p == "trial";
    if (wantTrial) trialSolving(model, source, sets, perSet, seconds);
    bool wantId = pick.empty();
    for (const auto& p : pick) wantId = wantId || p == "identify";
    if (!wantId) return 0;
    // Identification: the kind ranked first, from the statistics alone.
    struct Kind {
        const char* name;
        Case (*make)(std::mt19937_64&, const std::string&);
        const char* expect;  // the ranked kind's name begins so
    };
    const Kind kinds[] = {
        {"monoalphabetic", substitution, "Monoalphabetic"},
        {"Vigenere 3-12", vigenere, "Periodic"},
        {"Beaufort 3-12", beaufort, "Periodic"},
        {"autokey, plaintext key", autoPlain, "Autokey, plaintext"},
        {"autokey, ciphertext key", autoCipher, "Autokey, ciphertext"},
        {"column transposition", columns, "Transposition"},
        {"permutation", permutation, "Transposition"},
        {"Playfair",
         [](std::mt19937_64& g, const std::string& p) {
             return Case{
                 playfairEncipher(p, PlayfairSquare::fromKeyword(keyword(g, 5, 12))), p, {}};
         },
         "Playfair"},
        {"Polybius square, digits", polybius, "Polybius square form (digits"},
        {"ADFGVX", adfgvx, "Polybius square form (ADFGVX"},
        {"homophonic numbers", homophonic, "Homophonic numbers"},
        {"bit string", bits, "Bit string"},
    };
    std::printf(
        "\n| identification, 200 letters | right first per seed set (of %d) | right first | median "
        "time |\n",
        perSet);
    std::printf("|---|---|---|---|\n");
    for (const Kind& k : kinds) {
        std::vector<double> times;
        std::string per;
        int total = 0;
        for (int set = 1; set <= sets; ++set) {
            int right = 0;
            for (int t = 0; t < perSet; ++t) {
                std::mt19937_64 g(static_cast<std::uint64_t>(set) * 7919u +
                                  static_cast<std::uint64_t>(t) + 17);
                const std::string& text = source[static_cast<size_t>(t) % source.size()];
                const Case c = k.make(g, text.substr(0, std::min<size_t>(200, text.size())));
                const auto t0 = std::chrono::steady_clock::now();
                const auto ranking =
                    rankFamilies(cipherStats({c.cipher}, model.letterFrequencies(), &model));
                times.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
                bool ok = !ranking.empty() && ranking.front().kind.rfind(k.expect, 0) == 0;
                // A periodic key's period must come out right too.
                if (ok && std::string(k.expect) == "Periodic")
                    ok = static_cast<size_t>(ranking.front().period) == c.key.size();
                right += ok;
                if (!ok && std::getenv("SOLVER_BENCH_VERBOSE")) {
                    std::fprintf(stderr, "%s set %d text %d: key %s, ranked first %s\n", k.name,
                                 set, t, c.key.c_str(),
                                 ranking.empty() ? "nothing" : ranking.front().kind.c_str());
                    for (const auto& r : ranking)
                        std::fprintf(stderr, "  %.3f %s: %s\n", r.likelihood, r.kind.c_str(),
                                     r.because.c_str());
                }
            }
            total += right;
            per += (per.empty() ? "" : ", ") + std::to_string(right);
        }
        std::sort(times.begin(), times.end());
        std::printf("| %s | %s | %.0f %% | %.2f ms |\n", k.name, per.c_str(),
                    100.0 * total / (sets * perSet), 1000 * times[times.size() / 2]);
        std::fflush(stdout);
    }
}
