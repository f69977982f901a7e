#include "ciphers/block/SDESWindow.h"

#include <gtest/gtest.h>

#include "TestText.h"
#include "TestWorkbench.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"

namespace qor {
namespace {

using test::allBytes;

class SDESWindowTest : public test::WorkbenchTest {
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

TEST_F(SDESWindowTest, SetKeyShowsTheScheduleAndEnablesTheCommands) {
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

TEST_F(SDESWindowTest, RefusedKeysKeepTheEarlierKeyInForce) {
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
        EXPECT_STREQ(e.what(), "Key: '12a' is not a valid integer value");
    }
    EXPECT_EQ(shownSchedule(), before);

    setKey("0");
    EXPECT_FALSE(t.c("keyerror").visible);
    EXPECT_EQ(t.text("binarykey"), "0000000000");
    setKey("1023");
    EXPECT_EQ(t.text("binarykey"), "1111111111");
}

TEST_F(SDESWindowTest, EnciphersLinesJoinedAndDeciphersThemBack) {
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

TEST_F(SDESWindowTest, EmptyPanesGiveOneEmptyLine) {
    setKey("7");
    t.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{""});
    t.invoke("Decip1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{""});
}

TEST_F(SDESWindowTest, ChangedPanesAreOfferedForSavingBeforeTheyAreReplaced) {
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

TEST_F(SDESWindowTest, BadCiphertextIsRefusedBeforeThePlaintextIsTouched) {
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

TEST_F(SDESWindowTest, CommandsWithoutAKeyAreRefused) {
    wb.plain.load({"text"});
    wb.cipher.load({"old"});
    EXPECT_THROW(t.invoke("Encipher1Click"), UserError);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"old"});
}

TEST_F(SDESWindowTest, EvaluateOpensTheEvaluationWindow) {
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
