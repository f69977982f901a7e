#include "game/Game.h"

#include <algorithm>
#include <filesystem>

#include "ciphers/classical/Multiliteral.h"
#include "ciphers/classical/Shift.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "game/GameText.h"
#include "workbench/Errors.h"
#include "workbench/FileLock.h"
#include "workbench/LetterLines.h"
#include "workbench/Strings.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

// The scrambling alphabet: entry i replaces letter 'a' + i. Never change it: GameData.txt
// files written with it must stay readable.
constexpr char kScramble[] = "qwertyuiopasdfghjklzxcvbnm";

long long sumChecked(long long a, long long b) {
    long long r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw UserError("A score in the game files is too large.");
    return r;
}

std::string gameFile(const std::string& dir, const char* name) {
    return (std::filesystem::path(dir) / name).string();
}

std::string readGameFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    return readFileBytes(path, {}, kMaxReferenceFileBytes);
}

const char* levelLetter(GameLevel l) {
    switch (l) {
        case GameLevel::Intermediate: return "I";
        case GameLevel::Advanced: return "A";
        default: return "B";
    }
}

size_t levelOfLetter(const std::string& letter) {
    if (letter == "I") return 1;
    if (letter == "A") return 2;
    return 0;
}

// A file cut off or filled with something else is refused by name, before any number in
// it is used and long before the game would write it back.
void checkRecords(const std::vector<std::string>& records) {
    if (records.size() % kGameRecordLines != 0)
        throw UserError(
            format("GameData.txt holds %zu lines, but each game takes %zu: the file "
                   "is cut off or damaged.",
                   records.size(), kGameRecordLines));
    auto bad = [](size_t at, const std::string& what, const std::string& line) {
        return UserError(format("GameData.txt, line %zu: '%s' is not %s.", at + 1,
                                visibleText(scrambleGameLine(line)).c_str(), what.c_str()));
    };
    for (size_t t = 0; t < records.size(); t += kGameRecordLines) {
        if (records[t].compare(0, 5, "Game_") != 0 || records[t].size() == 5)
            throw bad(t, "a game title", records[t]);
        for (size_t k : {kRecOffered, kRecPoints, kRecClues}) {
            try {
                (void)toInteger(records[t + k]);
            } catch (const UserError&) {
                throw bad(t + k, "a whole number", records[t + k]);
            }
        }
        const std::string& level = records[t + kRecLevel];
        if (level != "B" && level != "I" && level != "A")
            throw bad(t + kRecLevel, "a level (B, I or A)", level);
    }
}

void checkList(const GameState& s, bool dataPresent) {
    for (size_t i = 0; i < s.list.size(); ++i) {
        const std::string& l = s.list[i];
        if (l.empty() || l == "SOLVED") continue;
        bool printable = std::all_of(l.begin(), l.end(), [](char ch) {
            return static_cast<unsigned char>(ch) >= 32 && ch != 127;
        });
        if (!printable || l.compare(0, 6, " Game_") != 0)
            throw UserError(format("GameList.txt, line %zu: '%s' is not a line of the game list.",
                                   i + 1, visibleText(l).c_str()));
        // Every game listed was recorded; a missing GameData.txt counts as empty, not cut.
        const std::string title = l.substr(1, l.find(' ', 1) - 1);
        if (dataPresent && !s.findRecord(title))
            throw UserError(
                format("GameList.txt, line %zu lists %s, which GameData.txt does not "
                       "hold: one of the two files is cut off or damaged.",
                       i + 1, visibleText(title).c_str()));
    }
}

}  // namespace

long long GamePlayer::totalPlayed() const {
    long long t = 0;
    for (const auto& l : levels) t = sumChecked(t, l.played);
    return t;
}
long long GamePlayer::totalSolved() const {
    long long t = 0;
    for (const auto& l : levels) t = sumChecked(t, l.solved);
    return t;
}
long long GamePlayer::totalPoints() const {
    long long t = 0;
    for (const auto& l : levels) t = sumChecked(t, l.points);
    return t;
}

std::string scrambleGameLine(const std::string& line) {
    std::string out = line;
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = kScramble[ch - 'a'];
    return out;
}

