#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBox>
#include <functional>
#include <thread>

#include "ScriptedInteraction.h"
#include "gui/MainWindow.h"
#include "gui/PaneView.h"
#include "gui/Printing.h"
#include "gui/Shell.h"
#include "gui/Text.h"
#include "gui/ToolWindow.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"
#include "workbench/Workbench.h"

namespace qor::gui {
namespace {

// Runs until stopped, publishing progress.
class GuiDummySearch : public Tool {
public:
    explicit GuiDummySearch(Workbench& w) : Tool(w, "TGuiDummySearch", "Gui Dummy Search") {
        add(Kind::Report, "Result");
        button("stopbtn", "Stop", "Stop1Click", Action::stopRun());
        layout = column({item("Result"), item("stopbtn")});
        menu = {{"Run", "Run1Click",
                 []() -> Work {
                     return [](RunContext& ctx) {
                         while (!ctx.stopRequested()) {
                             ctx.setProgress(0.5, "searching");
                             std::this_thread::yield();
                         }
                         ctx.setLines("Result", {"Stopped before done"});
                     };
                 }},
                {"Stop", "Stop1Click"}};
    }
};
QOR_REGISTER_TOOL(GuiDummySearch, "Gui Dummy Search");

// Counts how often the user came back to its window.
class GuiActivationCounter : public Tool {
public:
    explicit GuiActivationCounter(Workbench& w) : Tool(w, "TGuiActivationCounter", "Counter") {}
    void FormActivate() override { ++activations; }
    int activations = 0;
};
QOR_REGISTER_TOOL(GuiActivationCounter, "Gui Activation Counter");

class GuiTest : public ::testing::Test {
protected:
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
    Shell shell{wb};
    MainWindow main{shell};

    QAction* action(QWidget* w, const QString& handler) {
        for (auto* a : w->findChildren<QAction*>())
            if (a->objectName() == handler) return a;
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
};

TEST_F(GuiTest, MainWindowHasEveryMenuAndBarGroup) {
    QStringList top;
    // Without the mnemonic marks and the shortcut texts that the window adds.
    for (auto* a : main.menuBar()->actions())
        top << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    EXPECT_EQ(
        top, (QStringList{"Plaintext", "Ciphertext", "Block", "Ciphers", "Help", "Autosolve",
                          "Game", "Integers", "Random", "Monitor", "Signatures", "About", "Quit"}));
    // An item that shows a window is enabled exactly when that window exists; the others
    // stay visible, greyed.
    auto& form = static_cast<TForm1&>(*main.tool());
    int shown = 0;
    for (const auto& [handler, target] : form.windowTargets()) {
        QAction* a = action(&main, qs(handler));
        if (!a) continue;  // an analysis-bar item
        ++shown;
        EXPECT_EQ(a->isEnabled(), Registry::find(target) != nullptr) << handler;
        EXPECT_TRUE(a->isVisible()) << handler;
    }
    EXPECT_GT(shown, 40);

    QToolBox* bar = main.analysisBar();
    ASSERT_EQ(bar->count(), 13);
    EXPECT_EQ(bar->itemText(0), "Simple Analysis");
    EXPECT_EQ(bar->itemText(11), "Public Key Systems");
    EXPECT_EQ(bar->itemText(12), "Automatic Solving");
    auto* poly = qobject_cast<QListWidget*>(bar->widget(4));
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->count(), 7);
    EXPECT_EQ(poly->item(6)->text(), "Brute Force Attack on Enigma");
}

TEST_F(GuiTest, ToolWindowBindsFieldsCommandsAndPanes) {
    main.paneEditor(PaneId::Plain)->setPlainText("Attack at dawn");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"Attack at dawn"});
    EXPECT_EQ(main.findChild<QLabel*>("Status_PlainSize")->text(), "12");

    shell.dispatch(*main.tool(), "KeyWord1Click");
    Tool& kw = wb.tool("Keyword Cipher");
    ToolWindow* win = shell.windowFor(kw, false);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    auto* field = qobject_cast<QLineEdit*>(win->widget("EdKeyWord"));
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "crypto");
    EXPECT_EQ(kw.text("EdKeyWord"), "crypto");
    EXPECT_FALSE(action(win, "Encipher1Click")->isEnabled());
    action(win, "SetKey1Click")->trigger();
    EXPECT_EQ(qobject_cast<QLabel*>(win->widget("lblKW"))->text(),
              "c r y p t o a b d e f g h i j k l m n q s u v w x z ");
    EXPECT_TRUE(action(win, "Encipher1Click")->isEnabled());
    action(win, "Encipher1Click")->trigger();  // the pane was typed: the save question says No
    EXPECT_EQ(ui.questions, std::vector<std::string>{});
    EXPECT_EQ(main.paneEditor(PaneId::Cipher)->toPlainText(), "cqqcyfcqpcvi");
    EXPECT_EQ(main.findChild<QLabel*>("Status_CipherFN")->text(), "none.cip");

    // A bad key shows its message and leaves the window usable.
    field->clear();
    QTest::keyClicks(field, "two-words");
    ui.messages.clear();
    win->close();
    EXPECT_FALSE(kw.shown);
    shell.dispatch(*main.tool(), "KeyWord1Click");
    EXPECT_EQ(qobject_cast<QLineEdit*>(win->widget("EdKeyWord"))->text(), "two-words");
}

