// The main window as a student meets it: keys, the analysis bar, the file dialogs.
#include "gui/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBox>
#include <QUrl>
#include <functional>
#include <set>

#include "ScriptedInteraction.h"
#include "gui/GuiInteraction.h"
#include "gui/PaneView.h"
#include "gui/Shell.h"
#include "gui/ToolWindow.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor::gui {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
    Shell shell{wb};
    MainWindow main{shell};

    void SetUp() override {
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
};

TEST(MnemonicTest, EveryLabelOfALevelGetsALetterOfItsOwn) {
    std::vector<QString> got = withMnemonics({"Plaintext", "Ciphertext", "Ciphers", "Block", "Quit",
                                              "S-DES (single)", "A&B", "%%", "Beta"});
    std::vector<QString> want = {"&Plaintext",      "Cipher&text", "&Ciphers", "&Block", "&Quit",
                                 "&S-DES (single)", "&A&&B",       "%%",       "B&eta"};
    EXPECT_EQ(got, want);
    // A list longer than the alphabet: every item its initial, pressed again for the next.
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(std::string(1, static_cast<char>('a' + i % 3)) + "x");
    got = withMnemonics(many);
    ASSERT_EQ(got.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(got[i], "&" + QString::fromStdString(many[i]));
}

TEST_F(MainWindowTest, MenusHaveMnemonicsAndTheirModelLabelsStay) {
    // Every item of every menu has one; none repeats in a menu that has letters enough.
    std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& actions) {
        QStringList seen;
        for (auto* a : actions) {
            if (a->isSeparator()) continue;
            QString text = a->text().section(QLatin1Char('\t'), 0, 0);
            int amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            ASSERT_GE(amp, 0) << text.toStdString();
            QChar key = text[amp + 1].toLower();
            if (actions.size() <= 26) {
                EXPECT_FALSE(seen.contains(key)) << text.toStdString();
            }
            seen << key;
            if (a->menu()) check(a->menu()->actions());
        }
    };
    check(main.menuBar()->actions());
    EXPECT_EQ(wb.tool("TForm1").menu.front().label, "Plaintext");
}

// From the menu to the result by keyboard alone: the typed key is the one used.
TEST_F(MainWindowTest, AToolWindowWorksFromTheKeyboardAlone) {
    wb.plain.load({"attack at dawn"});
    QTest::keyClick(&main, Qt::Key_C, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_V);  // Vigenere is the only V
    ToolWindow* win = shell.windowFor(wb.tool("Vigenere Cipher"), false);
    ASSERT_NE(win, nullptr);
    // Its own focus, not the main window's: a window beside its owner counts as active.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == win->windowHandle(); }));
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field, win->widget("entVCKey"));
    QTest::keyClicks(field, "lemon");  // over the preset key, which is selected
    QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"lxfopvefrnhr"});
    // An Alt+letter no menu here takes (the main window's Alt+C) leaves the key alone.
    QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(qobject_cast<QLineEdit*>(field)->text(), "lemon");
    wb.hide(wb.tool("Vigenere Cipher"));

    // Where the key must be set before Encipher, Enter sets it.
    Tool& kw = wb.tool("Keyword Cipher");
    wb.show(kw);
    win = shell.windowFor(kw, false);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == win->windowHandle(); }));
    field = QApplication::focusWidget();
    ASSERT_EQ(field, win->widget("EdKeyWord"));
    QTest::keyClicks(field, "tiger");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"tsstghtsetwl"});
    wb.hide(kw);
}

// F6 goes round the panes and the analysis bar, whose items open with Enter.
TEST_F(MainWindowTest, F6ReachesThePanesAndTheBar) {
    main.paneEditor(PaneId::Plain)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), main.paneEditor(PaneId::Cipher));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    const std::string handler = list->currentItem()->data(Qt::UserRole).toString().toStdString();
    std::string target;
    for (const auto& g : analysisBar())
        for (const auto& it : g.items)
            if (it.handler == handler) target = it.target;
    ASSERT_FALSE(target.empty());
    EXPECT_TRUE(wb.tool(target).shown);
    wb.hide(wb.tool(target));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), main.paneEditor(PaneId::Cipher));
}

// Tool windows open beside the main window, on the screen, and belong to it.
TEST_F(MainWindowTest, ToolWindowsOpenBesideTheMainWindowAndOnTheScreen) {
    const QRect avail = main.screen()->availableGeometry();
    EXPECT_TRUE(avail.contains(main.frameGeometry())) << "main window off the screen";
    for (const char* title : {"Vigenere Cipher", "Keyword Cipher", "Affine Cipher"}) {
        Tool& t = wb.tool(title);
        wb.show(t);
        ToolWindow* w = shell.windowFor(t, false);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), &main) << title;
        EXPECT_TRUE(w->isWindow()) << title;
        EXPECT_TRUE(avail.contains(w->frameGeometry())) << title;
    }
    for (const char* title : {"Vigenere Cipher", "Keyword Cipher", "Affine Cipher"})
        wb.hide(wb.tool(title));
}

