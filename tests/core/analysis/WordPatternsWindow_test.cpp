#include "analysis/WordPatternsWindow.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "ChildProcess.h"
#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

class WordPatternsWindowTest : public test::WorkbenchTest {
protected:
    TPatternForm& form = static_cast<TPatternForm&>(wb.tool("Word Patterns"));
    WordPatternsWindowTest() {
        wb.data.WordData = {"4", "ant", "123", "bee", "122", "here", "1232", "the", "123"};
        wb.show(form);
    }
    std::vector<std::string>& lines(const char* name) { return form.c(name).lines; }
    std::string wordsFile() { return dir.file("Words.txt"); }
};

TEST_F(WordPatternsWindowTest, AWordListWithABadCountOpensWithTheWordsItHoldsAndSaysSoOnce) {
    wb.data.WordData = {"4x", "ant", "123", "bee", "122"};
    wb.data.WordFile = "/data/Words.txt";
    wb.hide(form);
    wb.show(form);
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "bee"}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("/data/Words.txt, line 1: '4x'", 0), 0u) << ui.messages[0];
    form.FormActivate();
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(WordPatternsWindowTest, ActivationKeepsTheStudentsLettersAndRebuildsTheDictionary) {
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "bee", "here", "the"}));
    EXPECT_EQ(form.text("txtDictSize"), "4");
    form.setText("PCa", "q");
    form.setText("ent_DW", "zzz");
    form.setText("dspPattern", "Word Not Found");
    form.invoke("btn_SelectedClick");
    wb.data.WordData = {"1", "ant", "123"};
    form.FormActivate();
    // The known letters and the target are the student's work.
    EXPECT_EQ(form.text("PCa"), "q");
    EXPECT_EQ(form.c("MatchingTarget").index, 1);
    EXPECT_EQ(form.text("ent_DW"), "");
    EXPECT_EQ(form.text("dspPattern"), "");
    EXPECT_EQ(lines("memDict"), std::vector<std::string>{"ant"});
    // Until the student clears them.
    form.setText("PCz", "b");
    form.invoke(form.resolveCommand("Clear"));
    for (char p = 'a'; p <= 'z'; ++p) EXPECT_EQ(form.text(std::string("PC") + p), "-");
}

TEST_F(WordPatternsWindowTest, RunReportsFitsAndSubstitutionsOfTheCipherPane) {
    wb.cipher.setLines({"AB", "cb"});
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "1");
    EXPECT_EQ(lines("rptPW"), (std::vector<std::string>{" cipher:  abcb  word:  here"}));
    EXPECT_EQ(lines("rptPSubs")[1 + 'e' - 'a'], "  e      b  ");
    EXPECT_EQ(lines("rptPSubs")[1 + 'r' - 'a'], "  r      c  ");

    // A known t = x in upper case turns "xyz" into a fit of "the"; ant is refused.
    wb.cipher.setLines({"xyz"});
    form.setText("PCt", "X");
    form.invoke("Button1Click");
    EXPECT_EQ(lines("rptPW"), (std::vector<std::string>{" cipher:  xyz  word:  the"}));

    form.setText("tr_PatternSen", "7");
    // "the" at xyz twice and "ant" at yzx, 4 each: 12 at (x, t), 4 at (y, a).
    wb.cipher.setLines({"xyzxyz"});
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "3");
    EXPECT_EQ(lines("rptPSubs")[1 + 't' - 'a'], "  t      x  ");
    EXPECT_EQ(lines("rptPSubs")[1 + 'h' - 'a'], "  h      y  ");
    EXPECT_EQ(lines("rptPSubs")[1 + 'a' - 'a'], "  a      ");
}

TEST_F(WordPatternsWindowTest, ALongCipherListsTheFirstFitsAndCountsThemAll) {
    // abcb and cbab fit "here" twice in every four letters: 12,000 fits.
    std::string text;
    for (int i = 0; i < 6000; ++i) text += "abcb";
    wb.cipher.setLines({text});
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "11999");
    ASSERT_EQ(lines("rptPW").size(), kMaxListedFits + 1);
    EXPECT_EQ(lines("rptPW")[1], " cipher:  cbab  word:  here");
    EXPECT_EQ(lines("rptPW").back(), "... 1999 more matches not listed");
    EXPECT_EQ(lines("rptPSubs")[1 + 'h' - 'a'], "  h      a  c  ");  // sums of every fit
}

