#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "workbench/Tool.h"

namespace qor {

// The challenge game's main window. It owns the game state for the four windows it opens
// (solution, clues, statistics, deletion). Every change is written to the game files when
// it is made, so quitting or a crash loses nothing; a change whose files cannot be written
// changes nothing.
class TQORGameForm : public Tool {
public:
    explicit TQORGameForm(Workbench& wb);
    void FormShow() override;

    void ent_PlayerNameKeyPress();
    void ent_PlayerNameChange();
    void NewGame1Click();
    void ResetCurrentClick();
    void ResetAllClick();

    // The game state, read from the files first when it has not been (UserError when they
    // cannot be read).
    const GameState& state();
    // Runs f on the state as the files hold it now (another copy of the program may have
    // changed them), writes it back under the game's lock, and only then keeps it.
    template <class F>
    auto change(F&& f) {
        using R = std::invoke_result_t<F&, GameState&>;
        if constexpr (std::is_void_v<R>) {
            commit([&](GameState& s) { f(s); });
        } else {
            std::optional<R> result;
            commit([&](GameState& s) { result.emplace(f(s)); });
            return std::move(*result);
        }
    }
    // The player chosen in the name box.
    std::string playerName() const;
    // Shows the player's totals ("0" three times for an unknown name).
    void UpdatePlayer(const std::string& name);
    // Gives the title boxes of the game windows the titles of the game list.
    void refillTitleBoxes();
    // Where the game files are kept.
    std::string folder() const;

private:
    void load();
    void commit(const std::function<void(GameState&)>& f);
    void showState();
    GameState state_;
    bool loaded_ = false;
};

TQORGameForm& gameForm(Workbench& wb);
// Fills a title box, keeping its choice when that title is still listed.
void fillTitleBox(Component& box, const std::vector<std::string>& titles);
// The text a drop-down box stands at (its item, or the text typed on the command line).
std::string comboText(const Component& box);

}  // namespace qor
