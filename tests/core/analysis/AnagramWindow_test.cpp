#include "analysis/AnagramWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

class AnagramWindowTest : public test::WorkbenchTest {
protected:
    TAnagramForm& form = static_cast<TAnagramForm&>(wb.tool("Anagram"));
    AnagramWindowTest() {
        // Score of letter i followed by letter j: 26 i + j.
        for (int k = 0; k < 676; ++k) wb.data.CentibanData.push_back(std::to_string(k));
        wb.cipher.load({"abcdefghij", "klmnopqrst"});  // 20 letters
        wb.show(form);
    }
    void columns(const std::string& n) {
        form.setText("ent_CS", n);
        form.ent_CSChange();
    }
    std::string orderFields() const {
        std::string out;
        for (int i = 1; i <= 20; ++i) out += form.text("ColO" + std::to_string(i)) + " ";
        return out;
    }
    void heading(int k, const std::string& v) {
        form.setText("ColN" + std::to_string(k), v);
        form.headingChanged(k);
    }
};

TEST_F(AnagramWindowTest, ColumnCountSetsTheOrderFields) {
    columns("4");
    EXPECT_EQ(orderFields(), "1 2 3 4 x x x x x x x x x x x x x x x x ");
    EXPECT_TRUE(form.c("ColO4").enabled);
    EXPECT_FALSE(form.c("ColO5").enabled);
    columns("3");  // does not divide 20: the order stays
    EXPECT_TRUE(form.c("err_Invalid").visible);
    EXPECT_EQ(orderFields(), "1 2 3 4 x x x x x x x x x x x x x x x x ");
    columns("25");
    EXPECT_TRUE(form.c("err_only20").visible);
    EXPECT_FALSE(form.c("ColO1").enabled);
    EXPECT_EQ(form.text("ColO1"), "x");
}

TEST_F(AnagramWindowTest, LoadShowsTheColumnsInTrialOrderAndRefusesBadLayouts) {
    columns("4");
    form.setText("ColO1", "2");
    form.setText("ColO2", "1");
    form.invoke("LoadCiphertext1Click");
    EXPECT_EQ(form.c("mColumns").lines, (Lines{"fakp", "gblq", "hcmr", "idns", "jeot"}));

    // Each of these once read past the text or past the order fields.
    struct Case {
        const char* n;
        std::vector<std::pair<int, const char*>> order;
        const char* why;
    };
    for (const auto& [n, order, why] : {
             Case{"20", {}, "identity of 20 is fine, so it is not refused"},
             Case{"25", {}, "more than 20 columns"},
             Case{"4", {{1, "5"}}, "an order value above n"},
             Case{"4", {{1, "2"}, {2, "2"}}, "a column twice"},
             Case{"4", {{3, "0"}}, "no column 0"},
             Case{"0", {}, "no columns"},
         }) {
        columns(n);
        for (auto [i, v] : order) form.setText("ColO" + std::to_string(i), v);
        form.c("mColumns").setLines({"before"});
        if (std::string(n) == "20") {
            form.invoke("LoadCiphertext1Click");
            EXPECT_EQ(form.c("mColumns").lines.size(), 1u) << why;
            continue;
        }
        EXPECT_THROW(form.invoke("LoadCiphertext1Click"), UserError) << why;
        EXPECT_EQ(form.c("mColumns").lines, Lines{"before"}) << why;
    }
}

TEST_F(AnagramWindowTest, DecipherChecksBeforeTouchingThePlaintextPane) {
    wb.cipher.setFileName("msg.cip");
    wb.plain.load({"keep me"});
    wb.plain.setChanged(true);
    columns("4");
    form.setText("ColO2", "7");
    EXPECT_THROW(form.invoke("Decipher1Click"), UserError);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(wb.plain.lines(), Lines{"keep me"});

    // 120 letters in 2 columns: two lines of 60 and the empty rest.
    std::string letters;
    for (int i = 0; i < 120; ++i) letters += static_cast<char>('a' + i % 26);
    wb.cipher.load({letters});
    wb.cipher.setFileName("msg.cip");
    columns("2");
    ui.answers = {Answer::No};
    form.invoke("Decipher1Click");
    ASSERT_EQ(wb.plain.lines().size(), 3u);
    EXPECT_EQ(wb.plain.lines()[0].substr(0, 4), "aibj");  // letters 1, 61, 2, 62
    EXPECT_EQ(wb.plain.lines()[1].size(), 60u);
    EXPECT_EQ(wb.plain.lines()[2], "");
    EXPECT_EQ(wb.plain.fileName(), "msg.pln");
}

TEST_F(AnagramWindowTest, HeadingsSelectionAndRunTest) {
    columns("4");
    heading(1, "2");
    heading(2, "1");
    heading(3, "7");  // no such column
    EXPECT_EQ(form.text("ColN3"), "0");
    EXPECT_EQ(form.c("AnagramSpace").lines[0], "f  a                       ");

    form.invoke("ColN3DblClick");  // a heading naming no column cannot be chosen
    EXPECT_EQ(form.firstSelection(), 0);
    heading(3, "3");
    for (int k : {1, 2, 3}) form.invoke("ColN" + std::to_string(k) + "DblClick");
    EXPECT_EQ(form.firstSelection(), 2);
    EXPECT_EQ(form.secondSelection(), 3);
    EXPECT_EQ(form.c("ColN2").color, "red");
    EXPECT_EQ(form.c("ColN1").color, "");
    form.invoke("ColN2DblClick");
    EXPECT_EQ(form.firstSelection(), 0);
    EXPECT_EQ(form.secondSelection(), 3);
    form.invoke("RunTest1Click");  // one selection: nothing to compare
    EXPECT_TRUE(form.c("mColumnScores").lines.empty());

    form.invoke("ColN1DblClick");  // column 2 followed by column 3
    form.invoke("RunTest1Click");
    // Heading 1 (column 2) first, heading 3 (column 3) second: rows f/k, g/l, ... score
    // 26*5+10 = 140, then 27 more each row.
    EXPECT_EQ(form.c("mColumnScores").lines, Lines{"2  3  970"});
    EXPECT_EQ(form.c("AnagramSpace").lines[0], "f  a  k                      140");

    // A selected heading reset to 0 names no column: refused, nothing added.
    heading(3, "0");
    EXPECT_THROW(form.invoke("RunTest1Click"), UserError);
    EXPECT_EQ(form.c("mColumnScores").lines.size(), 1u);
    form.invoke("ClearScores1Click");
    EXPECT_TRUE(form.c("mColumnScores").lines.empty());
}

TEST_F(AnagramWindowTest, ActivationWritesTheMonitorEntry) {
    wb.MonitorOn = true;
    form.FormActivate();
    const auto& log = wb.monitor().c("Report").lines;
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 2], "Ran Anagram Tool - 2026-12-12  10:00:00");
}

}  // namespace
}  // namespace qor
