#include "ToolWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "CanvasWidget.h"
#include "ChartWidget.h"
#include "Shell.h"
#include "Text.h"
#include "workbench/RunContext.h"

namespace qor::gui {

std::string windowTitle(const Tool& tool) {
    if (!trim(tool.title()).empty()) return tool.title();
    // The matrix tool has no title of its own; the analysis bar calls it so too.
    if (tool.className() == "THillMatrixForm") return "Matrix Tool";
    return tool.className();
}

namespace {

// Letters chosen by hand where the first-free rule would pick an odd one: Ciphers is used
// more than the Ciphertext menu, so it takes the C.
const std::map<std::string, QChar> kPreferredMnemonic = {
    {"Ciphers", QLatin1Char('c')},    {"Ciphertext", QLatin1Char('t')},
    {"Integers", QLatin1Char('i')},   {"About", QLatin1Char('o')},
    {"Signatures", QLatin1Char('s')}, {"Autosolve", QLatin1Char('a')}};

QString marked(const QString& label, int pick) {
    QString escaped;
    for (int i = 0; i < label.size(); ++i) {
        if (i == pick) escaped += QLatin1Char('&');
        escaped += label[i];
        if (label[i] == QLatin1Char('&')) escaped += QLatin1Char('&');
    }
    return escaped;
}

int firstLetterOrNumber(const QString& label) {
    for (int i = 0; i < label.size(); ++i)
        if (label[i].isLetterOrNumber()) return i;
    return -1;
}

}  // namespace

std::vector<QString> withMnemonics(const std::vector<std::string>& labels) {
    std::vector<QString> out;
    // More items than letters: each takes its initial, and pressing it again moves on to
    // the next item of that letter, so a long alphabetical list stays predictable.
    if (labels.size() > 26) {
        for (const auto& l : labels) out.push_back(marked(qs(l), firstLetterOrNumber(qs(l))));
        return out;
    }
    // Each label gets a letter of its own among its siblings: a hand-chosen one, else a
    // word's initial, else any letter. The model's labels stay as they are (they name the
    // commands).
    QString used;
    std::vector<int> picks(labels.size(), -1);
    for (size_t k = 0; k < labels.size(); ++k) {
        auto it = kPreferredMnemonic.find(trim(labels[k]));
        if (it == kPreferredMnemonic.end()) continue;
        const QString label = qs(labels[k]);
        const int at = static_cast<int>(label.indexOf(it->second, 0, Qt::CaseInsensitive));
        if (at >= 0 && !used.contains(it->second)) {
            picks[k] = at;
            used += it->second;
        }
    }
    for (size_t k = 0; k < labels.size(); ++k) {
        const QString label = qs(labels[k]);
        int& pick = picks[k];
        for (int pass = 0; pass < 2 && pick < 0; ++pass)
            for (int i = 0; i < label.size() && pick < 0; ++i) {
                QChar ch = label[i];
                bool initial = i == 0 || !label[i - 1].isLetterOrNumber();
                if (!ch.isLetterOrNumber() || (pass == 0 && !initial)) continue;
                if (!used.contains(ch.toLower())) pick = i;
            }
        if (pick >= 0) used += label[pick].toLower();
        out.push_back(marked(label, pick));
    }
    return out;
}

namespace {

// A text area that asks for the rows and columns its component declares: the default
// size wanted (256 x 192) made three-line memos each take eleven lines.
class SizedTextEdit : public QPlainTextEdit {
public:
    QSize hint;
    QSize sizeHint() const override { return hint.isValid() ? hint : QPlainTextEdit::sizeHint(); }
};

// Neither a command nor a submenu: shown greyed, as the About text promises.
bool inert(const MenuItem& m) {
    return m.handler.empty() && m.items.empty();
}

void addMenuItems(QWidget* parent, const std::vector<MenuItem>& items, const std::string& prefix,
                  Tool& tool, Shell& shell, std::vector<std::pair<QAction*, std::string>>& out) {
    std::vector<std::string> labels;
    for (const auto& m : items) labels.push_back(m.label);
    const std::vector<QString> shown = withMnemonics(labels);
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& m = items[i];
        std::string path = prefix.empty() ? m.label : prefix + " > " + m.label;
        QString label = shown[i];
        QAction* action;
        if (!m.items.empty()) {
            auto* sub = new QMenu(label, parent);
            action = sub->menuAction();
            addMenuItems(sub, m.items, path, tool, shell, out);
        } else {
            action = new QAction(label, parent);
            std::string handler = m.handler;
            Tool* t = &tool;
            QObject::connect(action, &QAction::triggered, &shell, [t, handler, &shell] {
                if (!handler.empty()) shell.dispatch(*t, handler);
            });
        }
        if (!m.hint.empty()) action->setStatusTip(qs(m.hint));
        if (inert(m)) {
            action->setStatusTip(QStringLiteral("Not available in this version"));
            action->setToolTip(action->statusTip());
        }
        action->setObjectName(qs(m.handler.empty() ? path : m.handler));
        parent->addAction(action);
        out.emplace_back(action, path);
    }
}

// Room round a tool window's content.
constexpr int kContentMargin = 10;
// Where a status bar puts its first panel, and the gap it leaves between panels.
constexpr int kStatusBarIndent = 2;
constexpr int kStatusSpacing = 7;

// Pages asked for one at a time take the room of the page shown, not of the largest, so
// that a window opens without a large empty box; choosing a larger page grows the window.
class PageStack : public QStackedWidget {
public:
    QSize sizeHint() const override {
        return currentWidget() ? currentWidget()->sizeHint() : QStackedWidget::sizeHint();
    }
    QSize minimumSizeHint() const override {
        return currentWidget() ? currentWidget()->minimumSizeHint()
                               : QStackedWidget::minimumSizeHint();
    }
};

QFont fixedFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

int charWidth(const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(QLatin1Char('x'));
}

// The colour applies while the widget is enabled only, so a disabled note greys like
// any other text; selectors name the widget's own class, so nothing inside inherits it.
QString colorStyle(const QWidget* w, const std::string& color, const std::string& background = {}) {
    if (color.empty() && background.empty()) return {};
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    QString style;
    if (!background.empty())
        style += QStringLiteral("%1 { background-color: %2; }").arg(cls, qs(background));
    if (!color.empty()) style += QStringLiteral("%1:enabled { color: %2; }").arg(cls, qs(color));
    return style;
}

void setColors(QWidget* w, const std::string& color, const std::string& background) {
    const QString style = colorStyle(w, color, background);
    if (w->styleSheet() != style) w->setStyleSheet(style);
}

}  // namespace

