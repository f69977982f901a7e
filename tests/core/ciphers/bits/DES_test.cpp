#include "ciphers/bits/DES.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "../../workbench/TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/TextForms.h"

namespace qor {
namespace {

using test::TempDir;
using test::WorkbenchTest;

std::string bytesOf(std::uint64_t v) {
    std::string s;
    for (int b = 7; b >= 0; --b) s += static_cast<char>((v >> (8 * b)) & 0xFF);
    return s;
}

// Published known answers: the worked example of the standard's key schedule, entries of
// the NBS variable-plaintext, variable-key and S-box tables, and two classic vectors.
TEST(DesCoreTest, KnownAnswerVectors) {
    struct Case {
        std::uint64_t key, plain, cipher;
    };
    const Case cases[] = {
        {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
        {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
        {0x0101010101010101, 0x4000000000000000, 0xDD7F121CA5015619},
        {0x0101010101010101, 0x2000000000000000, 0x2E8653104F3834EA},
        {0x0101010101010101, 0x1000000000000000, 0x4BD388FF6CD81D4F},
        {0x0101010101010101, 0x0000000000000001, 0x166B40B44ABA4BD6},
        {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
        {0x4001010101010101, 0x0000000000000000, 0x0EEC1487DD8C26D5},
        {0x2001010101010101, 0x0000000000000000, 0x7AD16FFB79C45926},
        {0x0101010101010102, 0x0000000000000000, 0x869EFD7F9F265A09},
        {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
        {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, 0x7A389D10354BD271},
        {0x0E329232EA6D0D73, 0x8787878787878787, 0x0000000000000000},
        {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
        {0x1C587F1C13924FEF, 0x305532286D6F295A, 0x63FAC0D034D9F793},
    };
    for (const auto& c : cases) {
        DesSubkeys k = desKeySchedule(c.key);
        EXPECT_EQ(desEncryptBlock(c.plain, k), c.cipher) << std::hex << c.key;
        EXPECT_EQ(desDecryptBlock(c.cipher, k), c.plain) << std::hex << c.key;
    }
}

TEST(DesCoreTest, KeyScheduleOfTheWorkedExampleAndItsParts) {
    const std::uint64_t key = 0x133457799BBCDFF1;
    std::vector<std::string> sub = subkeyStrings(desKeySchedule(key));
    ASSERT_EQ(sub.size(), 16u);
    EXPECT_EQ(sub[0], "000110110000001011101111111111000111000001110010");
    EXPECT_EQ(sub[1], "011110011010111011011001110110111100100111100101");
    EXPECT_EQ(sub[15], "110010110011110110001011000011100001011111110101");
    // PC-1 of the example: C0 and D0 as the standard's walk-through gives them.
    EXPECT_EQ(blockToBits(desPC1(key), 56),
              "1111000011001100101010101111"
              "0101010101100110011110001111");
    // The parity bits take no part.
    EXPECT_EQ(desKeySchedule(key ^ 0x0101010101010101), desKeySchedule(key));
    EXPECT_EQ(desKeyBits(std::string("\x13\x34\x57\x79\x9B\xBC\xDF\xF1", 8)), key);
    EXPECT_THROW(desKeyBits("1234567"), std::invalid_argument);
}

TEST(DesCoreTest, BitStringForms) {
    EXPECT_EQ(blockToBits(0x8000000000000001), "1" + std::string(62, '0') + "1");
    EXPECT_EQ(blockToBits(5, 4), "0101");
    EXPECT_EQ(bitsToBlock(textToBits("Now is t")), 0x4E6F772069732074u);
    EXPECT_EQ(bitsToBlock("1"), 0x8000000000000000u);  // short input: zeros on the right
    EXPECT_EQ(desEncipherText("", desKeySchedule(0)), "");
    EXPECT_EQ(desDecipherBits(std::string(63, '1'), desKeySchedule(0)), "");
}

// Random keys and blocks against OpenSSL as an independent implementation.
TEST(DesCoreTest, AgreesWithOpenSslOnRandomBlocks) {
    TempDir dir;
    std::mt19937_64 rng(20260613);
    for (int run = 0; run < 4; ++run) {
        std::uint64_t key = rng();
        std::vector<std::uint64_t> blocks(64);
        std::string data;
        for (auto& b : blocks) {
            b = rng();
            data += bytesOf(b);
        }
        {
            std::ofstream in(dir.file("in.bin"), std::ios::binary);
            in << data;
        }
        std::string cmd = format(
            "openssl enc -des-ecb -nopad -provider legacy -provider default "
            "-K %016llX -in '%s' -out '%s' 2>/dev/null",
            static_cast<unsigned long long>(key), dir.file("in.bin").c_str(),
            dir.file("out.bin").c_str());
        if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "openssl with DES is not available";
        std::ifstream out(dir.file("out.bin"), std::ios::binary);
        std::string expected((std::istreambuf_iterator<char>(out)), {});
        ASSERT_EQ(expected.size(), data.size());
        DesSubkeys k = desKeySchedule(key);
        for (size_t i = 0; i < blocks.size(); ++i)
            ASSERT_EQ(bytesOf(desEncryptBlock(blocks[i], k)), expected.substr(8 * i, 8))
                << "key " << std::hex << key << " block " << blocks[i];
        // The text form: the same bytes as one line of binary digits.
        EXPECT_EQ(desEncipherText(data, k), textToBits(expected));
        EXPECT_EQ(desDecipherBits(textToBits(expected), k), data);
    }
}

// The avalanche tool flips bits of C and D between PC-1 and the rotations.
TEST(DesCoreTest, SubkeysFromCDMatchTheWholeSchedule) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20; ++i) {
        std::uint64_t key = rng();
        EXPECT_EQ(desSubkeysFromCD(desPC1(key)), desKeySchedule(key));
        EXPECT_LT(desPC1(key), std::uint64_t{1} << 56);
    }
}

class DesWindowTest : public WorkbenchTest {
protected:
    Tool& des = wb.tool("Data Encryption Standard  DES");
    // The standard's worked example: its key bytes include codes above 127.
    const std::string exampleKey{"\x13\x34\x57\x79\x9B\xBC\xDF\xF1", 8};
};

TEST_F(DesWindowTest, EnciphersTheStandardExampleOntoOneLine) {
    EXPECT_EQ(des.className(), "TDESForm");
    EXPECT_EQ(des.c("keyerror").text, "Error:  Key is the wrong size");
    EXPECT_FALSE(des.c("keyerror").visible);
    des.setText("Keytext", exampleKey);
    wb.plain.load({std::string("\x01\x23\x45\x67", 4), std::string("\x89\xAB\xCD\xEF", 4)});
    des.invoke("Encipher1Click");
    ASSERT_EQ(wb.cipher.lineCount(), 1u);
    EXPECT_EQ(wb.cipher.line(0), blockToBits(0x85E813540F0AB405));
    des.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(),
              std::vector<std::string>{std::string("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8)});
}

TEST_F(DesWindowTest, PadsWithBlanksAndIgnoresLeftoverDigits) {
    des.setText("Keytext", "password");
    wb.plain.load({"Hello", "Worl"});  // nine characters: two blocks, seven blanks of padding
    des.invoke("Encipher1Click");
    ASSERT_EQ(wb.cipher.lineCount(), 1u);
    ASSERT_EQ(wb.cipher.line(0).size(), 128u);
    EXPECT_EQ(wb.cipher.line(0).substr(64),
              blockToBits(desEncryptBlock(bitsToBlock(textToBits("l       ")),
                                          desKeySchedule(desKeyBits("password")))));
    des.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"HelloWorl       "});

    // 100 digits: one whole block; what follows it, even a foreign character, is ignored.
    std::string first = wb.cipher.line(0).substr(0, 64);
    wb.cipher.load(
        {first.substr(0, 30), first.substr(30) + "0110101101x0110101101011010110101101"});
    des.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"HelloWor"});

    // Exactly eight characters: no padding.
    wb.plain.load({"8 chars!"});
    des.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.line(0).size(), 64u);
}

TEST_F(DesWindowTest, EmptyPanesGiveOneEmptyLine) {
    des.setText("Keytext", "abcdefgh");
    des.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{""});
    des.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{""});
}

