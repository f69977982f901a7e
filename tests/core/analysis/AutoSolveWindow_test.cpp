#include "analysis/AutoSolveWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"

namespace qor {
namespace {

class AutoSolveTest : public test::WorkbenchTest {
protected:
    Tool& tool = wb.tool("AutoSolve");
    Tautosolveform& form = dynamic_cast<Tautosolveform&>(tool);
    // Shown steps in chart order, each with its checked boxes in brackets.
    std::string shown() {
        tool.refresh();
        return tool.c("Chart").text;
    }
    void click(const std::vector<std::string>& boxes) {
        for (const std::string& b : boxes) tool.invoke(b + "Click");
    }
};

TEST_F(AutoSolveTest, AnswersRevealStepsAsTheFlagsSay) {
    struct Case {
        std::vector<std::string> clicks;
        std::string shown;
        const char* why;
    };
    const Case cases[] = {
        {{}, "Panel1", "only the first question at start"},
        {{"CheckNumbers"}, "Panel1[CheckNumbers]", "numbers lead nowhere"},
        {{"CheckLetters"}, "Panel1[CheckLetters] LettersQ1", ""},
        {{"CheckLetters", "CheckLetters"},
         "Panel1 LettersQ1",
         "a click that clears the flag does nothing, so the step stays"},
        {{"CheckLetters", "FiveCheckNo"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckNo] SimpleShift",
         ""},
        {{"CheckLetters", "FiveCheckNo", "FiveCheckYes"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckYes] RunML SimpleShift",
         "YES unchecks NO but leaves the simple-cipher step"},
        {{"CheckLetters", "FiveCheckYes", "FiveCheckNo"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckNo] SimpleShift",
         "NO hides the multiliteral step"},
        {{"CheckLetters", "FiveCheckYes", "MLKeyYes", "MLKeyNo"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckYes] RunML[MLKeyNo] MLFailed",
         "the two ends of the multiliteral step replace each other"},
        {{"CheckLetters", "FiveCheckNo", "SimpleNo", "StandardFreqY", "knownwordY", "PermFoundY",
          "PermFoundN"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckNo] SimpleShift[SimpleNo] FreqAna[StandardFreqY] "
         "Transposition1[knownwordY] "
         "PermTest[PermFoundY,PermFoundN] Column1",
         "YES then NO: the column step shows, the permutation success is hidden, both stay "
         "checked"},
        {{"CheckLetters", "FiveCheckNo", "SimpleNo", "StandardFreqY", "knownwordY", "PermFoundY",
          "PermFoundN", "PermFoundY"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckNo] SimpleShift[SimpleNo] FreqAna[StandardFreqY] "
         "Transposition1[knownwordY] "
         "PermTest[PermFoundN] FoundPerm",
         "NO cleared YES's flag, so unchecking YES carries out its action"},
        {{"CheckLetters", "FiveCheckNo", "SimpleNo", "StandardFreqN", "handvN", "handvY",
          "keywordN"},
         "Panel1[CheckLetters] LettersQ1[FiveCheckNo] SimpleShift[SimpleNo] FreqAna[StandardFreqN] "
         "Subtests1[handvY,handvN] Mono[keywordN] "
         "MonoFailed",
         "a distribution unlike English's leads to the substitution tests"},
    };
    for (const Case& c : cases) {
        tool.invoke("New1Click");
        click(c.clicks);
        EXPECT_EQ(shown(), c.shown) << c.why;
    }
}

TEST_F(AutoSolveTest, NewStartsAfreshAndShowingAgainClearsOnlyTheFlags) {
    click({"CheckLetters", "FiveCheckYes", "MLKeyYes"});
    EXPECT_TRUE(form.chart().lineShown("Line4"));
    tool.FormShow();
    EXPECT_EQ(shown(), "Panel1[CheckLetters] LettersQ1[FiveCheckYes] RunML[MLKeyYes] FoundML");
    EXPECT_FALSE(form.chart().flag("MLKeyYes"));
    // With its flag clear, the next click unchecks YES and still acts.
    click({"MLKeyYes"});
    EXPECT_TRUE(form.chart().flag("MLKeyYes"));
    EXPECT_FALSE(form.chart().checked("MLKeyYes"));

    tool.invoke("New1Click");
    EXPECT_EQ(shown(), "Panel1");
    for (const char* line : {"Line1", "Line2", "Line4"}) EXPECT_FALSE(form.chart().lineShown(line));
    for (const AutosolveBox& b : AutosolveChart::boxes()) EXPECT_FALSE(form.chart().flag(b.name));
}

// Every box drawn runs a declared command, and no two panels shown at once overlap or leave
// the picture.
TEST_F(AutoSolveTest, TheDrawingFitsAndEveryBoxAnswers) {
    // The first question alone: a picture of one panel, not of the whole chart to come.
    tool.refresh();
    EXPECT_LT(tool.c("Chart").canvas.width, 500);
    EXPECT_LT(tool.c("Chart").canvas.height, 300);
    click({"CheckLetters", "FiveCheckYes", "MLKeyNo", "FiveCheckNo", "SimpleFound", "SimpleNo",
           "StandardFreqY", "StandardFreqN", "knownwordY", "KnownWordN", "PermFoundN", "ColumnN",
           "handvY", "keywordY"});
    tool.refresh();
    const CanvasState& d = tool.c("Chart").canvas;
    std::vector<const CanvasShape*> panels;
    int answers = 0;
    for (const CanvasShape& s : d.shapes) {
        EXPECT_GE(std::min(s.x1, s.x2), 0);
        EXPECT_LE(std::max(s.x1, s.x2), d.width);
        EXPECT_GE(std::min(s.y1, s.y2), 0);
        EXPECT_LE(std::max(s.y1, s.y2), d.height);
        if (s.type != CanvasShape::Type::Box) continue;
        if (!s.command.empty()) {
            EXPECT_NE(tool.handler(s.command), nullptr) << s.command;
            ++answers;
        } else if (s.width > 1) {
            panels.push_back(&s);
        }
    }
    EXPECT_EQ(answers, 4 + 2 * 8);  // every question but the first has YES and NO
    for (size_t i = 0; i < panels.size(); ++i)
        for (size_t j = i + 1; j < panels.size(); ++j) {
            const CanvasShape &a = *panels[i], &b = *panels[j];
            const bool apart = a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
}

}  // namespace
}  // namespace qor
