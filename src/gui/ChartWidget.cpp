#include "ChartWidget.h"

#include <QPainter>

#include "Text.h"

namespace qor::gui {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {}

void ChartWidget::setChart(const ChartState& state) {
    state_ = state;
    update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawText(rect().adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, qs(state_.title));
    if (state_.values.empty()) return;
    double maxV = 0;
    for (double v : state_.values) maxV = std::max(maxV, v);
    if (maxV <= 0) maxV = 1;
    QRect area = rect().adjusted(30, 28, -10, -24);
    double w = double(area.width()) / double(state_.values.size());
    for (size_t i = 0; i < state_.values.size(); ++i) {
        int h = int(area.height() * state_.values[i] / maxV);
        QRectF bar(area.left() + i * w + 1, area.bottom() - h, w - 2, h);
        p.fillRect(bar, QColor(70, 110, 180));
        if (i < state_.labels.size())
            p.drawText(QRectF(area.left() + i * w, area.bottom() + 2, w, 18), Qt::AlignCenter,
                       qs(state_.labels[i]));
    }
}

}  // namespace qor::gui