std::string unscrambleGameLine(const std::string& line) {
    static const auto inverse = [] {
        std::array<char, 26> inv{};
        for (int i = 0; i < 26; ++i)
            inv[static_cast<size_t>(kScramble[i] - 'a')] = static_cast<char>('a' + i);
        return inv;
    }();
    std::string out = line;
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = inverse[static_cast<size_t>(ch - 'a')];
    return out;
}

GameSources GameSources::builtIn() {
    return {gamePlainText(), gameKeywords(), gameMultiliteralKeys()};
}

MadeGame makeGame(long long number, GameLevel level, Random& rng, const GameSources& src) {
    static const struct {
        uint32_t span;
        uint32_t bonus;
    } kLevels[] = {{7, 0}, {4, 10}, {2, 15}};
    const auto& lp = kLevels[static_cast<size_t>(level)];
    auto R = [&rng](size_t m) { return static_cast<size_t>(rng.draw(static_cast<uint32_t>(m))); };
    if (src.text.size() <= lp.span || src.keywords.size() < 2 || src.mlKeys.size() < 2)
        throw UserError("The game has too little text or too few keys to make a game.");

    MadeGame g;
    const std::string title = "Game_" + std::to_string(number);
    const size_t s = R(src.text.size() - lp.span) + 1;
    for (size_t i = s; i <= s + lp.span && i < src.text.size(); ++i)
        for (char ch : toLower(src.text[i]))
            if (ch >= 'a' && ch <= 'z') g.plaintext.push_back(ch);

    const size_t type = level == GameLevel::Beginner ? R(3) + 1 : R(4) + 1;
    std::string cipher, key;
    auto keyword = [&] { return src.keywords[R(src.keywords.size() - 1) + 1]; };
    switch (type) {
        case 1: {
            cipher = "Simple Shift";
            g.points = static_cast<long long>(R(lp.bonus + 30) + 15);
            const long long k = static_cast<long long>(R(24) + 1);
            g.cipherLines = shiftLetters({g.plaintext}, k);
            key = std::to_string(k);
            break;
        }
        case 2: {
            cipher = "KeyWord";
            g.points = static_cast<long long>(R(lp.bonus + 30) + 30);
            const std::string w = keyword();
            const size_t t = R(25 - std::min<size_t>(w.size(), 24)) + 1;
            const SubstitutionTable table = keywordTable(w, static_cast<char>('a' + t - 1));
            g.cipherLines = substitute({g.plaintext}, table);
            g.cipherLines = letterLines(g.cipherLines.empty() ? "" : g.cipherLines.front());
            key = w + "/" + std::to_string(t);
            break;
        }
        case 3: {
            cipher = "MultiLiteral";
            g.points = static_cast<long long>(R(lp.bonus + 30) + 15);
            const std::string m = src.mlKeys[R(src.mlKeys.size() - 1) + 1];
            const auto usable = multiliteralKey(m);
            if (!usable) throw UserError("'" + visibleText(m) + "' is not a multiliteral key.");
            g.cipherLines = letterLines(multiliteralEncipher(g.plaintext, *usable), 120);
            key = m;
            break;
        }
        default: {
            cipher = "Vigenere";
            g.points = static_cast<long long>(R(lp.bonus + 30) + 20);
            key = keyword();
            g.cipherLines = letterLines(vigenereEncipher(g.plaintext, key), kPolyLineWidth);
            break;
        }
    }
    const std::string points = std::to_string(g.points);
    g.record = {
        title, cipher, key, points, points, levelLetter(level), "0", g.plaintext.substr(0, 5),
        "open"};
    g.listLine = " " + title + "      " + levelLetter(level) + "       " + points + "         Open";
    return g;
}

GamePlayer* GameState::player(const std::string& name) {
    for (auto& p : players)
        if (p.name == name) return &p;
    return nullptr;
}

const GamePlayer* GameState::player(const std::string& name) const {
    return const_cast<GameState*>(this)->player(name);
}

std::vector<std::string> GameState::names() const {
    std::vector<std::string> out;
    for (const auto& p : players) out.push_back(p.name);
    std::sort(out.begin(), out.end());
    return out;
}

AddPlayer GameState::addPlayer(const std::string& name) {
    if (trim(name).empty()) return AddPlayer::Blank;
    if (name.find_first_of("\r\n") != std::string::npos)
        throw UserError("A player's name is one line of text.");
    if (player(name)) return AddPlayer::Existing;
    if (players.size() >= kMaxPlayers) return AddPlayer::Full;
    players.push_back({name, {}});
    return AddPlayer::Added;
}

