#include "ciphers/block/SimpleSPWindow.h"

#include <gtest/gtest.h>

#include <string_view>

#include "TestWorkbench.h"
#include "workbench/Errors.h"

namespace qor {
namespace {

class SimpleSPWindowTest : public test::WorkbenchTest {
protected:
    Tool& t = wb.tool("Simple SP Network");
};

TEST_F(SimpleSPWindowTest, EnciphersIntoLinesOfFortyAndDeciphersIntoThePlaintextPane) {
    wb.plain.load({"Substitution and ", "permutation"});  // 28 characters
    wb.plain.setFileName("sp.txt");
    t.invoke("Encipher1Click");
    const auto& c = wb.cipher.lines();
    ASSERT_EQ(c.size(), 6u);  // 224 digits
    EXPECT_EQ(c[0].size(), 40u);
    EXPECT_EQ(c[5].size(), 24u);
    EXPECT_EQ(wb.cipher.fileName(), "sp.cip");
    EXPECT_EQ(wb.cipher.sizeText(), "224");
    wb.plain.load({});
    t.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"Substitution and permutation"});
}

TEST_F(SimpleSPWindowTest, ARoundTripNeverLosesALetter) {
    // Encipher checks the box only when it added the d, so a real final d survives.
    for (const char* text : {"Send", "I am tired", "hello", "a", "good", "dd", "odd"}) {
        wb.plain.load({text});
        t.invoke("Encipher1Click");
        EXPECT_EQ(t.c("DropPad").checked, std::string_view(text).size() % 2 != 0) << text;
        t.invoke("Decipher1Click");
        EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{text}) << text;
    }
}

TEST_F(SimpleSPWindowTest, AForeignCiphertextKeepsItsPaddingUntilTheBoxIsChecked) {
    EXPECT_FALSE(t.c("DropPad").checked);
    wb.plain.load({"hello"});
    t.invoke("Encipher1Click");
    t.c("DropPad").checked = false;  // as a fresh window would find a loaded file
    t.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"hellod"});
    t.c("DropPad").checked = true;
    t.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"hello"});
}

TEST_F(SimpleSPWindowTest, RefusesBadKeysAndIncompleteBlocks) {
    wb.plain.load({"text"});
    wb.cipher.load({"old"});
    for (const char* key : {"3a94d63f1b", "3A94D63F1", "3A94D63F1BB", "3A94 63F1B"}) {
        t.setText("SPKey", key);
        t.invoke("Encipher1Click");
        EXPECT_TRUE(t.c("err").visible) << key;
        EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"old"});
    }
    t.setText("SPKey", "0123456789");
    for (const char* bad : {"010101010101010", "01010101 01010102"}) {
        wb.cipher.load({bad});
        EXPECT_THROW(t.invoke("Decipher1Click"), UserError) << bad;
        EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"text"});
    }
    EXPECT_FALSE(t.c("err").visible);
}

}  // namespace
}  // namespace qor
