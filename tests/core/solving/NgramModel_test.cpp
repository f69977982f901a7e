#include "solving/NgramModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "SolvingTexts.h"
#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

using test::TempDir;

TEST(NgramModelTest, ShippedTableLoadsAtStartUpAndScoresEnglishAboveNoise) {
    ScriptedInteraction ui;
    Workbench wb(ui, QOR_DATA_DIR);
    ASSERT_TRUE(wb.loadReferenceData().empty());
    const auto model = wb.quadgrams();
    EXPECT_GT(model->distinct(), 50000u);
    const auto english = letterCodes(test::kSolverProse);
    auto shuffled = english;
    std::reverse(shuffled.begin(), shuffled.end());
    for (size_t i = 0; i + 7 < shuffled.size(); i += 7) std::swap(shuffled[i], shuffled[i + 5]);
    EXPECT_GT(model->perQuadgram(english), -1.1);
    EXPECT_LT(model->perQuadgram(shuffled), -1.5);
    // "the" is far likelier after "of " than "qzx" anywhere.
    EXPECT_GT(model->logp(QuadgramModel::index(5, 19, 7, 4)),
              model->logp(QuadgramModel::index(16, 25, 23, 16)) + 2);
}

// A context seen once does not make what followed it certain: short texts would otherwise
// be deciphered into whatever rare spellings the corpus happened to hold.
TEST(NgramModelTest, AContextSeenOnceLeavesRoomForOtherLetters) {
    const QuadgramModel m =
        QuadgramModel::fromLines({"12", "abcd 1", "tabc 1", "then 4", "ther 4", "thet 2"}, "q");
    // Counted alone, "abcd" would make "d" certain after "abc".
    EXPECT_LT(m.logp(QuadgramModel::index(0, 1, 2, 3)), -0.1);
    EXPECT_GT(m.logp(QuadgramModel::index(0, 1, 2, 4)), -6);
}

// Each fault in a table file, refused with the file and line named.
TEST(NgramModelTest, MalformedTablesAreRefusedNamingFileAndLine) {
    struct Case {
        std::vector<std::string> lines;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{}, "line 1 is missing"},
        {{"x12", "abcd 12"}, "line 1 should hold the number"},
        {{"3", "abcd 1", "abcd 2"}, "line 3 is out of alphabetical order"},
        {{"3", "abce 1", "abcd 2"}, "line 3 is out of alphabetical order"},
        {{"3", "abCd 3"}, "line 2 should begin with four letters"},
        {{"3", "abcd3"}, "line 2 should be four letters, a blank and a count"},
        {{"3", "abcd -3"}, "line 2 should end in a count"},
        {{"3", "abcd 0"}, "line 2 should end in a count"},
        {{"3", "abcd 2"}, "says 3 quadgrams but the lines add up to 2"},
        {{"3", "abcd 2", "abce 2"}, "line 3 brings the counts above"},
    };
    for (const Case& c : cases) {
        try {
            QuadgramModel::fromLines(c.lines, "/data/QORdata/quadgrams.txt");
            ADD_FAILURE() << c.says;
        } catch (const UserError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("\"/data/QORdata/quadgrams.txt\""), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
        }
    }
    std::vector<std::string> tooMany(QuadgramModel::kMaxLines + 1, "aaaa 1");
    EXPECT_THROW(QuadgramModel::fromLines(tooMany, "q.txt"), UserError);
}

// A bad table found at start-up is reported like a missing file; the other tables still load,
// and the solver says why it cannot run.
TEST(NgramModelTest, ABadTableAtStartUpIsReportedAndTheSolverSaysWhy) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("QORdata"));
    writePlainFile(dir.file("QORdata/centiban.txt"), std::vector<std::string>(676, "0"));
    writeFileBytes(dir.file("QORdata/Words.txt"), "1\nant\n123\n");
    writeFileBytes(dir.file("QORdata/quadgrams.txt"), "5\nabcd 2\n");
    ScriptedInteraction ui;
    Workbench wb(ui, dir.path.string());
    const auto problems = wb.loadReferenceData();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(wb.resolve("QORdata/quadgrams.txt")), std::string::npos)
        << problems[0];
    EXPECT_EQ(wb.data.WordData.size(), 3u);
    try {
        wb.quadgrams();
        FAIL();
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), problems[0]);
    }
}

// The build script gives the same bytes on every run, and the program reads what it writes.
TEST(NgramModelTest, TheBuildScriptIsDeterministicAndItsOutputLoads) {
    if (std::system("python3 -c 'pass' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    TempDir corpus, out1, out2;
    test::writeTinyCorpus(corpus.path);
    const std::string script = std::string(QOR_SOURCE_DIR) + "/tools/make_ngram_data.py ";
    for (const TempDir* out : {&out1, &out2})
        ASSERT_EQ(std::system((script + corpus.path.string() + " --data-dir " + out->path.string() +
                               " >/dev/null")
                                  .c_str()),
                  0);
    const std::string a = readFileBytes(out1.file("QORdata/quadgrams.txt"));
    EXPECT_EQ(a, readFileBytes(out2.file("QORdata/quadgrams.txt")));
    const auto model =
        QuadgramModel::fromLines(readTextFile(out1.file("QORdata/quadgrams.txt")), "q");
    EXPECT_GT(model.logp(QuadgramModel::index(19, 7, 4, 8)),
              model.logp(QuadgramModel::index(25, 25, 25, 25)));
    EXPECT_EQ(a.substr(0, a.find('\n')), std::to_string(model.total()));
}

}  // namespace
}  // namespace qor
