/*
 * Builds and runs the main window. On the left is an analysis bar of grouped tool lists; on the
 * right are the plaintext and ciphertext panes, one above the other; below them are a progress
 * line and a grid of status labels with a clock. Bar items, keys, the Stop button, closing and
 * dropped files all become named commands sent through the shell's dispatch to the main form
 * object. The shell's run signals call refresh and refreshProgress. refresh works the other way:
 * it resyncs both panes with their models, copies the form's status texts into the labels and
 * updates the menus. The labels are looked up in the form by their object names, so those names
 * must match the form's names.
 */
#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTime>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include "PaneView.h"
#include "Shell.h"
#include "Text.h"
#include "ToolWindow.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor::gui {

namespace {
// An item's label is its tool's registered title, trimmed. An unregistered target shows its own
// name, trimmed. The "THillMatrixForm" target always reads "Matrix Tool", registered or not.
QString barLabel(const BarItem& item) {
    const ToolInfo* info = Registry::find(item.target);
    if (item.target == "THillMatrixForm") return QStringLiteral("Matrix Tool");
    return qs(info ? trim(info->title) : trim(item.target));
}
}  // namespace

MainWindow::MainWindow(Shell& shell, QWidget* parent)
    : QMainWindow(parent),
      shell_(shell),
      form_(static_cast<TForm1&>(shell.workbench().tool("TForm1"))) {
    shell.setMainWindow(this);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(qs(form_.title()));
    // actions_ pairs each menu action with its path. installKeys later appends shortcut text to
    // these actions by object name, so the menus must exist before installKeys runs.
    actions_ = buildMenus(menuBar(), form_, shell);

    // Analysis bar: one page per group, items named by the window they open.
    auto* barBox = new QWidget;
    auto* barLay = new QVBoxLayout(barBox);
    barLay->setContentsMargins(0, 0, 0, 0);
    auto* barTitle = new QLabel(QStringLiteral("Analysis Tools"));
    barTitle->setAlignment(Qt::AlignCenter);
    barTitle->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    barLay->addWidget(barTitle);
    bar_ = new QToolBox;
    bar_->setObjectName(QStringLiteral("AnalysisBar"));
    // The first page stays open unless a group's label equals kBarGroupOpenAtStart. If several
    // labels match, the last one wins.
    int openIndex = 0;
    for (const auto& g : qor::analysisBar()) {
        auto* list = new QListWidget;
        list->setObjectName(qs(g.label));
        for (const auto& it : g.items) {
            auto* li = new QListWidgetItem(barLabel(it), list);
            // The handler name is stored in UserRole. Opening the item sends exactly that name to
            // dispatch, not the shown label.
            li->setData(Qt::UserRole, qs(it.handler));
            li->setToolTip(li->text());  // a long name cut at the bar's edge reads in full
        }
        list->setCurrentRow(0);  // the arrow keys start from an item
        // A long name wraps within the bar instead of hiding its end past a sideways scroll.
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setResizeMode(QListView::Adjust);
        list->setSpacing(1);
        auto open = [this](QListWidgetItem* li) {
            shell_.dispatch(form_, bytes(li->data(Qt::UserRole).toString()));
        };
        // Keyboard activation and a plain click both open the item.
        connect(list, &QListWidget::itemActivated, this, open);
        connect(list, &QListWidget::itemClicked, this, open);
        int idx = bar_->addItem(list, qs(g.label));
        if (g.label == kBarGroupOpenAtStart) openIndex = idx;
    }
    bar_->setCurrentIndex(openIndex);
    barLay->addWidget(bar_, 1);
    barBox->setMinimumWidth(230);

    // The two panes.
    auto* panes = new QSplitter(Qt::Vertical);
    auto paneBox = [&](const QString& title, PaneView* edit) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* t = new QLabel(title);
        t->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // Long lines wrap on request; the lines themselves do not change.
        auto* wrap = new QCheckBox(QStringLiteral("Wrap lines"));
        wrap->setObjectName(edit->objectName() + QStringLiteral("Wrap"));
        wrap->setFocusPolicy(Qt::NoFocus);
        connect(wrap, &QCheckBox::toggled, edit, [edit](bool on) { edit->setWrap(on); });
        auto* head = new QHBoxLayout;
        head->addWidget(t);
        head->addStretch(1);
        head->addWidget(wrap);
        l->addLayout(head);
        l->addWidget(edit, 1);
        return w;
    };
    // Each pane wraps the workbench's model for its id. makePane names it first, and paneBox
    // builds the wrap checkbox's name from that name.
    plainEdit_ = makePane(PaneId::Plain, 13);
    cipherEdit_ = makePane(PaneId::Cipher, 10);
    panes->addWidget(paneBox(QStringLiteral("Plaintext"), plainEdit_));
    panes->addWidget(paneBox(QStringLiteral("Ciphertext"), cipherEdit_));

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(barBox);
    split->addWidget(panes);
    // Only the pane side takes extra width, so the bar keeps its size when the window widens.
    split->setStretchFactor(1, 1);

    // Label line and status panes under the panes.
    auto* statusBox = new QWidget;
    auto* grid = new QGridLayout(statusBox);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(1);
    // The three arrays give, per column, the heading, the label's object name and the stretch. The
    // first five names are looked up in the form by refresh and paneEdited.
    const char* heads[] = {"PlainText Addr", "Size", "CipherText Addr", "Size", "", ""};
    const char* names[] = {"Status_PlainFN",    "Status_PlainSize", "Status_CipherFN",
                           "Status_CipherSize", "DisplayHints",     "Clock"};
    int stretch[] = {3, 1, 3, 1, 3, 1};
    for (int i = 0; i < 6; ++i) {
        auto* head = new QLabel(QString::fromLatin1(heads[i]));
        grid->addWidget(head, 0, i);
        auto* pane = new QLabel;
        pane->setObjectName(QString::fromLatin1(names[i]));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setMinimumWidth(60);
        grid->addWidget(pane, 1, i);
        grid->setColumnStretch(i, stretch[i]);
        // status_ ends up with five labels: indices 0 to 3 hold the addresses and sizes, and index
        // 4 is the hints pane used by event(). The sixth label is the clock.
        if (i < 5)
            status_.push_back(pane);
        else
            clock_ = pane;
    }

    // Reading, writing or showing a long text: what, how far, and a way to stop it.
    auto* runBox = new QWidget;
    auto* runLine = new QHBoxLayout(runBox);
    runLine->setContentsMargins(4, 0, 4, 0);
    runLabel_ = new QLabel;
    runBar_ = new QProgressBar;
    // A range of 1000 lets refreshProgress map a 0..1 fraction in steps of a thousandth.
    runBar_->setRange(0, 1000);
    runBar_->setMaximumWidth(300);
    stopButton_ = new QPushButton(QStringLiteral("Stop"));
    stopButton_->setObjectName(QStringLiteral("PaneStop"));
    connect(stopButton_, &QPushButton::clicked, this,
            [this] { shell_.dispatch(form_, "PaneStopClick"); });
    runLine->addWidget(runLabel_, 1);
    runLine->addWidget(runBar_);
    runLine->addWidget(stopButton_);
    runBox->setObjectName(QStringLiteral("PaneProgress"));
    // The line stays hidden until refreshProgress finds an active run.
    runBox->hide();

    auto* central = new QWidget;
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(6, 6, 6, 0);
    lay->addWidget(split, 1);
    lay->addWidget(runBox);
    lay->addWidget(statusBox);
    setCentralWidget(central);

    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this,
            [this] { clock_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); });
    tick->start(1000);
    // The clock is set at once so it is not blank until the first tick a second later.
    clock_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));

    // A starting run may change the text, menus and status, so it refreshes everything. A finished
    // run refreshes only the progress line.
    connect(&shell, &Shell::runStarted, this, [this] {
        refresh();
        refreshProgress();
    });
    connect(&shell, &Shell::runFinished, this, [this] { refreshProgress(); });
    installKeys();
    // At the left of the screen, leaving the right for tool windows; never larger than the
    // screen, at any scale.
    QSize size(1000, 700);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        size = size.boundedTo(avail.size() * 19 / 20);
        move(avail.topLeft() + QPoint(8, 8));
    }
    resize(size);
    // Status, menus and progress reflect the model before the window is first shown.
    refresh();
}

