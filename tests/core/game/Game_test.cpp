#include "game/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TestText.h"
#include "TestWorkbench.h"
#include "ciphers/classical/Multiliteral.h"
#include "ciphers/classical/Shift.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "game/GameText.h"
#include "workbench/Errors.h"
#include "workbench/Strings.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

using test::joined;

// The letters of source lines first..first+count-1.
std::string sourceLetters(const std::vector<std::string>& text, size_t first, size_t count) {
    std::string s;
    for (size_t i = first; i < first + count && i < text.size(); ++i)
        for (char ch : toLower(text[i]))
            if (ch >= 'a' && ch <= 'z') s.push_back(ch);
    return s;
}

// A game record as the game window writes it.
std::vector<std::string> record(const std::string& title, const std::string& cipher,
                                const std::string& key, const std::string& points,
                                const std::string& level = "B") {
    return {title, cipher, key, points, points, level, "0", "thequ", "open"};
}

GameState oneGame(const std::string& cipher, const std::string& key, const std::string& points) {
    GameState s;
    s.players = {{"Ann", {}}};
    s.gameCounter = 1;
    s.records = record("Game_1", cipher, key, points);
    s.list = {" Game_1      B       " + points + "         Open"};
    return s;
}

TEST(GameTest, ScramblingReplacesOnlyLowerCaseLettersThroughTheFixedAlphabet) {
    // The stored form of existing files: these bytes must never change.
    EXPECT_EQ(scrambleGameLine("Game_12"), "Gqdt_12");
    EXPECT_EQ(scrambleGameLine("KeyWord"), "KtnWgkr");
    EXPECT_EQ(scrambleGameLine("secret/5"), "ltektz/5");
    EXPECT_EQ(scrambleGameLine("abcdefghijklmnopqrstuvwxyz"), "qwertyuiopasdfghjklzxcvbnm");
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(unscrambleGameLine(scrambleGameLine(all)), all);
}