TEST_F(MainWindowTest, PaneKeysActOnThePaneThatHasTheFocus) {
    struct Case {
        QWidget* focus;
        int key;
        const char* title;
    };
    const Case cases[] = {
        {main.paneEditor(PaneId::Plain), Qt::Key_O, "Open plaintext"},
        {main.paneEditor(PaneId::Cipher), Qt::Key_O, "Open ciphertext"},
        {main.paneEditor(PaneId::Cipher), Qt::Key_S, "Save ciphertext as"},
        {main.analysisBar(), Qt::Key_S, "Save plaintext as"},
    };
    for (const Case& c : cases) {
        ui.dialogs.clear();
        c.focus->setFocus();
        QTest::keyClick(c.focus, static_cast<Qt::Key>(c.key), Qt::ControlModifier);
        ASSERT_EQ(ui.dialogs.size(), 1u) << c.title;
        EXPECT_EQ(ui.dialogs[0].title, c.title);
    }
    QTest::keyClick(main.paneEditor(PaneId::Plain), Qt::Key_F1);
    EXPECT_TRUE(wb.tool("QOR HELP").shown);
    QTest::keyClick(main.paneEditor(PaneId::Plain), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ui.printed.size(), 1u);
}

TEST_F(MainWindowTest, AltWithALetterNeverTypesIntoAPane) {
    PaneView* pane = main.paneEditor(PaneId::Plain);
    pane->setFocus();
    for (Qt::Key k : {Qt::Key_P, Qt::Key_J, Qt::Key_Z}) QTest::keyClick(pane, k, Qt::AltModifier);
    QApplication::closeAllWindows();  // a menu the mnemonic opened
    EXPECT_EQ(pane->toPlainText(), "");
    EXPECT_EQ(main.findChild<QLabel*>("Status_PlainSize")->text(), "0");
}

