#pragma once
// The one generic window: menus and widgets built from a tool model, bound both ways.
#include <QMainWindow>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "workbench/Tool.h"

class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QStackedWidget;

namespace qor::gui {

class Shell;

// The title bar's text: the tool's title, or a name for a window that has none.
std::string windowTitle(const Tool& tool);
// The labels of one menu level with a mnemonic each ("&Plaintext"), '&' escaped.
std::vector<QString> withMnemonics(const std::vector<std::string>& labels);
// Builds the menu bar of a model; returns the actions with their menu paths.
std::vector<std::pair<QAction*, std::string>> buildMenus(QMenuBar* bar, Tool& tool, Shell& shell);
// Copies enabled/visible state of the model's menu items onto the actions; while the
// tool runs, only the actions that may run meanwhile stay enabled.
void refreshMenus(const std::vector<std::pair<QAction*, std::string>>& actions, Tool& tool,
                  bool running);

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    ToolWindow(Tool& tool, Shell& shell, QWidget* parent = nullptr);
    Tool& tool() { return tool_; }
    // Model -> widgets.
    void refresh();
    // The elapsed time and progress of the tool's run in the status bar.
    void refreshProgress();
    // The widget showing a component (for tests), or nullptr.
    QWidget* widget(const std::string& componentName) const;
    // Sizes the window to its content when it first shows, and once more after the tool's
    // first activation, which fills many fields. Later changes scroll instead of resizing.
    void fitToContent();
    // The size that shows all the window holds without scrolling (inside its frame).
    QSize wantedSize();
    // Puts the focus in the first field the user can type in, or on the main button.
    void focusFirstField();
    // Moves the window back onto its screen if it reaches past an edge.
    void keepOnScreen();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool fitted_ = false;
    void fitNow();
    void makeRoomForRunLine();
    QSize wantedOnScreen();
    // The first enabled field to type in (within a part of the window, if given); false when
    // there is none.
    bool focusFirstTypingField(const QWidget* within);
    // Larger, never smaller, to show what the content now asks for, as far as the screen allows.
    void growToContent();
    void installKeys();
    // A component's widget and how it shows the model.
    struct View {
        QWidget* widget = nullptr;
        std::function<void()> refresh;
    };
    struct Binding {
        Component* comp;
        QWidget* widget;     // the input or display widget
        QWidget* container;  // what is shown or hidden (widget plus caption)
        QLabel* caption;
        std::function<void()> refresh;
    };
    QWidget* build(const Layout& node);
    QWidget* makeComponent(Component& comp);
    // One maker per kind of component.
    View makeLabel(Component& c);
    View makeEdit(Component& c);
    template <class W>
    View makeRanged(Component& comp, W* w);
    View makeSpin(Component& c);
    View makeSlider(Component& c);
    View makeCheck(Component& c);
    View makeRadio(Component& c);
    View makeCombo(Component& c);
    View makeList(Component& c);
    View makeText(Component& c);  // Memo and Report
    View makeGrid(Component& c);
    View makeChart(Component& c);
    View makeCanvas(Component& c);
    View makeButton(Component& c);
    View makeStatus(Component& c);
    // After a user edit: runs the component's change handler, if it has one.
    void changed(Component& comp);

    Tool& tool_;
    Shell& shell_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<QAction*, std::string>> actions_;
    bool updating_ = false;
    QLabel* runLabel_ = nullptr;
    QProgressBar* runBar_ = nullptr;
    QString lastRun_;  // elapsed time and progress text of the run, as last shown
    bool stopAsked_ = false;
    std::vector<std::pair<Component*, QStackedWidget*>> pages_;
};

}  // namespace qor::gui
