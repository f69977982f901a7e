#include "Shell.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "MainWindow.h"
#include "PaneView.h"
#include "Text.h"
#include "ToolWindow.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Errors.h"
#include "workbench/RunContext.h"
#include "workbench/Strings.h"
#include "workbench/Tool.h"

namespace qor::gui {

namespace {
QElapsedTimer& clock() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
}  // namespace

// Published values reach a running tool's window at least this often.
constexpr int kPublishIntervalMs = 150;

Shell::Shell(Workbench& wb) : wb_(wb) {
    if (qApp) qApp->installEventFilter(this);
    wb_.onWindow = [this](Tool& t, bool show) { onWindow(t, show); };
    // Panes change on this thread only: long runs hand their output over through post().
    auto poke = [this] { scheduleRefresh(); };
    wb_.plain.onChange(poke);
    wb_.cipher.onChange(poke);
    publishTimer_ = new QTimer(this);
    publishTimer_->setInterval(kPublishIntervalMs);
    connect(publishTimer_, &QTimer::timeout, this, [this] { applyPublished(); });
}

Shell::~Shell() {
    // The windows may be gone already: end the runs without touching any view.
    for (auto& [tool, run] : runs_) run.ctx->requestStop();
    for (auto& [tool, run] : runs_) {
        run.thread.join();
        tool->setActiveRun(nullptr);
    }
    runs_.clear();
    wb_.onWindow = nullptr;
    for (auto& [tool, win] : windows_) delete win.data();
}

ToolWindow* Shell::windowFor(Tool& tool, bool create) {
    auto it = windows_.find(&tool);
    if (it != windows_.end() && it->second) return it->second;
    if (!create) return nullptr;
    auto* w = new ToolWindow(tool, *this, main_);
    windows_[&tool] = w;
    return w;
}

void Shell::place(ToolWindow* w) {
    QRect avail = w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    // Before the first show the frame is unknown: the main window's tells its thickness.
    const QSize frame = main_ ? main_->frameGeometry().size() - main_->size() : QSize();
    QSize size = w->size() + frame;
    if (size.width() > avail.width() || size.height() > avail.height()) {
        size = size.boundedTo(avail.size());
        w->resize(size - frame);
    }
    const int step = 28 * (placed_++ % 8);
    QPoint at = avail.topLeft() + QPoint(40 + step, 40 + step);
    if (main_ && main_->isVisible()) {
        const QRect m = main_->frameGeometry();
        if (avail.right() - m.right() >= size.width())  // room on the right
            at = QPoint(m.right() + 1, m.top() + step);
        else if (m.left() - avail.left() >= size.width())  // or on the left
            at = QPoint(m.left() - size.width(), m.top() + step);
        else  // at the screen's right edge: over the panes' line ends, not the bar
            at = QPoint(avail.right() + 1 - size.width() - step, m.top() + step);
    }
    // Whole on the screen, whatever the scale.
    at.setX(std::max(avail.left(), std::min(at.x(), avail.right() + 1 - size.width())));
    at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() + 1 - size.height())));
    w->move(at);
}

void Shell::onWindow(Tool& tool, bool show) {
    if (main_ && &tool == main_->tool()) return;
    ToolWindow* w = windowFor(tool, show);
    if (!w) return;
    if (show) {
        w->refresh();
        w->fitToContent();
        if (!w->property("placed").toBool()) {
            w->setProperty("placed", true);
            place(w);
        }
        if (!activateOnShow_) {
            w->setAttribute(Qt::WA_ShowWithoutActivating);
            w->show();
            w->setAttribute(Qt::WA_ShowWithoutActivating, false);
            return;
        }
        w->show();
        w->raise();
        w->activateWindow();
        // Once more after the menu that asked for it has closed, which hands the activation
        // back to the window it came from.
        QTimer::singleShot(0, w, [w] {
            if (!w->isVisible()) return;
            w->raise();
            w->activateWindow();
        });
        // A key typed at once must land in a field, not be lost.
        QWidget* f = w->focusWidget();
        if (!f || !f->isVisible() || !f->isEnabled()) w->focusFirstField();
    } else {
        w->hide();
    }
}

void Shell::showQuietly(Tool& tool) {
    activateOnShow_ = false;
    wb_.show(tool);
    activateOnShow_ = true;
}

void Shell::showError(const QString& text) {
    wb_.ui().error(bytes(text));
}

