#pragma once
// Owns the desktop program's windows and runs every command: one place that turns a
// menu click into a model call, shows user errors, runs long commands off the
// user-interface thread, and refreshes the views afterwards.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

class QWidget;
class QTimer;

namespace qor {
class Tool;
class RunContext;
}  // namespace qor

namespace qor::gui {

class ToolWindow;
class MainWindow;

class Shell : public QObject {
    Q_OBJECT
public:
    explicit Shell(Workbench& wb);
    ~Shell() override;

    Workbench& workbench() { return wb_; }
    void setMainWindow(MainWindow* main) { main_ = main; }
    MainWindow* mainWindow() const { return main_; }

    // Runs one command of a tool; never throws.
    void dispatch(Tool& tool, const std::string& handler);
    // Runs model code outside a command (window events): errors are shown, never thrown.
    void guard(const std::function<void()>& fn);
    // Re-reads every visible window from its model.
    void refreshAll();
    // Coalesces refresh requests made while a command runs (e.g. by pane observers).
    void scheduleRefresh();

    ToolWindow* windowFor(Tool& tool, bool create);
    // Shows a tool's window without taking the focus from the window the user is in.
    void showQuietly(Tool& tool);
    // Long runs: one at a time per tool, any number of tools at once.
    bool running() const { return !runs_.empty(); }
    bool running(const Tool& tool) const { return runs_.count(const_cast<Tool*>(&tool)) > 0; }
    // Asks every long run to stop and waits for them to end.
    void stopAndWait();
    // True when a window is activated only because one of our dialogs just closed: the
    // user did not come back to it from elsewhere, so its activation handler is skipped.
    bool activatedByDialog() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void runStarted(qor::Tool* tool);
    void runFinished(qor::Tool* tool);

private:
    struct Run {
        std::unique_ptr<RunContext> ctx;
        // A standard thread: joining it is a synchronisation that ThreadSanitizer sees,
        // where Qt's own thread internals are not instrumented.
        std::thread thread;
        std::string error;  // written by the worker, read after the join
        // Set by the worker as its last act; the publish timer joins it then. The worker
        // calls nothing of Qt: Qt's own locks are invisible to ThreadSanitizer.
        std::unique_ptr<std::atomic<bool>> done = std::make_unique<std::atomic<bool>>(false);
    };
    void onWindow(Tool& tool, bool show);
    // A tool window's first place: beside the main window, cascading, on the screen.
    void place(ToolWindow* w);
    void startRun(Tool& tool, std::function<void(RunContext&)> work);
    void finishRun(Tool& tool);
    // Applies what the runs published and repaints their windows.
    void applyPublished();
    // Applies one run's published values; errors of posted actions are shown.
    bool applyRun(Tool& tool, Run& run);
    void showError(const QString& text);

    Workbench& wb_;
    MainWindow* main_ = nullptr;
    // Owned by the main window when there is one (so they stay above it and close with
    // it): a window may go before the shell does.
    std::map<Tool*, QPointer<ToolWindow>> windows_;
    int placed_ = 0;
    bool activateOnShow_ = true;  // tool windows placed so far, for the cascade
    bool refreshQueued_ = false;
    std::map<Tool*, Run> runs_;
    QTimer* publishTimer_ = nullptr;
    qint64 dialogClosedAt_ = -1;  // msecs since start, of the last dialog that closed
};

}  // namespace qor::gui
