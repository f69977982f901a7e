#pragma once
// A text pane that draws the lines of its Pane model directly: it keeps no copy of the text,
// paints only the rows on screen, and edits go straight into the model a few lines at a time.
// A long file then costs its own bytes once, not again as an editor document.
//
// Every byte is one character cell (a tab runs to the next multiple of kTabColumns); control
// bytes show as their control pictures and 128..255 as Latin-1, as in the rest of the program.
#include <QAbstractScrollArea>
#include <QString>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "workbench/Pane.h"

class QTimer;

namespace qor::gui {

class PaneView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A place in the text: a line and a byte within it (0 .. the line's length).
    struct Pos {
        size_t line = 0;
        size_t col = 0;
        friend bool operator==(const Pos&, const Pos&) = default;
        friend auto operator<=>(const Pos&, const Pos&) = default;
    };
    static constexpr size_t kTabColumns = 8;
    // The space left of the text.
    static constexpr int kMargin = 4;

    explicit PaneView(Pane& pane, QWidget* parent = nullptr);

    Pane& pane() { return pane_; }
    // The view always has a line to stand on: an empty model shows as one empty line.
    size_t lineCount() const;
    const std::string& lineAt(size_t i) const;

    // The text as shown, lines joined by "\n", control bytes as their pictures.
    QString toPlainText() const;
    // Replaces the whole text as one edit that can be undone.
    void setPlainText(const QString& text);

    Pos cursorPos() const { return cursor_; }
    Pos anchorPos() const { return anchor_; }
    // Moves the caret (clamped to the text); with keepAnchor the selection grows to it.
    void setCursorPos(Pos p, bool keepAnchor = false);
    bool hasSelection() const { return cursor_ != anchor_; }
    std::string selectedBytes() const;
    void selectAll();
    // Typed or pasted text (pane characters: control pictures stand for their bytes).
    void insertText(const QString& text);
    void insertBytes(const std::string& bytes);

    void undo();
    void redo();
    bool isUndoAvailable() const { return undoAt_ > 0; }
    bool isRedoAvailable() const { return undoAt_ < undo_.size(); }

    void copy();
    void cut();
    void paste();

    void setReadOnly(bool on);
    bool isReadOnly() const { return readOnly_; }
    void setWrap(bool on);
    bool wraps() const { return wrap_; }

    // A character cell and a row on screen, in pixels; how many whole rows the pane shows.
    int cellWidth() const { return cell_; }
    int lineHeight() const { return lineHeight_; }
    int visibleRows() const;
    // The line at the top of the pane.
    size_t firstVisibleLine() const { return top_.line; }
    // Takes in a change the model got from elsewhere (a load, a tool's output): the edit
    // history no longer applies to it, and the caret stays inside the text.
    void sync();

signals:
    // The model was edited through this view.
    void edited();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A row on screen: a line and which of its wrapped rows (always 0 without wrap).
    struct Row {
        size_t line = 0;
        size_t row = 0;
    };
    struct Edit {
        Pos at;
        std::string removed, inserted;
        Pos cursorBefore, anchorBefore;
        bool typing = false;  // single typed characters merge into one step
    };

    // Replaces the text between a and b with bytes; answers where the inserted text ends.
    Pos replace(Pos a, Pos b, const std::string& bytes);
    void apply(const Edit& e, bool forward);
    void editSelection(const std::string& bytes, bool typing);
    Pos endOf(Pos at, const std::string& bytes) const;
    std::string bytesBetween(Pos a, Pos b) const;

    // Layout: visual columns (tabs expand) and wrapped rows.
    size_t columnOf(const std::string& line, size_t col) const;
    size_t byteAtColumn(const std::string& line, size_t column) const;
    size_t widthOf(const std::string& line) const;
    size_t rowsOf(size_t line) const;
    size_t rowWidth() const;  // columns per row when wrapping
    Row rowOf(Pos p) const;
    // Wrapped texts of up to this many lines scroll by rows, longer ones by lines.
    static constexpr size_t kRowScrollLines = 4096;
    bool scrollsByRows() const;
    size_t rowIndex(Row r) const;
    Row rowAtIndex(size_t n) const;
    Row nextRow(Row r) const;
    bool prevRow(Row& r) const;
    Pos posAt(const QPoint& viewportPoint) const;
    Pos moveVertically(Pos p, long rows);

    void updateMetrics();
    void updateScrollBars();
    void setTop(Row r);
    void ensureCursorVisible();
    void updateLineRows(size_t line);
    void moveTo(Pos p, bool keepAnchor);
    void resetBlink();
    void rememberColumn();

    Pane& pane_;
    unsigned long seen_ = ~0ul;
    Pos cursor_, anchor_;
    size_t goalColumn_ = 0;  // kept through Up/Down over shorter lines
    Row top_;
    std::vector<Edit> undo_;
    size_t undoAt_ = 0;
    bool readOnly_ = false;
    bool wrap_ = false;
    bool caretOn_ = true;
    bool dragging_ = false;
    bool fixedPitch_ = true;
    int cell_ = 8;
    int lineHeight_ = 16;
    int ascent_ = 12;
    size_t widest_ = 0;  // the widest line seen, for the horizontal range
    QTimer* blink_ = nullptr;
    struct WidthCache {
        size_t line = SIZE_MAX;
        unsigned long revision = 0;
        size_t width = 0;
    };
    mutable WidthCache widthCache_;
};

}  // namespace qor::gui
