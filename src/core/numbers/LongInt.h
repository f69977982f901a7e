#pragma once
// Arithmetic on non-negative integers written as decimal strings, shared by every
// number-theory and public-key tool.
//
// Operands: the characters 0 to 9 only, most significant digit first. Leading zeros are
// ignored ("007" is 7). The empty string is a number with no digits: it counts as 0 in
// arithmetic but is less than every non-empty operand in lessthan. Results never carry
// leading zeros and zero is "0".
//
// Every operation throws qor::UserError
//  - "'c' is not a valid integer value" for the first character c that is not a digit;
//  - when an operand or the result has more than `limit` digits (leading zeros aside);
//  - for a zero divisor, a zero modulus, sqrt of 0, and subt with a < b.
// Intermediate values are not limited: multmod(a, b, m) is exact for any a, b, m within
// the limit. The work is done in binary: a power modulo a 200-digit number takes well under a
// millisecond.
//
// Inside namespace qor, sqrt hides std::sqrt: write std::sqrt for doubles.
#include <cstddef>
#include <string>

namespace qor {

class Random;

// The usual digit limit; the ElGamal key window works with 400.
inline constexpr std::size_t kDigitLimit = 200;

// subtract's result: |a - b|, and whether a < b.
struct Difference {
    std::string magnitude;
    bool negative = false;
};

// longdivision's result: a div b and a mod b.
struct Division {
    std::string quotient;
    std::string remainder;
};

// a + b.
std::string LongAdd(const std::string& a, const std::string& b, std::size_t limit = kDigitLimit);
// a - b; refuses a < b.
std::string subt(const std::string& a, const std::string& b, std::size_t limit = kDigitLimit);
// |a - b| with its sign.
Difference subtract(const std::string& a, const std::string& b, std::size_t limit = kDigitLimit);
// a < b by value; the empty operand is less than every non-empty one ("" < "0").
bool lessthan(const std::string& a, const std::string& b, std::size_t limit = kDigitLimit);
// equal and gcd are function objects so that an unqualified call inside namespace qor finds
// only them: as functions, std::equal and std::gcd would join in through the std::string
// arguments and win (equal(a, b, 400), gcd(s, "1")).

// The same number ("007" equals "7"); "" equals only "".
struct EqualFn {
    bool operator()(const std::string& a, const std::string& b,
                    std::size_t limit = kDigitLimit) const;
};
inline constexpr EqualFn equal{};
// a * b.
std::string multiply(const std::string& a, const std::string& b, std::size_t limit = kDigitLimit);
// Quotient and remainder of a by b, b not zero.
Division longdivision(const std::string& a, const std::string& b, std::size_t limit = kDigitLimit);
// a * b mod m, m not zero.
std::string multmod(const std::string& a, const std::string& b, const std::string& m,
                    std::size_t limit = kDigitLimit);
// b^e mod m; an exponent 0 gives "1" for every modulus, 1 included (a zero modulus is
// refused all the same).
std::string fastex(const std::string& b, const std::string& e, const std::string& m,
                   std::size_t limit = kDigitLimit);
// The inverse of a modulo m, from 1 to m - 1, or "none" when a is 0 or gcd(a, m) is not 1.
// Edge cases as the extended Euclidean algorithm gives them: a = 1 gives "1" for every m
// (0 and 1 included); m = 1 gives "0" for any other a; m = 0 gives "none" for any other a.
std::string exeuclid(const std::string& a, const std::string& m, std::size_t limit = kDigitLimit);
// Greatest common divisor; gcd(a, 0) is a, gcd(0, 0) is "0".
struct GcdFn {
    std::string operator()(const std::string& a, const std::string& b,
                           std::size_t limit = kDigitLimit) const;
};
inline constexpr GcdFn gcd{};
// The exact integer square root of n, plus one when n is not a perfect square (144 -> 12,
// 5 -> 3), so that the root bounds every trial divisor. n must not be 0. steps is kept
// for callers that name a Newton step count; the result is exact whatever it is.
std::string sqrt(const std::string& n, int steps = 20, std::size_t limit = kDigitLimit);

// Lengths for randominteger.
struct Digits {
    long long count;
};
struct Bits {
    long long count;
};

// A random number of exactly `length.count` digits: first digit 1 to 9 (drawn first), then
// digits 0 to 9 in order, each one draw of rng. Zero digits give "" (no draws).
// Reseeds rng from its clock first, at every call. Refuses a negative count.
std::string randominteger(Random& rng, Digits length, std::size_t limit = kDigitLimit);
// A random odd number of exactly `length.count` bits (bits 0 and count - 1 set, the bits
// between drawn from bit 1 upwards, each set when a real draw is below 0.5). Counts
// below 3 make no draws and give "3". Reseeds rng from its clock first.
std::string randominteger(Random& rng, Bits length, std::size_t limit = kDigitLimit);

}  // namespace qor
