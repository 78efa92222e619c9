/*
 * Picture controls draw a bitmap either as loaded or through a mask that leaves out the lower-left
 * pixel's colour. The mask is built when a bitmap meets a transparent picture, and assign shares
 * both pixmaps with the copy. Every press is accepted so that the release comes back to the same
 * control, and a left, right or middle release inside it is emitted as mouseUp.
 */
#include "picture.h"

#include <QBitmap>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace duzuverezur {

QPixmap WithoutLowerLeftColour(const QPixmap& bitmap) {
    if (bitmap.isNull()) {
        return bitmap;
    }
    const QImage image = bitmap.toImage();
    // The key colour is taken from column 0 of the bottom row.
    const QRgb key = image.pixel(0, image.height() - 1);
    QPixmap masked = bitmap;
    masked.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
    return masked;
}

Picture::Picture(QWidget* parent, const QString& name, int tag) : QWidget(parent), tag_(tag) {
    setObjectName(name);
    // Masked and empty pictures leave pixels undrawn, so the area is not declared opaque.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Picture::setTransparent(bool transparent) {
    transparent_ = transparent;
    // A mask is built here only if none exists yet, so a bitmap loaded while the picture was
    // opaque gets its mask once the picture turns transparent.
    if (transparent_ && masked_.isNull()) {
        masked_ = WithoutLowerLeftColour(bitmap_);
    }
    update();
}

void Picture::loadBitmap(const QPixmap& bitmap) {
    bitmap_ = bitmap;
    // An opaque picture never needs the mask; the background is the largest bitmap of all.
    masked_ = transparent_ ? WithoutLowerLeftColour(bitmap) : QPixmap();
    update();
}

void Picture::assign(const Picture& other) {
    bitmap_ = other.bitmap_;
    masked_ = other.masked_;
    if (transparent_ && masked_.isNull()) {
        masked_ = WithoutLowerLeftColour(bitmap_);  // copied from an opaque picture
    }
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    // An empty picture paints nothing at all.
    if (bitmap_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, transparent_ ? masked_ : bitmap_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes this control receive the matching release.
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    // A release counts only while the pointer is still inside the control, so dragging off before
    // letting go emits nothing, and any other button is ignored.
    if (rect().contains(event->position().toPoint()) &&
        (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)) {
        emit mouseUp(this, button);
    }
    event->accept();
}

}  // namespace duzuverezur