std::optional<size_t> GameState::findRecord(const std::string& title) const {
    std::optional<size_t> found;
    for (size_t t = 0; t + kGameRecordLines <= records.size(); t += kGameRecordLines)
        if (records[t] == title) found = t;
    return found;
}

std::optional<size_t> GameState::findListLine(const std::string& title) const {
    const std::string head = " " + title;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& l = list[i];
        if (l.compare(0, head.size(), head) == 0 &&
            (l.size() == head.size() || l[head.size()] == ' '))
            return i;
    }
    return std::nullopt;
}

std::vector<std::string> GameState::titles() const {
    std::vector<std::string> out;
    for (const auto& l : list) {
        if (l.empty()) continue;
        const size_t end = l.find(' ', 1);
        out.push_back(l.substr(1, end == std::string::npos ? std::string::npos : end - 1));
    }
    return out;
}

void GameState::addGame(const MadeGame& game) {
    records.insert(records.end(), game.record.begin(), game.record.end());
    list.push_back(game.listLine);
}

SolveResult GameState::solve(const std::string& title, const std::string& playerName,
                             const std::string& cipherType, const std::string& key) {
    SolveResult r;
    const auto t = findRecord(title);
    if (!t) return r;
    GamePlayer* p = player(playerName);
    if (!p)
        throw UserError(trim(playerName).empty()
                            ? "Choose a player in the game window before entering a solution."
                            : "No player named '" + visibleText(playerName) +
                                  "': add the player in the game window first.");
    if (records[*t + kRecStatus] != "open") {
        r.outcome = SolveOutcome::AlreadySolved;
        r.lines = {"This game has already ", "been solved - try a new", "game."};
        return r;
    }
    if (cipherType != records[*t + kRecCipher] || key != records[*t + kRecKey]) {
        r.outcome = SolveOutcome::Wrong;
        r.lines = {"  Sorry . . .", "Your solution is incorrect", "try again"};
        return r;
    }
    // Every number is read before anything changes, so a bad record changes nothing.
    const std::string& pointsText = records[*t + kRecPoints];
    const long long points = toInteger(pointsText);
    const long long clues = toInteger(records[*t + kRecClues]);
    LevelScore score = p->levels[levelOfLetter(records[*t + kRecLevel])];
    score.played = sumChecked(score.played, 1);
    score.solved = sumChecked(score.solved, 1);
    score.clues = sumChecked(score.clues, clues);
    score.points = sumChecked(score.points, points);
    GamePlayer updated = *p;
    updated.levels[levelOfLetter(records[*t + kRecLevel])] = score;
    (void)updated.totalPoints();  // the totals shown afterwards must not overflow either
    *p = updated;

    r.outcome = SolveOutcome::Solved;
    r.lines = {"  Congradulations!", "You have solved the cipher",
               pointsText + " points have been added", "your score"};
    records[*t + kRecStatus] = "closed";
    if (const auto li = findListLine(title)) {
        std::string& l = list[*li];
        l = l.size() < 7 ? "SOLVED" : l.substr(0, l.size() - 6) + "SOLVED";
    }
    return r;
}

ClueResult GameState::clue(const std::string& title, Clue which) {
    ClueResult r;
    const auto t = findRecord(title);
    if (!t) return r;
    r.found = true;
    const std::string& cipher = records[*t + kRecCipher];
    const std::string& key = records[*t + kRecKey];
    // A keyword game's key is "word/start": its size is the word's.
    const size_t keySize = cipher == "KeyWord" ? key.substr(0, key.find('/')).size() : key.size();
    long long clues = toInteger(records[*t + kRecClues]);
    const long long points = toInteger(records[*t + kRecPoints]);
    long long cost = 0;
    switch (which) {
        case Clue::CompleteSolution:
            cost = points;
            r.lines = {"Cipher Type: " + cipher, "        Key: " + key};
            break;
        case Clue::CipherType:
            cost = 5;
            r.lines = {"Cipher Type: " + cipher};
            break;
        case Clue::KeySize:
            cost = 5;
            r.lines = {"Key Size: " + std::to_string(keySize)};
            break;
        case Clue::FirstFive:
            cost = 10;
            r.lines = {"First 5: " + records[*t + kRecFirstFive]};
            break;
    }
    if (which != Clue::CompleteSolution) clues = sumChecked(clues, 1);
    long long left = 0;
    if (__builtin_sub_overflow(points, cost, &left))
        throw UserError("A score in the game files is too large.");
    records[*t + kRecPoints] = std::to_string(left);
    records[*t + kRecClues] = std::to_string(clues);
    if (const auto li = findListLine(title)) {
        std::string& l = list[*li];
        l = l.substr(0, 1 + title.size() + 14) + std::to_string(left) + "         Open";
    }
    return r;
}

