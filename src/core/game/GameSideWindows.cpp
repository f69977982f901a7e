// The windows the game window opens: solution, clues, statistics and deletion. Each works on
// the game window's state, which writes the game files on every change.
#include "game/GameSideWindows.h"

#include "game/GameWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

// The titles of the games, or none while the game files cannot be read (the game window
// says why when it is shown).
std::vector<std::string> knownTitles(Workbench& wb) {
    try {
        return gameForm(wb).state().titles();
    } catch (const UserError&) {
        return {};
    }
}

}  // namespace

// --- Solution ---------------------------------------------------------------------------

TSolution::TSolution(Workbench& w) : Tool(w, "TSolution", " Game Solution") {
    auto& name = add(Kind::Edit, "rptName", "Name:");
    name.enabled = false;
    name.color = "black";
    name.background = "#ffffe1";
    name.width = 20;
    add(Kind::Combo, "ent_GameTitle", "Game Title:").width = 14;
    auto& ct = add(Kind::Combo, "entCT", "Cipher Type:");
    ct.items = {"Simple Shift", "KeyWord", "MultiLiteral", "Vigenere", "Column Transposition"};
    ct.index = 0;
    add(Kind::Edit, "entKey", "Key:").width = 24;
    auto& hint = add(Kind::Label, "lblKeyFormat", {}, "key format: Word/Starting number");
    hint.visible = false;
    hint.color = "blue";
    auto& err = add(Kind::Label, "err_nogame", {}, "No game by that name");
    err.visible = false;
    err.color = "red";
    auto& result = add(Kind::Report, "mResult");
    result.width = 30;
    result.height = 5;
    whenChanged("entCT", "entCTChange", [this] { entCTChange(); });
    defaultCommand = "Enter1Click";
    layout = column({item("rptName"), item("ent_GameTitle"), item("entCT"), item("entKey"),
                     item("lblKeyFormat"), item("err_nogame"), item("mResult")});
    menu = {{"Enter", "Enter1Click", [this] { Enter1Click(); }}, {"Quit", "Quit1Click", close()}};
    fillTitleBox(c("ent_GameTitle"), knownTitles(wb));
}

void TSolution::FormShow() {
    FormActivate();
}

void TSolution::FormActivate() {
    setText("rptName", gameForm(wb).playerName());
    setVisible("lblKeyFormat", comboText(c("entCT")) == "KeyWord");
}

void TSolution::entCTChange() {
    setVisible("lblKeyFormat", comboText(c("entCT")) == "KeyWord");
}

void TSolution::Enter1Click() {
    TQORGameForm& game = gameForm(wb);
    const std::string title = comboText(c("ent_GameTitle"));
    const std::string player = text("rptName");
    SolveResult r = game.change([&](GameState& s) {
        return s.solve(title, player, comboText(c("entCT")), text("entKey"));
    });
    setVisible("err_nogame", r.outcome == SolveOutcome::NoGame);
    if (r.outcome == SolveOutcome::NoGame) return;
    c("mResult").setLines(r.lines);
    if (r.outcome == SolveOutcome::Solved) game.UpdatePlayer(player);
}

// --- Clues ------------------------------------------------------------------------------

Tclueform::Tclueform(Workbench& w) : Tool(w, "Tclueform", "Game Clues") {
    add(Kind::Combo, "entGameTitle", "Game Title").width = 14;
    auto& clues = add(Kind::Radio, "Clues", "  Possible Clues  ");
    // Each clue with its price in points.
    clues.items = {"Cipher Type  (5)", "Key word size  (5)",
                   "First 5 characters of plaintext  (10)", "Complete Solution  (all)"};
    clues.index = 0;
    auto& clue = add(Kind::Report, "mClue");
    clue.width = 36;
    clue.height = 3;
    auto& err = add(Kind::Label, "err_nogame", {}, "Error - No Game by than name");
    err.visible = false;
    err.color = "red";
    defaultCommand = "ReportClue1Click";
    layout = column({item("entGameTitle"), item("Clues"), group("  CLUE  ", {item("mClue")}),
                     item("err_nogame")});
    menu = {{"Report Clue", "ReportClue1Click", [this] { ReportClue1Click(); }},
            {"Quit", "Quit1Click", close()}};
    fillTitleBox(c("entGameTitle"), knownTitles(wb));
}

void Tclueform::FormShow() {
    FormActivate();
}

void Tclueform::FormActivate() {
    setVisible("err_nogame", false);
    c("mClue").setLines({});
}

void Tclueform::ReportClue1Click() {
    c("mClue").setLines({});
    const int which = c("Clues").index;
    if (which < 0 || which > 3) throw UserError("Choose a clue.");
    const std::string title = comboText(c("entGameTitle"));
    ClueResult r =
        gameForm(wb).change([&](GameState& s) { return s.clue(title, static_cast<Clue>(which)); });
    setVisible("err_nogame", !r.found);
    c("mClue").setLines(r.lines);
}

// --- Statistics -------------------------------------------------------------------------

TGameStatForm::TGameStatForm(Workbench& w) : Tool(w, "TGameStatForm", "Game Statistics") {
    auto& head = add(Kind::Label, "lblHeading", {},
                     "Name                   Level    Solved  Clues  Points  ");
    head.monospace = true;
    auto& stats = add(Kind::Report, "mStats");
    stats.monospace = true;
    stats.width = 62;
    stats.height = 20;
    layout = column({item("lblHeading"), item("mStats")});
    menu = {{"Quit", "Quit1Click", close()}};
}

void TGameStatForm::FormShow() {
    FormActivate();
}

void TGameStatForm::FormActivate() {
    c("mStats").setLines(gameForm(wb).state().statistics());
}

// --- Deletion ---------------------------------------------------------------------------

TGameDelete::TGameDelete(Workbench& w) : Tool(w, "TGameDelete", "Delete Game") {
    add(Kind::Combo, "entGameName", "Game Name:").width = 14;
    auto& warn =
        add(Kind::Label, "lblWarning", {}, "Are you sure - this will erase all current game data");
    warn.color = "red";
    warn.visible = false;
    button("btnOK", "Yes", "btnOKClick", [this] { btnOKClick(); }).visible = false;
    button("btnNO", "No", "btnNOClick", [this] { btnNOClick(); }).visible = false;
    layout = column(
        {item("entGameName"), item("lblWarning"), row({item("btnOK"), item("btnNO"), stretch()})});
    menu = {{"Delete One", "DeleteOne1Click", [this] { DeleteOne1Click(); }},
            {"Delete All", "DeleteAll1Click", [this] { DeleteAll1Click(); }},
            {"Quit", "Quit1Click", close()}};
    fillTitleBox(c("entGameName"), knownTitles(wb));
}

void TGameDelete::showWarning(bool on) {
    for (const char* name : {"lblWarning", "btnOK", "btnNO"}) setVisible(name, on);
}

void TGameDelete::DeleteAll1Click() {
    showWarning(true);
}

void TGameDelete::btnOKClick() {
    showWarning(false);
    gameForm(wb).change([](GameState& s) { s.deleteAll(); });
}

void TGameDelete::btnNOClick() {
    showWarning(false);
}

void TGameDelete::DeleteOne1Click() {
    const std::string title = comboText(c("entGameName"));
    gameForm(wb).change([&](GameState& s) { s.deleteOne(title); });
}

QOR_REGISTER_TOOL(TSolution, " Game Solution");
QOR_REGISTER_TOOL(Tclueform, "Game Clues");
QOR_REGISTER_TOOL(TGameStatForm, "Game Statistics");
QOR_REGISTER_TOOL(TGameDelete, "Delete Game");

}  // namespace qor
