#include "ciphers/stream/RandomnessTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "workbench/Errors.h"

namespace qor {
namespace {

// The first 100 bits of pi's fraction, the sequence of the NIST SP 800-22 worked examples.
const std::string kPi100 =
    "1100100100001111110110101010001000100001011010001100001000110100110001001100011001100010100"
    "010111000";
// The 128-bit sequence of the NIST longest-run example.
const std::string kLongestRun128 =
    "11001100000101010110110001001100111000000000001001001101010100010001001111010110100000001101"
    "011111001100111001101101100010110010";

// The P-values published with the worked examples of NIST SP 800-22 rev. 1a, sections
// 2.1.4, 2.1.8, 2.2.4, 2.2.8, 2.3.4, 2.3.8 and 2.4.4.
TEST(RandomnessTests, PublishedExamples) {
    struct Case {
        const char* test;
        std::string bits;
        std::size_t m;
        double p;
    } cases[] = {
        {"frequency", "1011010101", 0, 0.527089}, {"frequency", kPi100, 0, 0.109599},
        {"block", "0110011010", 3, 0.801252},     {"block", kPi100, 10, 0.706438},
        {"runs", "1001101011", 0, 0.147232},      {"runs", kPi100, 0, 0.500798},
        {"longest", kLongestRun128, 8, 0.180598},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.test) + " on " + c.bits.substr(0, 12));
        const BitSequence b = bitsOf(c.bits);
        const std::string t = c.test;
        double p = t == "frequency" ? frequencyTest(b).p
                   : t == "block"   ? blockFrequencyTest(b, c.m).p
                   : t == "runs"    ? runsTest(b).p
                                    : longestRunTest(b, c.m).p;
        EXPECT_NEAR(p, c.p, 1e-6);
    }
    // The intermediate values the examples print.
    EXPECT_EQ(runsTest(bitsOf("1001101011")).runs, 7u);
    EXPECT_DOUBLE_EQ(blockFrequencyTest(bitsOf("0110011010"), 3).chiSquare, 1.0);
    LongestRunResult lr = longestRunTest(bitsOf(kLongestRun128), 8);
    EXPECT_EQ(lr.counts, (std::vector<std::size_t>{4, 9, 3, 0}));
    EXPECT_NEAR(lr.chiSquare, 4.882605, 1e-6);
}

// Reference values from mpmath's gammainc (30 digits), including the large shape
// parameters of a block test with thousands of blocks, where a sum cut off early fails.
TEST(RandomnessTests, IncompleteGammaAgreesWithAnIndependentOracle) {
    struct Case {
        double a, x, q;
    } cases[] = {
        {0.5, 0.01, 0.88753708398171511},   {1.5, 2.441302, 0.18059807345399675},
        {3, 0.5, 0.98561232203302931},      {2.5, 12.0, 0.00021711294345272332},
        {50, 45, 0.75319796559982973},      {5000, 5100, 0.079328881077618977},
        {10000, 9800, 0.97779245618603031}, {10000, 10500, 4.2758724550596473e-7},
        {100, 180, 2.9482945576482845e-11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " x=" << c.x);
        EXPECT_NEAR(igamc(c.a, c.x), c.q, c.q * 1e-9);
    }
    EXPECT_EQ(igamc(4, 0), 1.0);
    EXPECT_THROW(igamc(0, 1), std::invalid_argument);
    EXPECT_THROW(igamc(1, -1), std::invalid_argument);
    for (double a : {0.1, 0.5, 1.0, 2.5, 7.0, 170.5, 10000.0})
        EXPECT_NEAR(lnGamma(a), std::lgamma(a), 1e-12 * std::max(1.0, std::fabs(std::lgamma(a))));
    for (double x : {-2.0, -0.3, 0.0, 1e-4, 0.5, 1.0, 2.0, 4.0, 6.0, 9.0})
        EXPECT_NEAR(erfcOf(x), std::erfc(x), std::erfc(x) * 1e-12) << x;
}

BitSequence generated(double probabilityOfOne, unsigned seed, std::size_t n = kMaxRandomnessBits) {
    std::mt19937 gen(seed);
    std::bernoulli_distribution one(probabilityOfOne);
    BitSequence b(n);
    for (auto& bit : b) bit = one(gen) ? 1 : 0;
    return b;
}

