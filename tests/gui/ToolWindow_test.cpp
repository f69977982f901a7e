// The generic window against every kind of component: what the user does reaches the
// model and runs the change handler, what the model holds reaches the widget.
#include "gui/ToolWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "ScriptedInteraction.h"
#include "gui/MainWindow.h"
#include "gui/Shell.h"
#include "gui/Text.h"
#include "workbench/Registry.h"
#include "workbench/Tool.h"
#include "workbench/Workbench.h"

namespace qor::gui {
namespace {

// One component of every kind that takes input, each counting its change handler's runs.
class EveryKind : public Tool {
public:
    explicit EveryKind(Workbench& w) : Tool(w, "TEveryKind", "Every Kind") {
        add(Kind::Label, "label", {}, "a label");
        add(Kind::Edit, "edit", "Edit:");
        auto& spin = add(Kind::Spin, "spin", "Spin:", "3");
        spin.minimum = 1;
        spin.maximum = 9;
        auto& slider = add(Kind::Slider, "slider", "Slider:", "5");
        slider.minimum = 0;
        slider.maximum = 10;
        add(Kind::Check, "check", "Check");
        add(Kind::Radio, "radio", "Radio").items = {"one", "two", "three"};
        auto& combo = add(Kind::Combo, "combo", "Combo:");
        combo.items = {"red", "green", "blue"};
        combo.index = 0;
        add(Kind::List, "list", "List:").lines = {"alpha", "beta", "gamma"};
        add(Kind::Memo, "memo", "Memo:");
        auto& grid = add(Kind::Grid, "grid", "Grid:");
        grid.grid.resize(2, 2);
        grid.grid.editable = true;
        add(Kind::Status, "status", {}, "ready");
        addPages("book", {"first", "second"});
        add(Kind::Label, "page1", {}, "page one");
        add(Kind::Label, "page2", {}, "page two");
        for (const char* name :
             {"edit", "spin", "slider", "check", "radio", "combo", "list", "memo", "grid"}) {
            std::string n = name;
            whenChanged(n, n + "Change", [this, n] { ++changes[n]; });
        }
        layout = column({item("label"), item("edit"), item("spin"), item("slider"), item("check"),
                         item("radio"), item("combo"), item("list"), item("memo"), item("grid"),
                         pages("book", {column({item("page1")}), column({item("page2")})})});
    }
    std::map<std::string, int> changes;
};
QOR_REGISTER_TOOL(EveryKind, "Every Kind");

struct KindCase {
    const char* name;
    std::function<void(QWidget*)> userEdits;         // as a user would
    std::function<bool(const Component&)> modelHas;  // what the edit must leave in the model
    std::function<void(Component&)> modelSets;       // a later change of the model
    std::function<bool(QWidget*)> widgetShows;       // what the widget must show after it
};

const KindCase kKindCases[] = {
    {"edit", [](QWidget* w) { QTest::keyClicks(w, "key"); },
     [](const Component& c) { return c.text == "key"; }, [](Component& c) { c.text = "other"; },
     [](QWidget* w) { return qobject_cast<QLineEdit*>(w)->text() == "other"; }},
    {"spin", [](QWidget* w) { qobject_cast<QSpinBox*>(w)->stepUp(); },
     [](const Component& c) { return c.text == "4"; }, [](Component& c) { c.text = "8"; },
     [](QWidget* w) { return qobject_cast<QSpinBox*>(w)->value() == 8; }},
    {"slider", [](QWidget* w) { qobject_cast<QSlider*>(w)->setValue(7); },
     [](const Component& c) { return c.text == "7"; }, [](Component& c) { c.text = "2"; },
     [](QWidget* w) { return qobject_cast<QSlider*>(w)->value() == 2; }},
    {"check", [](QWidget* w) { qobject_cast<QCheckBox*>(w)->click(); },
     [](const Component& c) { return c.checked; }, [](Component& c) { c.checked = false; },
     [](QWidget* w) { return !qobject_cast<QCheckBox*>(w)->isChecked(); }},
    {"radio", [](QWidget* w) { w->findChildren<QRadioButton*>()[1]->click(); },
     [](const Component& c) { return c.index == 1; }, [](Component& c) { c.index = 2; },
     [](QWidget* w) { return w->findChildren<QRadioButton*>()[2]->isChecked(); }},
    {"combo", [](QWidget* w) { qobject_cast<QComboBox*>(w)->setCurrentIndex(2); },
     [](const Component& c) { return c.index == 2 && c.text == "blue"; },
     [](Component& c) { c.index = 1; },
     [](QWidget* w) { return qobject_cast<QComboBox*>(w)->currentIndex() == 1; }},
    {"list", [](QWidget* w) { qobject_cast<QListWidget*>(w)->setCurrentRow(1); },
     [](const Component& c) { return c.index == 1; },
     [](Component& c) {
         c.lines = {"x", "y"};
     },
     [](QWidget* w) { return qobject_cast<QListWidget*>(w)->item(1)->text() == "y"; }},
    // Memo and grid edits once updated the model without running the change handler.
    {"memo", [](QWidget* w) { QTest::keyClicks(w, "ab"); },
     [](const Component& c) { return c.lines == std::vector<std::string>{"ab"}; },
     [](Component& c) {
         c.lines = {"one", "two"};
     },
     [](QWidget* w) { return qobject_cast<QPlainTextEdit*>(w)->toPlainText() == "one\ntwo"; }},
    {"grid", [](QWidget* w) { qobject_cast<QTableWidget*>(w)->item(1, 0)->setText("q"); },
     [](const Component& c) { return c.grid.at(1, 0) == "q"; },
     [](Component& c) { c.grid.at(0, 1) = "z"; },
     [](QWidget* w) { return qobject_cast<QTableWidget*>(w)->item(0, 1)->text() == "z"; }},
};

class ToolWindowTest : public ::testing::Test {
protected:
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
    Shell shell{wb};
    MainWindow main{shell};
};

TEST_F(ToolWindowTest, EveryKindBindsBothWaysAndRunsItsChangeHandler) {
    auto& t = static_cast<EveryKind&>(wb.tool("Every Kind"));
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    for (const auto& k : kKindCases) {
        SCOPED_TRACE(k.name);
        QWidget* w = win->widget(k.name);
        ASSERT_NE(w, nullptr);
        k.userEdits(w);
        EXPECT_TRUE(k.modelHas(t.c(k.name)));
        EXPECT_GE(t.changes[k.name], 1);
        int before = t.changes[k.name];
        k.modelSets(t.c(k.name));
        win->refresh();
        EXPECT_TRUE(k.widgetShows(w));
        EXPECT_EQ(t.changes[k.name], before) << "showing the model is no user change";
    }
}

TEST_F(ToolWindowTest, StatusPanelsAndPagesFollowTheModel) {
    auto& t = static_cast<EveryKind&>(wb.tool("Every Kind"));
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    auto* status = win->statusBar()->findChild<QLabel*>("status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "ready");
    auto* book = win->findChild<QStackedWidget*>("book");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->currentIndex(), 0);
    t.setText("status", "busy");
    t.showPage("book", "second");
    win->refresh();
    EXPECT_EQ(status->text(), "busy");
    EXPECT_EQ(book->currentIndex(), 1);
    EXPECT_EQ(qobject_cast<QLabel*>(book->currentWidget()->findChild<QLabel*>("page2"))->text(),
              "page two");
}

// A book of pages opens at the size of the page shown; a larger page asked for later grows
// the window to show it whole and takes the typing.
TEST_F(ToolWindowTest, APageAskedForGrowsTheWindowAndTakesTheFocus) {
    Tool& t = wb.tool("Long Integer Routines");
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == win->windowHandle(); }));
    auto* book = win->findChild<QStackedWidget*>("SpecialFunctions");
    ASSERT_NE(book, nullptr);
    int largest = 0;
    for (int i = 0; i < book->count(); ++i)
        largest = std::max(largest, book->widget(i)->sizeHint().height());
    EXPECT_LT(book->height(), largest / 2) << "the empty first page takes the largest's room";

    shell.dispatch(t, "InverseMod1Click");
    QWidget* page = book->currentWidget();
    ASSERT_TRUE(page->isAncestorOf(win->widget("e"))) << "not the Inverse Mod page";
    EXPECT_GE(book->height(), page->sizeHint().height());
    EXPECT_EQ(QApplication::focusWidget(), win->widget("e"));
    wb.hide(t);
}

