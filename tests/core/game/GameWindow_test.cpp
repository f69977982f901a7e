#include "game/GameWindow.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "ChildProcess.h"
#include "TestWorkbench.h"
#include "game/Game.h"
#include "workbench/Errors.h"
#include "workbench/Strings.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {
namespace {

class GameWindowTest : public test::WorkbenchTest {
protected:
    GameWindowTest() {
        wb.setUserDir(dir.path.string());
        // Each New Game seeds the generator from the counter: 1000, 1001, ...
        wb.random.setCounter([this] { return seed++; });
    }
    uint64_t seed = 1000;
    TQORGameForm& game() { return gameForm(wb); }
    void addPlayer(const std::string& name) {
        game().setText("ent_NewPlayer", name);
        game().invoke("ent_PlayerNameKeyPress");
    }
    MadeGame expectedGame(long long number, GameLevel level, uint64_t s) {
        Random r;
        r.setState(static_cast<uint32_t>(s));
        return makeGame(number, level, r, GameSources::builtIn());
    }
    std::string file(const char* name) { return readFileBytes(dir.file(name)); }
};

// A whole session: players, a game of each level, clues, a solution, statistics, a restart
// without the window ever being hidden, and deletion.
TEST_F(GameWindowTest, AScriptedGameKeepsItsScoresAcrossARestart) {
    wb.show(game());
    addPlayer("Bob");
    addPlayer("Ann");
    addPlayer("   ");
    EXPECT_EQ(game().c("ent_PlayerName").items, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(game().playerName(), "Ann");

    const GameLevel levels[] = {GameLevel::Beginner, GameLevel::Intermediate, GameLevel::Advanced};
    std::vector<MadeGame> made;
    for (int i = 0; i < 3; ++i) {
        game().c("Level").index = i;
        made.push_back(expectedGame(i + 1, levels[i], seed));
        game().invoke("NewGame1Click");
        EXPECT_EQ(wb.cipher.lines(), made.back().cipherLines);
        EXPECT_EQ(game().text("StatusTitle"), "Game_" + std::to_string(i + 1));
        EXPECT_EQ(game().text("StatusPoints"), std::to_string(made.back().points));
    }
    EXPECT_EQ(game().c("rptGames").lines,
              (std::vector<std::string>{made[0].listLine, made[1].listLine, made[2].listLine}));

    wb.show("Game Clues");
    Tool& clues = wb.tool("Game Clues");
    EXPECT_EQ(clues.c("entGameTitle").items,
              (std::vector<std::string>{"Game_1", "Game_2", "Game_3"}));
    clues.c("Clues").set("Cipher Type  (5)");
    clues.invoke("ReportClue1Click");
    EXPECT_EQ(clues.c("mClue").lines,
              std::vector<std::string>{"Cipher Type: " + made[0].record[1]});
    clues.c("Clues").set("First 5 characters of plaintext  (10)");
    clues.invoke("ReportClue1Click");
    const long long left = made[0].points - 15;
    EXPECT_EQ(game().c("rptGames").lines[0],
              " Game_1      B       " + std::to_string(left) + "         Open");

    wb.show(" Game Solution");
    Tool& sol = wb.tool(" Game Solution");
    EXPECT_EQ(sol.text("rptName"), "Ann");
    sol.c("ent_GameTitle").set("Game_1");
    sol.c("entCT").set(made[0].record[1]);
    sol.setText("entKey", made[0].record[2]);
    sol.invoke("Enter1Click");
    EXPECT_EQ(sol.c("mResult").lines[0], "  Congradulations!");
    EXPECT_EQ(game().text("rpt_GP"), "1");
    EXPECT_EQ(game().text("rpt_Solved"), "1");
    EXPECT_EQ(game().text("rpt_Points"), std::to_string(left));

    wb.show("Game Statistics");
    const auto& stats = wb.tool("Game Statistics").c("mStats").lines;
    ASSERT_EQ(stats.size(), 11u);
    EXPECT_EQ(stats[6], format("%-25s  Beginner       1       2    %5lld", "Ann", left));
    EXPECT_EQ(stats[9], std::string(34, ' ') + format("TOTAL                %5lld", left));

    // Nothing was hidden or closed: a fresh program finds it all in the files.
    {
        ScriptedInteraction ui2;
        Workbench again(ui2, dir.path.string());
        again.setUserDir(dir.path.string());
        const GameState& s = gameForm(again).state();
        EXPECT_EQ(s.gameCounter, 3);
        EXPECT_EQ(s.list, game().c("rptGames").lines);
        ASSERT_NE(s.player("Ann"), nullptr);
        EXPECT_EQ(s.player("Ann")->levels[0].points, left);
        EXPECT_EQ(s.records[8], "closed");
    }

    wb.show("Delete Game");
    Tool& del = wb.tool("Delete Game");
    del.c("entGameName").set("Game_1");
    del.invoke("DeleteOne1Click");
    EXPECT_EQ(game().c("rptGames").lines,
              (std::vector<std::string>{made[1].listLine, made[2].listLine, ""}));
    EXPECT_EQ(sol.c("ent_GameTitle").items, (std::vector<std::string>{"Game_2", "Game_3"}));
    del.invoke("DeleteAll1Click");
    EXPECT_TRUE(del.c("btnOK").visible);
    del.invoke("btnNOClick");
    EXPECT_FALSE(del.c("btnOK").visible);
    EXPECT_EQ(game().c("rptGames").lines.size(), 3u);
    del.invoke("DeleteAll1Click");
    del.invoke("btnOKClick");
    EXPECT_TRUE(game().c("rptGames").lines.empty());
    EXPECT_TRUE(clues.c("entGameTitle").items.empty());
    EXPECT_EQ(file("GameData.txt"), "");
    EXPECT_NE(file("Players.txt").find("Ann"), std::string::npos);
    game().invoke("NewGame1Click");
    EXPECT_EQ(game().text("StatusTitle"), "Game_1");
}

TEST_F(GameWindowTest, TheEleventhPlayerIsRefused) {
    wb.show(game());
    for (int i = 0; i < 10; ++i) addPlayer("P" + std::to_string(i));
    addPlayer("Eleventh");
    EXPECT_TRUE(game().c("err_tomany").visible);
    EXPECT_EQ(game().state().players.size(), 10u);
    EXPECT_EQ(file("Players.txt").find("Eleventh"), std::string::npos);
    addPlayer("P4");  // an existing name clears the error
    EXPECT_FALSE(game().c("err_tomany").visible);
}

TEST_F(GameWindowTest, FilesThatCannotBeReadAreNeverWrittenOver) {
    writeFileBytes(dir.file("Players.txt"), "2\n0\nAnn\n");  // cut short
    writeFileBytes(dir.file("GameData.txt"), "Gqdt_1\n");
    wb.show(game());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().find("Players.txt"), std::string::npos);
    EXPECT_THROW(addPlayer("Bob"), UserError);
    EXPECT_THROW(game().invoke("NewGame1Click"), UserError);
    wb.hide(game());
    EXPECT_EQ(file("Players.txt"), "2\n0\nAnn\n");
    EXPECT_EQ(file("GameData.txt"), "Gqdt_1\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("GameList.txt")));
}

TEST_F(GameWindowTest, AFailedWriteLeavesTheOldFileAndTheGameUnchanged) {
    wb.show(game());
    addPlayer("Ann");
    const std::string before = file("Players.txt");
    // Files may not grow past their present size, so the next save fails part way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = before.size();
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(addPlayer("Bartholomew"), UserError);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(file("Players.txt"), before);
    EXPECT_EQ(game().state().players.size(), 1u);
    EXPECT_EQ(loadGameFiles(dir.path.string()).players.size(), 1u);
}

TEST_F(GameWindowTest, NewGameAsksBeforeReplacingAnEditedCiphertext) {
    wb.show(game());
    wb.cipher.setText("my own work");
    wb.cipher.setChanged(true);
    ui.answers.push_back(Answer::Cancel);
    EXPECT_THROW(game().invoke("NewGame1Click"), SilentAbort);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"my own work"});
    EXPECT_EQ(game().state().gameCounter, 0);
    ui.answers.push_back(Answer::No);
    game().invoke("NewGame1Click");
    EXPECT_EQ(game().state().gameCounter, 1);
    EXPECT_NE(wb.cipher.lines(), std::vector<std::string>{"my own work"});
}