TEST_F(DesWindowTest, RoundTripsEveryLengthAndEveryByte) {
    std::mt19937 rng(42);
    for (size_t len = 0; len <= 40; ++len) {
        std::string key(8, ' '), text(len, ' ');
        for (auto& ch : key) ch = static_cast<char>(rng() & 0xFF);
        for (auto& ch : text) ch = static_cast<char>(rng() & 0xFF);
        des.setText("Keytext", key);
        wb.plain.load({text.substr(0, len / 2), text.substr(len / 2)});
        des.invoke("Encipher1Click");
        ASSERT_EQ(wb.cipher.lineCount(), 1u);
        EXPECT_EQ(wb.cipher.line(0).size(), (len + 7) / 8 * 64) << len;
        des.invoke("Decipher1Click");
        std::string expected = text + std::string((8 - len % 8) % 8, ' ');
        EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{expected}) << len;
    }
}

TEST_F(DesWindowTest, WrongKeySizeChangesNothing) {
    wb.plain.load({"plain text"});
    wb.cipher.load({"cipher text"});
    wb.cipher.setChanged(true);
    wb.plain.setChanged(true);
    for (std::string key : {"", "seven77", "nine99999", "eight888 "}) {
        des.setText("Keytext", key);
        des.invoke("Encipher1Click");
        EXPECT_TRUE(des.c("keyerror").visible) << key;
        des.invoke("Decipher1Click");
        EXPECT_TRUE(des.c("keyerror").visible) << key;
    }
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"plain text"});
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"cipher text"});
    EXPECT_TRUE(ui.questions.empty());
    des.setText("Keytext", "8 chars!");
    des.invoke("Encipher1Click");
    EXPECT_FALSE(des.c("keyerror").visible);
}

