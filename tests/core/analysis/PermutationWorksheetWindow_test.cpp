#include "analysis/PermutationWorksheetWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

class PermutationWorksheetWindowTest : public test::WorkbenchTest {
protected:
    Tool& form = wb.tool("Permuation Worksheet");
    PermutationWorksheetWindowTest() { wb.show(form); }
    void key(const std::string& size, const std::vector<std::string>& numbers) {
        form.setText("PCBlockSize", size);
        form.invoke("PCBlockSizeChange");
        for (size_t j = 0; j < numbers.size(); ++j)
            form.setText("Edit" + std::to_string(j + 1), numbers[j]);
        form.invoke("SetNewKey1Click");
    }
};

TEST_F(PermutationWorksheetWindowTest, LoadsBlocksAndDeciphersWithTheTypedKey) {
    wb.cipher.load({"abc", "def"});
    key("3", {"2", "3", "1"});
    EXPECT_FALSE(form.c("Edit4").visible);
    form.invoke("LoadCiphertext1Click");
    EXPECT_EQ(form.c("work").lines, (Lines{"abc", "def", ""}));
    wb.MonitorOn = true;
    form.invoke("Decipher1Click");
    EXPECT_EQ(form.c("work").lines, (Lines{"cab", "fde"}));
    const auto& log = wb.monitor().c("Report").lines;
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[log.size() - 5], "Ran Permutation Worksheet - 2026-12-12  10:00:00");
    EXPECT_EQ(log[log.size() - 2], "Permutation: 2  3  1  ");

    // A last block cut short stays as it stands.
    wb.cipher.load({"abcde"});
    form.invoke("Decipher1Click");
    EXPECT_EQ(form.c("work").lines, (Lines{"cab", "de"}));
    wb.cipher.load({""});
    form.invoke("Decipher1Click");
    EXPECT_TRUE(form.c("err_notext").visible);
}

// A key error used to leave the broken key in use, and deciphering read a missing position.
TEST_F(PermutationWorksheetWindowTest, AKeyErrorBlocksDecipherUntilAGoodKey) {
    wb.cipher.load({"abcdef"});
    key("3", {"2", "2", "1"});
    EXPECT_TRUE(form.c("keyerror").visible);
    EXPECT_FALSE(form.commandEnabled("Decipher1Click"));
    form.c("work").setLines({"kept"});
    EXPECT_THROW(form.invoke("Decipher1Click"), UserError);
    EXPECT_EQ(form.c("work").lines, Lines{"kept"});
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"4", "1", "2"}, {"0", "1", "2"}}) {
        key("3", bad);
        EXPECT_FALSE(form.commandEnabled("Decipher1Click"));
    }
    key("3", {"3", "1", "2"});
    EXPECT_FALSE(form.c("keyerror").visible);
    form.invoke("Decipher1Click");
    EXPECT_EQ(form.c("work").lines, (Lines{"bca", "efd"}));
    // A key set for another block size does not fit the blocks.
    form.setText("PCBlockSize", "2");
    form.invoke("PCBlockSizeChange");
    EXPECT_THROW(form.invoke("Decipher1Click"), UserError);
    form.setText("PCBlockSize", "11");
    EXPECT_THROW(form.invoke("SetNewKey1Click"), UserError);
}

}  // namespace
}  // namespace qor
