#include "ciphers/bits/sdes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../../workbench/TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/TextForms.h"

namespace qor {
namespace {

using test::WorkbenchTest;

std::string allBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// The textbook example: key 1010000010 (642) gives the subkeys 10100100 and 01000011.
TEST(SdesCore, TextbookKeyScheduleShowsEveryStep) {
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

TEST(SdesCore, TextbookBlockAndRoundFunction) {
    EXPECT_EQ(sdesBlock("10010111", "10100100", "01000011"), "00111000");
    EXPECT_EQ(sdesBlock("00111000", "01000011", "10100100"), "10010111");
    // First round of that example: F(1101, K0) = 1111.
    EXPECT_EQ(sdesF(0b1101, 0b10100100), 0b1111u);
    SdesSubkeys k = sdesSubkeys(642);
    EXPECT_EQ(sdesEncrypt(0b10010111, k), 0b00111000u);
    EXPECT_EQ(sdesDecrypt(0b00111000, k), 0b10010111u);
}

TEST(SdesCore, PublishedVectors) {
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

TEST(SdesCore, EveryBlockRoundTripsUnderEveryKey) {
    for (int key = 0; key <= kSdesMaxKey; ++key) {
        SdesSubkeys k = sdesSubkeys(key);
        for (unsigned b = 0; b < 256; ++b) {
            unsigned c = sdesEncrypt(b, k);
            ASSERT_LT(c, 256u);
            ASSERT_EQ(sdesDecrypt(c, k), b) << "key " << key << " block " << b;
        }
    }
}

TEST(SdesCore, BitStringFormsRefuseWhatIsNotEightBinaryDigits) {
    for (const char* bad : {"", "1001011", "100101110", "1001011x", "1001 111"}) {
        EXPECT_THROW(sdesBlock(bad, "10100100", "01000011"), std::invalid_argument) << bad;
        EXPECT_THROW(sdesBlock("10010111", bad, "01000011"), std::invalid_argument) << bad;
    }
    EXPECT_THROW(sdesDecipher("0011100", sdesSubkeys(642)), std::invalid_argument);
    EXPECT_THROW(sdesDecipher("0011100x", sdesSubkeys(642)), std::invalid_argument);
}

TEST(SdesCore, TextRoundTripKeepsEveryByte) {
    SdesSubkeys k = sdesSubkeys(642);
    std::string bits = sdesEncipher(allBytes(), k);
    ASSERT_EQ(bits.size(), 256u * 8);
    EXPECT_EQ(bits.substr(0, 8), toBinary(sdesEncrypt(0, k), 8));
    EXPECT_EQ(sdesDecipher(bits, k), allBytes());
    EXPECT_EQ(sdesEncipher("", k), "");
}

TEST(SdesCore, CipherDigitsDropBlanksAndNameWhatIsWrong) {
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

// ---- the window

class SdesWindow : public WorkbenchTest {
protected:
    Tool& t = wb.tool("S-DES");
    void setKey(const std::string& key) {
        t.setText("Keytext", key);
        t.invoke("SetKey1Click");
    }
    std::vector<std::string> shownSchedule() const {
        std::vector<std::string> out;
        for (const char* n : {"binarykey", "permkey", "c1", "d1", "c2", "d2", "sub0", "sub1"})
            out.push_back(t.text(n));
        return out;
    }
};

TEST_F(SdesWindow, SetKeyShowsTheScheduleAndEnablesTheCommands) {
    EXPECT_EQ(t.title(), "S-DES");
    EXPECT_FALSE(t.commandEnabled("Encipher1Click"));
    EXPECT_FALSE(t.commandEnabled("Decip1Click"));
    EXPECT_FALSE(t.c("keyerror").visible);
    EXPECT_EQ(t.c("keyerror").text, "Error:  Invalid Key");

    setKey("642");
    EXPECT_EQ(shownSchedule(),
              (std::vector<std::string>{"1010000010", "1000001100", "00001", "11000", "00100",
                                        "00011", "10100100", "01000011"}));
    EXPECT_TRUE(t.commandEnabled("Encipher1Click"));
    EXPECT_TRUE(t.commandEnabled("Decip1Click"));

    // Coming back to the window asks for the key again.
    t.FormActivate();
    EXPECT_FALSE(t.commandEnabled("Encipher1Click"));
    EXPECT_FALSE(t.commandEnabled("Decip1Click"));
}

TEST_F(SdesWindow, RefusedKeysKeepTheEarlierKeyInForce) {
    setKey("642");
    auto before = shownSchedule();
    for (const char* bad : {"1024", "-1", "1010000010"}) {
        setKey(bad);
        EXPECT_TRUE(t.c("keyerror").visible) << bad;
        EXPECT_EQ(shownSchedule(), before) << bad;
        EXPECT_TRUE(t.commandEnabled("Encipher1Click")) << bad;
    }
    // Still enciphers with 642.
    wb.plain.load({std::string(1, static_cast<char>(0b10010111))});
    t.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"00111000"});

    t.setText("Keytext", "12a");
    try {
        t.invoke("SetKey1Click");
        ADD_FAILURE() << "accepted 12a";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    EXPECT_EQ(shownSchedule(), before);

    setKey("0");
    EXPECT_FALSE(t.c("keyerror").visible);
    EXPECT_EQ(t.text("binarykey"), "0000000000");
    setKey("1023");
    EXPECT_EQ(t.text("binarykey"), "1111111111");
}

TEST_F(SdesWindow, EnciphersLinesJoinedAndDeciphersThemBack) {
    setKey("642");
    wb.plain.load({"AB", "C", ""});
    wb.plain.setFileName("msg.txt");
    wb.cipher.setFileName("old.cip");
    t.invoke("Encipher1Click");
    SdesSubkeys k = sdesSubkeys(642);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{sdesEncipher("ABC", k)});
    EXPECT_EQ(wb.cipher.line(0).size(), 24u);
    EXPECT_EQ(wb.cipher.fileName(), "old.cip");  // names stay as they were

    t.invoke("Decip1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"ABC"});
    EXPECT_EQ(wb.plain.fileName(), "msg.txt");

    // Every byte survives, and a spaced ciphertext reads like a joined one.
    wb.plain.load({allBytes()});
    t.invoke("Encipher1Click");
    wb.cipher.load(binaryForm(wb.cipher.line(0)));
    t.invoke("Decip1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{allBytes()});

    // Another key does not give the text back.
    t.invoke("Encipher1Click");
    setKey("641");
    t.invoke("Decip1Click");
    EXPECT_NE(wb.plain.lines(), std::vector<std::string>{allBytes()});
}

TEST_F(SdesWindow, EmptyPanesGiveOneEmptyLine) {
    setKey("7");
    t.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{""});
    t.invoke("Decip1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{""});
}

TEST_F(SdesWindow, ChangedPanesAreOfferedForSavingBeforeTheyAreReplaced) {
    setKey("642");
    wb.plain.load({"secret"});
    wb.cipher.load({"unsaved work"});
    wb.cipher.setChanged(true);
    wb.cipher.setFileName("work.cip");
    ui.answers = {Answer::Cancel};
    EXPECT_THROW(t.invoke("Encipher1Click"), SilentAbort);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"unsaved work"});
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Save changes to work.cip?"});

    ui.answers = {Answer::No};
    t.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(),
              std::vector<std::string>{sdesEncipher("secret", sdesSubkeys(642))});

    wb.plain.setChanged(true);
    wb.plain.setFileName("notes.txt");
    ui.questions.clear();
    ui.answers = {Answer::Cancel};
    EXPECT_THROW(t.invoke("Decip1Click"), SilentAbort);
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"secret"});
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Save changes to notes.txt?"});
}

