#pragma once
// The challenge game: players with their scores by level, the records of the games made so
// far, the game list, and the three files they are kept in (Players.txt, GameData.txt,
// GameList.txt). Free of any window, so that the game windows, the command line and the
// tests share one set of rules.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "workbench/Random.h"

namespace qor {

enum class GameLevel { Beginner = 0, Intermediate = 1, Advanced = 2 };

struct LevelScore {
    long long played = 0, solved = 0, clues = 0, points = 0;
};

struct GamePlayer {
    std::string name;
    std::array<LevelScore, 3> levels{};  // Beginner, Intermediate, Advanced
    long long totalPlayed() const;
    long long totalSolved() const;
    long long totalPoints() const;
};

constexpr size_t kMaxPlayers = 10;
constexpr size_t kGameRecordLines = 9;

// A record's lines after its title line.
enum GameRecordLine : size_t {
    kRecCipher = 1,
    kRecKey = 2,
    kRecOffered = 3,
    kRecPoints = 4,
    kRecLevel = 5,
    kRecClues = 6,
    kRecFirstFive = 7,
    kRecStatus = 8,
};

// GameData.txt keeps every lower-case letter replaced through a fixed alphabet, so that a
// glance at the file does not give the keys away. Stored files depend on this alphabet.
std::string scrambleGameLine(const std::string& line);
std::string unscrambleGameLine(const std::string& line);

// Material a game is made from; the built-in texts by default.
struct GameSources {
    std::vector<std::string> text;      // prose lines
    std::vector<std::string> keywords;  // first entry never chosen
    std::vector<std::string> mlKeys;    // five distinct letters each; first entry never chosen
    static GameSources builtIn();
};

struct MadeGame {
    std::vector<std::string> record;  // 9 lines
    std::string listLine;
    std::vector<std::string> cipherLines;
    std::string plaintext;  // the letter stream that was enciphered
    long long points = 0;
};

// Game number `number` at the level, every choice drawn from rng in a fixed order (start
// line, cipher type, points, key), so a seeded generator makes the same game again.
MadeGame makeGame(long long number, GameLevel level, Random& rng, const GameSources& src);

enum class AddPlayer { Added, Existing, Blank, Full };

enum class SolveOutcome { NoGame, AlreadySolved, Wrong, Solved };
struct SolveResult {
    SolveOutcome outcome = SolveOutcome::NoGame;
    std::vector<std::string> lines;  // for the result area
};

enum class Clue { CipherType = 0, KeySize = 1, FirstFive = 2, CompleteSolution = 3 };
struct ClueResult {
    bool found = false;
    std::vector<std::string> lines;
};

struct GameState {
    std::vector<GamePlayer> players;
    long long gameCounter = 0;
    std::vector<std::string> records;  // the 9-line records in clear, one after another
    std::vector<std::string> list;     // the game list, one line per game

    GamePlayer* player(const std::string& name);
    const GamePlayer* player(const std::string& name) const;
    // Names in alphabetical order.
    std::vector<std::string> names() const;
    // Blank names are ignored; an eleventh player is refused.
    AddPlayer addPlayer(const std::string& name);

    // Index of the title line of the last record with exactly this title; nullopt if none.
    std::optional<size_t> findRecord(const std::string& title) const;
    // Index of the first list line for the whole title (" Game_1" is not " Game_10").
    std::optional<size_t> findListLine(const std::string& title) const;
    // Titles of the non-empty list lines, in order.
    std::vector<std::string> titles() const;

    void addGame(const MadeGame& game);
    // The player must exist (UserError otherwise, nothing changed).
    SolveResult solve(const std::string& title, const std::string& playerName,
                      const std::string& cipherType, const std::string& key);
    ClueResult clue(const std::string& title, Clue which);
    std::vector<std::string> statistics() const;
    void deleteAll();
    bool deleteOne(const std::string& title);
};

// The three files in a folder, read under the game's lock (".GameFiles.lock" beside them).
// A missing file counts as empty; a file that cannot be read or does not hold what it
// should (cut off, filled with something else) throws UserError naming it.
GameState loadGameFiles(const std::string& dir);
// Replaces the three files as one change: each is written in full beside its old self, a
// journal (".GameChange.journal") names the three, and only then are they renamed into
// place. A failure before the journal changes nothing; a process stopped after it has its
// change finished by the next reader.
void saveGameFiles(const std::string& dir, const GameState& state);
// Under the lock: reads the files as they stand now, applies change, writes them back and
// returns the new state. Two copies of the program thus merge their changes. Nothing is
// written when the files cannot be read or change throws.
GameState updateGameFiles(const std::string& dir, const std::function<void(GameState&)>& change);

// The file contents, for tests and the fuzz target. dataPresent: GameData.txt exists (a
// listed game it does not hold means it was cut).
GameState parseGameFiles(const std::string& players, const std::string& data,
                         const std::string& list, bool dataPresent = true);
std::vector<std::string> playerFileLines(const GameState& state);

}  // namespace qor
