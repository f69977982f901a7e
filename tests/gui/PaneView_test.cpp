// The pane view edits its model in place: keys, selection, clipboard, undo, wrap and long
// texts, checked on the model's lines.
#include "gui/PaneView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "workbench/Pane.h"

namespace qor::gui {
namespace {

using Lines = std::vector<std::string>;
using Pos = PaneView::Pos;

struct PaneViewTest : ::testing::Test {
    Pane pane{"Plain"};
    PaneView view{pane};
    PaneViewTest() {
        view.resize(400, 200);
        view.show();
        view.setFocus();
    }
    void load(Lines lines) {
        pane.load(std::move(lines));
        view.sync();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&view, k, mods); }
    // The left edge of the character cell at a row on screen and a column of that row,
    // where a click puts the caret before that character.
    QPoint cell(int row, int column) const {
        return {PaneView::kMargin + column * view.cellWidth() + 1,
                row * view.lineHeight() + view.lineHeight() / 2};
    }
    size_t letters() const {
        size_t n = 0;
        for (const auto& l : pane.lines()) n += countLetters(l);
        return n;
    }
};

TEST_F(PaneViewTest, EditAndMovementKeys) {
    struct Case {
        const char* why;
        Lines start;
        Pos at;
        std::function<void(PaneViewTest&)> keys;
        Lines expected;
        Pos caret;
    };
    auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        return [ks = std::vector(list)](PaneViewTest& t) {
            for (auto [k, m] : ks) t.key(k, m);
        };
    };
    const Qt::KeyboardModifiers none{}, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {"Backspace mid-line", {"abc"}, {0, 2}, keys({{Qt::Key_Backspace, none}}), {"ac"}, {0, 1}},
        {"Backspace at a line's start joins it to the one above",
         {"ab", "cd"},
         {1, 0},
         keys({{Qt::Key_Backspace, none}}),
         {"abcd"},
         {0, 2}},
        {"Backspace at the very start does nothing",
         {"ab"},
         {0, 0},
         keys({{Qt::Key_Backspace, none}}),
         {"ab"},
         {0, 0}},
        {"Delete at a line's end joins the next",
         {"ab", "cd"},
         {0, 2},
         keys({{Qt::Key_Delete, none}}),
         {"abcd"},
         {0, 2}},
        {"Delete at the very end does nothing",
         {"ab"},
         {0, 2},
         keys({{Qt::Key_Delete, none}}),
         {"ab"},
         {0, 2}},
        {"Enter splits a line",
         {"abcd"},
         {0, 1},
         keys({{Qt::Key_Return, none}}),
         {"a", "bcd"},
         {1, 0}},
        {"Backspace of the last character leaves an empty pane",
         {"a"},
         {0, 1},
         keys({{Qt::Key_Backspace, none}}),
         {},
         {0, 0}},
        {"Home and End, then typing",
         {"abc"},
         {0, 1},
         [](PaneViewTest& t) {
             t.key(Qt::Key_End), QTest::keyClicks(&t.view, "Z");
             t.key(Qt::Key_Home), QTest::keyClicks(&t.view, "A");
         },
         {"AabcZ"},
         {0, 1}},
        {"Up and Down keep the column over a shorter line",
         {"abcdef", "ab", "abcdef"},
         {0, 5},
         keys({{Qt::Key_Down, none}, {Qt::Key_Down, none}}),
         {"abcdef", "ab", "abcdef"},
         {2, 5}},
        {"Shift+Down and Shift+End select, typing replaces",
         {"abc", "def", "ghi"},
         {0, 1},
         [](PaneViewTest& t) {
             t.key(Qt::Key_Down, Qt::ShiftModifier), t.key(Qt::Key_End, Qt::ShiftModifier);
             QTest::keyClicks(&t.view, "X");
         },
         {"aX", "ghi"},
         {0, 2}},
        {"Ctrl+Shift+Home selects to the start, Delete removes it",
         {"abc", "def"},
         {1, 1},
         keys({{Qt::Key_Home, ctrl | shift}, {Qt::Key_Delete, none}}),
         {"ef"},
         {0, 0}},
        {"Ctrl+End goes to the end of the last line",
         {"abc", "de"},
         {0, 0},
         keys({{Qt::Key_End, ctrl}}),
         {"abc", "de"},
         {1, 2}},
        {"Left with a selection goes to its start without moving further",
         {"abcdef"},
         {0, 1},
         keys({{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Left, none}}),
         {"abcdef"},
         {0, 1}},
        {"Tab types a tab", {"ab"}, {0, 1}, keys({{Qt::Key_Tab, none}}), {"a\tb"}, {0, 2}},
        {"PageDown past the end stops on the last line",
         {"a", "b", "c"},
         {0, 0},
         keys({{Qt::Key_PageDown, none}}),
         {"a", "b", "c"},
         {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        load(c.start);
        view.setCursorPos(c.at);
        c.keys(*this);
        EXPECT_EQ(pane.lines(), c.expected);
        EXPECT_EQ(view.cursorPos(), c.caret);
        EXPECT_EQ(pane.letterCount(), letters());
    }
}

TEST_F(PaneViewTest, ReadOnlyPaneTakesNoEditsButCopies) {
    load({"abc"});
    view.setReadOnly(true);
    view.setCursorPos({0, 1});
    QTest::keyClicks(&view, "x");
    key(Qt::Key_Backspace), key(Qt::Key_Return);
    view.selectAll();
    QTest::keySequence(&view, QKeySequence::Cut);  // the text stays
    view.paste();
    EXPECT_EQ(pane.lines(), Lines{"abc"});
    EXPECT_FALSE(pane.changed());
    view.setReadOnly(false);
    QTest::keySequence(&view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
}

// Every byte but the line break survives copy and paste, through the control pictures the
// clipboard carries; a line break in the clipboard is one in the model.
TEST_F(PaneViewTest, CopyAndPasteKeepEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != '\n') all.push_back(static_cast<char>(b));
    load({all, "end"});
    QTest::keySequence(&view, QKeySequence::SelectAll);
    QTest::keySequence(&view, QKeySequence::Copy);
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Return);
    QTest::keySequence(&view, QKeySequence::Paste);
    EXPECT_EQ(pane.lines(), (Lines{all, "end", all, "end"}));