Tool* MainWindow::tool() {
    return &form_;
}

void MainWindow::showStartWindow() {
    Workbench& wb = shell_.workbench();
    // Nothing is shown when the start window's tool is not registered.
    if (!Registry::find(kWindowShownAtStart)) return;
    Tool& t = wb.tool(kWindowShownAtStart);
    // Beside the main window like every tool window; the main window keeps the focus, so
    // the first keys and menus reach it.
    shell_.showQuietly(t);
    // Showing the tool may take activation, so the main window reclaims it.
    activateWindow();
}

PaneView* MainWindow::makePane(PaneId id, int pointSize) {
    // The object name tells the two panes apart, and paneBox uses it as the prefix of the checkbox
    // name.
    auto* e = new PaneView(shell_.workbench().pane(id));
    e->setObjectName(id == PaneId::Plain ? QStringLiteral("PlainEdit")
                                         : QStringLiteral("CipherEdit"));
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(pointSize);
    e->setFont(f);
    // Typing updates only the counts, through paneEdited; the heavier refresh is not needed.
    connect(e, &PaneView::edited, this, [this] { paneEdited(); });
    return e;
}

void MainWindow::paneEdited() {
    form_.refreshStatus();
    // Only the four address and size labels are updated. The hints pane (index 4) keeps its text,
    // and the panes are not resynced.
    for (size_t i = 0; i < 4; ++i)
        status_[i]->setText(qs(form_.c(status_[i]->objectName().toStdString()).text));
}

