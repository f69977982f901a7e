#include "solving/WordModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "SolvingTexts.h"
#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

using test::TempDir;

double score(const WordModel& m, const std::string& text) {
    return m.score(letterCodes(text));
}

TEST(WordModelTest, TextsSplitIntoTheLikeliestWords) {
    const WordModel m = WordModel::fromLines(
        {"100", "a 20", "cat 10", "catalog 1", "log 5", "sat 8", "the 50", "to 6"}, "w");
    // Each word scores log10 of its share; letters no word takes cost kUnknownLetter.
    EXPECT_NEAR(score(m, "thecatsat"), std::log10(0.5 * 0.1 * 0.08), 1e-6);
    EXPECT_NEAR(score(m, "thexcatsat"), std::log10(0.5 * 0.1 * 0.08) + WordModel::kUnknownLetter,
                1e-6);
    // The likeliest split wins: "catalog" (0.01) over "cat" + "a" + "log" (0.001).
    EXPECT_NEAR(score(m, "catalog"), std::log10(0.01), 1e-6);
    // A text cut inside a word: its last letters score as the start of one ("t" begins
    // "the" and "to"; "cat" at the end begins "cat" and "catalog").
    EXPECT_NEAR(score(m, "catt"), std::log10(0.1) + std::log10(0.56), 1e-6);
    EXPECT_NEAR(score(m, "thecat"), std::log10(0.5) + std::log10(0.11), 1e-6);
    EXPECT_EQ(score(m, ""), 0);

    const WordModel& shipped = test::wordModel();
    EXPECT_GT(shipped.words(), 50000u);
    EXPECT_GT(score(shipped, "theprograminobjectcodeorsourcecode"),
              score(shipped, "theprograminobjectcodeoryourcecode") + 3);
    // Words the corpus is too old for come from the word list.
    EXPECT_GT(score(shipped, "thesoftwareisfree"), score(shipped, "thesoftqareisfree") + 3);
}

// Each fault in a table file, refused with the file and line named.
TEST(WordModelTest, MalformedTablesAreRefusedNamingFileAndLine) {
    struct Case {
        std::vector<std::string> lines;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{}, "line 1 is missing"},
        {{"x3", "the 3"}, "line 1 should hold the sum"},
        {{"3", "the 1", "the 2"}, "line 3 is out of alphabetical order"},
        {{"3", "tie 1", "the 2"}, "line 3 is out of alphabetical order"},
        {{"3", "The 3"}, "line 2 should begin with a word of letters a to z"},
        {{"3", "the3"}, "line 2 should be a word, a blank and a count"},
        {{"3", " 3"}, "line 2 should be a word, a blank and a count"},
        {{"3", "the 0"}, "line 2 should end in a count"},
        {{"3", "the x"}, "line 2 should end in a count"},
        {{"3", std::string(25, 'a') + " 3"}, "line 2 holds a word longer than 24 letters"},
        {{"3", "the 2"}, "says 3 but the counts add up to 2"},
        {{"3", "the 2", "to 2"}, "line 3 brings the counts above"},
    };
    for (const Case& c : cases) {
        try {
            WordModel::fromLines(c.lines, "/data/QORdata/wordcounts.txt");
            ADD_FAILURE() << c.says;
        } catch (const UserError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("\"/data/QORdata/wordcounts.txt\""), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
}

// The word table is read when the solver first asks for it, not at start-up; a bad one is
// refused then, naming the file, and the solver goes on with the quadgrams alone.
TEST(WordModelTest, ABadTableIsRefusedWhenFirstNeededNamingTheFile) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("QORdata"));
    writePlainFile(dir.file("QORdata/centiban.txt"), std::vector<std::string>(676, "0"));
    writeFileBytes(dir.file("QORdata/Words.txt"), "1\nant\n123\n");
    writeFileBytes(dir.file("QORdata/quadgrams.txt"), "1\ntion 1\n");
    writeFileBytes(dir.file("QORdata/wordcounts.txt"), "5\nthe 2\n");
    ScriptedInteraction ui;
    Workbench wb(ui, dir.path.string());
    EXPECT_TRUE(wb.loadReferenceData().empty());
    std::string problem;
    EXPECT_FALSE(wb.words(&problem));
    EXPECT_NE(problem.find(wb.resolve("QORdata/wordcounts.txt")), std::string::npos) << problem;
    EXPECT_NE(problem.find("says 5 but the counts add up to 2"), std::string::npos) << problem;
    EXPECT_NO_THROW(wb.quadgrams());
}

// The build script gives the same bytes on every run, leaves out names, takes the word
// list's words, and the program reads what it writes.
TEST(WordModelTest, TheBuildScriptIsDeterministicAndItsOutputLoads) {
    if (std::system("python3 -c 'pass' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    TempDir corpus, out1, out2;
    test::writeTinyCorpus(corpus.path);
    writeFileBytes(corpus.file("dict"), "Ike\nharbour\nisland\nsailor's\n");
    const std::string script = std::string(QOR_SOURCE_DIR) + "/tools/make_word_data.py " +
                               corpus.path.string() + " --dict " + corpus.file("dict") +
                               " --data-dir ";
    for (const TempDir* out : {&out1, &out2})
        ASSERT_EQ(std::system((script + out->path.string() + " >/dev/null").c_str()), 0);
    const std::string a = readFileBytes(out1.file("QORdata/wordcounts.txt"));
    EXPECT_EQ(a, readFileBytes(out2.file("QORdata/wordcounts.txt")));
    EXPECT_EQ(a,
              "3667\ncoasts 333\nharbour 1\nisland 500\nitself 500\nkept 500\nmapped 333\nquiet "
              "167\nsailors 333\nthe 500\nto 500\n");
    const WordModel m =
        WordModel::fromLines(readTextFile(out1.file("QORdata/wordcounts.txt")), "w");
    EXPECT_EQ(m.words(), 10u);
}

}  // namespace
}  // namespace qor
