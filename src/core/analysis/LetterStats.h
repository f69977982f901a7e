#pragma once
// Letter statistics shared by the analysis tools. Texts are letter streams: lower case,
// "a" to "z" only.
#include <array>
#include <cstdint>
#include <string>

namespace qor {

using LetterCounts = std::array<std::int64_t, 26>;

// Segment k of n (k from 1): the letters at 1-based positions k, k + n, k + 2n, ...
// Empty when k is outside 1..n.
std::string segment(const std::string& letters, long long k, long long n);

LetterCounts letterCounts(const std::string& letters);

// Sum of f(f - 1) over the letters divided by N(N - 1), N the number of letters; 0 for
// fewer than two letters, where the index is undefined.
double indexOfCoincidence(const LetterCounts& counts);
double indexOfCoincidence(const std::string& letters);

// Mean index of coincidence of the n segments: near 0.066 for English when n is a
// multiple of a polyalphabetic cipher's period, near 0.04 otherwise.
double averageIndexOfCoincidence(const std::string& letters, long long n);

}  // namespace qor