TEST(RandomnessTests, AGoodGeneratorPassesAndABiasedOneFails) {
    const BitSequence good = generated(0.5, 20261213);
    EXPECT_GE(frequencyTest(good).p, kRandomnessPassLevel);
    // 1,000 and 6,666 blocks: far past where an integral cut off early gave 0.
    EXPECT_GE(blockFrequencyTest(good, 20).p, kRandomnessPassLevel);
    EXPECT_GE(blockFrequencyTest(good, 3).p, kRandomnessPassLevel);
    EXPECT_GE(runsTest(good).p, kRandomnessPassLevel);
    EXPECT_GE(longestRunTest(good, 8).p, kRandomnessPassLevel);
    EXPECT_GE(longestRunTest(good, 128).p, kRandomnessPassLevel);

    const BitSequence biased = generated(0.55, 7);
    EXPECT_LT(frequencyTest(biased).p, kRandomnessPassLevel);
    EXPECT_LT(blockFrequencyTest(biased, 100).p, kRandomnessPassLevel);
    EXPECT_TRUE(runsTest(biased).prerequisiteFailed);  // its runs fit its own bias
    EXPECT_LT(longestRunTest(biased, 128).p, kRandomnessPassLevel);

    // Alternating bits are perfectly balanced but change far too often.
    BitSequence alternating(kMaxRandomnessBits);
    for (std::size_t i = 0; i < alternating.size(); ++i) alternating[i] = i % 2;
    EXPECT_DOUBLE_EQ(frequencyTest(alternating).p, 1.0);
    EXPECT_LT(runsTest(alternating).p, kRandomnessPassLevel);
}

TEST(RandomnessTests, DegenerateInputsGiveAVerdictOrAReasonNeverANaN) {
    const BitSequence ones(64, 1), zeros(64, 0);
    for (const BitSequence* b : {&ones, &zeros}) {
        RunsResult r = runsTest(*b);
        EXPECT_TRUE(r.prerequisiteFailed);
        EXPECT_EQ(r.p, 0.0);
        EXPECT_LT(frequencyTest(*b).p, kRandomnessPassLevel);
    }
    // A biased sequence still gets the formula's P, its prerequisite only noted:
    // 75 ones and 25 zeros in 38 runs, about the 37.5 the formula expects.
    BitSequence biased;
    for (int run = 0; run < 19; ++run) {
        biased.insert(biased.end(), run < 18 ? 4 : 3, 1);
        biased.insert(biased.end(), run < 6 ? 2 : 1, 0);
    }
    RunsResult r = runsTest(biased);
    EXPECT_EQ(r.runs, 38u);
    EXPECT_TRUE(r.prerequisiteFailed);
    EXPECT_NEAR(r.p, std::erfc(0.5 / (2 * std::sqrt(200.0) * 0.1875)), 1e-12);
    LongestRunResult lr = longestRunTest(ones, 8);
    EXPECT_EQ(lr.counts, (std::vector<std::size_t>{0, 0, 0, 8}));
    EXPECT_LT(lr.p, kRandomnessPassLevel);

    const BitSequence none, few = bitsOf("0110");
    EXPECT_THROW(frequencyTest(none), UserError);
    EXPECT_THROW(runsTest(none), UserError);
    EXPECT_THROW(blockFrequencyTest(none, 3), UserError);
    EXPECT_THROW(blockFrequencyTest(few, 0), UserError);
    EXPECT_THROW(blockFrequencyTest(few, 5), UserError);  // no whole block
    EXPECT_THROW(longestRunTest(bitsOf("0110111"), 8), UserError);
    EXPECT_THROW(longestRunTest(generated(0.5, 1, 127), 128), UserError);
    EXPECT_THROW(longestRunTest(few, 16), UserError);
    EXPECT_NO_THROW(longestRunTest(bitsOf("01101110"), 8));
}

TEST(RandomnessTests, LoadKeepsTheBinaryDigitsUpToTheLimit) {
    LoadedBits a = loadBits({"10 ab1", "", "0x1\t0"});
    EXPECT_EQ(a.bits, (BitSequence{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(a.ignored, 0u);
    LoadedBits big = loadBits({std::string(15000, '1'), std::string(10000, '0')});
    ASSERT_EQ(big.bits.size(), kMaxRandomnessBits);
    EXPECT_EQ(big.ignored, 5000u);
    EXPECT_EQ(big.bits.back(), 0);
    EXPECT_EQ(big.bits[14999], 1);
}

}  // namespace
}  // namespace qor
