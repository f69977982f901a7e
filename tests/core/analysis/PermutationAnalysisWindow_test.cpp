#include "analysis/PermutationAnalysisWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "ciphers/classical/Permutation.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

class PermutationAnalysisWindowTest : public test::WorkbenchTest {
protected:
    Tool& form = wb.tool("Permutation Cipher Analysis");
};

TEST_F(PermutationAnalysisWindowTest, ReportsAnagramsOfTheKnownWord) {
    wb.MonitorOn = true;
    wb.cipher.load({"xeh", "tx"});
    form.setText("KWord", "Then");
    form.invoke("Run1Click");
    EXPECT_EQ(form.c("PermKeys").lines,
              Lines{" Found possible match at character 2  the  eht   rule 3 2 1"});
    const auto& log = wb.monitor().c("Report").lines;
    EXPECT_EQ(log[log.size() - 2], "Ran Permutation  Analysis - 2026-12-12  10:00:00");

    form.setText("KWord", "ab");
    form.invoke("Run1Click");
    EXPECT_TRUE(form.c("shorterr").visible);
    EXPECT_TRUE(form.c("PermKeys").lines.empty());
    form.setText("KWord", std::string(41, 'a'));
    EXPECT_THROW(form.invoke("Run1Click"), UserError);
}

// The rule a whole-block match shows deciphers the message in the worksheet.
TEST_F(PermutationAnalysisWindowTest, RecoveredRuleDeciphersInTheWorksheet) {
    const std::vector<int> rule{4, 6, 1, 3, 5, 2};
    wb.cipher.load({permutationEncipher("attackcastleatdawn", rule)});
    form.setText("KWord", "castle");
    form.invoke("Run1Click");
    std::string found;
    for (const auto& line : form.c("PermKeys").lines)
        if (line.find("  castle  ") != std::string::npos)
            found = line.substr(line.find("rule") + 5);
    ASSERT_EQ(found, "4 6 1 3 5 2");

    Tool& sheet = wb.tool("Permuation Worksheet");
    wb.show(sheet);
    for (int j = 1; j <= 6; ++j)
        sheet.setText("Edit" + std::to_string(j), std::string(1, found[2 * (j - 1)]));
    sheet.invoke("SetNewKey1Click");
    sheet.invoke("Decipher1Click");
    EXPECT_EQ(sheet.c("work").lines, (Lines{"attack", "castle", "atdawn"}));
}

}  // namespace
}  // namespace qor
