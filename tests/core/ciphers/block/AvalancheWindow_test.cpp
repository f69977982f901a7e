#include "ciphers/block/AvalancheWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "ciphers/block/Avalanche.h"
#include "ciphers/block/DES.h"
#include "workbench/Errors.h"

namespace qor {
namespace {

class AvalancheWindowTest : public test::WorkbenchTest {
protected:
    Tool& sdes = wb.tool("S-DES Evaluation");
    Tool& des = wb.tool("DES Avalanche Tests");
};

TEST_F(AvalancheWindowTest, SdesTestsReplaceTheReportAndDrawTheCounts) {
    EXPECT_EQ(sdes.className(), "Tsdesevalform");
    sdes.setText("Keytext", "642");
    sdes.setText("plain", "hello");  // its first character is the block
    sdes.invoke("KeyTest1Click");
    const std::vector<int> d = sdesKeyAvalanche(642, 'h');
    const auto& lines = sdes.c("resultRPT").lines;
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "     Key Avalanche Test");
    EXPECT_EQ(lines[1], " Ave difference = " + shortestDecimal(averageDifference(d)));
    EXPECT_EQ(lines[3], " Run     Difference");
    EXPECT_EQ(lines[4], format("   1           %d", d[0]));
    EXPECT_EQ(lines[13], format("  10           %d", d[9]));
    const ChartState& chart = sdes.c("DiffChart").chart;
    EXPECT_EQ(chart.values, std::vector<double>(d.begin(), d.end()));
    EXPECT_EQ(chart.labels.back(), "10");

    sdes.invoke("PlaintextTest1Click");
    ASSERT_EQ(sdes.c("resultRPT").lines.size(), 12u);  // the key test is gone
    EXPECT_EQ(sdes.c("resultRPT").lines[0], "     Plaintext Avalanche Test");
    EXPECT_EQ(sdes.c("resultRPT").lines[4],
              format("   1          %d", sdesPlaintextAvalanche(642, 'h')[0]));
    EXPECT_EQ(sdes.c("DiffChart").chart.values.size(), 8u);
}

TEST_F(AvalancheWindowTest, SdesRefusesBadInput) {
    sdes.setText("plain", "a");
    sdes.setText("Keytext", "1024");
    sdes.invoke("KeyTest1Click");
    EXPECT_TRUE(sdes.c("keyerror").visible);
    EXPECT_TRUE(sdes.c("resultRPT").lines.empty());
    sdes.setText("Keytext", "ten");
    EXPECT_THROW(sdes.invoke("KeyTest1Click"), NotInteger);
    sdes.setText("Keytext", "5");
    sdes.setText("plain", "");
    EXPECT_THROW(sdes.invoke("PlaintextTest1Click"), UserError);
    EXPECT_FALSE(sdes.c("keyerror").visible);
}

TEST_F(AvalancheWindowTest, DesTestsAppendToTheReport) {
    des.setText("ptext", "abc");
    des.setText("ktext", "Secret!!");
    des.invoke("PlaintextTest1Click");
    des.invoke("KeyTest1Click");
    const auto& lines = des.c("resultRPT").lines;
    ASSERT_EQ(lines.size(), (4u + 64u) + (4u + 56u));
    EXPECT_EQ(lines[0], "     Plaintext Avalanche Test");
    EXPECT_EQ(lines[2], " Run     Difference");
    const std::vector<int> d = desKeyAvalanche(desKeyBits("abc     "), desKeyBits("Secret!!"));
    EXPECT_EQ(lines[68], "     Key Avalanche Test");
    EXPECT_EQ(lines[71], " Ave difference = " + shortestDecimal(averageDifference(d)));
    EXPECT_EQ(lines[72], format("  1   %d", d[0]));
    EXPECT_EQ(lines.back(), format("  56   %d", d[55]));
    EXPECT_EQ(des.c("DiffChart").chart.values.size(), 56u);

    for (const char* key : {"short", "ninechars", ""}) {
        des.setText("ktext", key);
        des.invoke("KeyTest1Click");
        EXPECT_TRUE(des.c("keyerror").visible) << key;
    }
    EXPECT_EQ(des.c("resultRPT").lines.size(), 128u);
    des.setText("ktext", "Secret!!");
    des.setText("ptext", "");
    EXPECT_THROW(des.invoke("KeyTest1Click"), UserError);
}

TEST_F(AvalancheWindowTest, EvaluateInTheCipherWindowsOpensThem) {
    wb.tool("S-DES").invoke("Evaluate1Click");
    EXPECT_TRUE(sdes.shown);
    Tool& desWindow = wb.tool("TDESForm");
    EXPECT_TRUE(desWindow.commandEnabled("Evaluate1Click"));
    desWindow.invoke("Evaluate1Click");
    EXPECT_TRUE(des.shown);
}

}  // namespace
}  // namespace qor