TEST_F(GameWindowTest, SolutionNeedsAPlayerAndAnExistingGame) {
    wb.show(game());
    game().invoke("NewGame1Click");
    wb.show(" Game Solution");
    Tool& sol = wb.tool(" Game Solution");
    EXPECT_EQ(sol.text("rptName"), "");
    EXPECT_THROW(sol.invoke("Enter1Click"), UserError);
    EXPECT_EQ(game().state().records[8], "open");
    sol.c("ent_GameTitle").set("Game_9");
    sol.invoke("Enter1Click");
    EXPECT_TRUE(sol.c("err_nogame").visible);
    sol.c("entCT").set("KeyWord");
    sol.invoke("entCTChange");
    EXPECT_TRUE(sol.c("lblKeyFormat").visible);
}

// Two copies of the program on one set of game files, each adding players and making games
// with the files it read when its window was shown: every player and every game lands, and
// no game number is given twice.
TEST(GameTwoProgramsTest, PlayersAndGamesFromTwoProcessesAtOnceAllLand) {
    test::TempDir dir;
    constexpr int kEach = 5;
    auto play = [&](char who) {
        return [&, who]() -> std::string {
            ScriptedInteraction ui;
            Workbench wb(ui, dir.path.string());
            wb.setUserDir(dir.path.string());
            TQORGameForm& game = gameForm(wb);
            wb.show(game);
            for (int i = 0; i < kEach; ++i) {
                game.setText("ent_NewPlayer", std::string("Player ") + who + std::to_string(i));
                game.invoke("ent_PlayerNameKeyPress");
                game.invoke("NewGame1Click");
            }
            return ui.messages.empty() ? std::string() : ui.messages.front();
        };
    };
    test::Child a = test::startChild(play('a')), b = test::startChild(play('b'));
    EXPECT_EQ(test::finishChild(a), "");
    EXPECT_EQ(test::finishChild(b), "");
    const GameState s = loadGameFiles(dir.path.string());
    EXPECT_EQ(s.players.size(), 2u * kEach);
    EXPECT_EQ(s.gameCounter, 2 * kEach);
    ASSERT_EQ(s.records.size(), 2u * kEach * kGameRecordLines);
    std::set<std::string> titles;
    for (size_t t = 0; t < s.records.size(); t += kGameRecordLines) titles.insert(s.records[t]);
    EXPECT_EQ(titles.size(), 2u * kEach);
    EXPECT_EQ(s.titles().size(), 2u * kEach);
}