void MainWindow::refresh() {
    // Each view's sync throws away its caret, scroll position and undo history if its model
    // changed outside that view.
    plainEdit_->sync();
    cipherEdit_->sync();
    form_.refreshStatus();
    for (auto* l : status_) l->setText(qs(form_.c(l->objectName().toStdString()).text));
    // Menu items are enabled according to whether the form is running.
    refreshMenus(actions_, form_, shell_.running(form_));
    refreshProgress();
}

void MainWindow::refreshProgress() {
    QString text;
    // A fraction of -1 marks a run that reports no fraction.
    double fraction = -1;
    if (RunContext* run = form_.activeRun()) {
        auto p = run->progress();
        text = qs(p.text.empty() ? std::string("Working") : p.text);
        fraction = p.fraction;
        stopButton_->setVisible(true);
    }
    // The box is runBox, the common parent of the label, bar and Stop button.
    QWidget* box = runBar_->parentWidget();
    // The text is empty only when there is no active run, because an empty progress text becomes
    // "Working". So the box shows exactly while a run is active.
    box->setVisible(!text.isEmpty());
    runLabel_->setText(text);
    // With no known fraction the bar shows Qt's busy indicator (range 0 to 0). A fraction of 0.25
    // sets the value to 250 of 1000.
    if (fraction < 0)
        runBar_->setRange(0, 0);
    else {
        runBar_->setRange(0, 1000);
        runBar_->setValue(static_cast<int>(fraction * 1000));
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The Quit command decides whether closing goes ahead by setting quitConfirmed. If that flag
    // is still false after the command, the close is refused.
    if (!form_.quitConfirmed) {
        shell_.dispatch(form_, "Quit1Click");
        if (!form_.quitConfirmed) {
            e->ignore();
            return;
        }
    }
    // Running work is stopped and waited for before the window accepts the close and the
    // application quits.
    shell_.stopAndWait();
    e->accept();
    QApplication::quit();
}

bool MainWindow::event(QEvent* e) {
    // Activation caused by the shell's own dialogs does not call FormActivate.
    if (e->type() == QEvent::WindowActivate && !shell_.activatedByDialog()) form_.FormActivate();
    if (e->type() == QEvent::StatusTip) {
        // Menu hints show in the hints pane while the item is under the pointer.
        QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        // An empty tip means the pointer left the item, so the form's DisplayHints text comes
        // back. Returning true keeps QMainWindow from handling the tip.
        status_[4]->setText(tip.isEmpty() ? qs(form_.text("DisplayHints")) : tip);
        return true;
    }
    return QMainWindow::event(e);
}

void MainWindow::installKeys() {
    // The pane commands act on the pane that has the focus, the plaintext pane otherwise.
    struct Key {
        QKeySequence keys;
        const char* plain;
        const char* cipher;
    };
    // Each row holds a key sequence, the command for the plaintext pane and the command for the
    // ciphertext pane. Quit and Help send the same command from either pane.
    const Key keys[] = {{QKeySequence::Open, "OpenPlainClick", "Open2Click"},
                        {QKeySequence::New, "NewPlainClick", "New2Click"},
                        {QKeySequence::Save, "SavePlainF", "SaveCipherF"},
                        {QKeySequence::Print, "PrintPlainClick", "Print2Click"},
                        {QKeySequence(Qt::CTRL | Qt::Key_Q), "Quit1Click", "Quit1Click"},
                        {QKeySequence::HelpContents, "Help1Click", "Help1Click"}};
    for (const Key& k : keys) {
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("key:") + QString::fromLatin1(k.plain));
        a->setShortcut(k.keys);
        // The shortcut fires anywhere in this window. PaneView claims its editing keys first
        // through ShortcutOverride.
        a->setShortcutContext(Qt::WindowShortcut);
        // The names are copied into strings so the lambda owns them.
        std::string plain = k.plain, cipher = k.cipher;
        connect(a, &QAction::triggered, this, [this, plain, cipher] {
            // The pane is chosen when the key is pressed. Only focus on the ciphertext pane itself
            // selects the cipher command; focus anywhere else sends the plaintext one.
            shell_.dispatch(form_, cipherEdit_->hasFocus() ? cipher : plain);
        });
        addAction(a);
        // The menus show the keys beside their items.
        for (auto& [action, path] : actions_)
            if (action->objectName() == QString::fromLatin1(k.plain) ||
                action->objectName() == QString::fromLatin1(k.cipher))
                action->setText(action->text() + QLatin1Char('\t') +
                                k.keys.toString(QKeySequence::NativeText));
    }
    // F6 and Shift+F6 go round the plaintext pane, the ciphertext pane and the analysis
    // bar: Tab types a tab in the panes, so it cannot move the focus.
    for (bool back : {false, true}) {
        auto* a = new QAction(this);
        a->setObjectName(back ? QStringLiteral("key:PreviousArea")
                              : QStringLiteral("key:NextArea"));
        a->setShortcut(back ? QKeySequence(Qt::SHIFT | Qt::Key_F6) : QKeySequence(Qt::Key_F6));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, back] { focusNextArea(back); });
        addAction(a);
    }
    // Alt with a letter belongs to the menus: it never types into a pane; a file dropped
    // on a pane opens there.
    for (PaneView* e : {plainEdit_, cipherEdit_}) {
        // Drag and drop events arrive at the viewport, so the viewport accepts drops and reports
        // them to this window's eventFilter.
        e->installEventFilter(this);
        e->viewport()->setAcceptDrops(true);
        e->viewport()->installEventFilter(this);
    }
}