std::vector<std::pair<QAction*, std::string>> buildMenus(QMenuBar* bar, Tool& tool, Shell& shell) {
    std::vector<std::pair<QAction*, std::string>> out;
    addMenuItems(bar, tool.menu, "", tool, shell, out);
    return out;
}

void refreshMenus(const std::vector<std::pair<QAction*, std::string>>& actions, Tool& tool,
                  bool running) {
    for (const auto& [action, path] : actions) {
        const MenuItem* m = tool.menuItem(path);
        if (!m) continue;
        const Action* h = m->handler.empty() ? nullptr : tool.handler(m->handler);
        bool usable = !running || (h && h->duringRun) || !m->items.empty();
        action->setEnabled(m->enabled && usable && !inert(*m));
        action->setVisible(m->visible);
    }
}

// Room left above a window for the window manager's title bar.
constexpr int kTitleBarAllowance = 40;

ToolWindow::ToolWindow(Tool& tool, Shell& shell, QWidget* parent)
    // A window of its own, but the main window's: the window manager keeps a dialog above
    // its owner and minimises it with it; it keeps the usual buttons.
    : QMainWindow(parent, parent
                              ? Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                              : Qt::Window),
      tool_(tool),
      shell_(shell) {
    setWindowTitle(qs(gui::windowTitle(tool)));
    setObjectName(qs(tool.className()));
    actions_ = buildMenus(menuBar(), tool, shell);

    // Content that grows after the window opened (a wide report, a longer table) scrolls
    // instead of making the window jump in size.
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
    outer->addWidget(build(tool.layout));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("content"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // else it takes the first focus from the fields
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);

    for (auto& comp : tool.components())
        if (comp.kind == Kind::Status && comp.monospace)
            // Column-aligned panels start where the content does.
            statusBar()->setContentsMargins(kContentMargin - kStatusBarIndent, 0, 0, 0);
    for (auto& comp : tool.components())
        if (comp.kind == Kind::Status) {
            Component& s = const_cast<Component&>(comp);
            View v = makeStatus(s);
            v.widget->setObjectName(qs(s.name));
            statusBar()->addWidget(v.widget, s.width > 0 ? 0 : 1);
            bindings_.push_back(Binding{&s, v.widget, v.widget, nullptr, v.refresh});
        }
    runLabel_ = new QLabel;
    runLabel_->setObjectName(QStringLiteral("RunStatus"));
    runBar_ = new QProgressBar;
    runBar_->setMaximumWidth(200);
    statusBar()->addPermanentWidget(runLabel_, 1);
    statusBar()->addPermanentWidget(runBar_);
    runBar_->hide();
    connect(&shell, &Shell::runStarted, this, [this](Tool* t) {
        if (t == &tool_) refreshProgress();
    });
    connect(&shell, &Shell::runFinished, this, [this](Tool* t) {
        if (t != &tool_) return;
        // Where the run got to stays in view: a blank line after Stop says nothing.
        runLabel_->setText(lastRun_.isEmpty() ? QString()
                                              : (stopAsked_ ? QStringLiteral("Stopped after  ")
                                                            : QStringLiteral("Ended after  ")) +
                                                    lastRun_);
        lastRun_.clear();
        runBar_->hide();
    });
    refresh();
    installKeys();
}

