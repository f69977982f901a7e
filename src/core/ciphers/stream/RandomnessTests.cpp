#include "ciphers/stream/RandomnessTests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "workbench/Errors.h"
#include "workbench/Strings.h"

namespace qor {

LoadedBits loadBits(const std::vector<std::string>& lines, std::size_t limit) {
    LoadedBits out;
    for (const auto& line : lines)
        for (char ch : line) {
            if (ch != '0' && ch != '1') continue;
            if (out.bits.size() < limit)
                out.bits.push_back(ch == '1' ? 1 : 0);
            else
                ++out.ignored;
        }
    return out;
}

BitSequence bitsOf(const std::string& digits) {
    BitSequence b;
    b.reserve(digits.size());
    for (char ch : digits) b.push_back(ch == '1' ? 1 : 0);
    return b;
}

double lnGamma(double a) {
    if (!(a > 0)) throw std::invalid_argument("lnGamma needs a > 0");
    // Lanczos (g = 7, nine terms): about 15 correct digits for a >= 1/2.
    if (a < 0.5) return lnGamma(a + 1) - std::log(a);
    static constexpr std::array<double, 9> c{
        0.99999999999980993,  676.5203681218851,     -1259.1392167224028,
        771.32342877765313,   -176.61502916214059,   12.507343278686905,
        -0.13857109526572012, 9.9843695780195716e-6, 1.5056327351493116e-7};
    const double x = a - 1;
    double sum = c[0];
    for (std::size_t i = 1; i < c.size(); ++i) sum += c[i] / (x + static_cast<double>(i));
    const double t = x + 7.5;
    return 0.5 * std::log(2 * std::numbers::pi) + (x + 0.5) * std::log(t) - t + std::log(sum);
}

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kTiny = std::numeric_limits<double>::min() / kEps;
// Both expansions need about √a steps near x = a; this leaves a wide margin.
int iterationLimit(double a) {
    return 1000 + static_cast<int>(100 * std::sqrt(a));
}

// e^(−x) x^a / Γ(a), the factor both expansions share.
double prefactor(double a, double x) {
    return std::exp(-x + a * std::log(x) - lnGamma(a));
}

// Lower ratio P(a, x) from its power series; for x < a + 1.
double lowerSeries(double a, double x) {
    double ap = a;
    double term = 1 / a;
    double sum = term;
    for (int n = iterationLimit(a); n > 0; --n) {
        ap += 1;
        term *= x / ap;
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEps) return sum * prefactor(a, x);
    }
    throw std::runtime_error("incomplete gamma series did not converge");
}

// Upper ratio Q(a, x) from its continued fraction (modified Lentz); for x >= a + 1.
double upperFraction(double a, double x) {
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    const int limit = iterationLimit(a);
    for (int i = 1; i <= limit; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < kEps) return h * prefactor(a, x);
    }
    throw std::runtime_error("incomplete gamma continued fraction did not converge");
}

void needBits(const BitSequence& bits) {
    if (bits.empty())
        throw UserError(
            "There are no bits to test: load binary digits from the ciphertext "
            "pane first.");
}

}  // namespace

double igamc(double a, double x) {
    if (!(a > 0) || !(x >= 0)) throw std::invalid_argument("igamc needs a > 0 and x >= 0");
    if (x == 0) return 1;
    if (x < a + 1) return std::clamp(1 - lowerSeries(a, x), 0.0, 1.0);
    return std::clamp(upperFraction(a, x), 0.0, 1.0);
}

double erfcOf(double x) {
    if (x == 0) return 1;
    const double q = igamc(0.5, x * x);
    return x > 0 ? q : 2 - q;
}

FrequencyResult frequencyTest(const BitSequence& bits) {
    needBits(bits);
    FrequencyResult r;
    r.ones = static_cast<std::size_t>(std::count(bits.begin(), bits.end(), 1));
    const auto n = static_cast<double>(bits.size());
    r.proportion = static_cast<double>(r.ones) / n;
    const double s = std::fabs(2 * static_cast<double>(r.ones) - n) / std::sqrt(n);
    r.p = erfcOf(s / std::sqrt(2.0));
    return r;
}