std::vector<std::string> GameState::statistics() const {
    static const char* const kNames[] = {"  Beginner     ", "  Intermediate ", "  Advanced     "};
    std::vector<std::string> out = {" "};
    for (const auto& p : players) {
        for (size_t l = 0; l < 3; ++l) {
            const LevelScore& s = p.levels[l];
            const std::string who = l == 0 ? p.name : "";
            out.push_back(format("%-25s%s%3lld     %3lld    %5lld", who.c_str(), kNames[l],
                                 s.solved, s.clues, s.points));
        }
        out.push_back(std::string(34, ' ') + format("TOTAL                %5lld", p.totalPoints()));
        out.push_back(" ");
    }
    return out;
}

void GameState::deleteAll() {
    list.clear();
    records.clear();
    gameCounter = 0;
}

bool GameState::deleteOne(const std::string& title) {
    const auto li = findListLine(title);
    if (!li) return false;
    // The list keeps its length: the lines below move up and the last becomes empty.
    for (size_t i = *li; i + 1 < list.size(); ++i) list[i] = list[i + 1];
    list.back().clear();
    return true;
}

GameState parseGameFiles(const std::string& players, const std::string& data,
                         const std::string& list, bool dataPresent) {
    GameState s;
    const std::vector<std::string> lines = splitPlainLines(players);
    if (!lines.empty()) {
        auto number = [&](size_t i) {
            if (i >= lines.size()) throw UserError("Players.txt ends too early.");
            try {
                return toInteger(lines[i]);
            } catch (const UserError& e) {
                throw UserError(std::string("Players.txt: ") + e.what());
            }
        };
        const long long count = number(0);
        if (count < 0 || count > static_cast<long long>(kMaxPlayers))
            throw UserError("Players.txt names " + std::to_string(count) +
                            " players; a game holds 0 to 10.");
        s.gameCounter = number(1);
        if (s.gameCounter < 0) throw UserError("Players.txt holds a negative game count.");
        size_t at = 2;
        for (long long i = 0; i < count; ++i) {
            if (at >= lines.size()) throw UserError("Players.txt ends too early.");
            GamePlayer p;
            p.name = lines[at++];
            for (auto& l : p.levels)
                for (long long* v : {&l.played, &l.solved, &l.clues, &l.points}) *v = number(at++);
            if (trim(p.name).empty() || s.player(p.name))
                throw UserError("Players.txt holds a blank or repeated player name.");
            s.players.push_back(std::move(p));
        }
    }
    for (const auto& l : splitPlainLines(data)) s.records.push_back(unscrambleGameLine(l));
    // Blank lines after the last record are no part of it (a file touched by an editor).
    while (!s.records.empty() && trim(s.records.back()).empty()) s.records.pop_back();
    checkRecords(s.records);
    s.list = splitPlainLines(list);
    checkList(s, dataPresent);
    return s;
}

std::vector<std::string> playerFileLines(const GameState& state) {
    std::vector<std::string> out = {std::to_string(state.players.size()),
                                    std::to_string(state.gameCounter)};
    for (const auto& p : state.players) {
        out.push_back(p.name);
        for (const auto& l : p.levels)
            for (long long v : {l.played, l.solved, l.clues, l.points})
                out.push_back(std::to_string(v));
    }
    return out;
}

