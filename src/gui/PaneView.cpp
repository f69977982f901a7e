/*
 * A scrolling text view over a Pane model that stores text as byte lines. Every edit goes through
 * editSelection, then replace, then pane_.replaceLines. replace records the model revision its own
 * edit produces in seen_, so sync does not take that edit for an outside change. Any other
 * revision change makes sync reset the caret, the scroll position and the undo history. A Pos is a
 * line and a byte offset. Layout expands tabs into columns and maps positions to Rows: a line
 * plus, when wrapping, the index of its fixed-width slice. top_ is kept as a Row. The vertical bar
 * counts rows only while wrapping a small number of lines; otherwise it counts lines.
 */
#include "PaneView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <compare>
#include <cstring>

#include "Text.h"

namespace qor::gui {

namespace {

// Without wrap a row is as wide as any line can be.
constexpr size_t kNoWrap = size_t{1} << 60;

// Each byte is judged on its own, not as UTF-8. ASCII letters, digits and underscore count as word
// bytes, as do bytes from 0xC0 up except the two listed.
bool wordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool hasTab(const std::string& s, size_t n) {
    // Only the first n bytes are searched, with n capped at the string's length.
    return std::memchr(s.data(), '\t', std::min(n, s.size())) != nullptr;
}

// Pane characters to bytes: control pictures stand for their bytes, and a line or paragraph
// separator is a line break.
std::string toBytes(QString text) {
    // paneBytes converts everything else; only the two Unicode separators need mapping to line
    // breaks first.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return paneBytes(text);
}

// Bytes to pane characters, line breaks kept as such.
QString shown(const std::string& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    size_t start = 0;
    for (;;) {
        size_t nl = bytes.find('\n', start);
        // Each line goes through paneQs on its own, so the newline between lines stays a real line
        // break rather than becoming a control picture. A length of npos takes the rest of the
        // string.
        out += paneQs(bytes.substr(start, nl == std::string::npos ? nl : nl - start));
        if (nl == std::string::npos) break;
        out += QLatin1Char('\n');
        start = nl + 1;
    }
    return out;
}

}  // namespace

PaneView::PaneView(Pane& pane, QWidget* parent) : QAbstractScrollArea(parent), pane_(pane) {
    setFocusPolicy(Qt::StrongFocus);
    // Each key press arrives as its own event, so every typed character is a separate edit that
    // the typing rule can merge.
    setAttribute(Qt::WA_KeyCompression, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    blink_ = new QTimer(this);
    int flash = QApplication::cursorFlashTime();
    // Each timeout toggles the caret, so half the flash time gives one full blink per flash time.
    // A flash time of zero or less falls back to 500 ms.
    blink_->setInterval(flash > 0 ? flash / 2 : 500);
    connect(blink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        // Only the caret's line is repainted, not the whole viewport.
        updateLineRows(cursor_.line);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { top_ = rowAtIndex(static_cast<size_t>(std::max(v, 0))); });
    updateMetrics();
    // sync computes the widest line and the scroll ranges from the model's lines.
    sync();
}

size_t PaneView::lineCount() const {
    // An empty model still shows one empty line, so lineCount() - 1 is always a valid line.
    return std::max<size_t>(pane_.lineCount(), 1);
}

const std::string& PaneView::lineAt(size_t i) const {
    static const std::string empty;
    return i < pane_.lineCount() ? pane_.lines()[i] : empty;
}

QString PaneView::toPlainText() const {
    return paneJoin(pane_.lines());
}

void PaneView::setPlainText(const QString& text) {
    // A read-only pane keeps its text.
    if (readOnly_) return;
    selectAll();
    editSelection(toBytes(text), false);
}

// Editing ---------------------------------------------------------------------------------

PaneView::Pos PaneView::endOf(Pos at, const std::string& bytes) const {
    // endOf returns where the caret lands after bytes are inserted at `at`. Inserting "ab" at
    // (2,5) gives (2,7). Inserting "ab\ncd\ne" gives (4,1): two newlines down, one byte after the
    // last one.
    size_t last = bytes.rfind('\n');
    if (last == std::string::npos) return Pos{at.line, at.col + bytes.size()};
    return Pos{at.line + static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')),
               bytes.size() - last - 1};
}

std::string PaneView::bytesBetween(Pos a, Pos b) const {
    const std::string& first = lineAt(a.line);
    // a must not come after b; callers order the pair with min and max.
    if (a.line == b.line) return first.substr(a.col, b.col - a.col);
    std::string out = first.substr(a.col);
    for (size_t i = a.line + 1; i < b.line; ++i) (out += '\n') += lineAt(i);
    (out += '\n').append(lineAt(b.line), 0, b.col);
    return out;
}

// The new lines are built from three parts: line a up to a.col, the inserted bytes split at
// newlines, and line b from b.col onward. For lines "hello" and "world", replacing (0,2) to (1,3)
// with "X\nY" gives "heX" and "Yld", and returns (1,1).
PaneView::Pos PaneView::replace(Pos a, Pos b, const std::string& bytes) {
    const std::string& last = lineAt(b.line);
    // The tail is copied first because `last` refers into the model, which replaceLines changes.
    std::string tail = last.substr(b.col);
    std::vector<std::string> with;
    std::string cur = lineAt(a.line).substr(0, a.col);
    for (size_t start = 0;;) {
        size_t nl = bytes.find('\n', start);
        if (nl == std::string::npos) {
            cur.append(bytes, start);
            break;
        }
        cur.append(bytes, start, nl - start);
        // widest_ only grows while editing; it is recomputed from scratch only in sync.
        widest_ = std::max(widest_, cur.size());
        with.push_back(std::move(cur));
        cur.clear();
        start = nl + 1;
    }
    Pos end{a.line + with.size(), cur.size()};
    cur += tail;
    widest_ = std::max(widest_, cur.size());
    with.push_back(std::move(cur));
    // In an empty model nothing is replaced; the new lines are only inserted.
    size_t count = pane_.lineCount() ? b.line - a.line + 1 : 0;
    // An empty pane holds no lines at all.
    if (with.size() == 1 && with[0].empty() && count == pane_.lineCount()) with.clear();
    // seen_ is set ahead of time to the revision this edit is expected to produce. An observer
    // that calls sync during replaceLines then finds no outside change. seen_ is then set again to
    // the revision that actually resulted.
    seen_ = pane_.contentRevision() + 1;  // the edit is ours, should an observer look
    pane_.replaceLines(a.line, count, std::move(with));
    seen_ = pane_.contentRevision();
    return end;
}

void PaneView::editSelection(const std::string& bytes, bool typing) {
    // sync comes first so the caret and anchor refer to the model's current lines.
    sync();
    if (readOnly_) return;
    Pos a = std::min(cursor_, anchor_), b = std::max(cursor_, anchor_);
    if (a == b && bytes.empty()) return;
    // An Edit records where it starts, the bytes it removes and inserts, the caret and anchor
    // before it, and whether it is typing with no selection, the only case that may merge.
    Edit e{a, bytesBetween(a, b), bytes, cursor_, anchor_, typing && a == b};
    // An edit inside one line that scrolls nothing repaints that line alone.
    const bool oneLine = a.line == b.line && bytes.find('\n') == std::string::npos;
    const Row topWas = top_;
    const int leftWas = horizontalScrollBar()->value();
    Pos end = replace(a, b, bytes);
    // A new edit discards every undone edit after undoAt_, so they can no longer be redone.
    undo_.resize(undoAt_);
    Edit* last = undo_.empty() ? nullptr : &undo_.back();
    // Typing merges into the previous typed edit when it continues exactly where that edit's
    // insert ended. For example, "a" typed at (0,3) and then "b" at (0,4) match, because
    // endOf((0,3),"a") is (0,4). The stored insert becomes "ab", and one undo removes both.
    if (e.typing && last && last->typing && endOf(last->at, last->inserted) == a) {
        last->inserted += bytes;
    } else {
        undo_.push_back(std::move(e));
    }
    undoAt_ = undo_.size();
    cursor_ = anchor_ = end;
    rememberColumn();
    updateScrollBars();
    ensureCursorVisible();
    resetBlink();
    // Only when the edit stays in one line and neither scroll position moved is the repaint
    // limited to that line.
    if (oneLine && topWas.line == top_.line && topWas.row == top_.row &&
        leftWas == horizontalScrollBar()->value())
        updateLineRows(a.line);
    else
        viewport()->update();
    emit edited();
}

// Redo swaps the removed span for the inserted bytes and puts the caret after them. Undo swaps the
// inserted span back for the removed bytes and restores the caret and anchor saved before the
// edit.
void PaneView::apply(const Edit& e, bool forward) {
    const std::string& out = forward ? e.removed : e.inserted;
    const std::string& in = forward ? e.inserted : e.removed;
    Pos end = replace(e.at, endOf(e.at, out), in);
    if (forward) {
        cursor_ = anchor_ = end;
    } else {
        cursor_ = e.cursorBefore;
        anchor_ = e.anchorBefore;
    }
    rememberColumn();
    updateScrollBars();
    ensureCursorVisible();
    resetBlink();
    viewport()->update();
    emit edited();
}

void PaneView::insertText(const QString& text) {
    editSelection(toBytes(text), false);
}

void PaneView::insertBytes(const std::string& bytes) {
    editSelection(bytes, false);
}

void PaneView::undo() {
    sync();
    // undoAt_ counts the applied edits, so undo_[undoAt_ - 1] is the last one applied.
    if (readOnly_ || undoAt_ == 0) return;
    --undoAt_;
    apply(undo_[undoAt_], false);
}

void PaneView::redo() {
    sync();
    if (readOnly_ || undoAt_ >= undo_.size()) return;
    ++undoAt_;
    apply(undo_[undoAt_ - 1], true);
}

std::string PaneView::selectedBytes() const {
    return bytesBetween(std::min(cursor_, anchor_), std::max(cursor_, anchor_));
}

void PaneView::selectAll() {
    sync();
    anchor_ = Pos{};
    // The anchor goes to the start of the text and the caret to the end of its last line.
    cursor_ = Pos{lineCount() - 1, lineAt(lineCount() - 1).size()};
    viewport()->update();
}

void PaneView::copy() {
    sync();
    // Line breaks stay line breaks on the clipboard, while other control bytes become their pane
    // characters.
    if (hasSelection()) QApplication::clipboard()->setText(shown(selectedBytes()));
}

void PaneView::cut() {
    if (readOnly_ || !hasSelection()) return;
    copy();
    // The selection is copied before it is deleted.
    editSelection({}, false);
}

void PaneView::paste() {
    if (readOnly_) return;
    // insertText turns the clipboard's characters back into bytes.
    QString text = QApplication::clipboard()->text();
    if (!text.isEmpty()) insertText(text);
}

void PaneView::setReadOnly(bool on) {
    readOnly_ = on;
    viewport()->setCursor(on ? Qt::ArrowCursor : Qt::IBeamCursor);
    viewport()->update();
}

void PaneView::setWrap(bool on) {
    if (wrap_ == on) return;
    wrap_ = on;
    // Wrapping changes the row count of every line, so the top keeps its line and restarts at that
    // line's first row.
    top_.row = 0;
    updateScrollBars();
    rememberColumn();
    ensureCursorVisible();
    viewport()->update();
}

void PaneView::sync() {
    // Any revision this view did not make itself resets the view. Undo entries and positions would
    // otherwise point into lines that have changed.
    if (pane_.contentRevision() == seen_) return;
    seen_ = pane_.contentRevision();
    undo_.clear();
    undoAt_ = 0;
    cursor_ = anchor_ = Pos{};
    goalColumn_ = 0;
    top_ = Row{};
    widest_ = 0;
    for (const auto& l : pane_.lines()) widest_ = std::max(widest_, l.size());
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

// Layout ----------------------------------------------------------------------------------

size_t PaneView::columnOf(const std::string& line, size_t col) const {
    // A tab advances to the next multiple of kTabColumns. With a tab width of 4, "ab\tc" puts byte
    // 3 at column 4. Any other byte is one column wide.
    col = std::min(col, line.size());
    // Without a tab in the first col bytes, the column is the byte offset.
    if (!hasTab(line, col)) return col;
    size_t c = 0;
    for (size_t i = 0; i < col; ++i) c += line[i] == '\t' ? kTabColumns - c % kTabColumns : 1;
    return c;
}

size_t PaneView::byteAtColumn(const std::string& line, size_t column) const {
    if (!hasTab(line, column)) return std::min(column, line.size());
    size_t c = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        size_t w = line[i] == '\t' ? kTabColumns - c % kTabColumns : 1;
        // A column inside a tab goes to whichever side of it is nearer.
        if (column < c + w) return column - c > w / 2 ? i + 1 : i;
        c += w;
    }
    // A column past the line's width maps to the end of the line.
    return line.size();
}

size_t PaneView::widthOf(const std::string& line) const {
    return columnOf(line, line.size());
}

size_t PaneView::rowWidth() const {
    // Without wrap the row width is so large that every line is a single row.
    if (!wrap_) return kNoWrap;
    // The row width is the viewport width minus the margins, divided by the cell width, and never
    // less than 1.
    int cols = (viewport()->width() - 2 * kMargin) / std::max(cell_, 1);
    return static_cast<size_t>(std::max(cols, 1));
}

size_t PaneView::rowsOf(size_t line) const {
    if (!wrap_) return 1;
    // Moving through the rows of one long line asks this again and again.
    if (widthCache_.line != line || widthCache_.revision != pane_.contentRevision())
        widthCache_ = {line, pane_.contentRevision(), widthOf(lineAt(line))};
    size_t w = rowWidth();
    // The row count is the width rounded up to whole rows; an empty line still has one row. For
    // example, 25 columns at a row width of 10 gives 3 rows.
    return std::max<size_t>(1, (widthCache_.width + w - 1) / w);
}

int PaneView::visibleRows() const {
    return std::max(1, viewport()->height() / std::max(lineHeight_, 1));
}

PaneView::Row PaneView::rowOf(Pos p) const {
    if (!wrap_) return Row{p.line, 0};
    // The row index is capped at the last row, so a caret at the end of a line that exactly fills
    // its rows stays on the last row. For example, width 20 at a row width of 10 puts column 20 in
    // row 2, which is capped to 1.
    size_t r = columnOf(lineAt(p.line), p.col) / rowWidth();
    return Row{p.line, std::min(r, rowsOf(p.line) - 1)};
}

// At the very last row the same row comes back; callers detect the end of the text by comparing.
PaneView::Row PaneView::nextRow(Row r) const {
    if (r.row + 1 < rowsOf(r.line)) return Row{r.line, r.row + 1};
    if (r.line + 1 < lineCount()) return Row{r.line + 1, 0};
    return r;
}

// Returns false at the first row, leaving r unchanged.
bool PaneView::prevRow(Row& r) const {
    if (r.row > 0) {
        --r.row;
        return true;
    }
    if (r.line == 0) return false;
    --r.line;
    r.row = rowsOf(r.line) - 1;
    return true;
}

PaneView::Pos PaneView::posAt(const QPoint& pt) const {
    Row r = top_;
    // Division rounds down for points above the viewport: y = -1 gives -1, and y = -lineHeight - 1
    // gives -2.
    int k = pt.y() >= 0 ? pt.y() / lineHeight_ : -1 - (-pt.y() - 1) / lineHeight_;
    bool pastEnd = false;
    for (; k > 0; --k) {
        Row n = nextRow(r);
        if (n.line == r.line && n.row == r.row) {
            pastEnd = true;
            break;
        }
        r = n;
    }
    for (; k < 0; ++k)
        if (!prevRow(r)) return Pos{};
    const std::string& s = lineAt(r.line);
    // A point below the last row maps to the end of the last line.
    if (pastEnd) return Pos{r.line, s.size()};
    int hs = wrap_ ? 0 : horizontalScrollBar()->value();
    int x = std::max(pt.x() - kMargin + hs, 0);
    // Adding half a cell rounds the x position to the nearest column boundary.
    size_t column = static_cast<size_t>((x + cell_ / 2) / cell_);
    // While wrapping, the column is clamped to the row and then offset by the row's first column.
    if (wrap_) column = std::min(column, rowWidth()) + r.row * rowWidth();
    return Pos{r.line, byteAtColumn(s, column)};
}

PaneView::Pos PaneView::moveVertically(Pos p, long rows) {
    Row r = rowOf(p);
    for (; rows > 0; --rows) {
        Row n = nextRow(r);
        if (n.line == r.line && n.row == r.row) return Pos{r.line, lineAt(r.line).size()};
        r = n;
    }
    for (; rows < 0; ++rows)
        if (!prevRow(r)) return Pos{};
    const std::string& s = lineAt(r.line);
    // goalColumn_ is measured from the start of the row.
    size_t column = (wrap_ ? r.row * rowWidth() : 0) + goalColumn_;
    // On a row that is not a line's last row, the column stops at that row's last column, so the
    // caret does not land at the start of the next row.
    if (wrap_ && r.row + 1 < rowsOf(r.line))
        column = std::min(column, (r.row + 1) * rowWidth() - 1);
    return Pos{r.line, byteAtColumn(s, column)};
}

void PaneView::rememberColumn() {
    size_t c = columnOf(lineAt(cursor_.line), cursor_.col);
    // While wrapping, the remembered column is an offset within the caret's row. That lets a move
    // up or down keep the same place on screen.
    goalColumn_ = wrap_ ? c - rowOf(cursor_).row * rowWidth() : c;
}

void PaneView::updateMetrics() {
    QFontMetrics fm(font());
    fixedPitch_ = QFontInfo(font()).fixedPitch();
    // A one-letter advance gives the width of every cell. Painting places each byte on this grid
    // and batches runs only for fixed-pitch fonts.
    cell_ = std::max(1, fm.horizontalAdvance(fixedPitch_ ? QLatin1Char('M') : QLatin1Char('W')));
    lineHeight_ = std::max(1, fm.lineSpacing());
    ascent_ = fm.ascent();
    updateScrollBars();
    viewport()->update();
}

bool PaneView::scrollsByRows() const {
    // Row scrolling is limited to at most kRowScrollLines lines, because rowIndex and rowAtIndex
    // walk every line before the one asked for.
    return wrap_ && lineCount() <= kRowScrollLines;
}

size_t PaneView::rowIndex(Row r) const {
    // When not scrolling by rows, the index is the line number and the row is dropped.
    if (!scrollsByRows()) return r.line;
    size_t n = r.row;
    for (size_t i = 0; i < r.line; ++i) n += rowsOf(i);
    return n;
}

PaneView::Row PaneView::rowAtIndex(size_t n) const {
    if (!scrollsByRows()) return Row{std::min(n, lineCount() - 1), 0};
    for (size_t i = 0; i < lineCount(); ++i) {
        size_t rows = rowsOf(i);
        if (n < rows) return Row{i, n};
        n -= rows;
    }
    // An index past the last row maps to the last row of the last line.
    return Row{lineCount() - 1, rowsOf(lineCount() - 1) - 1};
}

namespace {
// A scroll bar repaints on every step or range it is given, even an unchanged one.
void setBar(QScrollBar* bar, int max, int page, int step) {
    // Setters are called only for values that differ, which avoids needless repaints.
    if (bar->maximum() != max || bar->minimum() != 0) bar->setRange(0, max);
    if (bar->pageStep() != page) bar->setPageStep(page);
    if (bar->singleStep() != step) bar->setSingleStep(step);
}
}  // namespace

void PaneView::updateScrollBars() {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // Without wrap a line is a row; wrapped, the bar counts rows while there are few lines
    // (one long line must still scroll), and lines beyond that, so no move walks the text.
    size_t units =
        scrollsByRows() ? rowIndex(Row{lineCount() - 1, 0}) + rowsOf(lineCount() - 1) : lineCount();
    long vmax = static_cast<long>(std::min<size_t>(units, INT_MAX));
    // In wrapped line mode the maximum is the last line, so the last line can reach the top; the
    // rows on screen cannot be matched to a count of lines. Otherwise the maximum is the units
    // minus the visible rows, at least 0. For example, 100 unwrapped lines with 30 visible give a
    // maximum of 70.
    vmax = wrap_ && !scrollsByRows() ? vmax - 1 : std::max(0L, vmax - visibleRows());
    // The range goes out unblocked: the area shows or hides the bar by it. A value the new
    // range clamps would move the top; the top stays where this view put it.
    const Row want = top_;
    setBar(v, static_cast<int>(vmax), visibleRows(), 1);
    // Setting the range may clamp the value and emit valueChanged, which rewrites top_. That
    // change is undone here.
    top_ = want;
    // The top is then clamped so it never starts past the new maximum.
    if (rowIndex(top_) > static_cast<size_t>(vmax)) top_ = rowAtIndex(static_cast<size_t>(vmax));
    {
        const QSignalBlocker block(v);
        v->setValue(static_cast<int>(std::min<size_t>(rowIndex(top_), INT_MAX)));
    }
    if (wrap_) {
        // While wrapping, nothing scrolls sideways, so the horizontal range is 0.
        setBar(h, 0, h->pageStep(), h->singleStep());
    } else {
        // One extra cell leaves room for the caret after the last byte. The width is capped before
        // it is multiplied by the cell width.
        long width = static_cast<long>(std::min<size_t>(widest_ + 1, INT_MAX / 64)) * cell_;
        long hmax = std::max(0L, width + 2 * kMargin - viewport()->width());
        setBar(h, static_cast<int>(std::min<long>(hmax, INT_MAX)), viewport()->width(), cell_);
    }
}

void PaneView::setTop(Row r) {
    top_ = r;
    const QSignalBlocker block(verticalScrollBar());
    // Signals are blocked so the value handler does not recompute top_ from the index; in line
    // mode that would lose the row.
    verticalScrollBar()->setValue(static_cast<int>(std::min<size_t>(rowIndex(r), INT_MAX)));
    viewport()->update();
}

void PaneView::ensureCursorVisible() {
    Row c = rowOf(cursor_);
    auto before = [](Row a, Row b) {
        return a.line < b.line || (a.line == b.line && a.row < b.row);
    };
    // A caret above the top becomes the new top row.
    if (before(c, top_)) {
        setTop(c);
    } else {
        // Is the caret's row among the rows shown from the top? At most a screen of steps.
        Row r = top_;
        bool shownNow = false;
        for (int k = 0; k < visibleRows(); ++k) {
            if (r.line == c.line && r.row == c.row) {
                shownNow = true;
                break;
            }
            Row n = nextRow(r);
            if (n.line == r.line && n.row == r.row) break;
            r = n;
        }
        if (!shownNow) {
            Row t = c;
            // Stepping back up to visibleRows() - 1 rows from the caret puts it on the bottom row
            // of the view.
            for (int k = 1; k < visibleRows() && prevRow(t);) ++k;
            setTop(t);
        }
    }
    if (!wrap_) {
        const std::string& s = lineAt(cursor_.line);
        // The range grows to the caret line's width so the scroll below can reach the caret.
        widest_ = std::max(widest_, widthOf(s));
        updateScrollBars();
        QScrollBar* h = horizontalScrollBar();
        long x =
            static_cast<long>(std::min<size_t>(columnOf(s, cursor_.col), INT_MAX / 64)) * cell_;
        long w = viewport()->width() - 2 * kMargin - cell_;
        // When the caret leaves the visible width, the view jumps so a quarter of that width stays
        // beyond the caret as context.
        if (x < h->value())
            h->setValue(static_cast<int>(std::max(0L, x - w / 4)));
        else if (x > h->value() + w)
            h->setValue(static_cast<int>(std::min<long>(x - w + w / 4, h->maximum())));
    }
}

void PaneView::updateLineRows(size_t line) {
    // Wrapped rows move with every edit: those repaint whole.
    if (wrap_) return viewport()->update();
    // Without wrap, a line is painted only if it is on screen or one row below it; other lines are
    // skipped.
    if (line < top_.line || line - top_.line > static_cast<size_t>(visibleRows()) + 1) return;
    int y = static_cast<int>(line - top_.line) * lineHeight_;
    viewport()->update(QRect(0, y, viewport()->width(), lineHeight_));
}

void PaneView::moveTo(Pos p, bool keepAnchor) {
    sync();
    // The position is clamped to an existing line and byte.
    p.line = std::min(p.line, lineCount() - 1);
    p.col = std::min(p.col, lineAt(p.line).size());
    const size_t was = cursor_.line;
    const bool selected = hasSelection();
    cursor_ = p;
    if (!keepAnchor) anchor_ = p;
    ensureCursorVisible();
    resetBlink();
    // If a selection existed before or after the move, the whole view repaints. Otherwise only the
    // old and new caret lines do.
    if (selected || hasSelection()) {
        viewport()->update();
    } else {
        updateLineRows(was);
        updateLineRows(cursor_.line);
    }
}

// setCursorPos also sets the goal column, while moveTo alone keeps it for vertical moves.
void PaneView::setCursorPos(Pos p, bool keepAnchor) {
    moveTo(p, keepAnchor);
    rememberColumn();
}

void PaneView::resetBlink() {
    caretOn_ = true;
    // The blink restarts on each move, so the caret stays solid while it moves.
    if (hasFocus()) blink_->start();
    updateLineRows(cursor_.line);
}

// Events ----------------------------------------------------------------------------------

void PaneView::paintEvent(QPaintEvent* event) {
    sync();
    QPainter p(viewport());
    const QPalette& pal = palette();
    QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    if (!isEnabled()) group = QPalette::Disabled;
    const QColor text = pal.color(group, QPalette::Text);
    const QColor hiText = pal.color(group, QPalette::HighlightedText);
    const QBrush hiBack = pal.brush(group, QPalette::Highlight);
    p.setFont(font());

    const size_t W = rowWidth();
    const int hs = wrap_ ? 0 : horizontalScrollBar()->value();
    const int vw = viewport()->width(), vh = viewport()->height();
    const Pos selA = std::min(cursor_, anchor_), selB = std::max(cursor_, anchor_);
    const Row caret = rowOf(cursor_);

    Row r = top_;
    // top_ is clamped in case the model shrank before the scroll bars were updated.
    r.line = std::min(r.line, lineCount() - 1);
    r.row = std::min(r.row, rowsOf(r.line) - 1);
    const QRect dirty = event->rect();
    for (int y = 0; y < vh; y += lineHeight_) {
        // Rows outside the dirty rectangle are not drawn, but the loop still steps past them.
        if (y + lineHeight_ <= dirty.top() || y > dirty.bottom()) {
            Row n = nextRow(r);
            if (n.line == r.line && n.row == r.row) break;
            r = n;
            continue;
        }
        const std::string& s = lineAt(r.line);
        // The columns this row shows on screen.
        size_t c0, c1;
        if (wrap_) {
            c0 = r.row * W;
            c1 = c0 + W;
        } else {
            // Without wrap, the row shows the columns from the scroll offset to the viewport's
            // width, plus 2 more for partly visible cells.
            c0 = static_cast<size_t>(hs / cell_);
            c1 = c0 + static_cast<size_t>(vw / cell_) + 2;
        }
        const bool lastRow = r.row + 1 >= rowsOf(r.line);
        auto xOf = [&](size_t column) {
            return kMargin + static_cast<int>(wrap_ ? column - c0 : column) * cell_ - hs;
        };
        size_t b = byteAtColumn(s, c0);
        size_t col = columnOf(s, b);
        // If c0 falls inside a tab, byteAtColumn may return the byte after it. Stepping back one
        // byte lets the tab's part of the row be drawn and selected.
        if (col > c0 && b > 0) col = columnOf(s, --b);  // a tab reaching into the row
        // The selected bytes of this line: [from, to), with the line break when it runs on.
        size_t from = selA.line < r.line ? 0 : selA.line == r.line ? selA.col : SIZE_MAX;
        size_t to = selB.line > r.line ? SIZE_MAX : selB.line == r.line ? selB.col : 0;
        if (from < to) {
            size_t a = std::max(columnOf(s, from), c0);
            size_t e = to == SIZE_MAX ? (lastRow ? widthOf(s) + 1 : c1) : columnOf(s, to);
            e = std::min(e, c1);
            if (e > a)
                p.fillRect(QRect(xOf(a), y, static_cast<int>(e - a) * cell_, lineHeight_), hiBack);
        }
        QString run;
        int runX = 0;
        bool runSel = false;
        auto flush = [&] {
            if (run.isEmpty()) return;
            p.setPen(runSel ? hiText : text);
            p.drawText(runX, y + ascent_, run);
            run.clear();
        };
        for (; b < s.size() && col < c1; ++b) {
            unsigned char ch = static_cast<unsigned char>(s[b]);
            size_t w = ch == '\t' ? kTabColumns - col % kTabColumns : 1;
            bool sel = b >= from && b < to;
            // Only fixed-pitch, printable bytes are joined into runs. Other bytes are drawn one at
            // a time at their own cell, so a glyph of another width never shifts later bytes.
            bool plain = fixedPitch_ && ((ch >= 0x20 && ch < 0x7F) || ch >= 0xA0);
            if (!plain || sel != runSel || run.isEmpty()) {
                flush();
                runSel = sel;
                runX = xOf(col);
            }
            if (ch == '\t') {
                flush();
            } else if (ch < 0x20) {
                // A control byte is drawn as its Unicode control picture at 0x2400 plus the byte.
                run += QChar(static_cast<char16_t>(0x2400 + ch));
                flush();
            } else {
                // Every other byte is drawn as the character with the same code, as in Latin-1.
                run += QChar(static_cast<char16_t>(ch));
                if (!plain) flush();
            }
            col += w;
        }
        flush();
        // The caret is drawn as a 2-pixel bar on its row, only while it is blinked on and the pane
        // has focus.
        if (caretOn_ && hasFocus() && caret.line == r.line && caret.row == r.row) {
            size_t cc = columnOf(s, cursor_.col);
            p.fillRect(QRect(xOf(cc), y, 2, lineHeight_), text);
        }
        Row n = nextRow(r);
        if (n.line == r.line && n.row == r.row) break;
        r = n;
    }
}

void PaneView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new width changes the row counts, so the top row is clamped to its line's rows.
    if (wrap_) top_.row = std::min(top_.row, rowsOf(std::min(top_.line, lineCount() - 1)) - 1);
    updateScrollBars();
}

// The next paint reads the scroll offsets, so the whole viewport is redrawn instead of shifting
// pixels.
void PaneView::scrollContentsBy(int, int) {
    viewport()->update();
}

void PaneView::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) updateMetrics();
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange)
        viewport()->update();
}

