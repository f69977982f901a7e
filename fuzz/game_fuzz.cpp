// Any bytes as the three game files (Players.txt, GameData.txt and GameList.txt, split at the
// first two NUL bytes): the game window and the windows it opens read them and play on them.
// Each step must end with its result or a message.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ScriptedInteraction.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "workbench/Errors.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace {

std::string scratchDir() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("qor-fuzz-game-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

template <class F>
void attempt(F f) {
    try {
        f();
    } catch (const qor::UserError&) {
    } catch (const qor::SilentAbort&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        size_t end = i < 2 ? bytes.find('\0', at) : std::string::npos;
        if (end == std::string::npos) end = bytes.size();
        parts[i] = bytes.substr(std::min(at, bytes.size()), end - std::min(at, bytes.size()));
        at = end + 1;
    }
    const std::string dir = scratchDir();
    const char* names[] = {"Players.txt", "GameData.txt", "GameList.txt"};
    for (int i = 0; i < 3; ++i) qor::writeFileBytes(dir + "/" + names[i], parts[i]);

    qor::ScriptedInteraction ui;
    qor::Workbench wb(ui, dir);
    wb.setUserDir(dir);
    wb.random.setCounter([] { return std::uint64_t{7}; });
    qor::TQORGameForm& game = qor::gameForm(wb);
    wb.show(game);
    attempt([&] {
        const qor::GameState& s = game.state();
        (void)s.statistics();
        std::string player = s.players.empty() ? "" : s.players.front().name;
        std::string title, type, key;
        if (auto t = s.findRecord(s.titles().empty() ? "" : s.titles().front())) {
            title = s.records[*t];
            type = s.records[*t + qor::kRecCipher];
            key = s.records[*t + qor::kRecKey];
        }
        for (int clue = 0; clue < 4; ++clue)
            attempt([&] {
                game.change(
                    [&](qor::GameState& g) { g.clue(title, static_cast<qor::Clue>(clue)); });
            });
        attempt(
            [&] { game.change([&](qor::GameState& g) { g.solve(title, player, type, key); }); });
        attempt([&] { wb.show("Game Statistics"); });
        attempt([&] { game.change([&](qor::GameState& g) { g.deleteOne(title); }); });
        attempt([&] {
            game.setText("ent_NewPlayer", "Zed");
            game.invoke("ent_PlayerNameKeyPress");
        });
        attempt([&] { game.invoke("NewGame1Click"); });
    });
    return 0;
}
