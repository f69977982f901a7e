#pragma once
// A bar chart drawn with QPainter from a ChartState held by a tool model. The widget only
// draws and lets the user look closer: a rectangle dragged with the left button zooms in
// (dragged from bottom right to top left it undoes the zoom), the right button pans, and a
// right click without dragging opens a menu to save the chart as PNG or SVG, copy or print.
// Everything is drawn by one function, so screen, images and paper look the same.
#include <QWidget>

#include "workbench/Tool.h"

class QPainter;
class QPrinter;

namespace qor::gui {

// The visible part of the data: x in bars (bar i spans i..i+1), y in values.
struct ChartView {
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    bool operator==(const ChartView&) const = default;
};

// Every bar, and a value axis from 0 (or below, for negative values) to a round number
// above the tallest bar.
ChartView fullView(const ChartState& chart);

// Where the bars go inside `area`; the rest holds the title, axes and their labels.
QRectF plotArea(const QRectF& area, const ChartState& chart, const ChartView& view);

// Draws the chart into `area`, in logical pixels (fonts are sized in pixels, so a scaled
// painter prints or exports the same picture). `hover` is a bar to highlight, or -1.
void paintChart(QPainter& p, const QRectF& area, const ChartState& chart, const ChartView& view,
                int hover = -1);

// One landscape page, the chart as wide as the page.
void printChart(QPrinter& printer, const ChartState& chart, const ChartView& view);
// The print dialog, then the page; false when cancelled.
bool printChartWithDialog(QWidget* parent, const ChartState& chart, const ChartView& view);

// An SVG drawing when the path ends in ".svg", else a PNG image at twice `size` for sharp
// print; false when the file cannot be written.
bool saveChartImage(const QString& path, const ChartState& chart, const ChartView& view,
                    QSize size);

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    // A chart with new content shows all of it again; the same content keeps the zoom.
    void setChart(const ChartState& state);
    const ChartState& chart() const { return state_; }

    const ChartView& view() const { return view_; }
    bool zoomed() const { return !(view_ == fullView(state_)); }
    void resetZoom();
    QRectF plotRect() const;

    // The chart as shown now, at the widget's size.
    bool saveImage(const QString& path) const;

    QSize sizeHint() const override { return {700, 420}; }
    QSize minimumSizeHint() const override { return {480, 300}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    enum class Drag { None, Zoom, Pan };
    int barAt(const QPointF& pos) const;
    void setHover(int bar, const QPoint& globalPos);
    void showMenu(const QPoint& globalPos);
    void saveAs();
    void copyImage();
    void print();

    ChartState state_;
    ChartView view_;
    Drag drag_ = Drag::None;
    QPoint dragStart_, dragNow_;
    ChartView panStart_;
    bool panMoved_ = false;
    int hover_ = -1;
};

}  // namespace qor::gui
