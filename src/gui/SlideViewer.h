#pragma once
// The window that shows a help presentation: a Markdown deck, one slide at a time, with
// Previous, Next and the slide number. Left/Right, PageUp/PageDown, Home and End page
// through it.
#include <QString>
#include <QWidget>

#include "workbench/Presentation.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace qor::gui {

class SlideViewer : public QWidget {
    Q_OBJECT
public:
    explicit SlideViewer(QWidget* parent = nullptr);
    // Loads a deck and shows its first slide; on failure returns why, naming the file, and
    // keeps what it showed.
    QString open(const QString& path);
    void showSlide(int index);
    int current() const { return index_; }
    int count() const { return static_cast<int>(deck_.slides.size()); }
    QString slideNumber() const;  // "Slide 3 of 7"
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* number_;
    Deck deck_;
    QString folder_;
    int index_ = 0;
};

}  // namespace qor::gui