TEST(GameTest, BuiltInListsHaveTheirStatedForms) {
    EXPECT_EQ(gamePlainText().size(), 72u);
    const auto& kw = gameKeywords();
    EXPECT_EQ(kw.size(), 180u);
    for (const auto& w : kw) {
        EXPECT_GE(w.size(), 3u) << w;
        EXPECT_LE(w.size(), 11u) << w;
        EXPECT_EQ(w.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << w;
    }
    EXPECT_EQ(gameMultiliteralKeys().size(), 50u);
    for (const auto& m : gameMultiliteralKeys()) {
        EXPECT_EQ(m.size(), 5u) << m;
        EXPECT_EQ(multiliteralKey(m), m) << m << " is not five distinct letters";
    }
}

// Every game, at every level, over many seeds: the right number of source lines, the
// allowed cipher types and point ranges, and a ciphertext that the cipher modules read back
// to the plaintext with the recorded key.
TEST(GameTest, GamesOfEveryLevelDecipherWithTheirRecordedKeys) {
    const GameSources src = GameSources::builtIn();
    struct Level {
        GameLevel level;
        size_t lines;
        long long bonus;
        const char* letter;
    };
    for (const Level& lv :
         {Level{GameLevel::Beginner, 8, 0, "B"}, Level{GameLevel::Intermediate, 5, 10, "I"},
          Level{GameLevel::Advanced, 3, 15, "A"}}) {
        std::set<std::string> types;
        for (uint32_t seed = 0; seed < 150; ++seed) {
            SCOPED_TRACE(std::string(lv.letter) + " seed " + std::to_string(seed));
            Random rng;
            rng.setState(seed * 2654435761u);
            const MadeGame g = makeGame(7, lv.level, rng, src);
            ASSERT_EQ(g.record.size(), 9u);
            const auto& r = g.record;
            EXPECT_EQ(r[0], "Game_7");
            EXPECT_EQ(r[3], std::to_string(g.points));
            EXPECT_EQ(r[4], r[3]);
            EXPECT_EQ(r[5], lv.letter);
            EXPECT_EQ(r[6], "0");
            EXPECT_EQ(r[7], g.plaintext.substr(0, 5));
            EXPECT_EQ(r[8], "open");
            EXPECT_EQ(g.listLine, " Game_7      " + std::string(lv.letter) + "       " + r[3] +
                                      "         Open");
            // span + 1 consecutive lines, never the first.
            bool fromSource = false;
            for (size_t s = 1; s < src.text.size() && !fromSource; ++s)
                fromSource = sourceLetters(src.text, s, lv.lines) == g.plaintext;
            EXPECT_TRUE(fromSource);
            EXPECT_NE(g.plaintext, sourceLetters(src.text, 0, lv.lines));

            const std::string cipher = joined(g.cipherLines);
            const std::string& type = r[1];
            types.insert(type);
            long long low = 0;
            std::string back;
            size_t width = 60;
            if (type == "Simple Shift") {
                low = 15;
                const long long k = toInteger(r[2]);
                EXPECT_TRUE(k >= 1 && k <= 24);
                back = joined(shiftLetters({cipher}, 26 - k));
            } else if (type == "KeyWord") {
                low = 30;
                const size_t slash = r[2].find('/');
                ASSERT_NE(slash, std::string::npos);
                const std::string w = r[2].substr(0, slash);
                const long long t = toInteger(r[2].substr(slash + 1));
                EXPECT_TRUE(t >= 1 && t <= 25 - static_cast<long long>(w.size())) << r[2];
                back =
                    joined(unsubstitute({cipher}, keywordTable(w, static_cast<char>('a' + t - 1))));
            } else if (type == "MultiLiteral") {
                low = 15;
                width = 120;
                back = multiliteralDecipher(cipher, r[2]);
            } else {
                ASSERT_EQ(type, "Vigenere");
                ASSERT_NE(lv.level, GameLevel::Beginner);
                low = 20;
                width = 61;
                back = vigenereDecipher(cipher, r[2]);
            }
            std::string expected = g.plaintext;
            if (type == "MultiLiteral")  // j and k share a cell
                for (char& ch : expected)
                    if (ch == 'j') ch = 'k';
            EXPECT_EQ(back, expected);
            EXPECT_GE(g.points, low);
            EXPECT_LE(g.points, low + 29 + lv.bonus);
            for (size_t i = 0; i + 1 < g.cipherLines.size(); ++i)
                EXPECT_EQ(g.cipherLines[i].size(), width);
            EXPECT_LE(g.cipherLines.back().size(), width);
        }
        EXPECT_EQ(types.size(), lv.level == GameLevel::Beginner ? 3u : 4u);
    }
}

TEST(GameTest, TheSameSeedMakesTheSameGame) {
    Random a, b;
    a.setState(123456789);
    b.setState(123456789);
    const MadeGame x = makeGame(1, GameLevel::Advanced, a, GameSources::builtIn());
    const MadeGame y = makeGame(1, GameLevel::Advanced, b, GameSources::builtIn());
    EXPECT_EQ(x.record, y.record);
    EXPECT_EQ(x.cipherLines, y.cipherLines);
}

TEST(GameTest, MultiliteralGamesWriteJAndKAlike) {
    GameSources src = GameSources::builtIn();
    src.text.assign(72, "jk");
    for (uint32_t seed = 0;; ++seed) {
        Random rng;
        rng.setState(seed);
        const MadeGame g = makeGame(1, GameLevel::Beginner, rng, src);
        if (g.record[1] != "MultiLiteral") continue;
        const std::string c = joined(g.cipherLines);
        ASSERT_GE(c.size(), 4u);
        EXPECT_EQ(c.substr(0, 2), c.substr(2, 2));
        break;
    }
}

TEST(GameTest, AddingPlayersIgnoresBlankNamesAndStopsAtTen) {
    GameState s;
    EXPECT_EQ(s.addPlayer(""), AddPlayer::Blank);
    EXPECT_EQ(s.addPlayer("   "), AddPlayer::Blank);
    EXPECT_TRUE(s.players.empty());
    for (int i = 9; i >= 0; --i) EXPECT_EQ(s.addPlayer("P" + std::to_string(i)), AddPlayer::Added);
    EXPECT_EQ(s.addPlayer("P3"), AddPlayer::Existing);
    EXPECT_EQ(s.addPlayer("Eleventh"), AddPlayer::Full);
    EXPECT_EQ(s.players.size(), 10u);
    EXPECT_EQ(s.names().front(), "P0");
    EXPECT_THROW(s.addPlayer("two\nlines"), UserError);
}

TEST(GameTest, TitlesMatchWhole) {
    GameState s;
    s.records = record("Game_10", "Vigenere", "harbor", "40");
    const auto more = record("Game_1", "Simple Shift", "3", "20");
    s.records.insert(s.records.end(), more.begin(), more.end());
    s.list = {" Game_10      A       40         Open", " Game_1      B       20         Open"};
    EXPECT_EQ(s.findListLine("Game_1"), 1u);
    EXPECT_EQ(s.findListLine("Game_10"), 0u);
    EXPECT_EQ(s.findListLine("Game"), std::nullopt);
    EXPECT_EQ(s.findRecord("Game_1"), 9u);
    EXPECT_EQ(s.findRecord("game_1"), std::nullopt);
    EXPECT_EQ(s.titles(), (std::vector<std::string>{"Game_10", "Game_1"}));
}

TEST(GameTest, CluesCostPointsAndSolvingPaysWhatIsLeft) {
    GameState s = oneGame("KeyWord", "secret/5", "40");
    EXPECT_EQ(s.clue("Game_1", Clue::CipherType).lines,
              std::vector<std::string>{"Cipher Type: KeyWord"});
    EXPECT_EQ(s.clue("Game_1", Clue::FirstFive).lines, std::vector<std::string>{"First 5: thequ"});
    EXPECT_EQ(s.records[4], "25");
    EXPECT_EQ(s.records[6], "2");
    EXPECT_EQ(s.list[0], " Game_1      B       25         Open");
    EXPECT_FALSE(s.clue("Game_2", Clue::CipherType).found);

    // The keyword alone is not the key.
    EXPECT_EQ(s.solve("Game_1", "Ann", "KeyWord", "secret").outcome, SolveOutcome::Wrong);
    EXPECT_EQ(s.solve("Game_1", "Ann", "Vigenere", "secret/5").outcome, SolveOutcome::Wrong);
    const SolveResult r = s.solve("Game_1", "Ann", "KeyWord", "secret/5");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"  Congradulations!", "You have solved the cipher",
                                                 "25 points have been added", "your score"}));
    const LevelScore& b = s.players[0].levels[0];
    EXPECT_EQ(b.played, 1);
    EXPECT_EQ(b.solved, 1);
    EXPECT_EQ(b.clues, 2);
    EXPECT_EQ(b.points, 25);
    EXPECT_EQ(s.records[8], "closed");
    EXPECT_EQ(s.list[0], " Game_1      B       25       SOLVED");
    EXPECT_EQ(
        s.solve("Game_1", "Ann", "KeyWord", "secret/5").lines,
        (std::vector<std::string>{"This game has already ", "been solved - try a new", "game."}));
    EXPECT_EQ(s.players[0].levels[0].points, 25);
}