void MainWindow::focusNextArea(bool back) {
    // The bar's entry is the list on its open page. It is null when the bar has no pages, and a
    // null area is never matched.
    QWidget* areas[] = {plainEdit_, cipherEdit_, bar_->currentWidget()};
    // For example, with focus in the ciphertext pane (1), F6 goes to the bar (2) and Shift+F6 goes
    // to the plaintext pane (0). With focus elsewhere, F6 starts from 2 and reaches the plaintext
    // pane, while Shift+F6 starts from 0 and reaches the bar.
    int at = back ? 0 : 2;  // from elsewhere: the plaintext pane first, or the bar going back
    for (int i = 0; i < 3; ++i)
        if (areas[i] && (areas[i] == focusWidget() || areas[i]->isAncestorOf(focusWidget())))
            at = i;
    QWidget* next = areas[(at + (back ? 2 : 1)) % 3];
    // When the step lands on a null bar page, the focus stays where it is.
    if (next) next->setFocus(Qt::ShortcutFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    for (PaneId id : {PaneId::Plain, PaneId::Cipher}) {
        // Only the panes' viewports are handled here; every other watched object goes to the base
        // filter.
        if (watched != paneEditor(id)->viewport()) continue;
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            // Only the first URL counts, and only if it is a local file. Any other drag falls
            // through to the base filter.
            if (d->mimeData()->hasUrls() && d->mimeData()->urls().first().isLocalFile()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasUrls() && d->mimeData()->urls().first().isLocalFile()) {
                d->acceptProposedAction();
                std::string path =
                    d->mimeData()->urls().first().toLocalFile().toLocal8Bit().toStdString();
                // The open runs through the shell's guard. refreshAll then lets every view show
                // the new pane contents.
                shell_.guard([this, id, path] { shell_.workbench().OpenPaneFile(id, path); });
                shell_.refreshAll();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

}  // namespace qor::gui
