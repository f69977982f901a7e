// The panes with long texts, against a bare QPlainTextEdit holding the same text: a key
// typed, a file opened through File > Open's path, a pane saved. Besides the time, the longest
// time the window did not answer ("freeze_ms": the longest gap between two turns of the event
// loop) and the memory the open took ("rss_per_text": resident growth, once the text is shown,
// over the size of the file).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedInteraction.h"
#include "gui/MainWindow.h"
#include "gui/PaneView.h"
#include "gui/Shell.h"
#include "mainwindow/MainWindow.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace {

using namespace qor;

// English-like lines of about 60 characters, size bytes in all.
std::vector<std::string> textOf(size_t size) {
    const std::string words[] = {"the",   "quick", "brown",  "fox",  "jumps", "over",
                                 "lazy",  "dog",   "attack", "at",   "dawn",  "cipher",
                                 "plain", "text",  "letter", "word", "key",   "square"};
    std::vector<std::string> lines;
    size_t total = 0, w = 0;
    while (total < size) {
        std::string line;
        while (line.size() < 60) line += words[w++ % 18] + " ";
        total += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

long residentKb() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            in >> kb;
            return kb;
        }
    }
    return 0;
}

// Runs the event loop until done() holds, and answers how long its longest turn took.
template <class Done>
double runUntil(Done done) {
    QElapsedTimer clock, gap;
    clock.start();
    gap.start();
    double longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    tick.start(0);
    while (!done() && clock.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    longest = std::max(longest, static_cast<double>(gap.nsecsElapsed()) / 1e6);
    return longest;
}

struct Desk {
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
    gui::Shell shell{wb};
    gui::MainWindow main{shell};
    Desk() { main.show(); }
    bool idle() { return !shell.running(wb.tool("TForm1")); }
};

void BM_TypeKey_Ours(benchmark::State& state) {
    Desk d;
    d.wb.plain.load(textOf(static_cast<size_t>(state.range(0)) << 20));
    d.shell.refreshAll();
    runUntil([&] { return d.idle(); });
    gui::PaneView* e = d.main.paneEditor(PaneId::Plain);
    e->setFocus();
    e->setCursorPos({0, 0});
    for (auto _ : state) {
        QTest::keyClick(e, Qt::Key_A);
        QCoreApplication::processEvents();  // the refresh that follows an edit
    }
}
BENCHMARK(BM_TypeKey_Ours)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TypeKey_BareEditor(benchmark::State& state) {
    QPlainTextEdit e;
    e.setLineWrapMode(QPlainTextEdit::NoWrap);
    QString all;
    for (const auto& l : textOf(static_cast<size_t>(state.range(0)) << 20))
        all += QString::fromLatin1(l.data(), static_cast<qsizetype>(l.size())) + '\n';
    e.setPlainText(all);
    e.show();
    QCoreApplication::processEvents();
    e.moveCursor(QTextCursor::Start);
    for (auto _ : state) {
        QTest::keyClick(&e, Qt::Key_A);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TypeKey_BareEditor)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The end of a long text and back, each drawn: no walk over the text, wrapped or not, with
// lines of 60 characters or one line of all of it.
void BM_JumpToEndAndPaint_Ours(benchmark::State& state) {
    Desk d;
    std::vector<std::string> lines = textOf(10 << 20);
    if (state.range(1)) {
        std::string one;
        for (const auto& l : lines) one += l;
        lines = {std::move(one)};
    }
    d.wb.plain.load(std::move(lines));
    d.shell.refreshAll();
    gui::PaneView* e = d.main.paneEditor(PaneId::Plain);
    e->setWrap(state.range(0) != 0);
    e->setFocus();
    for (auto _ : state) {
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        benchmark::DoNotOptimize(e->viewport()->grab());  // drawn for certain
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        benchmark::DoNotOptimize(e->viewport()->grab());  // drawn for certain
    }
}
BENCHMARK(BM_JumpToEndAndPaint_Ours)
    ->ArgNames({"wrap", "one_line"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::string writeText(const QTemporaryDir& dir, size_t mb) {
    std::string path = dir.filePath(QStringLiteral("text.txt")).toStdString();
    std::string content;
    for (const auto& l : textOf(mb << 20)) content += l + "\n";
    writeFileBytes(path, content);
    return path;
}

void BM_Open_Ours(benchmark::State& state) {
    QTemporaryDir dir;
    std::string path = writeText(dir, static_cast<size_t>(state.range(0)));
    double freeze = 0, rss = 0;
    for (auto _ : state) {
        Desk d;
        long before = residentKb();
        d.ui.openNames.push_back(path);
        d.shell.dispatch(d.wb.tool("TForm1"), "OpenPlainClick");
        freeze = runUntil([&] { return d.idle() && d.wb.plain.lineCount() > 0; });
        rss = static_cast<double>(residentKb() - before) / 1024.0;
    }
    state.counters["freeze_ms"] = freeze;
    state.counters["rss_per_text"] = rss / static_cast<double>(state.range(0));
}
BENCHMARK(BM_Open_Ours)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Open_BareEditor(benchmark::State& state) {
    QTemporaryDir dir;
    std::string path = writeText(dir, static_cast<size_t>(state.range(0)));
    double freeze = 0, rss = 0;
    for (auto _ : state) {
        QPlainTextEdit e;
        e.setLineWrapMode(QPlainTextEdit::NoWrap);
        e.show();
        long before = residentKb();
        QElapsedTimer t;
        t.start();
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::ReadOnly);
        e.setPlainText(QString::fromLatin1(f.readAll()));
        QCoreApplication::processEvents();
        freeze = static_cast<double>(t.nsecsElapsed()) / 1e6;  // all on the event loop's turn
        rss = static_cast<double>(residentKb() - before) / 1024.0;
    }
    state.counters["freeze_ms"] = freeze;
    state.counters["rss_per_text"] = rss / static_cast<double>(state.range(0));
}
BENCHMARK(BM_Open_BareEditor)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save_Ours(benchmark::State& state) {
    QTemporaryDir dir;
    Desk d;
    d.wb.plain.load(textOf(static_cast<size_t>(state.range(0)) << 20));
    d.shell.refreshAll();
    runUntil([&] { return d.idle(); });
    double freeze = 0;
    for (auto _ : state) {
        d.ui.saveNames.push_back(dir.filePath(QStringLiteral("out.txt")).toStdString());
        d.ui.answers.push_back(Answer::Yes);  // overwrite from the second round on
        d.shell.dispatch(d.wb.tool("TForm1"), "SavePlainF");
        freeze = std::max(freeze, runUntil([&] { return d.idle(); }));
    }
    state.counters["freeze_ms"] = freeze;
}
BENCHMARK(BM_Save_Ours)->Arg(50)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save_BareEditor(benchmark::State& state) {
    QTemporaryDir dir;
    QPlainTextEdit e;
    QString all;
    for (const auto& l : textOf(static_cast<size_t>(state.range(0)) << 20))
        all += QString::fromLatin1(l.data(), static_cast<qsizetype>(l.size())) + '\n';
    e.setPlainText(all);
    double freeze = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QFile f(dir.filePath(QStringLiteral("out.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(e.toPlainText().toLatin1());
        f.close();
        freeze = static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    state.counters["freeze_ms"] = freeze;
}
BENCHMARK(BM_Save_BareEditor)->Arg(50)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
