#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace duzuverezur {

Picture::Picture(QWidget* parent, const QString& name, int tag) : QWidget(parent), tag_(tag) { setObjectName(name); }

void Picture::setTransparent(bool transparent) {
    transparent_ = transparent;
    Changed();
}

void Picture::loadBitmap(const ScaledBitmap& bitmap) {
    bitmap_ = bitmap;
    Changed();
}

void Picture::assign(const Picture& other) {
    if (!(bitmap_ == other.bitmap_)) {
        bitmap_ = other.bitmap_;
        Changed();
    }
}

void Picture::setSceneScale(qreal scale, QPointF offset) {
    scale_ = scale;
    offset_ = offset;
}

void Picture::Changed() {
    // An opaque picture hides all behind it, which then need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && !bitmap_.isNull());
    update();
}

const QImage& Picture::drawn() const { return bitmap_.At(scale_ * devicePixelRatioF(), transparent_); }

void Picture::paintEvent(QPaintEvent*) {
    if (bitmap_.isNull()) {
        return;
    }
    QPainter painter(this);
    // In device pixels, one to one: on a finer screen the painter would otherwise take the
    // scaling path for a picture that needs none.
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1) {
        painter.scale(1 / ratio, 1 / ratio);
    }
    painter.drawImage(offset_ * ratio, drawn());
}

void Picture::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes this control receive the matching release.
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (rect().contains(event->position().toPoint()) &&
        (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)) {
        emit mouseUp(this, button);
    }
    event->accept();
}

}  // namespace duzuverezur
