#pragma once
// Bar chart drawn with QPainter from a ChartState held by a tool model.
#include <QWidget>

#include "workbench/Tool.h"

namespace qor::gui {

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    void setChart(const ChartState& state);
    QSize sizeHint() const override { return {520, 320}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ChartState state_;
};

}  // namespace qor::gui
