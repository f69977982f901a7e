#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <string>

#include "gui/GuiInteraction.h"
#include "gui/MainWindow.h"
#include "gui/Shell.h"
#include "gui/SlideViewer.h"
#include "gui/Text.h"
#include "gui/ToolWindow.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace {

void describe(QCommandLineParser& options, QCommandLineOption& grab) {
    options.setApplicationDescription(QStringLiteral("A workbench for teaching cryptology."));
    options.addHelpOption();
    options.addVersionOption();
    options.addOption(grab);
    options.addPositionalArgument(QStringLiteral("FILE"),
                                  QStringLiteral("A text to open in the plaintext pane."),
                                  QStringLiteral("[FILE]"));
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineOption grab(QStringLiteral("grab-windows"),
                            QStringLiteral("Save a picture of every window in DIR and quit."),
                            QStringLiteral("DIR"));
    // Help and version need no display: answered before the desktop is reached.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version") {
            QCoreApplication core(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("qor"));
            QCoreApplication::setApplicationVersion(QStringLiteral(QOR_VERSION));
            QCommandLineParser options;
            describe(options, grab);
            options.process(core);  // prints and exits
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor"));
    QApplication::setApplicationVersion(QStringLiteral(QOR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qor.svg")));
    // Lets desktops match the windows to the installed qor.desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("qor"));
    QCommandLineParser options;
    describe(options, grab);
    options.process(app);  // refuses unknown options
    if (options.positionalArguments().size() > 1) {
        std::fprintf(stderr, "qor: one FILE at most\n");
        return 2;
    }

    qor::gui::GuiInteraction ui;
    qor::Workbench wb(ui, qor::defaultStartDir());
    qor::gui::Shell shell(wb);
    qor::gui::MainWindow main(shell);
    main.show();
    // Window managers may centre a new window whatever it asked for: once shown, it goes
    // to the left, leaving the right of the screen for the tool windows.
    if (QScreen* screen = main.screen())
        main.move(screen->availableGeometry().topLeft() + QPoint(8, 8));
    main.showStartWindow();
    auto problems = wb.loadReferenceData();
    if (!options.positionalArguments().isEmpty()) {
        std::string file = options.positionalArguments().first().toLocal8Bit().toStdString();
        QTimer::singleShot(0, &main, [&shell, file] {
            shell.guard([&] { shell.workbench().OpenPaneFile(qor::PaneId::Plain, file); });
            shell.refreshAll();
        });
    }
    // Developer aid: "qor --grab-windows DIR" saves a picture of every window and quits.
    if (options.isSet(grab)) {
        QDir dir(options.value(grab));
        dir.mkpath(QStringLiteral("."));
        QTimer::singleShot(300, &main, [&] {
            main.grab().save(dir.filePath(QStringLiteral("TForm1.png")));
            for (const qor::ToolInfo* info : qor::Registry::all()) {
                if (info->className == "TForm1") continue;
                wb.show(info->className);
                QWidget* w = shell.windowFor(wb.tool(info->className), false);
                // Long enough for the first activation and the size that follows it, even on
                // a busy machine.
                QElapsedTimer settle;
                settle.start();
                while (settle.elapsed() < 1000)
                    QApplication::processEvents(QEventLoop::AllEvents, 20);
                if (w) {
                    w->grab().save(dir.filePath(QString::fromStdString(info->className) +
                                                QStringLiteral(".png")));
                    // A window that opens scrolling is too small for what it shows.
                    auto* area = w->findChild<QScrollArea*>(QStringLiteral("content"));
                    if (area && (area->horizontalScrollBar()->isVisible() ||
                                 area->verticalScrollBar()->isVisible()))
                        std::fprintf(stderr, "%s opens scrolling: content %dx%d in %dx%d\n",
                                     info->className.c_str(), area->widget()->sizeHint().width(),
                                     area->widget()->sizeHint().height(), area->viewport()->width(),
                                     area->viewport()->height());
                }
                wb.hide(wb.tool(info->className));
            }
            // The presentation viewer: a slide with a picture, then a worked example.
            auto& viewer = ui.slideViewer();
            if (viewer.open(qor::gui::qs(wb.resolve("HelpFiles/simpleshifthelp.md"))).isEmpty()) {
                viewer.show();
                for (int slide : {1, 3}) {
                    viewer.showSlide(slide);
                    QElapsedTimer settle;
                    settle.start();
                    while (settle.elapsed() < 1000)
                        QApplication::processEvents(QEventLoop::AllEvents, 20);
                    viewer.grab().save(
                        dir.filePath(QStringLiteral("SlideViewer-%1.png").arg(slide + 1)));
                }
                viewer.hide();
            }
            // Nothing to save or ask about: the pictures are all this run is for.
            static_cast<qor::TForm1&>(wb.tool("TForm1")).quitConfirmed = true;
            QApplication::quit();
        });
        return app.exec();
    }
    if (!problems.empty())
        QTimer::singleShot(0, &main, [&main, problems] {
            for (const auto& p : problems)
                QMessageBox::warning(&main, QStringLiteral("QOR"), qor::gui::qs(p));
        });
    return app.exec();
}
