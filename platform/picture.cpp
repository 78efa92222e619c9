#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace duzuverezur {

Picture::Picture(QWidget* parent, const QString& name, int tag) : QWidget(parent), tag_(tag) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Picture::setTransparent(bool transparent) {
    transparent_ = transparent;
    if (transparent_ && masked_.isNull()) {
        masked_ = bitmap_.withoutLowerLeftColour();
    }
    update();
}

void Picture::loadBitmap(const ScaledBitmap& bitmap) {
    bitmap_ = bitmap;
    // An opaque picture never needs the mask; the background is the largest bitmap of all.
    masked_ = transparent_ ? bitmap.withoutLowerLeftColour() : ScaledBitmap();
    update();
}

void Picture::assign(const Picture& other) {
    bitmap_ = other.bitmap_;
    masked_ = other.masked_;
    if (transparent_ && masked_.isNull()) {
        masked_ = bitmap_.withoutLowerLeftColour();  // copied from an opaque picture
    }
    update();
}

const QPixmap& Picture::drawn() const { return (transparent_ ? masked_ : bitmap_).forRatio(devicePixelRatioF()); }

void Picture::paintEvent(QPaintEvent*) {
    if (bitmap_.isNull()) {
        return;
    }
    QPainter painter(this);
    const QPixmap& pixmap = drawn();
    // Between whole ratios the next finer rendering is scaled down, smoothly; a coarser one is
    // scaled up pixel by pixel, which keeps its edges sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.devicePixelRatio() > devicePixelRatioF());
    painter.drawPixmap(0, 0, pixmap);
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