// A row of cells a command brings into view, as the cylinder tool's letter grid.
class GrowingWindow : public Tool {
public:
    explicit GrowingWindow(Workbench& w) : Tool(w, "TGrowingWindow", "Growing Window") {
        add(Kind::Edit, "word", "Word:").width = 6;
        std::vector<Layout> cells;
        for (int i = 0; i < 12; ++i) {
            auto& cell = add(Kind::Edit, "cell" + std::to_string(i));
            cell.width = 3;
            cell.visible = false;
            cells.push_back(item("cell" + std::to_string(i)));
        }
        layout = column({item("word"), row(std::move(cells))});
        menu = {{"Setup", "Setup1Click",
                 [this] {
                     for (int i = 0; i < 12; ++i) setVisible("cell" + std::to_string(i), true);
                 }},
                {"Close", "Close1Click", close()}};
    }
};
QOR_REGISTER_TOOL(GrowingWindow, "Growing Window");

// Cells that a command brings into view widen the window to show them, not a scroll bar.
TEST_F(ToolWindowTest, WhatACommandShowsFitsWithoutScrolling) {
    Tool& t = wb.tool("Growing Window");
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    const int before = win->width();
    shell.dispatch(t, "Setup1Click");
    QCoreApplication::processEvents();
    ASSERT_TRUE(win->widget("cell11")->isVisibleTo(win));
    EXPECT_GT(win->width(), before);
    EXPECT_TRUE(win->screen()->availableGeometry().contains(win->frameGeometry()));
    auto* area = win->findChild<QScrollArea*>("content");
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    wb.hide(t);
}

}  // namespace
}  // namespace qor::gui

