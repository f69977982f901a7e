#include "ciphers/block/SDES.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestText.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"

namespace qor {
namespace {

using test::allBytes;

// The textbook example: key 1010000010 (642) gives the subkeys 10100100 and 01000011.
TEST(SDESTest, TextbookKeyScheduleShowsEveryStep) {
    SdesKeySchedule s = sdesKeySchedule(642);
    EXPECT_EQ(s.binaryKey, "1010000010");
    EXPECT_EQ(s.permutedKey, "1000001100");
    EXPECT_EQ(s.c1, "00001");
    EXPECT_EQ(s.d1, "11000");
    EXPECT_EQ(s.k0, "10100100");
    EXPECT_EQ(s.c2, "00100");
    EXPECT_EQ(s.d2, "00011");
    EXPECT_EQ(s.k1, "01000011");
    EXPECT_EQ(s.subkeys.k0, 0b10100100u);
    EXPECT_EQ(s.subkeys.k1, 0b01000011u);

    EXPECT_EQ(sdesKeySchedule(0).binaryKey, "0000000000");
    EXPECT_EQ(sdesKeySchedule(1023).k1, "11111111");
    EXPECT_THROW(sdesKeySchedule(-1), std::invalid_argument);
    EXPECT_THROW(sdesKeySchedule(1024), std::invalid_argument);
}

TEST(SDESTest, TextbookBlockAndRoundFunction) {
    EXPECT_EQ(sdesBlock("10010111", "10100100", "01000011"), "00111000");
    EXPECT_EQ(sdesBlock("00111000", "01000011", "10100100"), "10010111");
    // First round of that example: F(1101, K0) = 1111.
    EXPECT_EQ(sdesF(0b1101, 0b10100100), 0b1111u);
    SdesSubkeys k = sdesSubkeys(642);
    EXPECT_EQ(sdesEncrypt(0b10010111, k), 0b00111000u);
    EXPECT_EQ(sdesDecrypt(0b00111000, k), 0b10010111u);
}

TEST(SDESTest, PublishedVectors) {
    struct Case {
        int key;
        unsigned plain, cipher;
    };
    for (Case c :
         {Case{0b0000000000, 0b10101010, 0b00010001}, Case{0b1110001110, 0b10101010, 0b11001010},
          Case{0b1110001110, 0b01010101, 0b01110000}, Case{0b1111111111, 0b10101010, 0b00000100}}) {
        SdesSubkeys k = sdesSubkeys(c.key);
        EXPECT_EQ(sdesEncrypt(c.plain, k), c.cipher) << c.key;
        EXPECT_EQ(sdesDecrypt(c.cipher, k), c.plain) << c.key;
    }
}

TEST(SDESTest, EveryBlockRoundTripsUnderEveryKey) {
    for (int key = 0; key <= kSdesMaxKey; ++key) {
        SdesSubkeys k = sdesSubkeys(key);
        for (unsigned b = 0; b < 256; ++b) {
            unsigned c = sdesEncrypt(b, k);
            ASSERT_LT(c, 256u);
            ASSERT_EQ(sdesDecrypt(c, k), b) << "key " << key << " block " << b;
        }
    }
}

TEST(SDESTest, BitStringFormsRefuseWhatIsNotEightBinaryDigits) {
    for (const char* bad : {"", "1001011", "100101110", "1001011x", "1001 111"}) {
        EXPECT_THROW(sdesBlock(bad, "10100100", "01000011"), std::invalid_argument) << bad;
        EXPECT_THROW(sdesBlock("10010111", bad, "01000011"), std::invalid_argument) << bad;
    }
    EXPECT_THROW(sdesDecipher("0011100", sdesSubkeys(642)), std::invalid_argument);
    EXPECT_THROW(sdesDecipher("0011100x", sdesSubkeys(642)), std::invalid_argument);
}

TEST(SDESTest, TextRoundTripKeepsEveryByte) {
    SdesSubkeys k = sdesSubkeys(642);
    std::string bits = sdesEncipher(allBytes(), k);
    ASSERT_EQ(bits.size(), 256u * 8);
    EXPECT_EQ(bits.substr(0, 8), toBinary(sdesEncrypt(0, k), 8));
    EXPECT_EQ(sdesDecipher(bits, k), allBytes());
    EXPECT_EQ(sdesEncipher("", k), "");
}

TEST(SDESTest, CipherDigitsDropBlanksAndNameWhatIsWrong) {
    EXPECT_EQ(sdesCipherDigits({"0011 1000", "\t01010101  "}), "0011100001010101");
    EXPECT_EQ(sdesCipherDigits({}), "");
    EXPECT_EQ(sdesCipherDigits({"", " "}), "");

    auto message = [](const std::vector<std::string>& lines) {
        try {
            sdesCipherDigits(lines);
        } catch (const UserError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(message({"00111000", "0101x101"}),
              "Line 2, column 5 of the ciphertext holds \"x\": S-DES deciphers only the binary "
              "digits 0 and 1.");
    EXPECT_NE(message({std::string("0\r")}).find("code 13"), std::string::npos);
    EXPECT_EQ(message({"0011100", "0"}), "accepted");
    EXPECT_EQ(message({"00111000", "010"}),
              "The ciphertext holds 11 binary digits, not a multiple of 8: its last block of 3 "
              "digits is incomplete.");
}

}  // namespace
}  // namespace qor