void ToolWindow::fitToContent() {
    if (!fitted_) fitNow();
}

QSize ToolWindow::wantedSize() {
    auto* scroll = static_cast<QScrollArea*>(centralWidget());
    QWidget* content = scroll->widget();
    // Parts hidden or shown before the window was ever shown leave stale sizes in the
    // layouts that hold them: nothing told those layouts.
    for (QWidget* child : content->findChildren<QWidget*>()) child->updateGeometry();
    for (QLayout* l : content->findChildren<QLayout*>()) l->invalidate();
    content->layout()->invalidate();
    content->layout()->activate();
    // As wide as the content asks (never narrower than the menu bar, so no command hides
    // behind an overflow arrow), and as tall as wrapped text needs at that width.
    int w = std::max(content->sizeHint().width(), menuBar()->sizeHint().width() + 16);
    int h = content->sizeHint().height();
    // Wrapped text: a line to spare, or the scroll area may take the exact fit for an
    // overflow and show a scroll bar that then narrows the text into one.
    if (content->hasHeightForWidth())
        h = std::max(h, content->heightForWidth(w)) + fontMetrics().lineSpacing();
    // The menu and status bars, and room for the scroll area's frame, so that a window at
    // its content's size shows no scroll bar.
    int frame = 2 * scroll->frameWidth() + 2;
    w += frame;
    h += frame + menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    return {w, h};
}

// The content's size, bounded by the whole screen less a title bar: a window that fits
// opens without scrolling.
QSize ToolWindow::wantedOnScreen() {
    QSize want = wantedSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        want = want.boundedTo(screen->availableSize() - QSize(16, kTitleBarAllowance));
    return want;
}

void ToolWindow::fitNow() {
    resize(wantedOnScreen());
    if (isVisible()) keepOnScreen();
}

void ToolWindow::growToContent() {
    const QSize want = wantedOnScreen().expandedTo(size());
    if (want != size()) {
        resize(want);
        keepOnScreen();
    }
}

void ToolWindow::keepOnScreen() {
    if (!screen()) return;
    const QRect avail = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), avail.right()));
    frame.moveBottom(std::min(frame.bottom(), avail.bottom()));
    frame.moveLeft(std::max(frame.left(), avail.left()));
    frame.moveTop(std::max(frame.top(), avail.top()));
    if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

bool ToolWindow::focusFirstTypingField(const QWidget* within) {
    for (const auto& b : bindings_) {
        const Kind k = b.comp->kind;
        if ((k == Kind::Edit || k == Kind::Spin || k == Kind::Memo || k == Kind::Combo) &&
            (!within || within->isAncestorOf(b.widget)) && b.widget->isEnabled() &&
            b.widget->isVisibleTo(this) && (b.widget->focusPolicy() & Qt::TabFocus)) {
            b.widget->setFocus(Qt::OtherFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(b.widget)) e->selectAll();
            return true;
        }
    }
    return false;
}

void ToolWindow::focusFirstField() {
    if (focusFirstTypingField(nullptr)) return;
    auto usable = [this](QWidget* w) {
        return w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus);
    };
    // No field to type in: the button Enter presses, else the first thing that takes focus.
    const std::string enter = tool_.enterCommand();
    QWidget* first = nullptr;
    for (const auto& b : bindings_) {
        if (!usable(b.widget)) continue;
        if (b.comp->kind == Kind::Button && !enter.empty() && b.comp->command == enter) {
            b.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!first) first = b.widget;
    }
    if (first) first->setFocus(Qt::OtherFocusReason);
}