TEST(GameTest, CompleteSolutionTakesAllPointsButNoClue) {
    GameState s = oneGame("Vigenere", "harbor", "25");
    EXPECT_EQ(s.clue("Game_1", Clue::CompleteSolution).lines,
              (std::vector<std::string>{"Cipher Type: Vigenere", "        Key: harbor"}));
    EXPECT_EQ(s.records[4], "0");
    EXPECT_EQ(s.records[6], "0");
}

TEST(GameTest, KeySizeClueCountsTheKeywordOnly) {
    struct Case {
        const char* cipher;
        const char* key;
        const char* size;
    } cases[] = {
        {"KeyWord", "secret/12", "Key Size: 6"},  // two-digit start: still the word's length
        {"KeyWord", "secret/5", "Key Size: 6"},
        {"Simple Shift", "17", "Key Size: 2"},
        {"MultiLiteral", "plant", "Key Size: 5"},
    };
    for (const Case& c : cases) {
        GameState s = oneGame(c.cipher, c.key, "40");
        EXPECT_EQ(s.clue("Game_1", Clue::KeySize).lines, std::vector<std::string>{c.size}) << c.key;
    }
}

TEST(GameTest, ASolutionNeedsAnExistingPlayer) {
    for (const char* who : {"", "Nobody"}) {
        GameState s = oneGame("Simple Shift", "3", "30");
        EXPECT_THROW(s.solve("Game_1", who, "Simple Shift", "3"), UserError) << who;
        EXPECT_EQ(s.records[8], "open");
        EXPECT_EQ(s.list[0], " Game_1      B       30         Open");
    }
}