void Shell::dispatch(Tool& tool, const std::string& handler) {
    const Action* h = tool.handler(handler);
    if (!h) {
        // A misspelt or missing handler must not pass for a command that did nothing.
        showError(qs("No command " + handler + " in " + tool.title()));
        return;
    }
    if (h->stop) {
        if (RunContext* run = tool.activeRun()) run->requestStop();
        return;
    }
    if (running(tool) && !h->duringRun) {
        showError(qs(trim(tool.title()) +
                     " is still running. Wait for it to end, or choose Stop first."));
        return;
    }
    try {
        if (h->run) {
            h->run();
        } else if (h->start) {
            Work work = h->start();
            if (work) startRun(tool, std::move(work));
        }
    } catch (const SilentAbort&) {
    } catch (const NotInteger& e) {
        refreshAll();
        showError(qs(tool.labelled(e).what()));
    } catch (const UserError& e) {
        refreshAll();
        showError(qs(e.what()));
    } catch (const std::exception& e) {
        refreshAll();
        showError(QStringLiteral("Unexpected error: ") + qs(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unexpected error."));
    }
    refreshAll();
    if (main_ && &tool == main_->tool() && static_cast<TForm1&>(tool).quitConfirmed) main_->close();
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched))
        dialogClosedAt_ = clock().elapsed();
    // An Alt+letter that no menu of this window takes (Alt+C for the main window's Ciphers,
    // pressed in a tool window) would type its letter into the field or pane: a key changed
    // unseen.
    if (event->type() == QEvent::KeyPress &&
        (qobject_cast<QLineEdit*>(watched) || qobject_cast<QAbstractSpinBox*>(watched) ||
         qobject_cast<PaneView*>(watched) || qobject_cast<QPlainTextEdit*>(watched) ||
         qobject_cast<QTextEdit*>(watched))) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
            // Plain ASCII only: where Alt (Option) composes a character, it is meant.
            !key->text().isEmpty() && key->text().at(0).isPrint() &&
            key->text().at(0).unicode() < 128) {
            QApplication::beep();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool Shell::activatedByDialog() const {
    return dialogClosedAt_ >= 0 && clock().elapsed() - dialogClosedAt_ < 500;
}

void Shell::guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const SilentAbort&) {
    } catch (const UserError& e) {
        showError(qs(e.what()));
    } catch (const std::exception& e) {
        showError(QStringLiteral("Unexpected error: ") + qs(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unexpected error."));
    }
}

void Shell::startRun(Tool& tool, std::function<void(RunContext&)> work) {
    Run& run = runs_[&tool];
    run.ctx = std::make_unique<RunContext>(tool, RunContext::Mode::Deferred);
    tool.setActiveRun(run.ctx.get());
    RunContext* ctx = run.ctx.get();
    std::string* error = &run.error;
    std::atomic<bool>* done = run.done.get();
    publishTimer_->start();
    emit runStarted(&tool);
    refreshAll();
    run.thread = std::thread([ctx, error, done, work = std::move(work)] {
        try {
            work(*ctx);
        } catch (const SilentAbort&) {
        } catch (const std::exception& e) {
            *error = e.what();
        } catch (...) {
            *error = "The run ended with an unknown error.";
        }
        done->store(true, std::memory_order_release);
    });
}

void Shell::finishRun(Tool& tool) {
    auto it = runs_.find(&tool);
    if (it == runs_.end()) return;
    Run& run = it->second;
    run.thread.join();
    applyRun(tool, run);  // what the run published last
    if (ToolWindow* w = windowFor(tool, false)) w->refreshProgress();
    std::string error = std::move(run.error);
    tool.setActiveRun(nullptr);
    runs_.erase(it);
    if (runs_.empty()) publishTimer_->stop();
    emit runFinished(&tool);
    refreshAll();
    if (!error.empty()) showError(qs(error));
}

bool Shell::applyRun(Tool& tool, Run& run) {
    bool changed = false;
    for (;;) {
        try {
            changed = run.ctx->apply() || changed;
            return changed;
        } catch (const SilentAbort&) {
            changed = true;
        } catch (const UserError& e) {
            changed = true;
            showError(qs(e.what()));
        } catch (const std::exception& e) {
            changed = true;
            showError(QStringLiteral("Unexpected error: ") + qs(e.what()));
        }
        (void)tool;
    }
}

void Shell::applyPublished() {
    std::vector<Tool*> ended;
    for (auto& [tool, run] : runs_) {
        if (run.done->load(std::memory_order_acquire)) {
            ended.push_back(tool);
            continue;
        }
        ToolWindow* w = windowFor(*tool, false);
        if (applyRun(*tool, run) && w && w->isVisible()) w->refresh();
        if (w) w->refreshProgress();
    }
    for (Tool* t : ended) finishRun(*t);
}

void Shell::stopAndWait() {
    for (auto& [tool, run] : runs_) run.ctx->requestStop();
    while (!runs_.empty()) {
        finishRun(*runs_.begin()->first);
    }
    QCoreApplication::sendPostedEvents(this);
}

void Shell::scheduleRefresh() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshQueued_ = false;
            refreshAll();
        },
        Qt::QueuedConnection);
}

void Shell::refreshAll() {
    if (main_) main_->refresh();
    for (auto& [tool, win] : windows_)
        if (win && win->isVisible()) win->refresh();
}

}  // namespace qor::gui
