#include "workbench/Presentation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

TEST(PresentationTest, SplitsSlidesAndLiftsExamplesOutOfWhatIsShown) {
    Deck deck = parseDeck(
        "# Title\r\nsub\n---\n## Code\n```\n---\n```\n![wheel](wheel.svg)\n"
        "<!-- a note\nfor the editor -->\n---\n"
        "<!-- example\ntool: Simple Shift Cipher\nplain: attack at dawn\nplain:  two  \n"
        "set: ShiftKey=3\ndo: Encipher\nshow: cipher\nexpect: dwwdfndwgdzq\nexpect: wzr\n"
        "show: lblX\nexpect: x\n-->\n<img src=\"a b.png\" width=3>\ntext\n---\n\n---\n");
    EXPECT_TRUE(deck.problems.empty());
    ASSERT_EQ(deck.slides.size(), 3u);  // a "---" inside a code block splits nothing
    EXPECT_EQ(deck.title(), "Title");
    EXPECT_EQ(deck.slides[1].markdown, "## Code\n```\n---\n```\n![wheel](wheel.svg)\n");
    EXPECT_EQ(deck.slides[1].pictures, std::vector<std::string>{"wheel.svg"});
    const Slide& s = deck.slides[2];
    EXPECT_EQ(s.markdown, "<img src=\"a b.png\" width=3>\ntext\n");
    EXPECT_EQ(s.pictures, std::vector<std::string>{"a b.png"});
    ASSERT_EQ(s.examples.size(), 1u);
    const SlideExample& ex = s.examples[0];
    EXPECT_EQ(ex.tool, "Simple Shift Cipher");
    EXPECT_EQ(ex.plain, (std::vector<std::string>{"attack at dawn", " two  "}));
    ASSERT_EQ(ex.steps.size(), 2u);
    EXPECT_EQ(ex.steps[0].kind, SlideExample::Step::Set);
    EXPECT_EQ(ex.steps[1].value, "Encipher");
    ASSERT_EQ(ex.checks.size(), 2u);
    EXPECT_EQ(ex.checks[0].expect, (std::vector<std::string>{"dwwdfndwgdzq", "wzr"}));
    EXPECT_EQ(ex.checks[1].show, "lblX");
}

TEST(PresentationTest, MalformedExamplesAreReportedWithTheirLines) {
    for (auto [text, problem] : {
             std::pair{"a\n<!-- example\ntool: X\n-->\n", "line 2: an example needs a tool"},
             {"<!-- example\ntool: X\nshow: cipher\n-->\n", "line 1: nothing expected"},
             {"<!-- example\ntool: X\nshown: cipher\n-->\n", "line 3: not an example line"},
             {"<!-- example\ntool: X\nshow: cipher\nexpect: y\n",
              "line 1: an example block is "
              "not closed"},
         }) {
        Deck deck = parseDeck(text);
        ASSERT_FALSE(deck.problems.empty()) << text;
        EXPECT_EQ(deck.problems[0].rfind(problem, 0), 0u) << deck.problems[0];
    }
}

class PresentationFilesTest : public ::testing::Test {
protected:
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
};

TEST_F(PresentationFilesTest, AMissingPresentationIsNamed) {
    test::TempDir dir;
    Workbench empty{ui, dir.path.string()};
    Tool& help = empty.tool("QOR HELP");
    try {
        help.invoke(help.resolveCommand("Ciphers > Vigenere Cipher"));
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot find the presentation \"" +
                                             dir.file("HelpFiles/VigenereHelp.md") + "\".");
    }
    EXPECT_TRUE(ui.opened.empty());
}

// Every presentation a help command names is there, is a real deck (a title slide, more
// slides, a worked example), and names only pictures that are beside it. The worked
// examples themselves are re-run by the command-line tests.
TEST_F(PresentationFilesTest, EveryHelpCommandOpensACompleteDeck) {
    Tool& help = wb.tool("QOR HELP");
    std::function<void(const std::vector<MenuItem>&)> walk = [&](const auto& items) {
        for (const MenuItem& m : items) {
            if (!m.handler.empty() && m.handler != "Quit1Click") help.invoke(m.handler);
            walk(m.items);
        }
    };
    walk(help.menu);
    EXPECT_EQ(ui.opened.size(), 28u);

    for (const ToolInfo* info : Registry::all()) {
        Tool& tool = wb.tool(info->title);
        if (!tool.resolveCommand("Presentation").empty())
            tool.invoke(tool.resolveCommand("Presentation"));
    }

    std::set<std::string> decks(ui.opened.begin(), ui.opened.end());
    for (const std::string& path : decks) {
        SCOPED_TRACE(path);
        Deck deck = parseDeck(readFileBytes(path));
        EXPECT_EQ(deck.problems, std::vector<std::string>{});
        EXPECT_GE(deck.slides.size(), 5u);
        EXPECT_LE(deck.slides.size(), 9u);
        EXPECT_FALSE(deck.title().empty());
        size_t examples = 0;
        for (const Slide& s : deck.slides) {
            examples += s.examples.size();
            for (const std::string& pic : s.pictures)
                EXPECT_TRUE(fs::is_regular_file(fs::path(path).parent_path() / pic)) << pic;
        }
        EXPECT_GE(examples, 1u) << "no worked example";
    }
    // And no deck lies in the folder that nothing opens.
    for (const auto& entry : fs::directory_iterator(wb.resolve("HelpFiles"))) {
        if (entry.path().extension() == ".md") {
            EXPECT_TRUE(decks.count(entry.path().string())) << entry.path();
        }
    }
}

}  // namespace
}  // namespace qor
