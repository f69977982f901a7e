#pragma once
#include "workbench/Tool.h"

namespace qor {

// Checks a player's answer (cipher type and key) to a game and awards its points.
class TSolution : public Tool {
public:
    explicit TSolution(Workbench& wb);
    void FormShow() override;
    void FormActivate() override;
    void entCTChange();
    void Enter1Click();
};

// Sells clues about a game for points.
class Tclueform : public Tool {
public:
    explicit Tclueform(Workbench& wb);
    void FormShow() override;
    void FormActivate() override;
    void ReportClue1Click();
};

// Every player's results by level.
class TGameStatForm : public Tool {
public:
    explicit TGameStatForm(Workbench& wb);
    void FormShow() override;
    void FormActivate() override;
};

// Removes one game from the game list, or every game.
class TGameDelete : public Tool {
public:
    explicit TGameDelete(Workbench& wb);
    void DeleteAll1Click();
    void btnOKClick();
    void btnNOClick();
    void DeleteOne1Click();

private:
    void showWarning(bool on);
};

}  // namespace qor