TEST_F(MainWindowTest, TheBarOpensOnItsStartGroupAndAClickOpensTheTool) {
    QToolBox* bar = main.analysisBar();
    ASSERT_EQ(bar->itemText(bar->currentIndex()), QString(kBarGroupOpenAtStart));
    auto* list = qobject_cast<QListWidget*>(bar->currentWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    QListWidgetItem* item = list->item(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    std::string target;
    for (const auto& g : analysisBar())
        if (g.label == kBarGroupOpenAtStart) target = g.items.front().target;
    QWidget* w = shell.windowFor(wb.tool(target), false);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ui.messages.empty());
    wb.hide(wb.tool(target));
}

TEST_F(MainWindowTest, TheStartWindowStandsOpenBesideTheMainWindow) {
    ASSERT_TRUE(Registry::find(kWindowShownAtStart)) << kWindowShownAtStart;
    main.showStartWindow();
    QWidget* w = shell.windowFor(wb.tool(kWindowShownAtStart), false);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(main.isVisible());
    wb.hide(wb.tool(kWindowShownAtStart));
}

TEST_F(MainWindowTest, AFileDroppedOnAPaneOpensThereAndLinesWrapOnRequest) {
    QTemporaryDir dir;
    QFile f(dir.filePath("dropped.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("wxyz\n");
    f.close();
    PaneView* pane = main.paneEditor(PaneId::Cipher);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f.fileName())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(pane->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(pane->viewport(), &drop);
    EXPECT_EQ(wb.cipher.lines(), std::vector<std::string>{"wxyz"});
    EXPECT_EQ(main.findChild<QLabel*>("Status_CipherFN")->text(), "dropped.txt");
    EXPECT_EQ(pane->toPlainText(), "wxyz");

    EXPECT_FALSE(pane->wraps());
    auto* wrap = main.findChild<QCheckBox*>("CipherEditWrap");
    ASSERT_NE(wrap, nullptr);
    wrap->click();
    EXPECT_TRUE(pane->wraps());
    EXPECT_FALSE(main.paneEditor(PaneId::Plain)->wraps());
}

TEST_F(MainWindowTest, WindowsFitTheirTextAndKeepTheirSize) {
    // A help text shows whole at the window's first size.
    wb.show("Shift Cipher Help");
    ToolWindow* help = shell.windowFor(wb.tool("Shift Cipher Help"), false);
    ASSERT_NE(help, nullptr);
    QTest::qWait(50);
    auto* text = qobject_cast<QPlainTextEdit*>(help->widget("HelpText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);

    // The title-less matrix tool still has a name in its title bar.
    wb.show("THillMatrixForm");
    EXPECT_EQ(shell.windowFor(wb.tool("THillMatrixForm"), false)->windowTitle(), "Matrix Tool");

    // A report that grows scrolls; the window stays as it opened.
    std::string line;
    for (int i = 0; i < 2000; ++i) line += "etaoinshrdlu";
    wb.plain.load({line});
    Tool& fa = wb.tool("Frequency Analysis");
    wb.show(fa);
    ToolWindow* win = shell.windowFor(fa, false);
    // The size it settles at once its first activation filled it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == win->windowHandle(); }));
    QTest::qWait(50);
    QSize before = win->size();
    fa.setText("entSegs", "40");
    shell.dispatch(fa, "Single1Click");
    QTest::qWait(50);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(win->size(), before);
}

// Every window shows all it holds on a 1366 x 768 screen, title bar included, once its
// first activation has filled it.
TEST_F(MainWindowTest, EveryWindowFitsASmallScreen) {
    std::string tooBig;
    // The program's windows; the tests' own stand-ins are no concern here.
    const std::set<std::string> fixtures = {"LiveSearch",           "EveryKind",
                                            "SmallWindow",          "GuiDummySearch",
                                            "GuiActivationCounter", "GrowingWindow"};
    for (const ToolInfo* info : Registry::all()) {
        if (info->className == "TForm1" || fixtures.count(info->className)) continue;
        Tool& t = wb.tool(info->className);
        // As the menus show it: a window whose fields are not filled in yet may complain.
        shell.guard([&] { wb.show(t); });
        ToolWindow* w = shell.windowFor(t, false);
        if (!w) continue;
        shell.guard([&] { t.FormActivate(); });
        w->refresh();
        const QSize want = w->wantedSize();
        if (want.width() > 1366 - 16 || want.height() > 768 - 40)
            tooBig += info->className + " " + std::to_string(want.width()) + "x" +
                      std::to_string(want.height()) + "\n";
        shell.guard([&] { wb.hide(t); });
    }
    EXPECT_EQ(tooBig, "");
}

// Small windows open showing all they hold. Each case once came up clipped or scrolling.
TEST_F(MainWindowTest, SmallWindowsOpenWithoutScrolling) {
    const char* cases[] = {
        "Blocking",        // a wrapped sentence under a narrow menu bar: it needs height
        "Affine Cipher",   // the allowed values of a arrive only when the window activates
        "Keyword Cipher",  // the substitution alphabet arrives on activation as well
        "S-DES",           // wrapped text inside a group box
    };
    for (const char* title : cases) {
        SCOPED_TRACE(title);
        wb.show(title);
        ToolWindow* win = shell.windowFor(wb.tool(title), false);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(win));
        auto* area = win->findChild<QScrollArea*>(QStringLiteral("content"));
        ASSERT_NE(area, nullptr);
        // Once the window has settled after its first activation (a loaded machine may
        // take a while to get there).
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !area->horizontalScrollBar()->isVisible() &&
                       !area->verticalScrollBar()->isVisible();
            },
            5000))
            << area->widget()->sizeHint().width() << "x" << area->widget()->sizeHint().height()
            << " in " << area->viewport()->width() << "x" << area->viewport()->height();
        wb.hide(wb.tool(title));
    }
}

TEST(FileDialogTest, TitledByPaneStartingWithItsNameAndAddingTxtWhenOpening) {
    QTemporaryDir dir;
    QFile f(dir.filePath("msg.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("attack at dawn\n");
    f.close();
    QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    GuiInteraction ui;
    ui.useQtDialogs();
    QString title, start;
    auto answer = [&](const QString& typed) {
        QTimer::singleShot(0, [&, typed] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            title = dlg->windowTitle();
            auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            start = name->text();
            name->setText(typed);
            static_cast<QDialog*>(dlg)->accept();
        });
    };
    answer("msg");
    auto opened = ui.openFileName({"Open plaintext", "old.txt", "txt"});
    EXPECT_EQ(title, "Open plaintext");
    EXPECT_EQ(start, "old.txt");
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(QString::fromStdString(*opened), QDir(dir.path()).filePath("msg.txt"));

    answer("reply");
    auto saved = ui.saveFileName({"Save ciphertext as", "msg.cip", "txt"});
    EXPECT_EQ(title, "Save ciphertext as");
    EXPECT_EQ(start, "msg.cip");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(QString::fromStdString(*saved), QDir(dir.path()).filePath("reply.txt"));
    QDir::setCurrent(old);
}

}  // namespace
}  // namespace qor::gui