void ToolWindow::installKeys() {
    // Esc hides the window as its Close does; F1 runs its Help.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    std::string help = tool_.helpCommand();
    for (auto& [action, path] : actions_)
        if (!help.empty() && action->objectName() == qs(help))
            action->setShortcut(QKeySequence::HelpContents);
    // Tab walks the fields in the order the layout shows them.
    QWidget* previous = nullptr;
    for (const auto& b : bindings_) {
        std::vector<QWidget*> stops;
        if (b.comp->kind == Kind::Radio)
            for (auto* r : b.widget->findChildren<QRadioButton*>()) stops.push_back(r);
        else if (b.widget->focusPolicy() & Qt::TabFocus)
            stops.push_back(b.widget);
        for (QWidget* w : stops) {
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    }
    // The button that Enter presses shows as the default one.
    std::string enter = tool_.enterCommand();
    for (const auto& b : bindings_)
        if (b.comp->kind == Kind::Button && !enter.empty() && b.comp->command == enter)
            static_cast<QPushButton*>(b.widget)->setDefault(true);
}

void ToolWindow::keyPressEvent(QKeyEvent* e) {
    // Keys that the focused widget left alone: Enter in a field runs the window's
    // obvious command, and on a button presses that button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            if (button->isEnabled()) button->click();
            return;
        }
        std::string enter = tool_.enterCommand();
        if (!enter.empty() && tool_.commandEnabled(enter) && !shell_.running(tool_)) {
            shell_.dispatch(tool_, enter);
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}

QWidget* ToolWindow::build(const Layout& node) {
    switch (node.type) {
        case Layout::Type::Item: {
            Component* comp = tool_.find(node.text);
            if (!comp) return new QLabel(QStringLiteral("?") + qs(node.text));
            return makeComponent(*comp);
        }
        case Layout::Type::Stretch: {
            auto* w = new QWidget;
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
            return w;
        }
        case Layout::Type::Pages: {
            auto* stack = new PageStack;
            stack->setObjectName(qs(node.text));
            for (const auto& page : node.children) stack->addWidget(build(page));
            if (Component* chooser = tool_.find(node.text)) pages_.emplace_back(chooser, stack);
            return stack;
        }
        case Layout::Type::Row:
        case Layout::Type::Column:
        case Layout::Type::Group: {
            QWidget* box =
                node.type == Layout::Type::Group ? new QGroupBox(qs(node.text)) : new QWidget;
            QBoxLayout* lay = node.type == Layout::Type::Row
                                  ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                  : static_cast<QBoxLayout*>(new QVBoxLayout(box));
            if (node.type != Layout::Type::Group) lay->setContentsMargins(0, 0, 0, 0);
            // A long row (an alphabet of fields) or a long column of rows (a grid of cells)
            // packs closer, to fit a small screen.
            lay->setSpacing(node.children.size() > 12 && node.type != Layout::Type::Group ? 4 : 8);
            // Captions stacked in a column take the width of the widest, so that their
            // fields line up as in a form.
            std::vector<QLabel*> captions;
            for (const auto& child : node.children) {
                if (child.type == Layout::Type::Stretch) {
                    lay->addStretch(1);
                    continue;
                }
                QWidget* built = build(child);
                lay->addWidget(built);
                if (node.type != Layout::Type::Row && child.type == Layout::Type::Item &&
                    !bindings_.empty() && bindings_.back().container == built &&
                    bindings_.back().caption && qobject_cast<QHBoxLayout*>(built->layout()))
                    captions.push_back(bindings_.back().caption);
            }
            if (captions.size() > 1) {
                int widest = 0;
                for (QLabel* c : captions) widest = std::max(widest, c->sizeHint().width());
                for (QLabel* c : captions) c->setMinimumWidth(widest);
            }
            return box;
        }
    }
    return new QWidget;
}

QWidget* ToolWindow::makeComponent(Component& comp) {
    View v;
    switch (comp.kind) {
        case Kind::Label: v = makeLabel(comp); break;
        case Kind::Edit: v = makeEdit(comp); break;
        case Kind::Spin: v = makeSpin(comp); break;
        case Kind::Slider: v = makeSlider(comp); break;
        case Kind::Check: v = makeCheck(comp); break;
        case Kind::Radio: v = makeRadio(comp); break;
        case Kind::Combo: v = makeCombo(comp); break;
        case Kind::List: v = makeList(comp); break;
        case Kind::Memo:
        case Kind::Report: v = makeText(comp); break;
        case Kind::Grid: v = makeGrid(comp); break;
        case Kind::Chart: v = makeChart(comp); break;
        case Kind::Button: v = makeButton(comp); break;
        case Kind::Status: v = makeStatus(comp); break;
        case Kind::Pages: v = View{new QWidget, [] {}}; break;  // drawn by its pages node
        case Kind::Canvas: v = makeCanvas(comp); break;
    }
    QWidget* widget = v.widget;
    widget->setObjectName(qs(comp.name));
    if (!comp.hint.empty()) widget->setToolTip(qs(comp.hint));

    QWidget* container = widget;
    QLabel* caption = nullptr;
    bool ownCaption = comp.kind == Kind::Check || comp.kind == Kind::Radio;
    if (!comp.caption.empty() && !ownCaption) {
        container = new QWidget;
        bool above = comp.kind == Kind::Memo || comp.kind == Kind::Report ||
                     comp.kind == Kind::List || comp.kind == Kind::Grid ||
                     comp.kind == Kind::Chart || comp.kind == Kind::Canvas;
        QBoxLayout* lay = above ? static_cast<QBoxLayout*>(new QVBoxLayout(container))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(container));
        lay->setContentsMargins(0, 0, 0, 0);
        caption = new QLabel(qs(comp.caption));
        caption->setBuddy(widget);
        lay->addWidget(caption);
        lay->addWidget(widget, 1);
        // A field of fixed width stays beside its caption; the room left over goes after it.
        if (!above && widget->maximumWidth() < QWIDGETSIZE_MAX) lay->addStretch(1);
    }
    bindings_.push_back(Binding{&comp, widget, container, caption, v.refresh});
    return container;
}