void PaneView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    resetBlink();
}

void PaneView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    blink_->stop();
    viewport()->update();
}

bool PaneView::focusNextPrevChild(bool next) {
    // Tab types a tab while the pane can be edited.
    if (!readOnly_) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

namespace {
// Pressing any of these keys in a pane is claimed by that pane before a window shortcut can take
// it.
const QKeySequence::StandardKey kEditKeys[] = {
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
};
}  // namespace

bool PaneView::event(QEvent* e) {
    // Keys the pane uses go to it before any window shortcut with the same keys.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        for (auto key : kEditKeys)
            if (k->matches(key)) {
                e->accept();
                return true;
            }
        Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // Unmodified printable keys are claimed too, so single-key shortcuts never take typing
        // away from the pane.
        if (mods == Qt::NoModifier && !k->text().isEmpty() && k->text()[0].isPrint()) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void PaneView::keyPressEvent(QKeyEvent* e) {
    sync();  // the model may have changed since the last refresh
    auto prevPos = [this](Pos p) {
        if (p.col > 0) return Pos{p.line, p.col - 1};
        if (p.line > 0) return Pos{p.line - 1, lineAt(p.line - 1).size()};
        return p;
    };
    auto nextPos = [this](Pos p) {
        if (p.col < lineAt(p.line).size()) return Pos{p.line, p.col + 1};
        if (p.line + 1 < lineCount()) return Pos{p.line + 1, 0};
        return p;
    };
    auto wordStart = [&](Pos p) {
        const std::string& s = lineAt(p.line);
        // At the start of a line, moving back by a word goes to the end of the previous line.
        if (p.col == 0) return prevPos(p);
        // Non-word bytes are skipped backward first, then the word before them.
        size_t c = p.col;
        while (c > 0 && !wordByte(static_cast<unsigned char>(s[c - 1]))) --c;
        while (c > 0 && wordByte(static_cast<unsigned char>(s[c - 1]))) --c;
        return Pos{p.line, c};
    };
    auto wordEnd = [&](Pos p) {
        const std::string& s = lineAt(p.line);
        // At the end of a line, moving forward by a word goes to the start of the next line.
        if (p.col == s.size()) return nextPos(p);
        size_t c = p.col;
        while (c < s.size() && wordByte(static_cast<unsigned char>(s[c]))) ++c;
        while (c < s.size() && !wordByte(static_cast<unsigned char>(s[c]))) ++c;
        return Pos{p.line, c};
    };
    auto rowStart = [&](Pos p) {
        if (!wrap_) return Pos{p.line, 0};
        return Pos{p.line, byteAtColumn(lineAt(p.line), rowOf(p).row * rowWidth())};
    };
    auto rowEnd = [&](Pos p) {
        const std::string& s = lineAt(p.line);
        Row r = rowOf(p);
        if (!wrap_ || r.row + 1 >= rowsOf(p.line)) return Pos{p.line, s.size()};
        // The end of a row that is not its line's last is the byte before the next row's first
        // column.
        return Pos{p.line, byteAtColumn(s, (r.row + 1) * rowWidth()) - 1};
    };
    auto go = [&](Pos p, bool select, bool keepColumn = false) {
        moveTo(p, select);
        if (!keepColumn) rememberColumn();
    };
    auto deleteTo = [&](Pos p) {
        if (readOnly_) return;
        if (!hasSelection()) anchor_ = p;
        editSelection({}, false);
    };
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const Pos doc0{}, docEnd{lineCount() - 1, lineAt(lineCount() - 1).size()};

    // Standard key sequences are checked before raw keys, so the platform's bindings for them come
    // first.
    if (e->matches(QKeySequence::Copy)) return copy();
    if (e->matches(QKeySequence::Cut)) return cut();
    if (e->matches(QKeySequence::Paste)) return paste();
    if (e->matches(QKeySequence::Undo)) return undo();
    if (e->matches(QKeySequence::Redo)) return redo();
    if (e->matches(QKeySequence::SelectAll)) return selectAll();
    if (e->matches(QKeySequence::MoveToStartOfDocument)) return go(doc0, false);
    if (e->matches(QKeySequence::MoveToEndOfDocument)) return go(docEnd, false);
    if (e->matches(QKeySequence::SelectStartOfDocument)) return go(doc0, true);
    if (e->matches(QKeySequence::SelectEndOfDocument)) return go(docEnd, true);
    if (e->matches(QKeySequence::MoveToNextWord)) return go(wordEnd(cursor_), false);
    if (e->matches(QKeySequence::MoveToPreviousWord)) return go(wordStart(cursor_), false);
    if (e->matches(QKeySequence::SelectNextWord)) return go(wordEnd(cursor_), true);
    if (e->matches(QKeySequence::SelectPreviousWord)) return go(wordStart(cursor_), true);
    if (e->matches(QKeySequence::DeleteStartOfWord)) return deleteTo(wordStart(cursor_));
    if (e->matches(QKeySequence::DeleteEndOfWord)) return deleteTo(wordEnd(cursor_));

    switch (e->key()) {
        case Qt::Key_Left:
            // With a selection and no Shift, Left collapses the selection to its start and Right
            // to its end.
            if (hasSelection() && !shift) return go(std::min(cursor_, anchor_), false);
            return go(prevPos(cursor_), shift);
        case Qt::Key_Right:
            if (hasSelection() && !shift) return go(std::max(cursor_, anchor_), false);
            return go(nextPos(cursor_), shift);
        // keepColumn keeps the goal column, so a vertical move through a short line can return to
        // the same column.
        case Qt::Key_Up: return go(moveVertically(cursor_, -1), shift, true);
        case Qt::Key_Down: return go(moveVertically(cursor_, 1), shift, true);
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A page is the visible rows minus one, so one row stays on screen across the move.
            long page = std::max(1, visibleRows() - 1);
            if (e->key() == Qt::Key_PageUp) page = -page;
            // The view moves by the page too, so the caret keeps its place on screen.
            Row t = top_;
            // For Page Down the first loop moves the top forward; for Page Up (a negative page)
            // only the second loop runs, moving back until the first row.
            for (long k = 0; k < page; ++k) t = nextRow(t);
            for (long k = page; k < 0 && prevRow(t); ++k) {
            }
            setTop(t);
            return go(moveVertically(cursor_, page), shift, true);
        }
        case Qt::Key_Home: return go(rowStart(cursor_), shift);
        case Qt::Key_End: return go(rowEnd(cursor_), shift);
        case Qt::Key_Backspace: return deleteTo(prevPos(cursor_));
        case Qt::Key_Delete:
            // Shift+Delete cuts a selection. Without a selection it falls through to the
            // typed-text check below.
            if (shift && !hasSelection()) break;
            if (shift) return cut();
            return deleteTo(nextPos(cursor_));
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (readOnly_) break;
            // A line break is not typing, so it never merges into a typed edit.
            return editSelection("\n", false);
        case Qt::Key_Tab:
            if (readOnly_ || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
            // A tab counts as typing and can merge with the characters typed around it.
            return editSelection("\t", true);
        default: break;
    }
    Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    QString t = e->text();
    if (!readOnly_ && mods == Qt::NoModifier && !t.isEmpty() && t[0].isPrint()) {
        // Only a single character counts as typing; longer text from one key press is its own undo
        // step.
        editSelection(toBytes(t), t.size() == 1);
        return;
    }
    // Unhandled keys are passed on to the parent widgets.
    e->ignore();
}

void PaneView::mousePressEvent(QMouseEvent* e) {
    sync();
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
    // Shift+click keeps the anchor and extends the selection.
    setCursorPos(posAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
    // Until release, moves with the left button held extend the selection.
    dragging_ = true;
}

void PaneView::mouseMoveEvent(QMouseEvent* e) {
    sync();
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
    setCursorPos(posAt(e->position().toPoint()), true);
}

void PaneView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(e);
    dragging_ = false;
}

void PaneView::mouseDoubleClickEvent(QMouseEvent* e) {
    sync();
    if (e->button() != Qt::LeftButton) return;
    Pos p = posAt(e->position().toPoint());
    const std::string& s = lineAt(p.line);
    size_t a = p.col, b = p.col;
    // Double-clicking a word byte selects the whole run of word bytes. Any other byte selects just
    // that byte, and at the end of a line nothing is selected.
    if (b < s.size() && wordByte(static_cast<unsigned char>(s[b]))) {
        while (a > 0 && wordByte(static_cast<unsigned char>(s[a - 1]))) --a;
        while (b < s.size() && wordByte(static_cast<unsigned char>(s[b]))) ++b;
    } else if (b < s.size()) {
        ++b;
    }
    anchor_ = Pos{p.line, a};
    moveTo(Pos{p.line, b}, true);
    rememberColumn();
    dragging_ = false;
}

void PaneView::contextMenuEvent(QContextMenuEvent* e) {
    sync();
    QMenu menu(this);
    // The shortcut only labels the item; the keys themselves are handled by keyPressEvent.
    auto add = [&](const QString& label, QKeySequence::StandardKey key, bool enabled, auto fn) {
        QAction* a = menu.addAction(label);
        connect(a, &QAction::triggered, this, fn);
        a->setShortcut(QKeySequence(key));
        a->setEnabled(enabled);
        return a;
    };
    const bool canEdit = !readOnly_;
    add(QStringLiteral("&Undo"), QKeySequence::Undo, canEdit && isUndoAvailable(),
        [this] { undo(); });
    add(QStringLiteral("&Redo"), QKeySequence::Redo, canEdit && isRedoAvailable(),
        [this] { redo(); });
    menu.addSeparator();
    add(QStringLiteral("Cu&t"), QKeySequence::Cut, canEdit && hasSelection(), [this] { cut(); });
    add(QStringLiteral("&Copy"), QKeySequence::Copy, hasSelection(), [this] { copy(); });
    add(QStringLiteral("&Paste"), QKeySequence::Paste,
        canEdit && !QApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    add(QStringLiteral("Delete"), QKeySequence::Delete, canEdit && hasSelection(),
        [this] { editSelection({}, false); });
    menu.addSeparator();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, true, [this] { selectAll(); });
    // exec blocks until the menu closes, so the local menu and its actions outlive every triggered
    // slot.
    menu.exec(e->globalPos());
}

}  // namespace qor::gui
