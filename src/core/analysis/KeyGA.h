#pragma once
// Genetic searches for the keyword of a keyword substitution and of the Vigenere and block
// autokey ciphers. A member is 15 letters; its fitness, found by trying every keyword length
// from 3 to 15 (and, for the keyword substitution, every starting cell), is the mean digram
// score of the text that key deciphers. Two-member tournaments choose parents for a
// one-point crossover; children are mutated in one letter; duplicates are replaced by fresh
// members; the fittest member of a generation may be improved by trying single letters.
//
// The scorers never decipher the text: they count its digrams once (per keyword position,
// where the key letter matters) and score a key from those counts, so a key costs the same
// for any length of text.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qor {

class Random;

inline constexpr int kGAKeyLetters = 15;
inline constexpr int kGAMinKeyword = 3;
// The windows' ranges. Parent selection needs at least four members to choose from.
inline constexpr int kGAMinPopulation = 10;
inline constexpr int kGAMaxPopulation = 1000;
inline constexpr int kGAMinGenerations = 10;
inline constexpr int kGAMaxGenerations = 1000;

// The digram scores, 26 * first letter + second letter.
using DigramScores = std::array<int, 676>;
// 676 lines of whole numbers (blanks around them allowed); a line that is not one throws
// NotInteger, fewer lines a UserError.
DigramScores digramScores(const std::vector<std::string>& lines);

// A ciphertext needs two letters to have a digram to score; else UserError.
void requireTwoLetters(const std::string& letters);

struct GAParameters {
    int population = 10;
    double mutation = 0.01;
    int generations = 10;
    double crossover = 0.95;
};

struct GAMember {
    std::string letters;  // kGAKeyLetters letters a..z
    int length = kGAKeyLetters;
    int start = 1;  // the keyword substitution's starting cell, 1 = a
    double fitness = 0;
    std::string keyword() const { return letters.substr(0, static_cast<size_t>(length)); }
};
using GAGeneration = std::vector<GAMember>;

struct GAEval {
    double fitness;
    int length;
    int start;
};

// The keyword substitution: the keyword's distinct letters from the starting cell on, then
// the rest in alphabetical order. A repeated letter in a key is skipped, as the keyword
// cipher does, so every alphabet holds all 26 letters.
class KeywordScorer {
public:
    // letters: the ciphertext letter stream, at least two letters (else UserError).
    KeywordScorer(const DigramScores& scores, const std::string& letters);
    // The best length (3 to 15) and start (1 to 26) for the key; the earliest wins a tie.
    GAEval evaluate(const std::string& key) const;

private:
    struct Pair {
        int first, second;
        std::int64_t count;
    };
    template <class Sum>
    GAEval best(const std::string& key) const;
    std::vector<Pair> pairs_;
    // rotated_[26 * a + b][s]: the score of the plain digram of the alphabet positions a, b
    // when the alphabet starts in cell s + 1.
    std::vector<std::array<std::int32_t, 26>> rotated_;
    double pairCount_;
    bool narrow_;  // no sum can leave 32 bits, so the sums take half the room and time
};

enum class GACipher { Vigenere = 0, AutoKeyCipher = 1, AutoKeyPlain = 2 };

// The repeating key: Vigenere (key letter a shifts by 0), or block autokey, whose later
// blocks take the previous block of ciphertext or of plaintext as key.
class VigenereScorer {
public:
    VigenereScorer(const DigramScores& scores, const std::string& letters, GACipher cipher);
    // The best length (3 to 15); the shortest wins a tie. start is 0.
    GAEval evaluate(const std::string& key) const;

private:
    // A digram of the deciphered text: letter x + sign * key letter k, for both letters;
    // k = -1 when no keyword letter takes part.
    struct Term {
        std::uint8_t x1, x2;
        std::int8_t k1, k2, sign1, sign2;
        std::int64_t count;
    };
    DigramScores scores_;
    std::array<std::vector<Term>, kGAKeyLetters + 1> terms_;
    std::array<std::int64_t, kGAKeyLetters + 1> constant_{};
    double pairCount_;
};

// Deciphers as the scorers do (for showing a key's text).
std::string gaDecipher(const std::string& letters, const std::string& keyword, GACipher cipher);

enum class GAKind {
    Keyword,    // letters of a member stay distinct; members carry a start
    Repeating,  // letters may repeat
};

enum class GAMode { GAWithLocalSearch = 0, GAOnly = 1, LocalSearchOnly = 2 };

// One search. The operations work on the two generations and draw from rng.
class KeyGA {
public:
    using Evaluate = std::function<GAEval(const std::string&)>;
    KeyGA(GAKind kind, const GAParameters& p, Evaluate evaluate, Random& rng);

    GAMember freshMember();
    void initPop(GAGeneration& g);
    void fitness(GAGeneration& g) const;
    void singleFitness(GAMember& m) const;
    // Descending fitness; equal fitness keeps the lower number first.
    static void sortPop(GAGeneration& g);
    // Indices (from 0) of two parents: two tournaments of two among members 0 to P - 2.
    std::pair<size_t, size_t> findParents(const GAGeneration& g);
    void crossover(const GAMember& a, const GAMember& b, GAMember& c1, GAMember& c2);
    void mutate(GAMember& m);
    static bool identical(const GAMember& a, const GAMember& b);
    void removeDup(GAGeneration& g);
    void localSearch(GAMember& m) const;
    // The next generation from g (children only), with duplicates replaced, evaluated and
    // sorted, its first member improved when withLocalSearch.
    GAGeneration breed(const GAGeneration& g, bool withLocalSearch);

private:
    char letter();
    GAKind kind_;
    GAParameters p_;
    Evaluate evaluate_;
    mutable std::unordered_map<std::string, GAEval> known_;
    Random& rng_;
};

// Called after the first generation (number 0) and after each later one, with the sorted
// generation; returns false to stop.
using GAStep = std::function<bool(int generation, const GAGeneration& g)>;

struct GAResult {
    GAGeneration last;
    GAMember best;  // the best member of the run
    int bestGeneration = 0;
    int generation = 0;  // the last generation made
    bool stopped = false;
};

// Reseeds rng from its clock, then runs p.generations generations.
GAResult runKeywordGA(const KeywordScorer& scorer, const GAParameters& p, Random& rng,
                      const GAStep& step = {});
GAResult runVigenereGA(const VigenereScorer& scorer, const GAParameters& p, GAMode mode,
                       Random& rng, const GAStep& step = {});

// "keyword        " padded to 15, two blanks, the fitness "%7.3f".
std::string gaPopLine(const GAMember& m);
std::vector<std::string> gaPopList(const GAGeneration& g);

}  // namespace qor
