#include "game/GameWindow.h"

#include <algorithm>
#include <limits>

#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Strings.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

const char* const kInstructions[] = {
    "Choose your name in the Player box, or type a new name under New player and press Enter "
    "(at most 10 players).",
    "Pick a level and choose New Game: a passage of English, enciphered with a shift, "
    "keyword, multiliteral or (above Beginner) Vigenere cipher, appears in the ciphertext "
    "window.",
    "Break it with the tools of the main window, then choose Enter Solution and give the "
    "cipher type and key. A keyword key is written as the word, a slash and the start "
    "number, such as secret/5.",
    "Clues cost points; Stats shows every player's results; Delete removes games from the "
    "list.",
};

// Which title box each game window has.
const struct {
    const char* tool;
    const char* box;
} kTitleBoxes[] = {
    {"TSolution", "ent_GameTitle"},
    {"Tclueform", "entGameTitle"},
    {"TGameDelete", "entGameName"},
};

// The instructions in lines that fit the window, paragraphs apart.
std::vector<std::string> wrappedInstructions(size_t width) {
    std::vector<std::string> out;
    for (const char* paragraph : kInstructions) {
        if (!out.empty()) out.push_back("");
        std::string line, word;
        std::string text = std::string(paragraph) + " ";
        for (char ch : text) {
            if (ch != ' ') {
                word.push_back(ch);
                continue;
            }
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                out.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            word.clear();
        }
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

}  // namespace

TQORGameForm& gameForm(Workbench& wb) {
    return static_cast<TQORGameForm&>(wb.tool("TQORGameForm"));
}

std::string comboText(const Component& box) {
    if (box.index >= 0 && box.index < static_cast<int>(box.items.size()))
        return box.items[static_cast<size_t>(box.index)];
    return box.text;
}

void fillTitleBox(Component& box, const std::vector<std::string>& titles) {
    const std::string current = comboText(box);
    box.items = titles;
    auto at = std::find(titles.begin(), titles.end(), current);
    box.index = titles.empty()       ? -1
                : at != titles.end() ? static_cast<int>(at - titles.begin())
                                     : 0;
    box.text = box.index >= 0 ? titles[static_cast<size_t>(box.index)] : "";
    box.touch();
}

TQORGameForm::TQORGameForm(Workbench& w) : Tool(w, "TQORGameForm", "QOR Challenge Game") {
    auto& names = add(Kind::Combo, "ent_PlayerName", "Player:");
    names.width = 20;
    names.hint = "The player whose games and scores count";
    add(Kind::Edit, "ent_NewPlayer", "New player:").width = 20;
    button("btnAddPlayer", "Add Player", "ent_PlayerNameKeyPress",
           [this] { ent_PlayerNameKeyPress(); });
    auto& tooMany = add(Kind::Label, "err_tomany", {}, "Error - only 10 players allowed");
    tooMany.color = "red";
    tooMany.visible = false;
    auto& level = add(Kind::Radio, "Level", "Level of Difficulty");
    level.items = {"Beginner", "Intermediate", "Advanced"};
    level.index = 0;
    for (const auto& [name, caption] :
         {std::pair{"rpt_GP", "Games Played"}, std::pair{"rpt_Solved", "Solved"},
          std::pair{"rpt_Points", "Total Score"}}) {
        auto& f = add(Kind::Edit, name, caption, "0");
        f.width = 7;
        f.enabled = false;
        f.color = "black";
        f.background = "#ffffe1";
    }
    auto& head = add(Kind::Label, "lblGames", {}, "Game      Level    Points     Status");
    head.monospace = true;
    auto& games = add(Kind::Report, "rptGames");
    games.monospace = true;
    games.width = 44;
    games.height = 10;
    auto& ins = add(Kind::Report, "GameInstructions");
    ins.lines = wrappedInstructions(44);
    ins.width = 46;
    ins.height = static_cast<int>(ins.lines.size());  // all of it in view, no line cut in half
    add(Kind::Status, "StatusPoints");
    add(Kind::Status, "StatusTitle");
    add(Kind::Status, "StatusMessage");

    whenChanged("ent_PlayerName", "ent_PlayerNameChange", [this] { ent_PlayerNameChange(); });
    defaultCommand = "ent_PlayerNameKeyPress";

    layout = column({
        row({item("ent_PlayerName"), item("ent_NewPlayer"), item("btnAddPlayer"), stretch()}),
        item("err_tomany"),
        row({item("Level"),
             group("Player Totals", {item("rpt_GP"), item("rpt_Solved"), item("rpt_Points")}),
             stretch()}),
        row({group("Games", {item("lblGames"), item("rptGames")}),
             group("Instructions", {item("GameInstructions")})}),
    });
    menu = {{"New Game", "NewGame1Click", [this] { NewGame1Click(); }},
            {"Enter Solution", "EnterSolution1Click", [this] { wb.show("TSolution"); }},
            {"Clues", "Clues1Click", [this] { wb.show("Tclueform"); }},
            {"Stats", "Stats1Click", [this] { wb.show("TGameStatForm"); }},
            {"Delete", "Delete1Click", [this] { wb.show("TGameDelete"); }},
            {"Reset",
             "",
             {{"Current Player", "ResetCurrentClick", [this] { ResetCurrentClick(); }},
              {"All Players", "ResetAllClick", [this] { ResetAllClick(); }}}},
            {"Help", "Help1Click",
             [this] {
                 std::string all;
                 for (const char* p : kInstructions)
                     all += std::string(all.empty() ? "" : "\n\n") + p;
                 wb.ui().message(all);
             }},
            {"Quit", "Quit1Click", close()}};
}

std::string TQORGameForm::folder() const {
    return const_cast<Workbench&>(wb).userDir();
}

void TQORGameForm::load() {
    state_ = loadGameFiles(folder());
    loaded_ = true;
    auto& names = c("ent_PlayerName");
    names.items = state_.names();
    names.index = names.items.empty() ? -1 : 0;
    names.text = names.items.empty() ? "" : names.items.front();
    setVisible("err_tomany", false);
    showState();
    UpdatePlayer(playerName());
}

void TQORGameForm::FormShow() {
    // Read afresh at every showing; a file that cannot be read leaves the game unusable
    // (and unwritten) until it is mended, rather than overwritten with less.
    try {
        load();
    } catch (const UserError& e) {
        loaded_ = false;
        state_ = {};
        showState();
        setText("StatusMessage", "  Game files not read  ");
        wb.ui().error(std::string(e.what()) + "\nThe game files are left as they are.");
    }
}

const GameState& TQORGameForm::state() {
    if (!loaded_) load();
    return state_;
}

void TQORGameForm::commit(const std::function<void(GameState&)>& f) {
    state_ = updateGameFiles(folder(), f);
    loaded_ = true;
    showState();
}

void TQORGameForm::showState() {
    c("rptGames").setLines(state_.list);
    refillTitleBoxes();
}

std::string TQORGameForm::playerName() const {
    return comboText(c("ent_PlayerName"));
}

void TQORGameForm::UpdatePlayer(const std::string& name) {
    const GamePlayer* p = state_.player(name);
    setText("rpt_GP", p ? std::to_string(p->totalPlayed()) : "0");
    setText("rpt_Solved", p ? std::to_string(p->totalSolved()) : "0");
    setText("rpt_Points", p ? std::to_string(p->totalPoints()) : "0");
}

void TQORGameForm::refillTitleBoxes() {
    const std::vector<std::string> titles = state_.titles();
    for (const auto& [tool, box] : kTitleBoxes)
        if (Tool* t = wb.existing(tool)) fillTitleBox(t->c(box), titles);
}

void TQORGameForm::ent_PlayerNameKeyPress() {
    // A name typed under New player, else the one in the name box.
    std::string name = trim(text("ent_NewPlayer"));
    if (name.empty()) name = trim(playerName());
    if (name.empty()) return;
    const AddPlayer outcome = change([&](GameState& s) { return s.addPlayer(name); });
    setVisible("err_tomany", outcome == AddPlayer::Full);
    if (outcome == AddPlayer::Full) return;
    setText("ent_NewPlayer", "");
    auto& names = c("ent_PlayerName");
    names.items = state_.names();
    names.index = static_cast<int>(std::find(names.items.begin(), names.items.end(), name) -
                                   names.items.begin());
    names.text = name;
    UpdatePlayer(name);
}

void TQORGameForm::ent_PlayerNameChange() {
    setVisible("err_tomany", false);
    UpdatePlayer(playerName());
}

void TQORGameForm::NewGame1Click() {
    const auto level = static_cast<GameLevel>(std::clamp(c("Level").index, 0, 2));
    state();  // unreadable files stop here, before the pane is touched
    wb.CipherFileCheck(wb.cipher.fileName());
    wb.random.reseed();
    MadeGame game;
    change([&](GameState& s) {
        if (s.gameCounter == std::numeric_limits<long long>::max())
            throw UserError("The game counter is full: delete all games to start again.");
        ++s.gameCounter;
        game = makeGame(s.gameCounter, level, wb.random, GameSources::builtIn());
        s.addGame(game);
    });
    // The user has saved the pane or let it go: replace it without asking again.
    wb.cipher.setChanged(false);
    wb.putOutput(PaneId::Cipher, "", game.cipherLines);
    setText("StatusPoints", std::to_string(game.points));
    setText("StatusTitle", game.record.front());
    setText("StatusMessage", "  Game placed in Cipher window  ");
}

void TQORGameForm::ResetCurrentClick() {
    const std::string name = playerName();
    if (!state().player(name)) throw UserError("Choose a player to reset.");
    if (wb.ui().confirm("Set all of " + name + "'s scores to 0?") != Answer::Yes) return;
    change([&](GameState& s) { s.player(name)->levels = {}; });
    UpdatePlayer(name);
}

void TQORGameForm::ResetAllClick() {
    if (state().players.empty()) return;
    if (wb.ui().confirm("Set every player's scores to 0?") != Answer::Yes) return;
    change([](GameState& s) {
        for (auto& p : s.players) p.levels = {};
    });
    UpdatePlayer(playerName());
}

QOR_REGISTER_TOOL(TQORGameForm, "QOR Challenge Game");

}  // namespace qor