namespace qor::gui {
namespace {

// A small window with one obvious command, its help and its close.
class SmallWindow : public Tool {
public:
    explicit SmallWindow(Workbench& w) : Tool(w, "TSmallWindow", "Small Window") {
        add(Kind::Edit, "first", "First:");
        add(Kind::Radio, "choice", "Choice").items = {"a", "b"};
        add(Kind::Spin, "second", "Second:", "1");
        button("runbtn", "Run", "Run1Click", [this] { ++runs; });
        layout = column({row({item("first"), item("choice")}), item("second"), item("runbtn")});
        menu = {{"Run", "Run1Click"},
                {"Help", "Help1Click", Action([this] { ++helps; }).anytime()},
                {"Close", "Close1Click", close()}};
    }
    int runs = 0, helps = 0;
};
QOR_REGISTER_TOOL(SmallWindow, "Small Window");

TEST_F(ToolWindowTest, KeysRunTheObviousCommandHelpAndClose) {
    auto& t = static_cast<SmallWindow&>(wb.tool("Small Window"));
    EXPECT_EQ(t.enterCommand(), "Run1Click");
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    QApplication::setActiveWindow(win);  // shortcuts belong to the active window
    QWidget* first = win->widget("first");
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(win->widget("second"), Qt::Key_Enter);
    EXPECT_EQ(t.runs, 2);
    t.enableCommand("Run1Click", false);  // a disabled command stays disabled for Enter too
    shell.refreshAll();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(t.runs, 2);
    EXPECT_TRUE(ui.messages.empty());

    QTest::keyClick(win, Qt::Key_F1);
    EXPECT_EQ(t.helps, 1);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(t.shown);
    EXPECT_FALSE(win->isVisible());
}

TEST_F(ToolWindowTest, TabFollowsTheLayout) {
    Tool& t = wb.tool("Small Window");
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    auto radios = win->widget("choice")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    std::vector<QWidget*> want = {win->widget("first"), radios[0], radios[1], win->widget("second"),
                                  win->widget("runbtn")};
    QWidget* w = want[0];
    for (size_t i = 1; i < want.size(); ++i) {
        do w = w->nextInFocusChain();  // skip a spin box's editor, which passes focus on
        while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy());
        EXPECT_EQ(w, want[i]) << "stop " << i;
    }
}

}  // namespace
}  // namespace qor::gui

