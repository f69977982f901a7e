#pragma once
// The main window: the two panes, the analysis bar, the status panes and the main menu.
#include <QMainWindow>
#include <string>
#include <vector>

#include "workbench/Pane.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolBox;
class QListWidget;

namespace qor {
class TForm1;
class Tool;
}  // namespace qor

namespace qor::gui {

class PaneView;
class Shell;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Shell& shell, QWidget* parent = nullptr);
    Tool* tool();
    void refresh();
    // Shows the tool window that stands open from start-up, centred on the screen.
    void showStartWindow();

    PaneView* paneEditor(PaneId id) { return id == PaneId::Plain ? plainEdit_ : cipherEdit_; }
    QToolBox* analysisBar() { return bar_; }
    // The progress of a pane's file being read or written.
    void refreshProgress();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void installKeys();
    // F6: the next of the two panes and the analysis bar (Shift: the one before).
    void focusNextArea(bool back);
    PaneView* makePane(PaneId id, int pointSize);
    // A pane was typed in: its view edited the model already; the counts show it.
    void paneEdited();
    QLabel* runLabel_ = nullptr;
    QProgressBar* runBar_ = nullptr;
    QPushButton* stopButton_ = nullptr;

    Shell& shell_;
    TForm1& form_;
    std::vector<std::pair<QAction*, std::string>> actions_;
    PaneView* plainEdit_ = nullptr;
    PaneView* cipherEdit_ = nullptr;
    QToolBox* bar_ = nullptr;
    std::vector<QLabel*> status_;
    QLabel* clock_ = nullptr;
};

}  // namespace qor::gui
