// The presentation viewer: paging by buttons and keys, pictures beside the deck, and a
// file that cannot be read named in the message.
#include "gui/SlideViewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "gui/GuiInteraction.h"

namespace qor::gui {
namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

class SlideViewerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString deck = dir.filePath(QStringLiteral("deck.md"));
    void SetUp() override {
        writeFile(deck,
                  "# Wheels\n---\n## Second\n![disk](disk.svg)\n<!-- example\ntool: X\n"
                  "show: cipher\nexpect: secret\n-->\n---\n## Third\n");
        writeFile(dir.filePath(QStringLiteral("disk.svg")),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                  "<rect width='40' height='20' fill='#ff0000'/></svg>");
    }
    QPushButton* button(SlideViewer& v, const QString& text) {
        for (auto* b : v.findChildren<QPushButton*>())
            if (b->text().contains(text)) return b;
        return nullptr;
    }
};

TEST_F(SlideViewerTest, ButtonsAndKeysPageThroughTheSlides) {
    SlideViewer v;
    ASSERT_EQ(v.open(deck), QString());
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Presentation - Wheels"));
    EXPECT_EQ(v.slideNumber(), QStringLiteral("Slide 1 of 3"));
    QPushButton* prev = button(v, QStringLiteral("Previous"));
    QPushButton* next = button(v, QStringLiteral("Next"));
    ASSERT_TRUE(prev && next);
    EXPECT_FALSE(prev->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(v.slideNumber(), QStringLiteral("Slide 2 of 3"));
    // The example's notes are for the tests, not for the students.
    EXPECT_FALSE(v.browser()->toPlainText().contains(QStringLiteral("expect")));
    EXPECT_TRUE(v.browser()->toPlainText().contains(QStringLiteral("Second")));

    for (auto [key, slide] : {std::pair{Qt::Key_Right, 3},
                              {Qt::Key_PageDown, 3},  // stays at the end
                              {Qt::Key_PageUp, 2},
                              {Qt::Key_Left, 1},
                              {Qt::Key_Left, 1},
                              {Qt::Key_End, 3},
                              {Qt::Key_Home, 1}}) {
        QTest::keyClick(&v, key);
        EXPECT_EQ(v.current() + 1, slide) << key;
    }
    QTest::keyClick(&v, Qt::Key_End);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(prev->isEnabled());
}

TEST_F(SlideViewerTest, PicturesComeFromTheDecksFolderSvgIncluded) {
    SlideViewer v;
    ASSERT_EQ(v.open(deck), QString());
    QVariant pic =
        v.browser()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("disk.svg")));
    QImage image = pic.value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(QStringLiteral("#ff0000")));
    EXPECT_TRUE(v.browser()
                    ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("none.png")))
                    .isNull());
}

TEST_F(SlideViewerTest, AnUnreadableDeckIsNamedAndTheShownOneStays) {
    SlideViewer v;
    ASSERT_EQ(v.open(deck), QString());
    QString missing = dir.filePath(QStringLiteral("gone.md"));
    QString problem = v.open(missing);
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(missing))) << problem.toStdString();
    EXPECT_EQ(v.slideNumber(), QStringLiteral("Slide 1 of 3"));
}

TEST_F(SlideViewerTest, TheDesktopOpensOurPresentationsInTheViewer) {
    GuiInteraction ui;
    ui.openDocument(deck.toStdString());
    EXPECT_TRUE(ui.slideViewer().isVisible());
    EXPECT_EQ(ui.slideViewer().count(), 3);
}

}  // namespace
}  // namespace qor::gui