ToolWindow::View ToolWindow::makeLabel(Component& comp) {
    Component* c = &comp;
    auto* l = new QLabel;
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (comp.monospace) l->setFont(fixedFont());
    // Sentences wrap; alphabets and tables keep their lines.
    else if (comp.text.size() > 60)
        l->setWordWrap(true);
    if (comp.width > 0) l->setMinimumWidth(charWidth(l->font()) * comp.width);
    return {l, [l, c] {
                l->setText(qs(c->text));
                setColors(l, c->color, c->background);
            }};
}

namespace {

// A field that runs a command when double-clicked (a cell chosen as the tap).
class ClickableEdit : public QLineEdit {
public:
    std::function<void()> doubleClicked;

protected:
    void mouseDoubleClickEvent(QMouseEvent* ev) override {
        QLineEdit::mouseDoubleClickEvent(ev);
        if (doubleClicked) doubleClicked();
    }
};

}  // namespace

ToolWindow::View ToolWindow::makeEdit(Component& comp) {
    Component* c = &comp;
    auto* e = new ClickableEdit;
    // A field named x whose tool declares the handler "xDblClick" runs it on a double-click.
    if (tool_.handler(comp.name + "DblClick"))
        e->doubleClicked = [this, handler = comp.name + "DblClick"] {
            shell_.dispatch(tool_, handler);
        };
    if (comp.monospace) e->setFont(fixedFont());
    // A letter cell (rows of 26 of them in the worksheets) needs less room to spare.
    if (comp.width > 2) e->setFixedWidth(charWidth(e->font()) * (comp.width + 2) + 12);
    if (comp.width > 0 && comp.width <= 2)
        e->setFixedWidth(charWidth(e->font()) * (comp.width + 1) + 10);
    connect(e, &QLineEdit::textEdited, this, [this, c](const QString& t) {
        c->text = bytes(t);
        changed(*c);
    });
    return {e, [e, c] {
                QString t = qs(c->text);
                if (e->text() != t) {
                    e->setText(t);
                    // A number wider than the field shows from its first digit; the
                    // tooltip holds all of it.
                    if (!e->hasFocus()) e->setCursorPosition(0);
                    bool wide = e->fontMetrics().horizontalAdvance(t) > e->width() - 8;
                    e->setToolTip(wide ? t : qs(c->hint));
                }
                setColors(e, c->color, c->background);
            }};
}

// A whole number from minimum to maximum, as a spin box or a slider shows it.
template <class W>
ToolWindow::View ToolWindow::makeRanged(Component& comp, W* w) {
    Component* c = &comp;
    w->setRange(comp.minimum, comp.maximum);
    connect(w, &W::valueChanged, this, [this, c](int v) {
        if (updating_) return;
        c->text = std::to_string(v);
        changed(*c);
    });
    return {w, [w, c] {
                w->setRange(c->minimum, c->maximum);
                bool ok = false;
                int v = qs(c->text).trimmed().toInt(&ok);
                if (ok && w->value() != v) w->setValue(v);
            }};
}

