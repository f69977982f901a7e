// Long runs in the desktop program: they run off the user-interface thread, their
// window shows what they publish while they run, and the rest of the program stays usable.
#include "gui/Shell.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <thread>

#include "ScriptedInteraction.h"
#include "gui/MainWindow.h"
#include "gui/PaneView.h"
#include "gui/ToolWindow.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Tool.h"
#include "workbench/Workbench.h"

namespace qor::gui {
namespace {

// Counts until stopped, publishing every number it tries.
class LiveSearch : public Tool {
public:
    explicit LiveSearch(Workbench& w) : Tool(w, "TLiveSearch", "Live Search") {
        add(Kind::Edit, "trying", "Trying:");
        add(Kind::Label, "stopped", {}, "Stopped before done").visible = false;
        button("runbtn", "Run", "Run1Click", [this]() -> Work {
            setText("trying", "");
            setVisible("stopped", false);
            return [](RunContext& ctx) {
                long long n = 0;
                while (!ctx.stopRequested()) {
                    ctx.set("trying", std::to_string(++n));
                    std::this_thread::yield();
                }
                ctx.setVisible("stopped", true);
            };
        });
        button("stopbtn", "Stop", "Stop1Click", Action::stopRun());
        button("outbtn", "Output", "Output1Click", [this]() -> Work {
            return [this](RunContext& ctx) {
                std::vector<std::string> lines = {"found"};
                ctx.post([this, lines] { wb.putEnciphered(lines); });
            };
        });
        menu = {{"Run", "Run1Click"},
                {"Stop", "Stop1Click"},
                {"Misspelt", "Misspelt1Click"},
                {"Close", "Close1Click", close()}};
        layout = column({item("trying"), row({item("runbtn"), item("stopbtn"), item("outbtn")}),
                         item("stopped")});
    }
};
QOR_REGISTER_TOOL(LiveSearch, "Live Search");

class ShellTest : public ::testing::Test {
protected:
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
    Shell shell{wb};
    MainWindow main{shell};
    Tool& search = wb.tool("Live Search");