TEST_F(SdesWindow, BadCiphertextIsRefusedBeforeThePlaintextIsTouched) {
    setKey("642");
    wb.plain.load({"keep me"});
    wb.plain.setChanged(true);
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"0011100"}, std::vector<std::string>{"00111000", "abc"}}) {
        wb.cipher.load(bad);
        EXPECT_THROW(t.invoke("Decip1Click"), UserError);
        EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"keep me"});
    }
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(SdesWindow, CommandsWithoutAKeyAreRefused) {
    wb.plain.load({"text"});
    wb.cipher.load({"old"});
    EXPECT_THROW(t.invoke("Encipher1Click"), UserError);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"old"});
}

TEST_F(SdesWindow, EvaluateOpensTheEvaluationWindow) {
    std::vector<std::string> shown;
    wb.onWindow = [&](Tool& w, bool visible) {
        if (visible) shown.push_back(w.title());
    };
    if (!Registry::find("S-DES Evaluation")) {
        EXPECT_THROW(t.invoke("Evaluate1Click"), UserError);
        GTEST_SKIP() << "no evaluation window in this build";
    }
    t.invoke("Evaluate1Click");
    EXPECT_EQ(shown, std::vector<std::string>{"S-DES Evaluation"});
}

}  // namespace
}  // namespace qor