ToolWindow::View ToolWindow::makeSpin(Component& comp) {
    return makeRanged(comp, new QSpinBox);
}

ToolWindow::View ToolWindow::makeSlider(Component& comp) {
    auto* s = new QSlider(Qt::Horizontal);
    s->setMinimumWidth(160);
    return makeRanged(comp, s);
}

ToolWindow::View ToolWindow::makeCheck(Component& comp) {
    Component* c = &comp;
    auto* b = new QCheckBox(qs(comp.caption));
    connect(b, &QCheckBox::toggled, this, [this, c](bool on) {
        if (updating_) return;
        c->checked = on;
        changed(*c);
    });
    return {b, [b, c] {
                b->setText(qs(c->caption));
                b->setChecked(c->checked);
            }};
}

ToolWindow::View ToolWindow::makeRadio(Component& comp) {
    Component* c = &comp;
    auto* box = new QGroupBox(qs(comp.caption));
    auto* lay = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    std::vector<QRadioButton*> buttons;
    for (size_t i = 0; i < comp.items.size(); ++i) {
        auto* r = new QRadioButton(qs(comp.items[i]));
        group->addButton(r, static_cast<int>(i));
        lay->addWidget(r);
        buttons.push_back(r);
    }
    connect(group, &QButtonGroup::idClicked, this, [this, c](int id) {
        if (updating_) return;
        c->index = id;
        changed(*c);
    });
    return {box, [group, buttons, c] {
                // An exclusive group never lets go of its checked button: a choice cleared
                // by the model (the rotor window's empty slot) would still show.
                group->setExclusive(false);
                for (size_t i = 0; i < buttons.size(); ++i)
                    buttons[i]->setChecked(static_cast<int>(i) == c->index);
                group->setExclusive(true);
            }};
}

ToolWindow::View ToolWindow::makeCombo(Component& comp) {
    Component* c = &comp;
    auto* cb = new QComboBox;
    connect(cb, &QComboBox::currentIndexChanged, this, [this, c](int i) {
        if (updating_) return;
        c->index = i;
        if (i >= 0 && i < static_cast<int>(c->items.size())) c->text = c->items[i];
        changed(*c);
    });
    return {cb, [cb, c] {
                QStringList items;
                for (const auto& it : c->items) items << qs(it);
                QStringList current;
                for (int i = 0; i < cb->count(); ++i) current << cb->itemText(i);
                if (current != items) {
                    cb->clear();
                    cb->addItems(items);
                }
                cb->setCurrentIndex(c->index);
            }};
}

ToolWindow::View ToolWindow::makeList(Component& comp) {
    Component* c = &comp;
    auto* lw = new QListWidget;
    if (comp.monospace) lw->setFont(fixedFont());
    connect(lw, &QListWidget::currentRowChanged, this, [this, c](int r) {
        if (updating_) return;
        c->index = r;
        changed(*c);
    });
    if (comp.width > 0) lw->setMinimumWidth(charWidth(lw->font()) * comp.width + 30);
    // The list is rebuilt and compared only when the model says its lines changed.
    return {lw, [lw, c, drawn = std::optional<std::uint64_t>()]() mutable {
                if (drawn == c->version()) {
                    lw->setCurrentRow(c->index);
                    return;
                }
                drawn = c->version();
                QStringList items;
                for (const auto& it : c->lines) items << qs(it);
                bool same = lw->count() == items.size();
                for (int i = 0; same && i < lw->count(); ++i)
                    same = lw->item(i)->text() == items[i];
                if (!same) {
                    lw->clear();
                    lw->addItems(items);
                }
                lw->setCurrentRow(c->index);
            }};
}

