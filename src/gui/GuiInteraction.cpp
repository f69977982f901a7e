#include "GuiInteraction.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "ChartWidget.h"
#include "Printing.h"
#include "SlideViewer.h"
#include "Text.h"
#include "workbench/Errors.h"

namespace qor::gui {

namespace {
QWidget* parentWidget() {
    return QApplication::activeWindow();
}
const char* kFilter = "Text files (*.txt *.rtf *.cip *.pln *.bin *.hex *.num *.rpt);;All files (*)";
}  // namespace

Answer GuiInteraction::confirm(const std::string& question) {
    auto r = QMessageBox::question(
        parentWidget(), QStringLiteral("Confirm"), qs(boundedMessage(question)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

void GuiInteraction::message(const std::string& text) {
    QMessageBox::information(parentWidget(), QStringLiteral("QOR"), qs(boundedMessage(text)));
}

void GuiInteraction::error(const std::string& text) {
    QMessageBox::warning(parentWidget(), QStringLiteral("QOR"), qs(boundedMessage(text)));
}

QString existingWithExtension(const QString& path, const QString& ext) {
    QFileInfo info(path);
    if (info.exists() || ext.isEmpty() || info.fileName().contains(QLatin1Char('.'))) return path;
    QString withExt = path + QLatin1Char('.') + ext;
    return QFileInfo::exists(withExt) ? withExt : path;
}

namespace {
// An open dialog that takes "msg" for msg.txt when only that exists; a file that exists
// under the very name typed (a "Makefile") stays itself.
class OpenDialog : public QFileDialog {
public:
    OpenDialog(QWidget* parent, const QString& title, const QString& ext)
        : QFileDialog(parent, title, QString(), QString::fromLatin1(kFilter)), ext_(ext) {}
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() == 1) {
            QString fixed = existingWithExtension(files.first(), ext_);
            if (fixed != files.first()) selectFile(fixed);
        }
        QFileDialog::accept();
    }

private:
    QString ext_;
};
}  // namespace

QString GuiInteraction::startPath(const std::string& name) const {
    QString dir = lastDir_.isEmpty() ? QDir::currentPath() : lastDir_;
    return name.empty() ? dir : QDir(dir).filePath(QString::fromLocal8Bit(name.c_str()));
}

std::optional<std::string> GuiInteraction::openFileName(const FileDialog& d) {
    OpenDialog dlg(parentWidget(), qs(d.title), qs(d.defaultExt));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog, nativeOff_);
    dlg.selectFile(startPath(d.name));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    QString f = existingWithExtension(dlg.selectedFiles().first(), qs(d.defaultExt));
    lastDir_ = QFileInfo(f).absolutePath();
    return f.toLocal8Bit().toStdString();
}

std::optional<std::string> GuiInteraction::saveFileName(const FileDialog& d) {
    // The overwrite question is asked by the program itself, with its own wording.
    QFileDialog dlg(parentWidget(), qs(d.title), QString(), QString::fromLatin1(kFilter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setOption(QFileDialog::DontUseNativeDialog, nativeOff_);
    dlg.setDefaultSuffix(qs(d.defaultExt));
    dlg.selectFile(startPath(d.name));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    QString f = dlg.selectedFiles().first();
    lastDir_ = QFileInfo(f).absolutePath();
    return f.toLocal8Bit().toStdString();
}

bool GuiInteraction::print(const std::string& title, const std::vector<std::string>& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(title));
    QPrintDialog dlg(&printer, parentWidget());
    dlg.setWindowTitle(QStringLiteral("Print ") + qs(title).trimmed());
    if (dlg.exec() != QDialog::Accepted) return false;
    printLines(printer, title, lines);
    return true;
}

bool GuiInteraction::printChart(const ChartState& chart) {
    return printChartWithDialog(parentWidget(), chart, fullView(chart));
}

GuiInteraction::GuiInteraction() = default;
GuiInteraction::~GuiInteraction() = default;

SlideViewer& GuiInteraction::slideViewer() {
    if (!viewer_) viewer_ = std::make_unique<SlideViewer>();
    return *viewer_;
}

void GuiInteraction::openDocument(const std::string& path) {
    QString p = QString::fromLocal8Bit(path.c_str());
    // Our own presentations show in the program; anything else goes to the desktop's viewer.
    if (p.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive)) {
        QString problem = slideViewer().open(p);
        if (!problem.isEmpty()) {
            QMessageBox::warning(parentWidget(), QStringLiteral("QOR"), problem);
            return;
        }
        viewer_->show();
        viewer_->raise();
        viewer_->activateWindow();
        return;
    }
    if (!QFileInfo::exists(p) || !QDesktopServices::openUrl(QUrl::fromLocalFile(p)))
        QMessageBox::warning(parentWidget(), QStringLiteral("QOR"),
                             QStringLiteral("Cannot open \"%1\".").arg(p));
}

}  // namespace qor::gui
