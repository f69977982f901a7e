#pragma once
// Four statistical tests on a bit sequence: the frequency (monobit) test, the frequency
// test within a block, the runs test and the test for the longest run of ones in a block.
// Each gives a P-value; a sequence passes a test when its P-value is at least 0.01.
//
// The P-values rest on the regularised upper incomplete gamma function, computed from
// its power series below x = a + 1 and from its continued fraction above, both run until
// they converge to double precision (a sum cut off after a fixed stretch drifts to zero
// once the number of blocks grows past a few hundred). erfc is the same function at
// a = 1/2.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qor {

inline constexpr double kRandomnessPassLevel = 0.01;
// The window keeps this many bits of a pane.
inline constexpr std::size_t kMaxRandomnessBits = 20000;

using BitSequence = std::vector<std::uint8_t>;  // values 0 and 1

// The characters "0" and "1" of the lines in order, every other character ignored; at
// most limit bits are kept, the rest only counted.
struct LoadedBits {
    BitSequence bits;
    std::size_t ignored = 0;  // binary digits past the limit
};
LoadedBits loadBits(const std::vector<std::string>& lines, std::size_t limit = kMaxRandomnessBits);
BitSequence bitsOf(const std::string& digits);  // each '1' a one, any other character a zero

// ln Γ(a) for a > 0.
double lnGamma(double a);
// Q(a, x) = Γ(a, x) / Γ(a) for a > 0, x >= 0; 1 when x = 0. std::invalid_argument for
// arguments outside that range.
double igamc(double a, double x);
// The complementary error function.
double erfcOf(double x);

// Frequency (monobit) test: the proportion of ones and the P-value.
struct FrequencyResult {
    std::size_t ones = 0;
    double proportion = 0;
    double p = 0;
};
FrequencyResult frequencyTest(const BitSequence& bits);

// Frequency within blocks of m bits; the bits after the last whole block are not used.
struct BlockFrequencyResult {
    std::size_t blocks = 0;
    double chiSquare = 0;
    double p = 0;
};
BlockFrequencyResult blockFrequencyTest(const BitSequence& bits, std::size_t m);

// Runs test. P comes from the runs alone, as the window's users expect; when the proportion
// of ones is too far from 1/2 for it to mean much (|π − 1/2| ≥ 2/√n), prerequisiteFailed
// says so. All ones or all zeros give P = 0.
struct RunsResult {
    std::size_t runs = 0;
    bool prerequisiteFailed = false;
    double p = 0;
};
RunsResult runsTest(const BitSequence& bits);

// Longest run of ones in blocks of m = 8 or m = 128 bits.
struct LongestRunResult {
    std::size_t blocks = 0;
    std::vector<std::size_t> counts;  // blocks per class, shortest class first
    double chiSquare = 0;
    double p = 0;
};
LongestRunResult longestRunTest(const BitSequence& bits, std::size_t m);

}  // namespace qor