// GameData.txt or GameList.txt cut off or filled with something else: the window says
// which file, and no command writes over the three files.
TEST_F(GameWindowTest, DamagedGameFilesAreNamedAndNeverWrittenOver) {
    const std::string players = "1\n1\nAnn\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    const std::string data = "Gqdt_1\nKtnWgkr\nltektz/5\n40\n40\nB\n0\nzitjx\nghtf\n";
    const std::string list = " Game_1      B       40         Open\n";
    const struct {
        std::string data, list, file;
    } cases[] = {
        {data.substr(0, 30), list, "GameData.txt"},
        {data, std::string("\0\0\x01\x02garbage\n", 12), "GameList.txt"},
    };
    for (const auto& c : cases) {
        writeFileBytes(dir.file("Players.txt"), players);
        writeFileBytes(dir.file("GameData.txt"), c.data);
        writeFileBytes(dir.file("GameList.txt"), c.list);
        ui.messages.clear();
        wb.show(game());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(dir.path.string()), std::string::npos) << ui.messages[0];
        EXPECT_NE(ui.messages[0].find(c.file), std::string::npos) << ui.messages[0];
        EXPECT_THROW(addPlayer("Bob"), UserError);
        EXPECT_THROW(game().invoke("NewGame1Click"), UserError);
        wb.show(wb.tool("Game Clues"));
        EXPECT_THROW(wb.tool("Game Clues").invoke("ReportClue1Click"), UserError);
        wb.hide(game());
        EXPECT_EQ(file("Players.txt"), players);
        EXPECT_EQ(file("GameData.txt"), c.data);
        EXPECT_EQ(file("GameList.txt"), c.list);
    }
}

// A new game changes all three files (the game counter, the record, the list line). A
// write that fails after the first of them changes none: no game number is lost.
TEST_F(GameWindowTest, ANewGameThatCannotBeWrittenWholeChangesNoFile) {
    wb.show(game());
    addPlayer("Ann");
    const std::string players = file("Players.txt");
    // The player file (the same size after the counter goes from 0 to 1) fits; a game
    // record (nine lines) does not.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = players.size() + 2;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(game().invoke("NewGame1Click"), UserError);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(file("Players.txt"), players);
    const GameState s = loadGameFiles(dir.path.string());
    EXPECT_EQ(s.gameCounter, 0);
    EXPECT_TRUE(s.records.empty());
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
    // The next game, with room on the disk, is Game_1.
    game().invoke("NewGame1Click");
    EXPECT_EQ(game().text("StatusTitle"), "Game_1");
}

}  // namespace
}  // namespace qor
