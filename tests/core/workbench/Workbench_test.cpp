#include "workbench/Workbench.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"

namespace qor {
namespace {

using test::WorkbenchTest;

TEST_F(WorkbenchTest, OpenClearsChangedFlagSoNewAsksNothing) {
    writeFileBytes(dir.file("msg.txt"), "Hello there\nabc 12\n");
    ui.openNames = {dir.file("msg.txt")};
    wb.OpenPane(PaneId::Plain);
    EXPECT_EQ(wb.plain.fileName(), "msg.txt");
    EXPECT_EQ(wb.plain.sizeText(), "13");
    EXPECT_FALSE(wb.plain.changed());
    wb.NewPane(PaneId::Plain);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(wb.plain.fileName(), "none");
    EXPECT_EQ(wb.plain.sizeText(), "0");
}

TEST_F(WorkbenchTest, OpeningAUtf8FileShowsItsAccentsAndOneMessage) {
    writeFileBytes(dir.file("u.txt"), "Caf\xC3\xA9 na\xC3\xAFve\n");
    writeFileBytes(dir.file("e.txt"), "5 \xE2\x82\xAC or 6 \xE2\x82\xAC\n");
    ui.openNames = {dir.file("u.txt"), dir.file("e.txt")};
    wb.OpenPane(PaneId::Plain);
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"Caf\xE9 na\xEFve"});
    EXPECT_TRUE(ui.messages.empty());
    wb.OpenPane(PaneId::Cipher);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"5 \xE2\x82\xAC or 6 \xE2\x82\xAC"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("2 of its characters (U+20AC, U+20AC)"), std::string::npos);
}

TEST_F(WorkbenchTest, TheUsersWordListComesBeforeTheShippedOne) {
    std::filesystem::create_directories(dir.file("QORdata"));
    writePlainFile(dir.file("QORdata/Words.txt"), {"1", "ant", "123"});
    EXPECT_EQ(wb.userDir(), dir.path.string());  // StartDir is writable
    wb.loadReferenceData();
    EXPECT_EQ(wb.data.WordData, (std::vector<std::string>{"1", "ant", "123"}));
    writePlainFile(wb.userFile("Words.txt"), {"2", "ant", "123", "bee", "122"});
    wb.loadReferenceData();
    EXPECT_EQ(wb.data.WordData.front(), "2");
    EXPECT_EQ(readFileBytes(dir.file("QORdata/Words.txt")), "1\nant\n123\n");
}

TEST(UserDirTest, ThePersonalFolderFollowsXdgDataHomeThenHome) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string savedXdg = xdg ? xdg : "", savedHome = home ? home : "";
    ::setenv("HOME", "/home/student", 1);
    ::setenv("XDG_DATA_HOME", "/data/student", 1);
    EXPECT_EQ(personalDataDir(), "/data/student/qor");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // only an absolute folder counts
    EXPECT_EQ(personalDataDir(), "/home/student/.local/share/qor");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(personalDataDir(), "");
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(UserDirTest, AReadOnlyStartDirSendsTheUsersFilesToThePersonalFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
    test::TempDir dir;
    std::filesystem::permissions(
        dir.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(defaultUserDir(dir.path.string()), personalDataDir());
    std::filesystem::permissions(dir.path, std::filesystem::perms::owner_all);
    EXPECT_EQ(defaultUserDir(dir.path.string()), dir.path.string());
}

TEST_F(WorkbenchTest, SavingKeepsTheChangedFlagAndAsksToOverwrite) {
    wb.plain.setText("typed text");
    ui.saveNames = {dir.file("a.txt")};
    ASSERT_TRUE(wb.SavePane(PaneId::Plain));
    EXPECT_EQ(wb.plain.fileName(), "a.txt");
    EXPECT_EQ(readTextFile(dir.file("a.txt")), std::vector<std::string>{"typed text"});

    ui.answers = {Answer::No};  // New asks about the saved-but-changed pane
    wb.NewPane(PaneId::Plain);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], "Save changes to a.txt?");

    wb.plain.setText("other");
    ui.saveNames = {dir.file("a.txt")};
    ui.answers = {Answer::No};
    EXPECT_FALSE(wb.SavePane(PaneId::Plain));
    EXPECT_EQ(ui.questions.back(), "OK to overwrite " + dir.file("a.txt"));
    EXPECT_EQ(readTextFile(dir.file("a.txt")), std::vector<std::string>{"typed text"});
    EXPECT_EQ(wb.plain.fileName(), "none");
}