BlockFrequencyResult blockFrequencyTest(const BitSequence& bits, std::size_t m) {
    needBits(bits);
    if (m == 0) throw UserError("The block size must be at least 1.");
    if (m > bits.size())
        throw UserError(
            format("A block of %zu bits is longer than the %zu bits loaded, so there "
                   "is no block to test.",
                   m, bits.size()));
    BlockFrequencyResult r;
    r.blocks = bits.size() / m;
    double sum = 0;
    for (std::size_t i = 0; i < r.blocks; ++i) {
        auto first = bits.begin() + static_cast<std::ptrdiff_t>(i * m);
        const auto ones = std::count(first, first + static_cast<std::ptrdiff_t>(m), 1);
        const double pi = static_cast<double>(ones) / static_cast<double>(m);
        sum += (pi - 0.5) * (pi - 0.5);
    }
    r.chiSquare = 4 * static_cast<double>(m) * sum;
    r.p = igamc(static_cast<double>(r.blocks) / 2, r.chiSquare / 2);
    return r;
}

RunsResult runsTest(const BitSequence& bits) {
    needBits(bits);
    RunsResult r;
    const auto n = static_cast<double>(bits.size());
    const double pi = static_cast<double>(std::count(bits.begin(), bits.end(), 1)) / n;
    r.runs = 1;
    for (std::size_t k = 0; k + 1 < bits.size(); ++k) r.runs += bits[k] != bits[k + 1];
    // Far from half ones the runs test's usual prerequisite fails; the window says so beside
    // P, which is still the plain formula's. All ones or all zeros: its limit, 0.
    r.prerequisiteFailed = std::fabs(pi - 0.5) >= 2 / std::sqrt(n);
    if (pi == 0 || pi == 1) {
        r.p = 0;
        return r;
    }
    const double v = static_cast<double>(r.runs);
    r.p = erfcOf(std::fabs(v - 2 * n * pi * (1 - pi)) / (2 * std::sqrt(2 * n) * pi * (1 - pi)));
    return r;
}

LongestRunResult longestRunTest(const BitSequence& bits, std::size_t m) {
    needBits(bits);
    struct Classes {
        std::size_t lowest;  // longest runs up to this length share the first class
        std::vector<double> p;
    };
    static const Classes kM8{1, {0.2148, 0.3672, 0.2305, 0.1875}};
    static const Classes kM128{4, {0.1174, 0.2430, 0.2493, 0.1752, 0.1027, 0.1124}};
    if (m != 8 && m != 128) throw UserError("Choose a block size of M=8 or M=128.");
    if (bits.size() < m)
        throw UserError(
            format("The longest-run test with M=%zu needs at least %zu bits, but "
                   "only %zu are loaded.",
                   m, m, bits.size()));
    const Classes& cls = m == 8 ? kM8 : kM128;
    LongestRunResult r;
    r.blocks = bits.size() / m;
    r.counts.assign(cls.p.size(), 0);
    for (std::size_t i = 0; i < r.blocks; ++i) {
        std::size_t longest = 0, run = 0;
        for (std::size_t j = i * m; j < (i + 1) * m; ++j) {
            run = bits[j] ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const std::size_t k = std::clamp(longest, cls.lowest, cls.lowest + cls.p.size() - 1);
        ++r.counts[k - cls.lowest];
    }
    const auto blocks = static_cast<double>(r.blocks);
    for (std::size_t i = 0; i < cls.p.size(); ++i) {
        const double expected = blocks * cls.p[i];
        const double diff = static_cast<double>(r.counts[i]) - expected;
        r.chiSquare += diff * diff / expected;
    }
    const double k = static_cast<double>(cls.p.size() - 1);
    r.p = igamc(k / 2, r.chiSquare / 2);
    return r;
}

}  // namespace qor