namespace qor::gui {
namespace {

// The turning grille's board: narrow buttons whose colour shows the cells chosen.
TEST_F(ToolWindowTest, BoardButtonsShowTheirSelectionByColour) {
    Tool& t = wb.tool("Turning Grille");
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    auto* first = qobject_cast<QPushButton*>(win->widget("cell1_5"));
    auto* other = qobject_cast<QPushButton*>(win->widget("cell3_5"));
    ASSERT_TRUE(first && other);
    EXPECT_EQ(first->text(), "5");
    EXPECT_LT(first->width(), 80);
    EXPECT_TRUE(first->styleSheet().isEmpty());
    first->click();
    EXPECT_TRUE(first->styleSheet().contains("background-color"));
    other->click();  // the same number elsewhere takes the hole
    EXPECT_TRUE(first->styleSheet().isEmpty());
    EXPECT_TRUE(other->styleSheet().contains("background-color"));
}

}  // namespace
}  // namespace qor::gui

namespace qor::gui {
namespace {

// The rotor window empties a slot whose wheel already stands in another: the group must
// then show no button checked, though an exclusive group never lets go by itself.
TEST_F(ToolWindowTest, ARadioChoiceTheModelClearsShowsNoButtonChecked) {
    Tool& t = wb.tool("Rotor Cipher");
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    auto slot1 = win->widget("WG1")->findChildren<QRadioButton*>();
    ASSERT_EQ(slot1.size(), 5);
    slot1[1]->click();  // W2, which slot 2 holds
    EXPECT_EQ(t.c("WG1").index, -1);
    for (auto* r : slot1) EXPECT_FALSE(r->isChecked());
    EXPECT_FALSE(win->widget("SpinW1Up")->isEnabled());
    slot1[3]->click();
    EXPECT_TRUE(slot1[3]->isChecked());
    EXPECT_TRUE(win->widget("SpinW1Up")->isEnabled());
}

}  // namespace
}  // namespace qor::gui

namespace qor::gui {
namespace {

int redPixels(QWidget* w) {
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += p.red() > 180 && p.green() < 90 && p.blue() < 90;
        }
    return n;
}

// A coloured note that the model disables greys out like any other disabled text.
TEST_F(ToolWindowTest, ADisabledRedNoteIsDrawnGrey) {
    Tool& t = wb.tool("Monoalphabetic Vowel ID");
    wb.cipher.load({std::string(10, 'x')});
    wb.show(t);
    ToolWindow* win = shell.windowFor(t, false);
    ASSERT_NE(win, nullptr);
    QWidget* note = win->widget("Warning");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isEnabled());
    EXPECT_GT(redPixels(note), 0);
    wb.cipher.load({std::string(400, 'x')});
    wb.hide(t);
    wb.show(t);  // the window checks the size when it is shown
    shell.refreshAll();
    EXPECT_FALSE(note->isEnabled());
    EXPECT_EQ(redPixels(note), 0);
}

}  // namespace
}  // namespace qor::gui

namespace qor::gui {
namespace {

// Menu items that do nothing yet are greyed, as the About text says; the rest are not.
TEST_F(ToolWindowTest, ItemsThatDoNothingAreGreyed) {
    struct Case {
        const char* title;
        std::vector<const char*> inert, live;
    } cases[] = {{"Double Playfair Cipher", {"Set Key", "Encipher", "Decipher"}, {"Quit1Click"}},
                 {"Cylinder Analysis Tool", {"Print Pattern"}, {"setup1Click", "Quit1Click"}}};
    for (const Case& k : cases) {
        Tool& t = wb.tool(k.title);
        wb.show(t);
        ToolWindow* win = shell.windowFor(t, false);
        ASSERT_NE(win, nullptr) << k.title;
        for (const auto& [names, enabled] : {std::pair{&k.inert, false}, {&k.live, true}})
            for (const char* name : *names) {
                auto* a = win->findChild<QAction*>(name);
                ASSERT_NE(a, nullptr) << k.title << " " << name;
                EXPECT_EQ(a->isEnabled(), enabled) << k.title << " " << name;
            }
    }
}

}  // namespace
}  // namespace qor::gui