ToolWindow::View ToolWindow::makeText(Component& comp) {
    Component* c = &comp;
    auto* te = new SizedTextEdit;
    bool report = comp.kind == Kind::Report;
    te->setReadOnly(report);
    te->setLineWrapMode(report && comp.monospace ? QPlainTextEdit::NoWrap
                                                 : QPlainTextEdit::WidgetWidth);
    if (comp.monospace) te->setFont(fixedFont());
    QFontMetrics tfm(te->font());
    int cols = comp.width > 0 ? comp.width : 64;
    int rows = comp.height > 0 ? comp.height : 12;
    int textWidth = tfm.horizontalAdvance(QLatin1Char('x')) * cols;
    if (report && !comp.monospace) {
        // Prose (help and about texts) wraps: the area is as tall as its wrapped text.
        QRect r = tfm.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap,
                                   joinLines(comp.lines));
        rows = std::max(3, r.height() / tfm.lineSpacing() + 1);
    }
    te->setMinimumSize(textWidth + 30, tfm.lineSpacing() * std::min(rows, 30) + 16);
    te->hint = te->minimumSize();
    if (!report)
        connect(te, &QPlainTextEdit::textChanged, this, [this, te, c] {
            if (updating_) return;
            c->lines = splitLines(te->toPlainText());
            changed(*c);
        });
    // A long report is joined and compared only when the model says its lines changed.
    return {te, [te, c, drawn = std::optional<std::uint64_t>()]() mutable {
                if (drawn == c->version()) return;
                drawn = c->version();
                QString t = joinLines(c->lines);
                if (te->toPlainText() != t) te->setPlainText(t);
            }};
}

ToolWindow::View ToolWindow::makeGrid(Component& comp) {
    Component* c = &comp;
    auto* tw = new QTableWidget;
    tw->horizontalHeader()->hide();
    tw->verticalHeader()->hide();
    tw->setFont(fixedFont());
    connect(tw, &QTableWidget::itemChanged, this, [this, c](QTableWidgetItem* it) {
        if (updating_ || it->row() >= c->grid.rows || it->column() >= c->grid.cols) return;
        c->grid.at(it->row(), it->column()) = bytes(it->text());
        changed(*c);
    });
    return {tw, [this, tw, c] {
                const GridState& g = c->grid;
                // Filling the cells fires itemChanged: that is no user edit.
                bool was = updating_;
                updating_ = true;
                if (tw->rowCount() != g.rows) tw->setRowCount(g.rows);
                if (tw->columnCount() != g.cols) tw->setColumnCount(g.cols);
                for (int r = 0; r < g.rows; ++r)
                    for (int col = 0; col < g.cols; ++col) {
                        auto* it = tw->item(r, col);
                        if (!it) {
                            it = new QTableWidgetItem;
                            tw->setItem(r, col, it);
                        }
                        QString t = qs(g.at(r, col));
                        if (it->text() != t) it->setText(t);
                        bool fixed = r < g.fixedRows || col < g.fixedCols;
                        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                        if (g.editable && !fixed) f |= Qt::ItemIsEditable;
                        if (it->flags() != f) it->setFlags(f);
                        QBrush bg = fixed ? QBrush(QColor(230, 230, 230)) : QBrush();
                        if (it->background() != bg) it->setBackground(bg);
                    }
                tw->resizeColumnsToContents();
                updating_ = was;
            }};
}

ToolWindow::View ToolWindow::makeChart(Component& comp) {
    Component* c = &comp;
    auto* ch = new ChartWidget;
    return {ch, [ch, c] { ch->setChart(c->chart); }};
}

ToolWindow::View ToolWindow::makeCanvas(Component& comp) {
    Component* c = &comp;
    auto* w = new CanvasWidget;
    w->clicked = [this](const std::string& handler) { shell_.dispatch(tool_, handler); };
    return {w, [this, w, c] {
                const QSize before = w->sizeHint();
                w->setCanvas(c->canvas);
                // A picture that grew (a guide's next step drawn) is shown whole.
                if (isVisible() && (w->sizeHint().width() > before.width() ||
                                    w->sizeHint().height() > before.height()))
                    QTimer::singleShot(0, this, [this] { growToContent(); });
            }};
}

ToolWindow::View ToolWindow::makeButton(Component& comp) {
    Component* c = &comp;
    auto* b = new QPushButton;
    std::string handler = comp.command;
    connect(b, &QPushButton::clicked, this, [this, handler] {
        if (!handler.empty()) shell_.dispatch(tool_, handler);
    });
    // Board cells (the turning grille's) are narrow buttons that show a selection by colour.
    if (comp.width > 0) b->setFixedWidth(charWidth(b->font()) * (comp.width + 2) + 12);
    return {b, [b, c] {
                b->setText(qs(c->text));
                setColors(b, c->color, c->background);
            }};
}