TEST_F(WorkbenchTest, CancelOrAnUnfinishedSaveEndsTheCommandWithPaneIntact) {
    wb.cipher.setText("my work");
    for (auto script : {std::vector<Answer>{Answer::Cancel}, std::vector<Answer>{Answer::Yes}}) {
        ui.answers = {script.begin(), script.end()};
        ui.saveNames.clear();  // the save dialog is cancelled after Yes
        EXPECT_THROW(wb.beginEnciphering(".cip"), SilentAbort);
        EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"my work"});
        EXPECT_EQ(wb.cipher.fileName(), "none");
    }
    // Yes and a finished save go on and replace the pane.
    ui.answers = {Answer::Yes};
    ui.saveNames = {dir.file("work.txt")};
    wb.plain.setFileName("msg.txt");
    Pane& out = wb.beginEnciphering(".cip");
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(out.fileName(), "msg.cip");
    EXPECT_EQ(readTextFile(dir.file("work.txt")), std::vector<std::string>{"my work"});
}

TEST_F(WorkbenchTest, OutputQuotesTheOldNameBeforeRenaming) {
    wb.cipher.setText("edited");
    ui.answers = {Answer::No};
    wb.beginEnciphering(".cip").append("x");
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Save changes to none?"});
    EXPECT_EQ(wb.cipher.fileName(), "none.cip");
    EXPECT_EQ(wb.cipher.sizeText(), "1");
}

TEST_F(WorkbenchTest, MissingReferenceFilesAreReportedAndLeaveEmptyTables) {
    auto problems = wb.loadReferenceData();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find(wb.resolve("QORdata/centiban.txt")), std::string::npos);
    EXPECT_NE(problems[1].find(wb.resolve("QORdata/quadgrams.txt")), std::string::npos);
    EXPECT_TRUE(wb.data.CentibanData.empty());
    try {
        wb.digramTable();
        FAIL();
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

// A huge file where a table should be is refused as a missing one would be, and start-up
// goes on with the other table.
TEST_F(WorkbenchTest, AnOversizedReferenceFileIsRefusedAndTheOtherStillLoads) {
    std::filesystem::create_directories(dir.file("QORdata"));
    writeFileBytes(dir.file("QORdata/centiban.txt"), std::string(kMaxReferenceFileBytes + 1, '7'));
    writeFileBytes(dir.file("QORdata/Words.txt"), "1\nant\n123\n");
    writeFileBytes(dir.file("QORdata/quadgrams.txt"), "1\ntion 1\n");
    auto problems = wb.loadReferenceData();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("centiban.txt\". It holds 16777217 bytes"), std::string::npos)
        << problems[0];
    EXPECT_TRUE(wb.data.CentibanData.empty());
    EXPECT_EQ(wb.data.WordData, (std::vector<std::string>{"1", "ant", "123"}));
}

TEST(ReferenceDataTest, ShippedTablesHaveTheirShapeAndKnownFacts) {
    ScriptedInteraction ui;
    Workbench wb(ui, QOR_DATA_DIR);
    ASSERT_TRUE(wb.loadReferenceData().empty());
    ASSERT_EQ(wb.data.CentibanData.size(), 676u);
    auto t = wb.digramTable();
    EXPECT_GT(t['t' - 'a']['h' - 'a'], t['t' - 'a']['q' - 'a']);
    EXPECT_GT(t['q' - 'a']['u' - 'a'], 0);
    const auto& words = wb.data.WordData;
    long long n = toInteger(words.at(0));
    ASSERT_GT(n, 0);
    ASSERT_LE(n, 500);
    ASSERT_EQ(words.size(), static_cast<size_t>(1 + 2 * n));
    bool sawThat = false;
    for (long long i = 0; i < n; ++i) {
        const std::string& w = words[1 + 2 * i];
        const std::string& pattern = words[2 + 2 * i];
        if (i > 0) {
            EXPECT_LT(words[2 * i - 1], w);
        }
        std::string want;
        std::string seen;
        for (char ch : w) {
            size_t at = seen.find(ch);
            if (at == std::string::npos) {
                seen.push_back(ch);
                at = seen.size() - 1;
            }
            want += std::to_string(at + 1);
        }
        EXPECT_EQ(pattern, want) << w;
        if (w == "that") sawThat = true;
    }
    EXPECT_TRUE(sawThat);
    EXPECT_EQ(readFileBytes(std::string(QOR_DATA_DIR) + "/Centiban.txt"),
              readFileBytes(std::string(QOR_DATA_DIR) + "/QORdata/centiban.txt"));
}

}  // namespace
}  // namespace qor