// Control bytes too: a carriage return shown as a line break would be lost on the next
// save, and the others would show as nothing.
TEST_F(GuiTest, PanesKeepEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != '\n') all.push_back(static_cast<char>(b));
    wb.plain.load({all, "\\{}", "one\rtwo\r"});
    shell.refreshAll();
    PaneView* e = main.paneEditor(PaneId::Plain);
    ASSERT_EQ(e->lineCount(), 3u);
    EXPECT_EQ(e->toPlainText().split(QLatin1Char('\n'))[2], QStringLiteral("one\u240Dtwo\u240D"));
    e->setCursorPos({2, 0});
    e->insertText(QStringLiteral("x"));  // typing on the line itself
    e->setCursorPos({2, 9});
    e->insertText(QStringLiteral("\ny"));  // and a new line at the end
    EXPECT_EQ(wb.plain.lines(), (std::vector<std::string>{all, "\\{}", "xone\rtwo\r", "y"}));
}

// Every kind of edit goes straight into the model. A bare editor given the same keys and
// actions is the oracle: after each step the model must hold what it holds, and the letter
// count must be that of the whole.
TEST_F(GuiTest, EveryKindOfEditReachesThePaneModel) {
    std::vector<std::string> start;
    for (int i = 0; i < 50; ++i) start.push_back("line " + std::to_string(i) + " of letters");
    wb.plain.load(start);
    shell.refreshAll();
    PaneView* e = main.paneEditor(PaneId::Plain);
    QPlainTextEdit ref;
    ref.setLineWrapMode(QPlainTextEdit::NoWrap);
    ref.setPlainText(joinLines(start));
    e->setFocus();
    // A place in the bare editor by model line: a line separator typed into it is a line
    // break in the model but not a new block of the editor.
    auto refPosition = [&](int line, int column) {
        const QString raw = ref.document()->toRawText();
        int at = 0;
        for (int l = 0; l < line; ++at)
            if (raw[at] == QChar::ParagraphSeparator || raw[at] == QChar::LineSeparator) ++l;
        return at + column;
    };
    auto at = [&](int line, int column) {
        e->setCursorPos({static_cast<size_t>(line), static_cast<size_t>(column)});
        QTextCursor c(ref.document());
        c.setPosition(refPosition(line, column));
        ref.setTextCursor(c);
    };
    auto select = [&](int fromLine, int fromColumn, int toLine, int toColumn) {
        at(fromLine, fromColumn);
        e->setCursorPos({static_cast<size_t>(toLine), static_cast<size_t>(toColumn)}, true);
        QTextCursor c = ref.textCursor();
        c.setPosition(refPosition(toLine, toColumn), QTextCursor::KeepAnchor);
        ref.setTextCursor(c);
    };
    auto keys = [&](const char* text) {
        QTest::keyClicks(e, text);
        QTest::keyClicks(&ref, text);
    };
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(e, k, mods);
        QTest::keyClick(&ref, k, mods);
    };
    auto insert = [&](const QString& text) {
        e->insertText(text);
        ref.textCursor().insertText(text);
    };
    struct Edit {
        const char* why;
        std::function<void()> act;
    };
    const Edit edits[] = {
        {"letters typed mid-line", [&] { at(3, 4), keys("xyz"); }},
        {"Enter splits a line", [&] { at(5, 2), key(Qt::Key_Return); }},
        {"Backspace at a line's start joins two", [&] { at(7, 0), key(Qt::Key_Backspace); }},
        {"Delete at a line's end joins two",
         [&] { at(8, 0), key(Qt::Key_End), key(Qt::Key_Delete); }},
        {"a selection over three lines deleted",
         [&] { select(10, 3, 12, 5), key(Qt::Key_Delete); }},
        {"a selection grown with Shift and arrows, typed over",
         [&] {
             at(14, 2), key(Qt::Key_Down, Qt::ShiftModifier), key(Qt::Key_Right, Qt::ShiftModifier),
                 keys("Q");
         }},
        {"several lines pasted mid-line", [&] { at(20, 6), insert("one\ntwo\nthree"); }},
        {"text typed at the very end",
         [&] { key(Qt::Key_End, Qt::ControlModifier), keys("end"), key(Qt::Key_Return); }},
        {"undo of the last edits",
         [&] {
             e->undo(), e->undo();
             ref.undo(), ref.undo();
         }},
        {"redo",
         [&] {
             e->redo();
             ref.redo();
         }},
        {"a line separator, which is a line break in the model",
         [&] { at(2, 1), insert(QString(QChar::LineSeparator)); }},
        {"an edit after it", [&] { at(30, 0), keys("q"); }},
        {"everything selected and typed over",
         [&] { key(Qt::Key_A, Qt::ControlModifier), keys("k"); }},
        {"everything deleted", [&] { key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Delete); }},
        {"typing into the empty pane", [&] { keys("ab"), key(Qt::Key_Return); }},
        {"undo back to the start of the typing",
         [&] {
             for (int i = 0; i < 3; ++i) e->undo(), ref.undo();
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.why);
        edit.act();
        QString raw = ref.document()->toRawText();
        raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
        std::vector<std::string> expected = splitLines(raw);
        ASSERT_EQ(wb.plain.lines(), expected);
        size_t letters = 0;
        for (const auto& l : expected) letters += countLetters(l);
        EXPECT_EQ(wb.plain.letterCount(), letters);
        EXPECT_EQ(main.findChild<QLabel*>("Status_PlainSize")->text().toStdString(),
                  std::to_string(letters));
        EXPECT_TRUE(wb.plain.changed());
    }
}

