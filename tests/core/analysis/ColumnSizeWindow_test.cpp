#include "analysis/ColumnSizeWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

class ColumnSizeWindowTest : public test::WorkbenchTest {
protected:
    Tool& form = wb.tool(" Column Size Analysis");
};

TEST_F(ColumnSizeWindowTest, ListsRectanglesAndMeasuresTheVowelSpread) {
    wb.cipher.load({"abcdefghijklmnopqrstuvwx"});
    wb.show(form);
    EXPECT_EQ(form.text("rpt_CipherSize"), "24");
    EXPECT_EQ(form.c("rptColumnSizes").lines.size(), 7u);
    EXPECT_EQ(form.c("rptColumnSizes").lines[1], "    2   x    12");

    wb.MonitorOn = true;
    form.setText("ent_ColSize", "6");
    form.invoke("Run1Click");
    // Columns abcd, efgh, ...: row 1 is aeimqu, four vowels against 2.4 expected.
    const auto& rows = form.c("rptVAResults").lines;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "aeimqu    4   1.600");
    EXPECT_EQ(rows[1], "bfjnrv    0   2.400");
    EXPECT_EQ(form.text("rptTotalDiff"), " 7.800");
    EXPECT_EQ(form.text("rptAveDiff"), "1.950");
    ASSERT_EQ(form.c("rptVASummary").lines.size(), 1u);
    EXPECT_EQ(form.c("rptVASummary").lines[0].substr(0, 20), "  6  1.950    7.800 ");
    const auto& log = wb.monitor().c("Report").lines;
    EXPECT_EQ(log[log.size() - 2], "Ran Column Size Analysis - 2026-12-12  10:00:00");
}

// 0 was the field's first value and divided by zero; none of these has rows.
TEST_F(ColumnSizeWindowTest, RefusesSizesWithoutRows) {
    wb.cipher.load({"abcdefghijklmnopqrstuvwx"});
    wb.show(form);
    form.setText("ent_ColSize", "6");
    form.invoke("Run1Click");
    for (const char* bad : {"0", "5", "-6", "48"}) {
        form.setText("ent_ColSize", bad);
        form.invoke("Run1Click");
        EXPECT_TRUE(form.c("err_InvalidCS").visible) << bad;
        EXPECT_EQ(form.c("rptVAResults").lines.size(), 4u) << bad;
        EXPECT_EQ(form.c("rptVASummary").lines.size(), 1u) << bad;
    }
    form.setText("ent_ColSize", "x");
    EXPECT_THROW(form.invoke("Run1Click"), NotInteger);
    wb.cipher.load({""});
    form.setText("ent_ColSize", "1");
    form.invoke("Run1Click");
    EXPECT_TRUE(form.c("err_InvalidCS").visible);
}

}  // namespace
}  // namespace qor