TEST_F(DesWindowTest, RefusesForeignCharactersBeforeTouchingThePlaintext) {
    des.setText("Keytext", "abcdefgh");
    wb.plain.load({"keep me"});
    const struct {
        std::string cipher, message;
    } cases[] = {
        {std::string(10, '0') + " " + std::string(53, '1'), "' ' is not a valid integer value"},
        {std::string(63, '0') + "x", "'x' is not a valid integer value"},
        {std::string(64, '0') + std::string(40, '1') + "2" + std::string(23, '0'),
         "The ciphertext may hold only the binary digits 0 and 1, but character 105 is a 2."},
    };
    for (const auto& c : cases) {
        wb.cipher.load({c.cipher});
        try {
            des.invoke("Decipher1Click");
            ADD_FAILURE() << "accepted " << c.cipher;
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"keep me"});
    }
}

TEST_F(DesWindowTest, AsksBeforeReplacingAnEditedPaneAndKeepsTheNames) {
    wb.plain.load({"attack at dawn"});
    wb.plain.setFileName("msg.txt");
    wb.cipher.load({"unsaved work"});
    wb.cipher.setFileName("work.cip");
    wb.cipher.setChanged(true);
    des.setText("Keytext", "12345678");
    ui.answers = {Answer::Cancel};
    EXPECT_THROW(des.invoke("Encipher1Click"), SilentAbort);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"unsaved work"});
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Save changes to work.cip?"});

    ui.answers = {Answer::No};
    des.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.line(0).size(), 128u);
    EXPECT_EQ(wb.cipher.fileName(), "work.cip");
    EXPECT_EQ(wb.plain.fileName(), "msg.txt");
}

TEST_F(DesWindowTest, EvaluateOpensTheAvalancheWindowWhenThereIsOne) {
    bool available = Registry::find("TdesAvalform") != nullptr;
    EXPECT_EQ(des.commandEnabled("Evaluate1Click"), available);
    if (available) {
        des.invoke("Evaluate1Click");
        EXPECT_TRUE(wb.tool("TdesAvalform").shown);
    } else {
        EXPECT_THROW(des.invoke("Evaluate1Click"), UserError);
    }
    des.invoke("Help1Click");
    EXPECT_TRUE(wb.tool("TDESHelpForm").shown);
}

}  // namespace
}  // namespace qor