    // Cut takes the selection out; a paste puts it back where the caret is.
    view.setCursorPos({1, 0});
    view.setCursorPos({1, 3}, true);
    EXPECT_EQ(view.selectedBytes(), "end");
    QTest::keySequence(&view, QKeySequence::Cut);
    view.setCursorPos({0, 0});
    QTest::keySequence(&view, QKeySequence::Paste);
    EXPECT_EQ(pane.lines(), (Lines{"end" + all, "", all, "end"}));
    EXPECT_EQ(pane.letterCount(), letters());
}

TEST_F(PaneViewTest, MouseSelectsByClickDragAndDoubleClick) {
    load({"the quick brown", "fox jumps"});
    QWidget* vp = view.viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, cell(0, 4));
    EXPECT_EQ(view.cursorPos(), (Pos{0, 4}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, cell(1, 3));
    EXPECT_EQ(view.selectedBytes(), "quick brown\nfox");

    QTest::mousePress(vp, Qt::LeftButton, {}, cell(1, 0));
    QMouseEvent move(QEvent::MouseMove, QPointF(cell(1, 40)), vp->mapToGlobal(QPointF(cell(1, 40))),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, cell(1, 40));
    EXPECT_EQ(view.selectedBytes(), "fox jumps");

    QTest::mouseDClick(vp, Qt::LeftButton, {}, cell(0, 6));
    EXPECT_EQ(view.selectedBytes(), "quick");
    // Below the last line is the end of the text.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(10, view.height() - 5));
    EXPECT_EQ(view.cursorPos(), (Pos{1, 9}));
}

