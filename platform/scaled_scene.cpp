/*
 * Places children by design rectangles and keeps them there: each resize works out one uniform
 * scale and a centring origin, drops children that have been destroyed, and arranges the rest
 * again, moving them, scaling fonts given in pixels and telling scene items the scale.
 */
#include "platform/scaled_scene.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace duzuverezur {

ScaledScene::ScaledScene(QWidget* parent, QSize designSize) : QWidget(parent), design_(designSize) {
    setMinimumSize(designSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScaledScene::place(QWidget& child, const QRect& designRect) {
    // A font given in points keeps 0 and is never rescaled; arranging at once gives the child the
    // present scale before any later resize.
    Placed placed{&child, designRect, child.font().pixelSize() > 0 ? child.font().pixelSize() : 0};
    Arrange(placed);
    placed_.push_back(placed);
}

QRectF ScaledScene::Mapped(const QRectF& designRect) const {
    return {origin_ + designRect.topLeft() * scale_, designRect.size() * scale_};
}

QRect ScaledScene::Covered(const QRect& designRect) const {
    // Each edge is rounded for itself: rectangles apart in the design stay apart at any scale.
    const QRectF exact = Mapped(QRectF(designRect));
    const QPoint topLeft(qRound(exact.left()), qRound(exact.top()));
    const QPoint bottomRight(qRound(exact.right()), qRound(exact.bottom()));
    // With scale 1.5 and origin 0, design x 1 to 2 maps to 1.5 to 3.0, rounded to 2 and 3: width
    // 1.
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

void ScaledScene::resizeEvent(QResizeEvent*) {
    // The smaller ratio, so the whole design fits: 800×600 in a 1000×600 scene gives scale 1 and
    // origin (100, 0).
    scale_ = std::min(qreal(width()) / design_.width(), qreal(height()) / design_.height());
    origin_ = QPointF((width() - design_.width() * scale_) / 2, (height() - design_.height() * scale_) / 2);
    // A QPointer turns null once its widget is destroyed, so such entries go before Arrange
    // dereferences them.
    std::erase_if(placed_, [](const Placed& placed) { return placed.widget.isNull(); });
    for (Placed& placed : placed_) {
        Arrange(placed);
    }
}

void ScaledScene::Arrange(Placed& placed) const {
    QWidget& child = *placed.widget;
    const QRect covered = Covered(placed.design);
    child.setGeometry(covered);
    if (placed.fontPixels > 0) {
        QFont font = child.font();
        // At least one pixel, so a small font at a small scale never gets size 0.
        font.setPixelSize(std::max(1, qRound(placed.fontPixels * scale_)));
        child.setFont(font);
    }
    if (auto* item = dynamic_cast<SceneItem*>(&child)) {
        // Exact corner less rounded corner: within half a pixel either way, as qRound rounds each
        // edge.
        item->setSceneScale(scale_, Mapped(QRectF(placed.design)).topLeft() - QPointF(covered.topLeft()));
    }
}

void ScaledScene::paintEvent(QPaintEvent* event) {
    // Only the border shows: the opaque background covers the design area.
    QPainter(this).fillRect(event->rect(), BorderColour);
}

}  // namespace duzuverezur
