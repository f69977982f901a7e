#include "ciphers/stream/RandomnessTestsWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/Errors.h"

namespace qor {
namespace {

class RandomnessTestsWindowTest : public test::WorkbenchTest {
protected:
    TRandomForm& t = dynamic_cast<TRandomForm&>(wb.tool("Randomness Tests"));
    void load(std::vector<std::string> lines) {
        wb.cipher.setLines(std::move(lines));
        t.invoke("Load1Click");
    }
};

TEST_F(RandomnessTestsWindowTest, AlternatingBitsAreBalancedButFailTheRunsTest) {
    EXPECT_FALSE(t.commandEnabled("OneCountClick"));
    std::string alternating;
    for (int i = 0; i < 5000; ++i) alternating += "0101";
    load({alternating});
    EXPECT_EQ(t.text("NoBtxt"), "20000");
    EXPECT_TRUE(t.commandEnabled("OneCountClick"));
    t.invoke("OneCountClick");
    EXPECT_EQ(t.text("OneResult"), "  0.50");
    EXPECT_EQ(t.text("Onepf"), "P");
    t.invoke("RunsBtnClick");
    EXPECT_EQ(t.text("RunRs"), "  0.00");
    EXPECT_EQ(t.text("Runpt"), "F");
}

TEST_F(RandomnessTestsWindowTest, ShowsPValuesOfTheWorkedExamples) {
    // Digits spread over lines with other characters between them load alike.
    load({"0110 0110", "x10"});
    EXPECT_EQ(t.text("NoBtxt"), "10");
    t.invoke("BlockCountClick");  // block size 3 by default
    EXPECT_EQ(t.text("BlockCR"), "  0.80");
    EXPECT_EQ(t.text("BCpf"), "P");
    EXPECT_NE(t.c("Details").lines.back().find("P-value 0.801252"), std::string::npos);

    load({"11001100000101010110110001001100111000000000001001001101010100010001001111010110",
          "100000001101011111001100111001101101100010110010"});
    t.c("Blocks").index = 0;  // M=8
    t.invoke("LRTestClick");
    EXPECT_EQ(t.text("LRRs"), "  0.18");
    EXPECT_EQ(t.text("LRpf"), "P");
}

TEST_F(RandomnessTestsWindowTest, RefusesWhatItCannotTest) {
    EXPECT_THROW(t.invoke("RunsBtnClick"), UserError);  // nothing loaded
    load({std::string(25000, '1')});
    EXPECT_EQ(t.text("NoBtxt"), "20000");
    EXPECT_NE(t.text("Ignored").find("5000"), std::string::npos);
    t.invoke("RunsBtnClick");
    EXPECT_EQ(t.text("Runpt"), "F");
    EXPECT_NE(t.c("Details").lines.back().find("too far from 1/2"), std::string::npos);

    t.setText("BlockSize", "x");
    EXPECT_THROW(t.invoke("BlockCountClick"), NotInteger);
    t.setText("BlockSize", "0");
    EXPECT_THROW(t.invoke("BlockCountClick"), UserError);
    t.setText("BlockSize", "20001");
    EXPECT_THROW(t.invoke("BlockCountClick"), UserError);
    EXPECT_EQ(t.text("BlockCR"), "      ");

    EXPECT_THROW(t.invoke("LRTestClick"), UserError);  // no block size chosen
    load({"0110"});
    t.c("Blocks").index = 0;
    EXPECT_THROW(t.invoke("LRTestClick"), UserError);
    EXPECT_EQ(t.text("LRpf"), " ");
}

}  // namespace
}  // namespace qor
