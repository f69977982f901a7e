#include "ciphers/block/Avalanche.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>

#include "Oracle.h"
#include "TestWorkbench.h"
#include "ciphers/block/DES.h"
#include "ciphers/block/OutputFeedback.h"
#include "ciphers/block/SDES.h"
#include "mainwindow/TextForms.h"
#include "workbench/Strings.h"

namespace qor {
namespace {

using test::TempDir;

int differingDigits(const std::string& a, const std::string& b) {
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += a[i] != b[i];
    return d;
}

std::string flipped(std::string bits, size_t position) {
    bits[position - 1] = bits[position - 1] == '0' ? '1' : '0';
    return bits;
}

// Counted again on the bit-string form of the cipher, flipping characters.
TEST(AvalancheTest, SdesCountsMatchACountOnBitStrings) {
    for (auto [key, ch] : {std::pair{642, 'a'}, std::pair{0, '\0'}, std::pair{1023, 'Z'}}) {
        const std::string keyBits = sdesKeySchedule(key).binaryKey;
        const std::string block = CtoB(static_cast<unsigned char>(ch));
        auto encrypt = [&](const std::string& kb, const std::string& b) {
            SdesKeySchedule s = sdesKeySchedule(std::stoi(kb, nullptr, 2));
            return sdesBlock(b, s.k0, s.k1);
        };
        const std::string c0 = encrypt(keyBits, block);
        std::vector<int> keyCounts, textCounts;
        for (size_t i = 1; i <= 10; ++i)
            keyCounts.push_back(differingDigits(c0, encrypt(flipped(keyBits, i), block)));
        for (size_t i = 1; i <= 8; ++i)
            textCounts.push_back(differingDigits(c0, encrypt(keyBits, flipped(block, i))));
        EXPECT_EQ(sdesKeyAvalanche(key, static_cast<unsigned char>(ch)), keyCounts) << key;
        EXPECT_EQ(sdesPlaintextAvalanche(key, static_cast<unsigned char>(ch)), textCounts) << key;
    }
}

// PC-1 of the standard: CD bit j is key bit kPC1[j - 1].
constexpr int kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                          10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                          63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                          14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// OpenSSL enciphers the block under each flipped key and each flipped block; the
// differences are counted on its output.
TEST(AvalancheTest, DesCountsMatchOpenSsl) {
    TempDir dir;
    const std::uint64_t key = desKeyBits("Secret!!");
    const std::uint64_t block = desFirstBlock("abc");  // padded with blanks
    EXPECT_EQ(block, desKeyBits("abc     "));
    auto openssl = [&](std::uint64_t k, const std::string& data) -> std::string {
        {
            std::ofstream in(dir.file("in.bin"), std::ios::binary);
            in << data;
        }
        const std::string cmd = format(
            "openssl enc -des-ecb -nopad -provider legacy -provider default -K %016llX "
            "-in '%s' -out '%s' 2>/dev/null",
            static_cast<unsigned long long>(k), dir.file("in.bin").c_str(),
            dir.file("out.bin").c_str());
        if (std::system(cmd.c_str()) != 0) return {};
        std::ifstream out(dir.file("out.bin"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(out)), {});
    };
    auto bytes = [](std::uint64_t v) {
        std::string s;
        for (int b = 7; b >= 0; --b) s += static_cast<char>((v >> (8 * b)) & 0xFF);
        return s;
    };
    std::string blocks = bytes(block);
    for (int j = 1; j <= 64; ++j) blocks += bytes(block ^ (std::uint64_t{1} << (64 - j)));
    const std::string all = openssl(key, blocks);
    if (all.size() != 65 * 8) QOR_ORACLE_UNAVAILABLE("openssl with DES is not available");
    const std::string c0 = textDigits(all.substr(0, 8));
    std::vector<int> expected;
    for (int j = 1; j <= 64; ++j)
        expected.push_back(
            differingDigits(c0, textDigits(all.substr(8 * static_cast<size_t>(j), 8))));
    EXPECT_EQ(desPlaintextAvalanche(block, key), expected);

    expected.clear();
    for (int pos : kPC1) {
        const std::string c = openssl(key ^ (std::uint64_t{1} << (64 - pos)), bytes(block));
        ASSERT_EQ(c.size(), 8u);
        expected.push_back(differingDigits(c0, textDigits(c)));
    }
    const std::vector<int> d = desKeyAvalanche(block, key);
    EXPECT_EQ(d, expected);
    // About half the 64 bits change either way.
    EXPECT_GT(averageDifference(d), 24);
    EXPECT_LT(averageDifference(d), 40);
}

TEST(AvalancheTest, FirstBlockOfATextAndAverages) {
    EXPECT_EQ(desFirstBlock("abcdefghij"), desKeyBits("abcdefgh"));
    EXPECT_THROW(desFirstBlock(""), std::invalid_argument);
    EXPECT_DOUBLE_EQ(averageDifference({1, 2, 3, 5}), 2.75);
    EXPECT_DOUBLE_EQ(averageDifference({}), 0.0);
    // The report shows the average whole where a double holds it, else to 15 digits.
    const std::pair<double, const char*> shown[] = {{2006.0 / 64, "31.34375"},
                                                    {2.75, "2.75"},
                                                    {32, "32"},
                                                    {0, "0"},
                                                    {1 / 3.0, "0.333333333333333"},
                                                    {1790.0 / 56, "31.9642857142857"}};
    for (const auto& [x, text] : shown) EXPECT_EQ(shortestDecimal(x), text) << text;
}

}  // namespace
}  // namespace qor
