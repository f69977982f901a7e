#include "analysis/DoubleColumnAnalysisWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

class DoubleColumnAnalysisWindowTest : public test::WorkbenchTest {
protected:
    TDCAnalysisForm& form = static_cast<TDCAnalysisForm&>(wb.tool("Double Column Analysis"));
    DoubleColumnAnalysisWindowTest() {
        // Score of letter i followed by letter j: 26 i + j.
        for (int k = 0; k < 676; ++k) wb.data.CentibanData.push_back(std::to_string(k));
        wb.show(form);
    }
    void sample(const std::string& text) {
        wb.cipher.load({text});
        form.invoke("LoadNextSample1Click");
    }
};

TEST_F(DoubleColumnAnalysisWindowTest, SamplesScoresAndWorksheet) {
    sample("abcd");
    sample("bcda");
    EXPECT_EQ(form.c("Sample").lines,
              (Lines{"   1   2   3   4", "   a   b   c   d", "   b   c   d   a"}));
    wb.MonitorOn = true;
    form.setText("Col1", "3");
    form.setText("Col2", "1");
    form.invoke("Run1Click");
    // c then a (52), d then b (79).
    EXPECT_EQ(form.c("Scores").lines, Lines{"3  1  131"});
    const auto& log = wb.monitor().c("Report").lines;
    EXPECT_EQ(log[log.size() - 2], "Ran test on columns 3  1");

    for (const char* p : {"3", "1", "3"}) {
        form.setText("WorkingColumn", p);
        form.invoke("Button1Click");
    }
    form.invoke("Button2Click");  // the last 3 goes
    EXPECT_EQ(form.c("Worksheet").lines, (Lines{"    3    1", "    c    a", "    d    b"}));
    form.setText("WorkingColumn", "2");
    form.invoke("Button2Click");  // not listed: nothing changes
    EXPECT_EQ(form.positions(), (std::vector<int>{3, 1}));
    form.invoke("Clear3Click");
    form.invoke("Button1Click");
    EXPECT_EQ(form.c("Worksheet").lines, (Lines{"    2", "    b", "    c"}));
}

// Activation once emptied the list while the samples were still shown.
TEST_F(DoubleColumnAnalysisWindowTest, SamplesStayUntilClear) {
    sample("abcd");
    form.FormActivate();
    wb.hide(form);
    wb.show(form);
    sample("dcba");
    EXPECT_EQ(form.samples(), (Lines{"abcd", "dcba"}));
    EXPECT_EQ(form.c("Sample").lines.size(), 3u);
    form.invoke("Clear1Click");
    EXPECT_TRUE(form.samples().empty());
    EXPECT_TRUE(form.c("Sample").lines.empty());
}

TEST_F(DoubleColumnAnalysisWindowTest, RefusesWhatTheSamplesCannotAnswer) {
    form.setText("WorkingColumn", "1");
    EXPECT_THROW(form.invoke("Button1Click"), UserError);  // no sample yet
    EXPECT_THROW(form.invoke("Run1Click"), UserError);
    sample("abcd");
    for (const char* text : {"abc", "", "abcde"}) {
        wb.cipher.load({text});
        EXPECT_THROW(form.invoke("LoadNextSample1Click"), UserError) << text;
    }
    EXPECT_EQ(form.samples().size(), 1u);
    for (const char* p : {"0", "5", "-1"}) {
        form.setText("Col1", p);
        EXPECT_THROW(form.invoke("Run1Click"), UserError) << p;
        form.setText("WorkingColumn", p);
        EXPECT_THROW(form.invoke("Button1Click"), UserError) << p;
    }
    EXPECT_TRUE(form.c("Scores").lines.empty());
    for (int i = 0; i < 19; ++i) sample("abcd");
    EXPECT_THROW(sample("abcd"), UserError);  // a 21st
}

TEST_F(DoubleColumnAnalysisWindowTest, SavedSamplesLoadBack) {
    sample("abcd");
    sample("dcba");
    const std::string file = dir.file("samples.rtf");
    ui.saveNames = {file};
    form.invoke("Save1Click");
    form.invoke("Clear1Click");
    ui.openNames = {file};
    form.invoke("Load1Click");
    EXPECT_EQ(form.samples(), (Lines{"abcd", "dcba"}));
    EXPECT_EQ(form.c("Sample").lines.size(), 3u);
}

}  // namespace
}  // namespace qor
