#pragma once
// Telling cipher families apart from the ciphertext alone, by statistics a teacher can
// explain: which symbols occur, the index of coincidence of the whole text and of its
// interleaved columns, how far the letter counts are from English, doubled letters in the
// pairs Playfair writes, and the coincidences of the text less itself shifted.
#include <optional>
#include <string>
#include <vector>

#include "solving/Solver.h"

namespace qor {

struct CipherStats {
    size_t symbols = 0;  // characters other than blanks and line breaks
    size_t letters = 0;  // a..z, either case
    size_t digits = 0;
    size_t distinctSymbols = 0;  // upper and lower case counted as one
    size_t lettersUsed = 0;      // distinct letters
    bool onlyBits = false;       // every symbol "0" or "1"
    bool onlyLowDigits = false;  // every symbol a digit "1" to "5"
    bool onlyADFGVX = false;     // every letter one of a, d, f, g, v, x
    double ic = 0;               // index of coincidence of the letters
    int period = 0;              // 2..20: the shortest whose columns read most like one alphabet
    double periodIC = 0;         // the mean index of coincidence of its columns
    // With the model: how its columns, each shifted to fit English, read (score a letter).
    double periodRead = 0;
    double englishDistance = 0;  // chi-square of the letter counts against English, per letter
    // The same without the letter furthest off: the pad letters of a transposition's last
    // row then no longer count, while a substitution stays far off in many letters.
    double trimmedDistance = 0;
    bool evenLength = false;
    size_t pairs = 0;         // letter pairs 1-2, 3-4, ...
    size_t doubledPairs = 0;  // of them, pairs of one letter twice
    bool hasJ = false;
    int shiftedPeriod = 0;  // 1..20: the text less itself that many places back ...
    double shiftedIC = 0;   // ... has this index of coincidence, the highest
};

// The kinds the statistics can tell apart, each with the solver families it stands for.
struct FamilyRank {
    std::string kind;              // "Monoalphabetic substitution", "Transposition", ...
    double likelihood = 0;         // 0..1, for ordering and showing
    std::string because;           // the statistics that point to it
    std::vector<Family> families;  // what the solver tries for it, in order; empty: not yet
    int period = 0;                // for the periodic kinds
};

// With the quadgram model the period is the one whose columns, shifted to fit English, read
// as English; without it, the one whose columns' IC is like one alphabet's.
CipherStats cipherStats(const std::vector<std::string>& lines,
                        const std::array<double, 26>& englishFrequencies,
                        const QuadgramModel* model = nullptr);
// Most likely first.
std::vector<FamilyRank> rankFamilies(const CipherStats& s);
// The statistics, one per line, as the window shows them.
std::vector<std::string> statsReport(const CipherStats& s);

}  // namespace qor
