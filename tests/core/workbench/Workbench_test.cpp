#include "workbench/Workbench.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ChildProcess.h"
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

// A damaged digram table is reported at start-up, naming the file and the line, and left
// empty as a missing one is; the word list still loads.
TEST_F(WorkbenchTest, ADamagedDigramTableIsReportedAtStartUpByFileAndLine) {
    std::filesystem::create_directories(dir.file("QORdata"));
    writeFileBytes(dir.file("QORdata/Words.txt"), "1\nant\n123\n");
    writeFileBytes(dir.file("QORdata/quadgrams.txt"), "1\ntion 1\n");
    std::vector<std::string> table(676, "30");
    const struct {
        std::vector<std::string> lines;
        const char* says;
    } cases[] = {
        {std::vector<std::string>(table.begin(), table.begin() + 600),
         "It holds 600 lines; the digram table needs 676."},
        {[&] {
             auto t = table;
             t[4] = "3O";
             return t;
         }(),
         "Line 5 holds '3O', not a whole number."},
        {[&] {
             auto t = table;
             t[675] = "";
             return t;
         }(),
         "Line 676 holds '', not a whole number."},
    };
    for (const auto& c : cases) {
        writePlainFile(dir.file("QORdata/centiban.txt"), c.lines);
        auto problems = wb.loadReferenceData();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], "The digram table \"" + wb.resolve("QORdata/centiban.txt") +
                                   "\" is damaged. " + c.says +
                                   " The table is left empty, as if the file were missing.");
        EXPECT_TRUE(wb.data.CentibanData.empty());
        EXPECT_EQ(wb.data.WordData.size(), 3u);
    }
    writePlainFile(dir.file("QORdata/centiban.txt"), table);
    EXPECT_TRUE(wb.loadReferenceData().empty());
    EXPECT_EQ(wb.digramTable()[25][25], 30);
}

// Start-up with a user folder that cannot be looked into (no permission on it or on the
// folder above it) or with a loop of links where the word list should be: one message
// naming the folder or the file, and the shipped word list. As "nobody", since root may
// look into every folder.
TEST(UserDirTest, AUserFolderThatCannotBeExaminedIsReportedOnceAndTheShippedListUsed) {
    namespace fs = std::filesystem;
    test::TempDir start;
    fs::create_directories(start.file("QORdata"));
    writePlainFile(start.file("QORdata/Words.txt"), {"1", "ant", "123"});
    writePlainFile(start.file("QORdata/centiban.txt"), std::vector<std::string>(676, "0"));
    writeFileBytes(start.file("QORdata/quadgrams.txt"), "1\ntion 1\n");
    test::TempDir home;
    fs::create_directories(home.file("closed/qor"));
    fs::create_directories(home.file("open/qor"));
    fs::create_symlink("Words.txt", home.file("open/qor/Words.txt"));  // a loop
    const auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
    for (const char* d : {"", "open", "open/qor", "closed"})
        fs::permissions(home.file(d), readable);
    fs::permissions(start.path, readable);
    fs::permissions(start.file("QORdata"), readable);
    fs::permissions(home.file("closed/qor"), fs::perms::owner_all);  // not for others
    const struct {
        std::string userDir, says;
    } cases[] = {
        {home.file("closed/qor"),
         "Cannot look into the folder \"" + home.file("closed/qor") + "\". Permission denied."},
        {home.file("closed/qor/deeper"), "Cannot look into the folder \"" +
                                             home.file("closed/qor/deeper") +
                                             "\". Permission denied."},
        {home.file("open/qor"), "Cannot open file \"" + home.file("open/qor/Words.txt") +
                                    "\". Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        std::string report = test::inChild([&] {
            if (std::string why = test::dropRootPrivileges(); !why.empty()) return why;
            ScriptedInteraction ui;
            Workbench wb(ui, start.path.string());
            wb.setUserDir(c.userDir);
            std::vector<std::string> problems = wb.loadReferenceData();
            if (problems.size() != 1) return "problems: " + std::to_string(problems.size());
            if (problems[0].rfind(c.says, 0) != 0) return problems[0];
            if (wb.data.WordData != std::vector<std::string>{"1", "ant", "123"})
                return std::string("not the shipped list");
            // The tools go on: the word-pattern window opens with the shipped list.
            Tool& form = wb.tool("Word Patterns");
            wb.show(form);
            return form.text("txtDictSize") == "1" ? std::string() : form.text("txtDictSize");
        });
        EXPECT_EQ(report, "") << c.userDir;
    }
}

}  // namespace
}  // namespace qor