TEST_F(WordPatternsWindowTest, StopEndsTheRunAndLeavesNoSubstitutionTable) {
    wb.cipher.setLines({std::string(300000, 'a')});
    Work work = form.handler("Button1Click")->start();
    ASSERT_TRUE(work);
    RunContext ctx(form, RunContext::Mode::Inline);
    ctx.requestStop();
    form.setActiveRun(&ctx);
    work(ctx);
    form.setActiveRun(nullptr);
    EXPECT_EQ(lines("rptPW").back(), "... stopped after 0 matches");
    EXPECT_TRUE(lines("rptPSubs").empty());
    EXPECT_NE(form.resolveCommand("Stop"), "");
}

TEST_F(WordPatternsWindowTest, SelectedTargetUsesOnlyTheLettersOfTheSelection) {
    wb.cipher.setLines({"nothing here"});
    form.invoke("btn_SelectedClick");
    form.setText("txtSelected", "AB-cb!");
    form.invoke("Button1Click");
    EXPECT_EQ(lines("rptPW"), (std::vector<std::string>{" cipher:  abcb  word:  here"}));
}

TEST_F(WordPatternsWindowTest, BadFieldsAreRefusedBeforeAnythingChanges) {
    wb.cipher.setLines({"abcb"});
    form.invoke("Button1Click");
    for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"PCe", "xy"}, {"PCe", "7"}, {"tr_PatternSen", "8"}, {"tr_PatternSen", "0"}}) {
        form.FormActivate();
        form.setText(name, value);
        EXPECT_THROW(form.invoke("Button1Click"), UserError) << name << "=" << value;
        EXPECT_EQ(form.text("rptMatchCount"), "1");
    }
    form.setText("tr_PatternSen", "1");
    form.FormActivate();
    form.setText("PCe", "");  // an emptied field counts as unknown
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "1");
}

TEST_F(WordPatternsWindowTest, RunWritesTheMonitorEntryOnlyWhileTheMonitorIsOn) {
    auto& log = wb.monitor().c("Report").lines;
    std::size_t before = log.size();
    form.invoke("Button1Click");
    EXPECT_EQ(log.size(), before);
    wb.show("TMonitorForm");
    wb.monitor().ONOFF1Click();
    std::size_t on = log.size();
    form.invoke("Button1Click");
    ASSERT_EQ(log.size(), on + 3);
    EXPECT_EQ(
        (std::vector<std::string>(log.end() - 3, log.end())),
        (std::vector<std::string>{" ", "Ran Word Pattern Analysis - 2026-12-12  10:00:00", "  "}));
}

TEST_F(WordPatternsWindowTest, AddPutsTheWordInOrderAndRewritesWordsTxtUnderStartDir) {
    wb.data.WordData = {"2", "ant", "123", "bee", "122"};
    form.FormActivate();
    form.setText("ent_DW", " Apple ");
    form.invoke("btnAddDWClick");
    EXPECT_EQ(form.text("dspPattern"), "12234");
    EXPECT_EQ(form.text("txtDictSize"), "3");
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "apple", "bee"}));
    std::vector<std::string> file{"3", "ant", "123", "apple", "12234", "bee", "122"};
    EXPECT_EQ(readTextFile(wordsFile()), file);
    // The addition outlives the next activation of the window.
    form.FormActivate();
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "apple", "bee"}));

    for (const char* bad : {"", "   ", "can't", "two words"}) {
        form.setText("ent_DW", bad);
        EXPECT_THROW(form.invoke("btnAddDWClick"), UserError) << bad;
    }
    EXPECT_EQ(readTextFile(wordsFile()), file);
}

TEST_F(WordPatternsWindowTest, AnAddedWordIsThereAtTheNextStartAndTheShippedListIsKept) {
    std::filesystem::create_directories(dir.file("QORdata"));
    const std::vector<std::string> shipped{"2", "ant", "123", "bee", "122"};
    writePlainFile(dir.file("QORdata/Words.txt"), shipped);
    wb.loadReferenceData();
    form.FormActivate();
    form.setText("ent_DW", "cat");
    form.invoke("btnAddDWClick");

    ScriptedInteraction ui2;
    Workbench next(ui2, dir.path.string());  // the next start, same StartDir
    next.loadReferenceData();
    Tool& again = next.tool("Word Patterns");
    next.show(again);
    EXPECT_EQ(again.text("txtDictSize"), "3");
    EXPECT_EQ(again.c("memDict").lines, (std::vector<std::string>{"ant", "bee", "cat"}));
    EXPECT_EQ(readTextFile(dir.file("QORdata/Words.txt")), shipped);
}

TEST_F(WordPatternsWindowTest, AddRefusesToGrowAFullDictionary) {
    std::vector<std::string> full{std::to_string(kMaxDictionary)};
    for (std::size_t i = 0; i < kMaxDictionary; ++i) {
        full.push_back("w");
        full.push_back("1");
    }
    wb.data.WordData = full;
    form.FormActivate();
    form.setText("ent_DW", "apple");
    EXPECT_THROW(form.invoke("btnAddDWClick"), UserError);
    EXPECT_EQ(form.dictionary().size(), kMaxDictionary);
    EXPECT_FALSE(std::filesystem::exists(wordsFile()));
}

