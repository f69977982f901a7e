#include "analysis/KnapsackGA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/TextForms.h"
#include "numbers/Knapsack.h"
#include "workbench/Errors.h"
#include "workbench/Random.h"

namespace qor {
namespace {

std::vector<BigNat> nats(std::initializer_list<BigNat::Limb> values) {
    std::vector<BigNat> k;
    for (auto v : values) k.emplace_back(v);
    return k;
}

TEST(KnapsackGATest, RepairsEndOnAnExactHit) {
    const KnapsackGA ga(nats({5, 3, 8, 6}));
    struct Case {
        const char* genes;
        BigNat::Limb target;
        bool exchange;
        const char* repaired;
    };
    // The exchange case has two pairs 2 apart: (5, 3) closes the gap first; going on to
    // (8, 6) would take the sum back to 9.
    for (const Case& k : {Case{"1110", 8, false, "1100"}, Case{"0000", 6, false, "0001"},
                          Case{"1010", 11, true, "0110"}, Case{"0101", 11, true, "1001"},
                          Case{"1000", 7, false, "1000"}, Case{"1000", 7, true, "1000"}}) {
        SCOPED_TRACE(k.genes);
        std::string genes = k.genes;
        const bool changed = k.exchange ? ga.repairByExchange(genes, BigNat(k.target))
                                        : ga.repairByOne(genes, BigNat(k.target));
        EXPECT_EQ(genes, k.repaired);
        EXPECT_EQ(changed, genes != k.genes);
        if (changed) {
            EXPECT_EQ(ga.sum(genes), BigNat(k.target));
        }
    }
}

TEST(KnapsackGATest, ElementsCompareAsNumbers) {
    const KnapsackGA ga(gaKnapsack({"0005", "3", "08"}));
    std::string genes = "000";
    EXPECT_TRUE(ga.repairByOne(genes, BigNat(5)));
    EXPECT_EQ(genes, "100");
}

TEST(KnapsackGATest, FindsTheTextbookSubsets) {
    const KnapsackGA ga(gaKnapsack({"295", "592", "301", "14", "28", "353", "120", "236"}));
    Random rng([tick = uint64_t{11}]() mutable { return tick += 0x9E3779B97F4A7C15ull; });
    for (const char* text : {"A", "z", "\xff", "~"}) {
        const std::string bits = textToBits(text);
        const BigNat target = ga.sum(bits);
        for (bool full : {true, false}) {
            KnapsackGAOptions o;
            o.full = full;
            KnapsackGAResult r = ga.solve(target, o, rng);
            ASSERT_TRUE(r.found) << text;
            EXPECT_EQ(r.best, bits);  // the textbook sums are all different
            EXPECT_TRUE(r.bestFitness.isZero());
        }
    }
    // The empty subset is the one answer to 0.
    KnapsackGAResult r = ga.solve(BigNat(), {}, rng);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.best, "00000000");
}

TEST(KnapsackGATest, StopsAndGivesUp) {
    const KnapsackGA ga(nats({10, 20, 40, 80}));
    Random rng([tick = uint64_t{5}]() mutable { return tick += 0x9E3779B97F4A7C15ull; });
    KnapsackGAOptions o;
    o.generations = 1000;
    // No subset makes 5: every generation runs unless stopped.
    KnapsackGAResult r =
        ga.solve(BigNat(5), o, rng, [](long long g, const BigNat&) { return g < 3; });
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.generation, 2);
    o.generations = 5;
    r = ga.solve(BigNat(5), o, rng);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.generation, 5);
    EXPECT_EQ(r.bestFitness, BigNat(5));  // every sum is a multiple of 10
    const BigNat s = ga.sum(r.best);
    EXPECT_TRUE(s == BigNat(0) || s == BigNat(10));
}

TEST(KnapsackGATest, MachineWordsSearchAsBigNumbersDo) {
    Random keys([tick = uint64_t{3}]() mutable { return tick += 0x9E3779B97F4A7C15ull; });
    auto keyOf = [&keys](long long n) {
        return gaKnapsack(makeKnapsackKey(n, "2", "10", keys).pub);
    };
    const BigNat top = BigNat::fromLimbs({0, 1ull << 63});  // 2^127
    const BigNat one(1);
    struct Case {
        const char* name;
        std::vector<BigNat> k;
    };
    const Case cases[] = {
        {"key of 8", keyOf(8)},
        {"key of 16", keyOf(16)},
        {"key of 40", keyOf(40)},
        // Just under 2^128 in all: both words carry.
        {"near the top", {top - one, top / BigNat(2), top / BigNat(4), BigNat(7), BigNat(12)}},
        // 2^128 + 7 in all: a sum in two words would wrap round.
        {"beyond the top", {top, top - one, BigNat(3), BigNat(5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KnapsackGA ga(c.k);
        std::string some(c.k.size(), '0');
        for (size_t j = 0; j < some.size(); j += 2) some[j] = '1';
        // A subset's sum, one more than it, and more than all of them together.
        const BigNat all = ga.sum(std::string(c.k.size(), '1'));
        for (const BigNat& target : {ga.sum(some), ga.sum(some) + one, all + all}) {
            for (bool full : {true, false}) {
                KnapsackGAResult got[2];
                std::vector<std::string> steps[2];
                for (int words = 0; words < 2; ++words) {
                    Random rng(
                        [tick = uint64_t{9}]() mutable { return tick += 0x9E3779B97F4A7C15ull; });
                    KnapsackGAOptions o;
                    o.population = 30;
                    o.generations = 40;
                    o.full = full;
                    o.machineWords = words == 1;
                    got[words] = ga.solve(target, o, rng, [&](long long g, const BigNat& best) {
                        steps[words].push_back(std::to_string(g) + " " + best.toDecimal());
                        return true;
                    });
                }
                EXPECT_EQ(got[1].found, got[0].found);
                EXPECT_EQ(got[1].generation, got[0].generation);
                EXPECT_EQ(got[1].bestFitness, got[0].bestFitness);
                EXPECT_EQ(got[1].best, got[0].best);
                EXPECT_EQ(steps[1], steps[0]);
            }
        }
    }
}

TEST(KnapsackGATest, RefusesWhatItCannotSearch) {
    EXPECT_THROW(KnapsackGA(nats({1, 2})), UserError);
    const KnapsackGA ga(nats({1, 2, 4}));
    Random rng;
    for (int p : {1, 201}) {
        KnapsackGAOptions o;
        o.population = p;
        EXPECT_THROW(ga.solve(BigNat(3), o, rng), UserError) << p;
    }
}

TEST(KnapsackGATest, UnfoundBitsBecomeDashes) {
    // Groups of 12 bits: "A" and half a byte, a group not found, and a group of zeros
    // that surely holds a fourth character.
    const std::string bits =
        textToBits("AB").substr(0, 12) + std::string(12, '2') + std::string(12, '0');
    EXPECT_EQ(gaBitsToText(bits, 3, 12), std::string("A--\0", 4));
    EXPECT_EQ(gaBitsToText(textToBits("ab") + "00000000", 2, 12), "ab");
    EXPECT_EQ(gaBitsToText(textToBits(std::string("a\0", 2)), 2, 8), std::string("a\0", 2));
}

}  // namespace
}  // namespace qor
