#pragma once
// The main window's model: its menus, the analysis bar, the status panes and the pane
// commands. The panes themselves live in the Workbench.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "workbench/Pane.h"
#include "workbench/Tool.h"

namespace qor {

struct BarItem {
    std::string handler;
    std::string target;  // the window shown, by title or class name
};
struct BarGroup {
    std::string label;
    std::vector<BarItem> items;
};
// The analysis bar's groups in order.
const std::vector<BarGroup>& analysisBar();
extern const char* const kBarGroupOpenAtStart;
// The one tool window that stands open beside the main window from start-up.
extern const char* const kWindowShownAtStart;

// Main-window commands that are not tool windows (the text conversions) register here.
struct MainCommand {
    std::string handler;
    std::function<void(Workbench&)> run;
};
struct RegisterMainCommand {
    RegisterMainCommand(std::string handler, std::function<void(Workbench&)> run);
};
const MainCommand* findMainCommand(const std::string& handler);

class TForm1 : public Tool {
public:
    explicit TForm1(Workbench& wb);

    void FormActivate() override;
    void Quit1Click();
    // Copies pane names and counts into the status panes.
    void refreshStatus();
    // Open and Save of the pane menus: the questions on the user-interface thread, the file
    // itself read or written by the long part, which shows its progress and can be stopped.
    Work openPane(PaneId id);
    Work savePane(PaneId id);
    void refresh() override { refreshStatus(); }

    // Set once Quit has been confirmed.
    bool quitConfirmed = false;

    // The window each menu or analysis-bar item shows, by handler.
    const std::map<std::string, std::string>& windowTargets() const { return windowTargets_; }

private:
    void addShowItem(MenuItem& menu, const std::string& label, const std::string& handler,
                     const std::string& target);
    std::map<std::string, std::string> windowTargets_;
};

}  // namespace qor
