#include "CanvasWidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "Text.h"

namespace qor::gui {

namespace {

QColor colorOf(const std::string& name, const QColor& fallback) {
    if (name.empty()) return fallback;
    QColor c = QColor::fromString(qs(name));
    return c.isValid() ? c : fallback;
}

void drawArrowHead(QPainter& p, QPointF from, QPointF to, double size) {
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double spread = 0.45;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - QPointF(std::cos(angle - spread), std::sin(angle - spread)) * size);
    head.lineTo(to - QPointF(std::cos(angle + spread), std::sin(angle + spread)) * size);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CanvasWidget::setCanvas(const CanvasState& state) {
    const bool resized = state.width != state_.width || state.height != state_.height;
    state_ = state;
    if (resized) updateGeometry();
    update();
}

QSize CanvasWidget::sizeHint() const {
    // A picture larger than a small screen asks for less: it scales to whatever it gets.
    const double scale =
        std::min({1.0, 1200.0 / std::max(state_.width, 1.0), 540.0 / std::max(state_.height, 1.0)});
    return {static_cast<int>(std::ceil(state_.width * scale)),
            static_cast<int>(std::ceil(state_.height * scale))};
}

QSize CanvasWidget::minimumSizeHint() const {
    // Half size still shows every cell and digit; smaller turns the picture to noise.
    return {static_cast<int>(state_.width / 2), static_cast<int>(state_.height / 2)};
}

int CanvasWidget::heightForWidth(int w) const {
    if (state_.width <= 0) return static_cast<int>(state_.height);
    return static_cast<int>(std::ceil(std::min(1.0, w / state_.width) * state_.height));
}

double CanvasWidget::scale() const {
    if (state_.width <= 0 || state_.height <= 0) return 1;
    // Never larger than drawn: a wide window keeps the picture at its own size, centred.
    return std::min({1.0, width() / state_.width, height() / state_.height});
}

QPointF CanvasWidget::origin() const {
    const double s = scale();
    return {(width() - state_.width * s) / 2, (height() - state_.height * s) / 2};
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(origin());
    const double s = scale();
    p.scale(s, s);
    const QColor ink = palette().color(QPalette::WindowText);
    QFont normal = font();
    QFont bold = font();
    bold.setBold(true);
    for (const CanvasShape& sh : state_.shapes) {
        QPen pen(colorOf(sh.color, ink), sh.width);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setFont(sh.bold ? bold : normal);
        switch (sh.type) {
            case CanvasShape::Type::Line: {
                QPointF a(sh.x1, sh.y1), b(sh.x2, sh.y2);
                p.drawLine(a, b);
                if (sh.arrow) drawArrowHead(p, a, b, 4 + 2 * sh.width);
                break;
            }
            case CanvasShape::Type::Box: {
                QRectF r(QPointF(sh.x1, sh.y1), QPointF(sh.x2, sh.y2));
                p.setBrush(sh.fill.empty() ? QBrush(Qt::NoBrush)
                                           : QBrush(colorOf(sh.fill, Qt::white)));
                p.drawRect(r);
                p.setBrush(Qt::NoBrush);
                if (!sh.text.empty()) p.drawText(r, Qt::AlignCenter, qs(sh.text));
                break;
            }
            case CanvasShape::Type::Circle: {
                QPointF centre(sh.x1, sh.y1);
                p.setBrush(sh.fill.empty() ? QBrush(Qt::NoBrush)
                                           : QBrush(colorOf(sh.fill, Qt::white)));
                p.drawEllipse(centre, sh.x2, sh.x2);
                p.setBrush(Qt::NoBrush);
                if (!sh.text.empty())
                    p.drawText(QRectF(centre - QPointF(sh.x2, sh.x2), QSizeF(2 * sh.x2, 2 * sh.x2)),
                               Qt::AlignCenter, qs(sh.text));
                break;
            }
            case CanvasShape::Type::Text: {
                QRectF r(sh.x1 - 200, sh.y1 - 20, 400, 40);
                p.drawText(r, Qt::AlignCenter, qs(sh.text));
                break;
            }
        }
    }
}

const CanvasShape* CanvasWidget::boxAt(const QPointF& pos) const {
    const double s = scale();
    const QPointF at = (pos - origin()) / s;
    for (auto it = state_.shapes.rbegin(); it != state_.shapes.rend(); ++it)
        if (it->type == CanvasShape::Type::Box &&
            QRectF(QPointF(it->x1, it->y1), QPointF(it->x2, it->y2)).contains(at) &&
            (!it->command.empty() || !it->hint.empty()))
            return &*it;
    return nullptr;
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        if (const CanvasShape* box = boxAt(e->position()); box && !box->command.empty()) {
            if (clicked) clicked(box->command);
            return;
        }
    QWidget::mousePressEvent(e);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    const CanvasShape* box = boxAt(e->position());
    setCursor(box && !box->command.empty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(e);
}

bool CanvasWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        if (const CanvasShape* box = boxAt(help->pos()); box && !box->hint.empty())
            QToolTip::showText(help->globalPos(), qs(box->hint), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

}  // namespace qor::gui