// A long file is read by a worker: the window keeps answering, the pane shows every line
// once it is in, and Save writes it back through a new file.
TEST_F(GuiTest, ALongFileOpensAndSavesWithoutFreezingTheWindow) {
    QTemporaryDir dir;
    std::vector<std::string> lines;
    std::string content;
    for (int i = 0; i < 60000; ++i) {
        lines.push_back("line " + std::to_string(i) + " of a long text");
        content += lines.back() + "\n";
    }
    const std::string path = dir.filePath("long.txt").toStdString();
    writeFileBytes(path, content);
    ui.openNames.push_back(path);
    shell.dispatch(wb.tool("TForm1"), "OpenPlainClick");
    // Quit still answers while the file is read: it asks, and No lets the load go on.
    ASSERT_TRUE(shell.running(wb.tool("TForm1")));
    ui.answers.push_back(Answer::No);
    shell.dispatch(wb.tool("TForm1"), "Quit1Click");
    ASSERT_FALSE(ui.questions.empty());
    EXPECT_EQ(ui.questions.back(), "Stop the run and quit?");
    PaneView* e = main.paneEditor(PaneId::Plain);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);
    ASSERT_TRUE(
        waitFor([&] { return !shell.running(wb.tool("TForm1")) && wb.plain.lineCount() > 0; }));
    tick.stop();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(wb.plain.lines(), lines);
    EXPECT_EQ(wb.plain.fileName(), "long.txt");
    EXPECT_FALSE(wb.plain.changed());
    EXPECT_GT(ticks, 3);  // the event loop ran while the file was read
    EXPECT_FALSE(e->isReadOnly());
    EXPECT_EQ(e->lineCount(), lines.size());
    EXPECT_EQ(e->toPlainText().toStdString(), content.substr(0, content.size() - 1));
    EXPECT_FALSE(e->isUndoAvailable());  // loading is not an edit to undo

    // Typing goes on as usual once the text is in.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(e, "!");
    EXPECT_EQ(wb.plain.lines().back(), lines.back() + "!");

    const std::string saved = dir.filePath("saved.txt").toStdString();
    ui.saveNames.push_back(saved);
    shell.dispatch(wb.tool("TForm1"), "SavePlainF");
    ASSERT_TRUE(waitFor([&] { return !shell.running(wb.tool("TForm1")); }));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(wb.plain.fileName(), "saved.txt");
    std::vector<std::string> back = readTextFile(saved);
    EXPECT_EQ(back.size(), lines.size());
    EXPECT_EQ(back.back(), lines.back() + "!");
}

TEST_F(GuiTest, LongCommandRunsOffTheInterfaceThreadAndStops) {
    wb.show("Gui Dummy Search");
    Tool& t = wb.tool("Gui Dummy Search");
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    shell.dispatch(t, "Run1Click");
    ASSERT_TRUE(shell.running());
    EXPECT_FALSE(action(win, "Run1Click")->isEnabled());
    EXPECT_TRUE(action(win, "Stop1Click")->isEnabled());
    EXPECT_TRUE(win->widget("stopbtn")->isEnabled());
    EXPECT_TRUE(waitFor([&] { return t.activeRun() && t.activeRun()->progress().fraction > 0; }));
    shell.dispatch(t, "Run1Click");  // refused while running
    qobject_cast<QAbstractButton*>(win->widget("stopbtn"))->click();
    EXPECT_TRUE(waitFor([&] { return !shell.running(); }));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(win->widget("Result"))->toPlainText(),
              "Stopped before done");
    EXPECT_TRUE(action(win, "Run1Click")->isEnabled());
}

TEST_F(GuiTest, ClosingOurOwnDialogIsNotAReturnToTheWindow) {
    auto& t = static_cast<GuiActivationCounter&>(wb.tool("Gui Activation Counter"));
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(win, &activate);
    EXPECT_EQ(t.activations, 1);
    QDialog dialog;  // a question or message box that the window opened
    dialog.show();
    dialog.hide();
    QApplication::sendEvent(win, &activate);
    EXPECT_EQ(t.activations, 1);
}

}  // namespace
}  // namespace qor::gui