TEST(GameTest, ABadNumberInARecordChangesNothing) {
    GameState s = oneGame("Simple Shift", "3", "x3");
    const GameState before = s;
    EXPECT_THROW(s.clue("Game_1", Clue::CipherType), NotInteger);
    EXPECT_THROW(s.solve("Game_1", "Ann", "Simple Shift", "3"), NotInteger);
    EXPECT_EQ(s.records, before.records);
    EXPECT_EQ(s.players[0].levels[0].points, 0);
}

TEST(GameTest, StatisticsListEveryLevelAndTheTotal) {
    GameState s;
    s.players = {{"Ann", {}}, {"Bartholomew-Fitzwilliam-Smythe", {}}};
    s.players[0].levels[0] = {1, 1, 0, 34};
    s.players[1].levels[2] = {3, 2, 4, -5};
    EXPECT_EQ(s.statistics(),
              (std::vector<std::string>{
                  " ",
                  "Ann                        Beginner       1       0       34",
                  "                           Intermediate   0       0        0",
                  "                           Advanced       0       0        0",
                  "                                  TOTAL                   34",
                  " ",
                  "Bartholomew-Fitzwilliam-Smythe  Beginner       0       0        0",
                  "                           Intermediate   0       0        0",
                  "                           Advanced       2       4       -5",
                  "                                  TOTAL                   -5",
                  " ",
              }));
}

TEST(GameTest, DeleteOneKeepsTheListLengthAndTheRecords) {
    GameState s;
    for (int i = 1; i <= 3; ++i) {
        const auto r = record("Game_" + std::to_string(i), "Simple Shift", "3", "20");
        s.records.insert(s.records.end(), r.begin(), r.end());
        s.list.push_back(" Game_" + std::to_string(i) + "      B       20         Open");
    }
    EXPECT_FALSE(s.deleteOne("Game_4"));
    EXPECT_TRUE(s.deleteOne("Game_1"));
    EXPECT_EQ(s.list, (std::vector<std::string>{" Game_2      B       20         Open",
                                                " Game_3      B       20         Open", ""}));
    EXPECT_EQ(s.records.size(), 27u);
    EXPECT_EQ(s.titles(), (std::vector<std::string>{"Game_2", "Game_3"}));
    s.gameCounter = 3;
    s.deleteAll();
    EXPECT_TRUE(s.list.empty());
    EXPECT_TRUE(s.records.empty());
    EXPECT_EQ(s.gameCounter, 0);
}

TEST(GameTest, FilesRoundTripAndMissingOnesCountAsEmpty) {
    test::TempDir dir;
    const GameState empty = loadGameFiles(dir.path.string());
    EXPECT_TRUE(empty.players.empty());
    EXPECT_EQ(empty.gameCounter, 0);

    GameState s = oneGame("KeyWord", "secret/5", "40");
    s.players[0].levels[1] = {1, 2, 3, 4};
    saveGameFiles(dir.path.string(), s);
    EXPECT_EQ(readFileBytes(dir.file("Players.txt")),
              "1\n1\nAnn\n0\n0\n0\n0\n1\n2\n3\n4\n0\n0\n0\n0\n");
    EXPECT_EQ(readFileBytes(dir.file("GameData.txt")),
              "Gqdt_1\nKtnWgkr\nltektz/5\n40\n40\nB\n0\nzitjx\nghtf\n");
    EXPECT_EQ(readFileBytes(dir.file("GameList.txt")), " Game_1      B       40         Open\n");

    // A missing game file no longer hides the players (nor the other way round).
    std::filesystem::remove(dir.file("GameData.txt"));
    const GameState back = loadGameFiles(dir.path.string());
    ASSERT_EQ(back.players.size(), 1u);
    EXPECT_EQ(back.players[0].levels[1].points, 4);
    EXPECT_TRUE(back.records.empty());
    EXPECT_EQ(back.list, s.list);
    std::filesystem::remove(dir.file("Players.txt"));
    EXPECT_EQ(loadGameFiles(dir.path.string()).list, s.list);
}

TEST(GameTest, UnreadablePlayerFilesAreRefused) {
    for (const char* bad : {"1\n0\n", "x\n0\n", "11\n0\n", "1\n0\nAnn\n1\n2\n", "0\n-1\n",
                            "1\n0\n \n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"}) {
        EXPECT_THROW(parseGameFiles(bad, "", ""), UserError) << visibleText(bad);
    }
    EXPECT_NO_THROW(parseGameFiles("", "", ""));
}

