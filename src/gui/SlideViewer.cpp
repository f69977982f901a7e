#include "SlideViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace qor::gui {

namespace {

// Pictures come from the deck's folder; SVG is drawn here, so no image plugin is needed.
class SlideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QString folder;

    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource) return QTextBrowser::loadResource(type, name);
        QString file = QFileInfo(folder, name.toString(QUrl::PreferLocalFile)).filePath();
        if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer svg(file);
            if (!svg.isValid()) return {};
            QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            return image;
        }
        QImage image(file);
        return image.isNull() ? QVariant() : QVariant(image);
    }
};

// Markdown comes without a style sheet: code blocks get a tinted background and tables
// room around their cells, so that examples stand out from the prose.
void dressSlide(QTextDocument* doc) {
    QTextCursor cursor(doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) continue;
        QTextBlockFormat f = b.blockFormat();
        f.setBackground(QColor(0xf1, 0xf3, 0xf6));
        f.setLeftMargin(12);
        f.setTopMargin(0);
        f.setBottomMargin(0);
        cursor.setPosition(b.position());
        cursor.setBlockFormat(f);
    }
    for (QTextFrame* frame : doc->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat f = table->format();
        f.setCellPadding(5);
        f.setCellSpacing(0);
        f.setBorderCollapse(true);
        f.setBorderBrush(QColor(0x9a, 0xa5, 0xb1));
        table->setFormat(f);
    }
}

}  // namespace

SlideViewer::SlideViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("SlideViewer"));
    setWindowTitle(QStringLiteral("Presentation"));
    auto* browser = new SlideBrowser(this);
    browser_ = browser;
    browser_->setOpenExternalLinks(true);
    browser_->setFocusPolicy(Qt::NoFocus);  // the keys page the slides
    QFont font = browser_->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    browser_->document()->setDefaultFont(font);
    browser_->document()->setDocumentMargin(24);

    previous_ = new QPushButton(QStringLiteral("< Previous"), this);
    next_ = new QPushButton(QStringLiteral("Next >"), this);
    number_ = new QLabel(this);
    number_->setAlignment(Qt::AlignCenter);
    for (QPushButton* b : {previous_, next_}) b->setFocusPolicy(Qt::NoFocus);
    connect(previous_, &QPushButton::clicked, this, [this] { showSlide(index_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showSlide(index_ + 1); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(previous_);
    bar->addWidget(number_, 1);
    bar->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(bar);
    setFocusPolicy(Qt::StrongFocus);
    resize(960, 680);
    showSlide(0);
}

QString SlideViewer::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open the presentation \"%1\": %2.")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    QByteArray text = file.readAll();
    deck_ = parseDeck(std::string(text.constData(), static_cast<size_t>(text.size())));
    folder_ = QFileInfo(path).absolutePath();
    static_cast<SlideBrowser*>(browser_)->folder = folder_;
    QString title = QString::fromStdString(deck_.title());
    setWindowTitle(title.isEmpty() ? QStringLiteral("Presentation")
                                   : QStringLiteral("Presentation - ") + title);
    showSlide(0);
    return {};
}

QString SlideViewer::slideNumber() const {
    if (deck_.slides.empty()) return QStringLiteral("No slides");
    return QStringLiteral("Slide %1 of %2").arg(index_ + 1).arg(count());
}

void SlideViewer::showSlide(int index) {
    index_ = std::clamp(index, 0, std::max(0, count() - 1));
    if (deck_.slides.empty())
        browser_->clear();
    else
        browser_->setMarkdown(
            QString::fromStdString(deck_.slides[static_cast<size_t>(index_)].markdown));
    dressSlide(browser_->document());
    number_->setText(slideNumber());
    previous_->setEnabled(index_ > 0);
    next_->setEnabled(index_ + 1 < count());
}

void SlideViewer::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_PageDown:
        case Qt::Key_Space: showSlide(index_ + 1); break;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
        case Qt::Key_Backspace: showSlide(index_ - 1); break;
        case Qt::Key_Home: showSlide(0); break;
        case Qt::Key_End: showSlide(count() - 1); break;
        case Qt::Key_Escape: close(); break;
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace qor::gui
