#pragma once
// Ciphertext-only solving by local search: a candidate key is judged by the quadgram score
// of the text it deciphers to. Shift and affine keys are tried exhaustively; substitution
// alphabets, periodic and autokey keys, column orders and block permutations are found by
// hill climbing with random restarts from a seeded generator, so a run repeats.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solving/NgramModel.h"
#include "solving/WordModel.h"

namespace qor {

enum class Family {
    Substitution,
    Shift,
    Affine,
    Vigenere,
    Beaufort,
    VariantBeaufort,
    AutokeyPlain,
    AutokeyCipher,
    ColumnTransposition,
    Permutation,
    Playfair,
    SimpleHomophonic,  // the program's own: numbers 1..100 in four columns of 25
    Homophonic,        // any symbols, each standing for one letter
};
inline constexpr Family kFamilies[] = {
    Family::Substitution, Family::Shift,         Family::Affine,
    Family::Vigenere,     Family::Beaufort,      Family::VariantBeaufort,
    Family::AutokeyPlain, Family::AutokeyCipher, Family::ColumnTransposition,
    Family::Permutation,  Family::Playfair,      Family::SimpleHomophonic,
    Family::Homophonic};
// The homophonic families read symbols, not letters.
inline bool takesSymbols(Family f) {
    return f == Family::SimpleHomophonic || f == Family::Homophonic;
}

// The names the window and the command line use ("Simple substitution", "Vigenere", ...).
const char* familyName(Family f);
std::optional<Family> familyFromName(const std::string& name);
// About how many letters it takes before only one key of the family gives sensible English
// (key entropy over the redundancy of English, 3.2 bits a letter); period is the period,
// width or block size where the family has one.
double unicityDistance(Family f, int period = 0);

// Handing a recovered key to the cipher's own window: set these fields, run these commands.
struct KeyCarry {
    std::string tool;  // window title; empty when the program has no window for the family
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> commands;
    std::string note;  // why the key cannot be carried, or what to do there
};

struct Solution {
    Family family = Family::Substitution;
    std::string key;     // the key as its window takes it (a keyword, a shift, a column order)
    std::string detail;  // more about the key: the cipher alphabet, a keyword found in it
    int period = 0;      // period, width or block size; 0 where there is none
    std::vector<std::uint8_t> plain;
    double score = -1e300;  // quadgram score of plain
    double perQuadgram = -1e300;
    long long keysTried = 0;
    KeyCarry carry;
    bool found() const { return !plain.empty(); }
};

struct SolveOptions {
    std::uint64_t seed = 1;
    double seconds = 10;  // the search gives up after this long
    int maxPeriod = 20;   // Vigenere family and autokey
    int maxWidth = 20;    // column transposition
    int maxBlock = 12;    // permutation
    // Where given, a substitution's best few keys are finished by how well their text splits
    // into words, which settles the last letters that the quadgrams leave open.
    const WordModel* words = nullptr;
    // Playfair: a square to begin with (its keyword, or its 25 letters row by row), such as
    // one a known word's placement suggests; climbed first, before any fresh start.
    std::string start;
};

// What a search tells its caller as it goes, and how it is stopped.
struct SolveHooks {
    std::function<bool()> stop;                     // true: give up now, keep the best
    std::function<void(const Solution&)> improved;  // a better key
    std::function<void(long long keysTried)> tick;  // now and then, for a keys-per-second
};

Solution solve(Family family, const std::vector<std::uint8_t>& cipher, const QuadgramModel& model,
               const SolveOptions& options, const SolveHooks& hooks = {});

// A ciphertext of symbols, each distinct symbol numbered from 0 in order of first appearance.
struct SymbolText {
    std::vector<std::uint8_t> codes;  // the text, symbol by symbol
    std::vector<std::string> names;   // each symbol as written ("7", "00", "#")
    std::vector<int> values;          // its number ("00" is 100), -1 for a symbol that is not one
    bool numbers = false;             // read as numbers
};
inline constexpr size_t kMaxSymbols = 100;
// Numbers when the text holds digits (runs of digits, any other character between them,
// "00" standing for 100); otherwise every character but blanks. More than kMaxSymbols
// distinct symbols is refused with UserError.
SymbolText readSymbols(const std::vector<std::string>& lines);
// The homophonic families (for the others the symbols are read as letters where they are).
Solution solveSymbols(Family family, const SymbolText& cipher, const QuadgramModel& model,
                      const SolveOptions& options, const SolveHooks& hooks = {});

// Per letter, English prose scores about -0.85 and random letters about -2: a solution above
// this reads as language.
inline constexpr double kEnglishLike = -1.25;
bool readsAsEnglish(const Solution& s);
// How much a keyword reads like English (per letter, as a solution's score).
double keyEnglishness(const QuadgramModel& m, const std::string& key);

// Deciphering by the program's own cipher routines, for tests and checks: the plaintext the
// solution's key gives (transposition pad letters kept; Playfair fillers too). Not for the
// homophonic families, whose text is not letters.
std::string decipherWithKey(const Solution& s, const std::string& cipherLetters);

// Recovers a keyword and start letter that build this cipher alphabet (entry x the cipher
// letter of plain letter x), the shortest keyword first; nothing when no keyword of at most
// maxKeyword letters does.
std::optional<std::pair<std::string, char>> keywordOfAlphabet(const std::string& table,
                                                              size_t maxKeyword = 15);

}  // namespace qor