// A game file cut off or filled with something else is refused, naming the file and the
// line, before a number of it is used: nothing reaches a clue or a solution.
TEST(GameTest, DamagedGameFilesAreRefusedByName) {
    const std::string players = "1\n1\nAnn\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    const std::string data = "Gqdt_1\nKtnWgkr\nltektz/5\n40\n40\nB\n0\nzitjx\nghtf\n";
    const std::string list = " Game_1      B       40         Open\n";
    const struct {
        std::string data, list, says;
    } cases[] = {
        {data.substr(0, 33), list, "GameData.txt holds 7 lines, but each game takes 9"},
        {"Gqdt_1\nKtnWgkr\nltektz/5\n40\nB\n0\nzitjx\nghtf\n\n", list,
         "GameData.txt holds 8 lines"},
        {"Gqdt_1\nKtnWgkr\nltektz/5\n40\nB\nB\n0\nzitjx\nghtf\n", list,
         "GameData.txt, line 5: 'B' is not a whole number."},
        {"Gqdt_1\nKtnWgkr\nltektz/5\n40\n40\nX\n0\nzitjx\nghtf\n", list,
         "GameData.txt, line 6: 'X' is not a level"},
        {"\x7f"
         "ELF\x02\x01\x01\nx\nx\nx\nx\nx\nx\nx\nx\n",
         list, "GameData.txt, line 1: '"},
        {data, "\x89PNG\r\n\x1a\n", "GameList.txt, line 1: "},
        {data, list + " Game_2      A       12         Open\n",
         "GameList.txt, line 2 lists Game_2, which GameData.txt does not hold"},
        {"", list, "GameList.txt, line 1 lists Game_1"},
    };
    for (const auto& c : cases) {
        try {
            parseGameFiles(players, c.data, c.list);
            ADD_FAILURE() << "accepted: " << visibleText(c.data + c.list);
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Blank lines after the last game, emptied list lines and a missing GameData.txt are
    // no damage.
    EXPECT_EQ(parseGameFiles(players, data + "\n\n", list + "\n").records.size(), 9u);
    EXPECT_NO_THROW(parseGameFiles(players, "", list, false));
}

// A change stopped after its journal was written, part way through its renames, is
// finished by the next reader: the three files then hold the whole change.
TEST(GameTest, AChangeStoppedAfterItsJournalIsFinishedByTheNextReader) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    GameState before = oneGame("KeyWord", "secret/5", "40");
    saveGameFiles(dir.path.string(), before);
    GameState after = before;
    after.gameCounter = 2;
    const auto r = record("Game_2", "Simple Shift", "3", "20");
    after.records.insert(after.records.end(), r.begin(), r.end());
    after.list.push_back(" Game_2      B       20         Open");
    // As a process killed after renaming Players.txt would leave them.
    writePlainFile(dir.file("Players.txt"), playerFileLines(after));
    std::vector<std::string> data;
    for (const auto& l : after.records) data.push_back(scrambleGameLine(l));
    writePlainFile(dir.file(".GameData.txt.999999.7.new"), data);
    writePlainFile(dir.file(".GameList.txt.999999.8.new"), after.list);
    writePlainFile(dir.file(".GameChange.journal"), {"Players.txt\t.Players.txt.999999.6.new",
                                                     "GameData.txt\t.GameData.txt.999999.7.new",
                                                     "GameList.txt\t.GameList.txt.999999.8.new"});
    const GameState read = loadGameFiles(dir.path.string());
    EXPECT_EQ(read.gameCounter, 2);
    EXPECT_EQ(read.records, after.records);
    EXPECT_EQ(read.list, after.list);
    for (const char* gone :
         {".GameChange.journal", ".GameData.txt.999999.7.new", ".GameList.txt.999999.8.new"})
        EXPECT_FALSE(fs::exists(dir.file(gone))) << gone;

    // A journal that is not ours is named, and the files are left alone.
    writeFileBytes(dir.file(".GameChange.journal"), "Players.txt\t../../etc/passwd\n");
    try {
        loadGameFiles(dir.path.string());
        ADD_FAILURE() << "a damaged journal was followed";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find(".GameChange.journal\" is damaged"),
                  std::string::npos);
    }
    EXPECT_EQ(readFileBytes(dir.file("Players.txt")),
              "1\n2\nAnn\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

}  // namespace
}  // namespace qor