TEST_F(WordPatternsWindowTest, DeleteRemovesTheWordOrSaysItIsNotThere) {
    form.setText("ent_DW", "cat");
    form.invoke("btnDeleteDWClick");
    EXPECT_EQ(form.text("dspPattern"), "Word Not Found");
    EXPECT_EQ(form.dictionary().size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(wordsFile()));

    form.setText("ent_DW", "bee");
    form.invoke("btnDeleteDWClick");
    EXPECT_EQ(form.text("dspPattern"), "");
    EXPECT_EQ(form.text("txtDictSize"), "3");
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "here", "the"}));
    EXPECT_EQ(readTextFile(wordsFile()),
              (std::vector<std::string>{"3", "ant", "123", "here", "1232", "the", "123"}));
}

TEST_F(WordPatternsWindowTest, AFailedWriteLeavesTheDictionaryAsItWas) {
    std::filesystem::create_directory(wordsFile());  // cannot be opened as a file
    form.setText("ent_DW", "apple");
    EXPECT_THROW(form.invoke("btnAddDWClick"), UserError);
    form.setText("ent_DW", "bee");
    try {
        form.invoke("btnDeleteDWClick");
        ADD_FAILURE() << "a failed write must be reported";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("The word list was not changed."), std::string::npos);
    }
    EXPECT_EQ(form.dictionary().size(), 4u);
    EXPECT_EQ(wb.data.WordData.size(), 9u);
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "bee", "here", "the"}));
}

// Two copies of the program adding words to one word list at once, each with the list it
// read at start: every word of both lands, because each change is made under a lock to
// the list as the file then holds it.
TEST(WordPatternsTwoProgramsTest, WordsAddedByTwoProcessesAtOnceAllLand) {
    test::TempDir dir;
    writeFileBytes(dir.file("Words.txt"), "2\nant\n123\nbee\n122\n");
    constexpr int kEach = 20;
    auto word = [](char who, int i) { return std::string("z") + who + static_cast<char>('a' + i); };
    auto adder = [&](char who) {
        return [&, who]() -> std::string {
            ScriptedInteraction ui;
            Workbench wb(ui, dir.path.string());
            wb.loadReferenceData();
            Tool& form = wb.tool("Word Patterns");
            wb.show(form);
            for (int i = 0; i < kEach; ++i) {
                form.setText("ent_DW", word(who, i));
                form.invoke("btnAddDWClick");
            }
            return "";
        };
    };
    test::Child a = test::startChild(adder('a')), b = test::startChild(adder('b'));
    EXPECT_EQ(test::finishChild(a), "");
    EXPECT_EQ(test::finishChild(b), "");
    const std::vector<std::string> lines = readTextFile(dir.file("Words.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], std::to_string(2 + 2 * kEach));
    for (char who : {'a', 'b'})
        for (int i = 0; i < kEach; ++i)
            EXPECT_NE(std::find(lines.begin(), lines.end(), word(who, i)), lines.end())
                << word(who, i);
}

// A word list in a folder that takes no new file, on a disk that fills up: ADD is refused,
// the file keeps every byte, and "not changed" is true. As "nobody": root writes anywhere.
TEST(WordPatternsTwoProgramsTest, AnAddThatCannotBeSavedLeavesTheFileWholeAndSaysSo) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    const std::string words = dir.file("Words.txt");
    const std::string before = "2\nant\n123\nbee\n122\n";
    writeFileBytes(words, before);
    fs::permissions(words, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read |
                               fs::perms::others_write);
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    std::string report = test::inChild([&] {
        if (std::string why = test::dropRootPrivileges(); !why.empty()) return why;
        std::signal(SIGXFSZ, SIG_IGN);  // a failed write, as on a full disk
        rlimit small{4, 4};
        setrlimit(RLIMIT_FSIZE, &small);
        ScriptedInteraction ui;
        Workbench wb(ui, dir.path.string());
        wb.setUserDir(dir.path.string());
        wb.loadReferenceData();
        Tool& form = wb.tool("Word Patterns");
        wb.show(form);
        form.setText("ent_DW", "cat");
        try {
            form.invoke("btnAddDWClick");
            return std::string("the word was added");
        } catch (const UserError& e) {
            const std::string m = e.what();
            if (m.find("The word list was not changed.") == std::string::npos) return m;
        }
        return form.text("txtDictSize") == "2" ? std::string() : "the dictionary changed";
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(readFileBytes(words), before);
}

}  // namespace
}  // namespace qor