// Typing runs merge into one step; undo puts back the text, the caret and the count, and a
// new edit after an undo drops what could have been redone.
TEST_F(PaneViewTest, UndoAndRedoOfItsOwnEdits) {
    load({"one", "two"});
    EXPECT_FALSE(view.isUndoAvailable());
    view.setCursorPos({0, 3});
    QTest::keyClicks(&view, "xyz");
    view.setCursorPos({1, 0});
    view.setCursorPos({1, 3}, true);
    key(Qt::Key_Delete);
    EXPECT_EQ(pane.lines(), (Lines{"onexyz", ""}));
    QTest::keySequence(&view, QKeySequence::Undo);
    EXPECT_EQ(pane.lines(), (Lines{"onexyz", "two"}));
    EXPECT_EQ(view.selectedBytes(), "two");
    view.undo();
    EXPECT_EQ(pane.lines(), (Lines{"one", "two"}));
    EXPECT_EQ(view.cursorPos(), (Pos{0, 3}));
    EXPECT_EQ(pane.letterCount(), 6u);
    view.undo();  // nothing left: no change
    EXPECT_EQ(pane.lines(), (Lines{"one", "two"}));
    view.redo();
    QTest::keySequence(&view, QKeySequence::Redo);
    EXPECT_EQ(pane.lines(), (Lines{"onexyz", ""}));
    view.undo();
    QTest::keyClicks(&view, "!");
    EXPECT_FALSE(view.isRedoAvailable());

    // A text put in from elsewhere is not an edit of this view's to undo, even before the
    // window's refresh has shown it.
    pane.setLines({"loaded"});
    view.undo();
    EXPECT_EQ(pane.lines(), Lines{"loaded"});
    EXPECT_FALSE(view.isUndoAvailable());
    key(Qt::Key_End), key(Qt::Key_Backspace);
    EXPECT_EQ(pane.lines(), Lines{"loade"});
}

// Wrapping breaks a row at the pane's width at any font size; the lines themselves do not
// change, Up and Down go by rows, and without wrap the view scrolls sideways instead.
TEST_F(PaneViewTest, WrapTogglesBetweenRowsAndSidewaysScrolling) {
    load({std::string(2000, 'a') + "b", "next"});
    for (int size : {8, 20}) {
        SCOPED_TRACE(size);
        QFont f = view.font();
        f.setPointSize(size);
        view.setFont(f);
        view.setWrap(true);
        const size_t width = static_cast<size_t>(
            (view.viewport()->width() - 2 * PaneView::kMargin) / view.cellWidth());
        ASSERT_GT(width, 5u);
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
        view.setCursorPos({0, 2});
        key(Qt::Key_Down);
        EXPECT_EQ(view.cursorPos(), (Pos{0, width + 2}));
        key(Qt::Key_End);
        EXPECT_EQ(view.cursorPos().line, 0u);
        EXPECT_LT(view.cursorPos().col, 2 * width);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(2, 1));
        EXPECT_EQ(view.cursorPos(), (Pos{0, 2 * width + 1}));
        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(view.cursorPos(), (Pos{1, 4}));
        // One long line still scrolls by its rows.
        view.verticalScrollBar()->setValue(3);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(0, 0));
        EXPECT_EQ(view.cursorPos(), (Pos{0, 3 * width}));

        view.setWrap(false);
        EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
        view.setCursorPos({0, 0});
        key(Qt::Key_Down);
        EXPECT_EQ(view.cursorPos(), (Pos{1, 0}));
        key(Qt::Key_Up), key(Qt::Key_End);
        EXPECT_GT(view.horizontalScrollBar()->value(), 0);  // the caret is in sight
        EXPECT_EQ(pane.lines()[0], std::string(2000, 'a') + "b");
    }
}

// A long text: the end is reached without walking it, and edits there land on the last line.
TEST_F(PaneViewTest, ALongModelScrollsToItsEndAndEditsThere) {
    Lines lines(200000);
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = "line " + std::to_string(i);
    load(lines);
    QCoreApplication::processEvents();  // the area shows its bars a turn later
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.cursorPos(), (Pos{199999, 11}));
    EXPECT_EQ(view.firstVisibleLine(), 200000u - static_cast<size_t>(view.visibleRows()));
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    QTest::keyClicks(&view, "x");
    key(Qt::Key_Return);
    QTest::keyClicks(&view, "end");
    EXPECT_EQ(pane.lineCount(), 200001u);
    EXPECT_EQ(pane.line(199999), "line 199999x");
    EXPECT_EQ(pane.line(200000), "end");
    EXPECT_EQ(pane.letterCount(), letters());
    view.grab();  // paints the end

    // The scroll bar reaches any line at once, wrapped or not.
    for (auto [wrap, line] : {std::pair{false, 123456}, std::pair{true, 54321}}) {
        view.setWrap(wrap);
        view.verticalScrollBar()->setValue(line);
        EXPECT_EQ(view.firstVisibleLine(), static_cast<size_t>(line));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(0, 2));
        EXPECT_EQ(view.cursorPos(), (Pos{static_cast<size_t>(line), 2}));
    }
    // A short text in its place shows from its top, without a scroll bar.
    load({"short"});
    QCoreApplication::processEvents();
    EXPECT_EQ(view.firstVisibleLine(), 0u);
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace qor::gui