    void SetUp() override { wb.show(search); }
    ToolWindow* win() { return shell.windowFor(search, false); }
    QAction* action(QWidget* w, const QString& name) {
        for (auto* a : w->findChildren<QAction*>())
            if (a->objectName() == name) return a;
        return nullptr;
    }
    template <class Pred>
    bool waitFor(Pred pred) {
        QElapsedTimer t;
        t.start();
        while (!pred() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pred();
    }
    QString trying() { return qobject_cast<QLineEdit*>(win()->widget("trying"))->text(); }
    bool stoppedShown() { return win()->widget("stopped")->isVisibleTo(win()); }
};

TEST_F(ShellTest, RunShowsItsFieldsLiveAndStopsAtOnce) {
    shell.dispatch(search, "Run1Click");
    ASSERT_TRUE(shell.running(search));
    // The trying field moves while the run goes on, not only at its end.
    ASSERT_TRUE(waitFor([&] { return trying().toLongLong() > 0; }));
    long long seen = trying().toLongLong();
    ASSERT_TRUE(waitFor([&] { return trying().toLongLong() > seen; }));
    EXPECT_TRUE(shell.running(search));

    EXPECT_FALSE(action(win(), "Run1Click")->isEnabled());
    EXPECT_TRUE(action(win(), "Stop1Click")->isEnabled());
    EXPECT_TRUE(action(win(), "Close1Click")->isEnabled());
    EXPECT_FALSE(win()->widget("runbtn")->isEnabled());
    EXPECT_TRUE(win()->widget("stopbtn")->isEnabled());

    // Asked again while it runs: refused, saying why.
    shell.dispatch(search, "Run1Click");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Live Search is still running"), std::string::npos);

    shell.dispatch(search, "Stop1Click");
    ASSERT_TRUE(waitFor([&] { return !shell.running(search); }));
    EXPECT_TRUE(stoppedShown());
    EXPECT_TRUE(action(win(), "Run1Click")->isEnabled());
    // The status line says where the run stopped instead of going blank.
    const QString status = win()->findChild<QLabel*>("RunStatus")->text();
    EXPECT_TRUE(status.startsWith("Stopped after  ")) << status.toStdString();

    // A new run clears the last run's verdict as it starts.
    shell.dispatch(search, "Run1Click");
    EXPECT_FALSE(stoppedShown());
    EXPECT_EQ(trying(), "");
    shell.stopAndWait();
    EXPECT_TRUE(stoppedShown());
}

TEST_F(ShellTest, OtherWindowsAndTheMainMenuStayUsableDuringARun) {
    shell.dispatch(search, "Run1Click");
    ASSERT_TRUE(shell.running(search));
    for (const char* handler : {"About1Click", "Quit1Click", "KeyWord1Click"})
        EXPECT_TRUE(action(&main, handler)->isEnabled()) << handler;
    EXPECT_FALSE(main.paneEditor(PaneId::Plain)->isReadOnly());

    main.paneEditor(PaneId::Plain)->setPlainText("attack at dawn");
    shell.dispatch(*main.tool(), "KeyWord1Click");
    Tool& kw = wb.tool("Keyword Cipher");
    kw.setText("EdKeyWord", "crypto");
    shell.dispatch(kw, "SetKey1Click");
    shell.dispatch(kw, "Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"cqqcyfcqpcvi"});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(shell.running(search));
    shell.stopAndWait();
}

TEST_F(ShellTest, PaneOutputOfARunArrivesOnTheInterfaceThread) {
    shell.dispatch(search, "Output1Click");
    ASSERT_TRUE(waitFor([&] { return !shell.running(search); }));
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"found"});
    EXPECT_EQ(main.paneEditor(PaneId::Cipher)->toPlainText(), "found");
}

TEST_F(ShellTest, QuitDuringARunAsksToStopIt) {
    auto& form = static_cast<TForm1&>(*main.tool());
    shell.dispatch(search, "Run1Click");
    ui.answers = {Answer::No};
    shell.dispatch(form, "Quit1Click");
    ASSERT_FALSE(ui.questions.empty());
    EXPECT_EQ(ui.questions[0], "Stop the run and quit?");
    EXPECT_FALSE(form.quitConfirmed);
    EXPECT_TRUE(shell.running(search));

    ui.questions.clear();
    ui.answers = {Answer::Yes};
    shell.dispatch(form, "Quit1Click");
    EXPECT_EQ(ui.questions.at(0), "Stop the run and quit?");
    EXPECT_TRUE(form.quitConfirmed);
    EXPECT_FALSE(shell.running());
}

// Status panels stand under their captions, and the run line is never cut short.
TEST_F(ShellTest, TheGeneticSearchShowsItsPanelsUnderTheirCaptionsAndItsWholeRunLine) {
    Tool& ga = wb.tool("Genetic Algorithm for Keyword Systems");
    wb.cipher.setLines({"npdgrmupbrlrptjnuijdgjdgrlqrqtprerqdblrectvrscraprremksmedqspdiusrgmn"});
    wb.show(ga);
    ToolWindow* w = shell.windowFor(ga, false);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    shell.dispatch(ga, "Run1Click");
    ASSERT_TRUE(waitFor([&] { return !shell.running(ga); }));
    QCoreApplication::processEvents();
    auto* status = w->findChild<QLabel*>("RunStatus");
    ASSERT_TRUE(status->text().startsWith("Ended after  ")) << status->text().toStdString();
    EXPECT_GE(status->width(), status->sizeHint().width()) << status->text().toStdString();

    auto* heading = qobject_cast<QLabel*>(w->widget("Label4"));
    ASSERT_NE(heading, nullptr);
    const QString text = heading->text();
    const int column =
        QFontMetrics(heading->font()).horizontalAdvance(text.left(text.indexOf("Best")));
    const int captionX = heading->mapTo(w, QPoint(heading->contentsRect().left(), 0)).x() + column;
    const int panelX = w->widget("Fitness")->mapTo(w, QPoint(0, 0)).x();
    EXPECT_NEAR(panelX, captionX, 3);
    EXPECT_NEAR(w->widget("Generation")->mapTo(w, QPoint(0, 0)).x(),
                heading->mapTo(w, QPoint(heading->contentsRect().left(), 0)).x(), 3);
    wb.hide(ga);
}

TEST_F(ShellTest, AMenuItemWithoutItsHandlerSaysSo) {
    shell.dispatch(search, "Misspelt1Click");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "No command Misspelt1Click in Live Search");
}

}  // namespace
}  // namespace qor::gui
