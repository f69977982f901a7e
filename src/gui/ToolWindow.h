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
class QTimer;

namespace qor::gui {

class Shell;

// Builds the menu bar of a model; returns the actions with their menu paths.
std::vector<std::pair<QAction*, std::string>> buildMenus(QMenuBar* bar, Tool& tool, Shell& shell);
// Copies enabled/visible state of the model's menu items onto the actions.
void refreshMenus(const std::vector<std::pair<QAction*, std::string>>& actions, Tool& tool,
                  bool running);

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    ToolWindow(Tool& tool, Shell& shell, QWidget* parent = nullptr);
    Tool& tool() { return tool_; }
    // Model -> widgets.
    void refresh();
    // The widget showing a component (for tests), or nullptr.
    QWidget* widget(const std::string& componentName) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct Binding {
        Component* comp;
        QWidget* widget;     // the input or display widget
        QWidget* container;  // what is shown or hidden (widget plus caption)
        QLabel* caption;
        std::function<void()> refresh;
    };
    QWidget* build(const Layout& node);
    QWidget* makeComponent(Component& comp);
    void refreshProgress();
    // After a user edit: runs the component's change handler, if it has one.
    void changed(Component& comp);

    Tool& tool_;
    Shell& shell_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<QAction*, std::string>> actions_;
    bool updating_ = false;
    QLabel* runLabel_ = nullptr;
    QProgressBar* runBar_ = nullptr;
    QTimer* runTimer_ = nullptr;
};

}  // namespace qor::gui