ToolWindow::View ToolWindow::makeStatus(Component& comp) {
    Component* c = &comp;
    auto* l = new QLabel;
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (comp.monospace) {
        // Panels under a monospaced heading take its columns exactly, so each stands under
        // its own caption; the status bar's spacing comes out of the panel before it.
        l->setFont(fixedFont());
        if (comp.width > 0)
            l->setFixedWidth(QFontMetrics(l->font()).horizontalAdvance(QString(comp.width, u'0')) -
                             kStatusSpacing);
    } else if (comp.width > 0) {
        l->setMinimumWidth(charWidth(l->font()) * comp.width);
    }
    return {l, [l, c] {
                l->setText(qs(c->text));
                setColors(l, c->color, c->background);
            }};
}

void ToolWindow::refresh() {
    // The model changes on this thread only (a run's values arrive through the shell),
    // so a running tool's window shows its live state; only its commands wait.
    bool running = shell_.running(tool_);
    updating_ = true;
    try {
        tool_.refresh();
    } catch (const std::exception&) {
        // A half-typed field may not parse yet; the next command reports it properly.
    }
    bool appeared = false;
    for (auto& b : bindings_) {
        b.refresh();
        if (b.caption) b.caption->setText(qs(b.comp->caption));
        if (b.comp->visible && b.container->isHidden()) appeared = true;
        b.container->setVisible(b.comp->visible);
        bool enabled = b.comp->enabled;
        if (running && b.comp->kind == Kind::Button) {
            const Action* h = tool_.handler(b.comp->command);
            if (!(h && h->duringRun)) enabled = false;
        }
        b.widget->setEnabled(enabled);
    }
    QWidget* turnedTo = nullptr;
    for (auto& [chooser, stack] : pages_)
        if (chooser->index >= 0 && chooser->index < stack->count() &&
            chooser->index != stack->currentIndex()) {
            stack->setCurrentIndex(chooser->index);
            stack->updateGeometry();
            turnedTo = stack->currentWidget();
        }
    refreshMenus(actions_, tool_, running);
    updating_ = false;
    if (!isVisible()) return;
    // What a command brings into view is shown whole, as far as the screen allows.
    if (turnedTo || appeared) growToContent();
    // The page just asked for is where the typing goes next.
    if (turnedTo) focusFirstTypingField(turnedTo);
}

void ToolWindow::changed(Component& comp) {
    if (!comp.onChange.empty()) shell_.dispatch(tool_, comp.onChange);
}

void ToolWindow::refreshProgress() {
    RunContext* run = tool_.activeRun();
    if (!run) return;
    auto p = run->progress();
    // Kept for the line that stays once the run has ended.
    lastRun_ = qs(run->elapsed());
    if (!p.text.empty()) lastRun_ += QStringLiteral("   ") + qs(p.text);
    stopAsked_ = run->stopRequested();
    runLabel_->setText(QStringLiteral("Running  ") + lastRun_);
    runBar_->show();
    if (p.fraction < 0) {
        runBar_->setRange(0, 0);
    } else {
        runBar_->setRange(0, 1000);
        runBar_->setValue(static_cast<int>(p.fraction * 1000));
    }
    makeRoomForRunLine();
}

// A run line cut short ("generation 134 c") says nothing: the window widens to show it, as
// far as the screen allows, with a few figures to spare so that it does not widen at every tick.
void ToolWindow::makeRoomForRunLine() {
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    statusBar()->layout()->activate();
    int missing = runLabel_->sizeHint().width() - runLabel_->width();
    if (missing <= 0) return;
    QScreen* s = screen();
    if (!s) return;
    int frame = frameGeometry().width() - width();
    int room = s->availableGeometry().right() + 1 - frameGeometry().left() - frame;
    int w =
        std::min(width() + missing + fontMetrics().horizontalAdvance(QStringLiteral("0000")), room);
    if (w > width()) resize(w, height());
}

QWidget* ToolWindow::widget(const std::string& name) const {
    for (const auto& b : bindings_)
        if (b.comp->name == name) return b.widget;
    return nullptr;
}

void ToolWindow::closeEvent(QCloseEvent* e) {
    // Closing hides the window; the model keeps its values for the next showing.
    e->accept();
    if (tool_.shown) tool_.workbench().hide(tool_);
}

bool ToolWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !shell_.running(tool_)) {
        if (!shell_.activatedByDialog()) shell_.guard([this] { tool_.FormActivate(); });
        refresh();
        // Once the fields this first activation filled have been laid out.
        if (!fitted_) QTimer::singleShot(0, this, [this] { fitNow(); });
        fitted_ = true;
    }
    return QMainWindow::event(e);
}

}  // namespace qor::gui