namespace {

constexpr const char* kGameFiles[] = {"Players.txt", "GameData.txt", "GameList.txt"};
// A change of the game: the three new files, staged in full, are named here before the
// first of them is renamed into place; whoever reads the game next finishes the renames.
constexpr const char* kJournal = ".GameChange.journal";
constexpr const char* kGameLock = ".GameFiles.lock";

std::string plainBytes(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Completes a change that a process stopped in the middle of its renames.
void finishJournal(const std::string& dir) {
    namespace fs = std::filesystem;
    const std::string journal = gameFile(dir, kJournal);
    if (!pathExists(journal)) return;
    const auto damaged = [&journal] {
        return UserError("The game change journal \"" + journal +
                         "\" is damaged; remove it to use the game files as they are.");
    };
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& line : splitPlainLines(readFileBytes(journal, {}, 4096))) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) throw damaged();
        const std::string name = line.substr(0, tab), temp = line.substr(tab + 1);
        if (std::find_if(std::begin(kGameFiles), std::end(kGameFiles),
                         [&](const char* n) { return name == n; }) == std::end(kGameFiles) ||
            temp.find('/') != std::string::npos ||
            temp.compare(0, name.size() + 2, "." + name + ".") != 0)
            throw damaged();
        moves.emplace_back(name, temp);
    }
    for (const auto& [name, temp] : moves) {
        std::error_code ec;
        // Gone means renamed already, before the process stopped.
        if (!fs::exists(gameFile(dir, temp.c_str()), ec)) continue;
        fs::rename(gameFile(dir, temp.c_str()), gameFile(dir, name.c_str()), ec);
        if (ec)
            throw UserError("Cannot finish the change of \"" + gameFile(dir, name.c_str()) +
                            "\". " + ec.message());
    }
    std::error_code ec;
    fs::remove(journal, ec);
}

GameState readGameFilesNow(const std::string& dir) {
    finishJournal(dir);
    const std::string data = gameFile(dir, "GameData.txt");
    try {
        return parseGameFiles(readGameFile(gameFile(dir, "Players.txt")), readGameFile(data),
                              readGameFile(gameFile(dir, "GameList.txt")), pathExists(data));
    } catch (const UserError& e) {
        throw UserError("The game files in \"" + dir + "\" cannot be used. " + e.what());
    }
}

void writeGameFilesNow(const std::string& dir, const GameState& state) {
    namespace fs = std::filesystem;
    std::vector<std::string> data;
    data.reserve(state.records.size());
    for (const auto& l : state.records) data.push_back(scrambleGameLine(l));
    const std::string contents[] = {plainBytes(playerFileLines(state)), plainBytes(data),
                                    plainBytes(state.list)};
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw UserError("Cannot create folder \"" + dir + "\". " + ec.message());
    std::vector<std::string> temps;
    try {
        std::string journal;
        for (size_t i = 0; i < 3; ++i) {
            temps.push_back(stageFile(gameFile(dir, kGameFiles[i]), contents[i]));
            journal += std::string(kGameFiles[i]) + "\t" + baseName(temps.back()) + "\n";
        }
        writeFileBytes(gameFile(dir, kJournal), journal);
    } catch (...) {
        for (const auto& t : temps) discardStagedFile(t);
        throw;
    }
    // From here the change is made: if this process stops now, the journal finishes it.
    for (size_t i = 0; i < 3; ++i) {
        fs::rename(temps[i], gameFile(dir, kGameFiles[i]), ec);
        if (ec)
            throw UserError("Cannot write file \"" + gameFile(dir, kGameFiles[i]) + "\". " +
                            ec.message() +
                            " The change is kept and is completed when the game "
                            "files are next read.");
    }
    fs::remove(gameFile(dir, kJournal), ec);
}

}  // namespace

GameState loadGameFiles(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec) && !ec) return {};
    // Reading leaves no lock file behind in a folder the game never wrote to.
    FileLock lock(gameFile(dir, kGameLock), "the game files in " + dir, false);
    return readGameFilesNow(dir);
}

void saveGameFiles(const std::string& dir, const GameState& state) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    FileLock lock(gameFile(dir, kGameLock), "the game files in " + dir);
    finishJournal(dir);
    writeGameFilesNow(dir, state);
}

GameState updateGameFiles(const std::string& dir, const std::function<void(GameState&)>& change) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    FileLock lock(gameFile(dir, kGameLock), "the game files in " + dir);
    GameState state = readGameFilesNow(dir);
    change(state);
    writeGameFilesNow(dir, state);
    return state;
}

}  // namespace qor
