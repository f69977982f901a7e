#pragma once
// Attacks on the transposition ciphers: the column layout of a column transposition's
// ciphertext (n columns of R = S / n letters, column k the k-th block of the letter stream),
// the vowel spread over its rows, digram scores of adjacent columns, and the places where a
// block permutation's ciphertext is an anagram of part of a known word.
#include <cstddef>
#include <string>
#include <vector>

namespace qor {

using DigramTable = std::vector<std::vector<int>>;  // 26 x 26, first letter first

// "Columns     Rows", then one line per width b from 2 to S - 1 that divides S.
std::vector<std::string> rectangleSizeLines(std::size_t size);

// The vowel spread of the rows under n columns (n >= 1 dividing the letter count).
struct VowelSpread {
    std::vector<std::string> lines;  // the row, its vowel count, |0.4 n - count|
    double total = 0;                // sum of the differences
    double average = 0;              // total / rows
    // average over what letters drawn at random with the text's own vowel share would give:
    // the rows of the true width are chunks of plain English, more even than chance (about
    // 0.6 to 0.7), while wrong widths come out near 1. A width that divides or is a multiple
    // of the true one scores low too.
    double chanceRatio = 0;
};
VowelSpread vowelSpread(const std::string& letters, std::size_t n);
// Expected |0.4 n - X| for X vowels among n letters each a vowel with probability share.
double chanceVowelDifference(std::size_t n, double share);
// The most likely column count among the widths 2 .. min(40, S / 2) that divide S: the
// smallest whose chance ratio lies within a tenth of the best (a multiple of the true width
// scores about as well, so the smaller wins). 0 when no width fits.
std::size_t likelyColumnCount(const std::string& letters);

// The rows with the columns side by side in the trial order (column numbers 1..n).
std::vector<std::string> anagramRows(const std::string& letters, std::size_t n,
                                     const std::vector<int>& order);
// The digram score of each row: the letter of column c1 followed by that of column c2.
std::vector<int> columnPairRowScores(const std::string& letters, std::size_t n, int c1, int c2,
                                     const DigramTable& table);

struct ColumnPair {
    int first = 0, second = 0;
    long long total = 0;
};
// Every ordered pair of different columns, best total first (ties in column order).
std::vector<ColumnPair> rankColumnPairs(const std::string& letters, std::size_t n,
                                        const DigramTable& table);

// A ciphertext window that is an anagram of a piece (3 or more letters) of the known word.
struct PermutationMatch {
    std::size_t position = 0;  // of the window, from 1
    std::string piece, window;
    // rule[j] = the piece position (from 1) of the window's letter j + 1, equal letters taken
    // left to right: the permutation rule that enciphers the piece into the window when the
    // piece fills one block.
    std::vector<int> rule;
};
// Every start in the word and every piece length from 3 to the word's end, every window
// position in the text, the last ones included.
std::vector<PermutationMatch> permutationMatches(const std::string& text, const std::string& word);

}  // namespace qor
