#include "numbers/ElGamal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Oracle.h"
#include "numbers/LongInt.h"
#include "workbench/Errors.h"
#include "workbench/Random.h"

namespace qor {
namespace {

Random ticking() {
    return Random([tick = uint64_t{1}]() mutable { return tick += 0x9E3779B97F4A7C15ull; });
}

// The textbook example: p = 2357, g = 2, x = 1751, so b = 1185; m = 2035 with r = 1520
// goes out as (1430, 697).
TEST(ElGamalTest, TextbookExample) {
    EXPECT_EQ(fastex("2", "1751", "2357"), "1185");
    ElGamalPair c = elgamalEncipher("2035", "2357", "2", "1185", "1520");
    EXPECT_EQ(c.y1, "1430");
    EXPECT_EQ(c.y2, "697");
    EXPECT_EQ(elgamalDecipher(c, "1751", "2357"), "2035");
    EXPECT_THROW(elgamalDecipher({"0", "697"}, "1751", "2357"), UserError);
}

TEST(ElGamalTest, BlockSizeIsTheLargestKWithTwoToTheKBelowP) {
    const std::pair<const char*, int> cases[] = {
        {"3", 1},           {"4", 1},
        {"5", 2},           {"2357", 11},
        {"2147483648", 30},                      // 2^31 itself: 2^31 is not below it
        {"2147483659", 31}, {"4294967296", 31},  // 2^32
        {"4294967311", 32}, {"100000000000000000000000000000000000000000000000151", 32},
    };
    for (const auto& [p, k] : cases) EXPECT_EQ(elgamalBlockSize(p), k) << p;
    EXPECT_THROW(elgamalBlockSize("2"), UserError);
    EXPECT_THROW(elgamalBlockSize("0"), UserError);
}

TEST(ElGamalTest, GeneratorTestChecksEveryPrimeFactorAndTheRange) {
    // 2356 = 2^2 x 19 x 31; 2 generates the group modulo 2357.
    const std::vector<std::string> factors = {"2", "19", "31"};
    const std::string g19 = fastex("2", "19", "2357");  // order 2356 / 19
    const std::pair<std::string, bool> cases[] = {
        {"2", true},     {"4", false},  // a square: only the factor 2 catches it
        {g19, false},                   // only the factor 19 catches it
        {"2356", false},                // p - 1 has order 2
        {"1", false},    {"0", false}, {"", false}, {"2357", false}, {"2359", false},
    };
    for (const auto& [g, generator] : cases)
        EXPECT_EQ(isGenerator(g, "2357", factors), generator) << "g = '" << g << "'";
    // Every generator of a small group is found, and only those: phi(p - 1) of them.
    int count = 0;
    for (int g = 0; g < 2357; ++g) count += isGenerator(std::to_string(g), "2357", factors);
    EXPECT_EQ(count, 2 * 18 * 30);
}

TEST(ElGamalTest, EphemeralExponentStaysWithinOneToPMinusTwo) {
    Random rng = ticking();
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) seen.insert(drawEphemeral(rng, "7"));
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(drawEphemeral(rng, "3"), "1");
}

TEST(ElGamalTest, DecodingDropsOnlyThePadding) {
    // "AB" in 12-bit blocks: 1044 and 512, whose padding makes a whole zero byte.
    EXPECT_EQ(elgamalBlocksToText({"1044", "512"}, 12), "AB");
    // Tilde, tab and 8-bit characters stay; so does a zero byte that no padding made.
    const std::string text = std::string("~\t\xff\x80 ", 5) + std::string(1, '\0');
    std::string bits;
    for (unsigned char ch : text)
        for (int b = 7; b >= 0; --b) bits.push_back((ch >> b) & 1 ? '1' : '0');
    std::vector<std::string> blocks;
    for (size_t at = 0; at < bits.size(); at += 8)
        blocks.push_back(std::to_string(text[at / 8] & 0xff));
    EXPECT_EQ(elgamalBlocksToText(blocks, 8), text);
}

// "openssl prime" as the judge of primality.
bool opensslSaysPrime(const std::string& n, bool* available) {
    std::string cmd = "openssl prime " + n + " 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    std::string out;
    if (f) {
        std::array<char, 256> buf{};
        while (fgets(buf.data(), buf.size(), f)) out += buf.data();
        *available = pclose(f) == 0 && !out.empty();
    } else {
        *available = false;
    }
    return out.find("is prime") != std::string::npos;
}

TEST(ElGamalTest, KeySearchFindsAPrimeWithFactoredPMinusOneAndAGenerator) {
    Random rng = ticking();
    for (auto [digits, count] : {std::pair{3, 2}, std::pair{5, 4}, std::pair{20, 4}}) {
        ElGamalKeySearch r =
            findElGamalKey(digits, count, rng, [](const ElGamalKeyStep&) { return true; });
        ASSERT_EQ(r.status, ElGamalKeySearch::Status::Found);
        bool available = false;
        EXPECT_TRUE(opensslSaysPrime(r.p, &available)) << r.p;
        if (!available) QOR_ORACLE_UNAVAILABLE("openssl prime is not available");
        // p - 1 is made of the listed factors alone.
        std::string rest = subt(r.p, "1");
        for (const std::string& f : r.factors) {
            EXPECT_TRUE(opensslSaysPrime(f, &available)) << f;
            while (longdivision(rest, f).remainder == "0") rest = longdivision(rest, f).quotient;
        }
        EXPECT_EQ(rest, "1") << r.p;
        EXPECT_TRUE(isGenerator(r.g, r.p, r.factors)) << r.g;
    }
}

TEST(ElGamalTest, KeySearchNeverSettlesForAPowerOfTwoPlusOne) {
    // With one factor, every power 0 happens once in five draws: p would be 5 or 17.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random rng;
        rng.setState(seed * 2654435761u);
        ElGamalKeySearch r = findElGamalKey(20, 1, rng, [](const ElGamalKeyStep&) { return true; });
        ASSERT_EQ(r.status, ElGamalKeySearch::Status::Found) << seed;
        EXPECT_GE(r.p.size(), 20u) << "seed " << seed << ": p = " << r.p;
        EXPECT_EQ(r.factors.size(), 2u) << seed;
    }
}

TEST(ElGamalTest, KeySearchStopsWithNothingAndRefusesBadSizes) {
    Random rng = ticking();
    // A stop at the Miller-Rabin test of the first candidate p: no p counts as found.
    ElGamalKeySearch r = findElGamalKey(
        10, 3, rng, [](const ElGamalKeyStep& s) { return s.what != ElGamalKeyStep::What::Round; });
    EXPECT_EQ(r.status, ElGamalKeySearch::Status::Stopped);
    EXPECT_TRUE(r.p.empty() && r.g.empty());
    for (auto [digits, count] : {std::pair{1, 3}, std::pair{5, 0}, std::pair{1, 101},
                                 std::pair{10, 10}, std::pair{201, 1}})
        EXPECT_THROW(checkElGamalKeySize(digits, count), UserError) << digits << " " << count;
    EXPECT_NO_THROW(checkElGamalKeySize(33, 3));
}

}  // namespace
}  // namespace qor
