/*
 * Paints message box icons at the requested size and pixel ratio: a blue disc with "i" or "?", an
 * amber triangle with "!", a red disc with a white cross, or nothing. Every shape, pen and glyph
 * is sized from the logical square, so all scale with the icon.
 */
#include "platform/box_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace duzuverezur {

namespace {

const QColor InformationBlue(0x1F, 0x5F, 0xC8);
const QColor WarningAmber(0xF5, 0xB8, 0x00);
const QColor ErrorRed(0xC6, 0x28, 0x28);
const QColor Outline(0x40, 0x40, 0x40);

// Inset by one pixel so the centred pen stays inside the pixmap; the pen is 1/32 of the width,
// e.g. 1 at size 32.
void Disc(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.setPen(QPen(colour.darker(140), area.width() / 32));
    painter.setBrush(colour);
    painter.drawEllipse(area.adjusted(1, 1, -1, -1));
}

// `lift` raises the text; the warning passes a negative value, moving the "!" down.
void Sign(QPainter& painter, const QRectF& area, const QString& sign, const QColor& colour, qreal lift = 0) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    // Glyph height is 70% of the square; e.g. size 32 gives lround(22.4) = 22 pixels.
    font.setPixelSize(static_cast<int>(std::lround(area.height() * 0.7)));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area.translated(0, -lift), Qt::AlignCenter, sign);
}

void Cross(QPainter& painter, const QRectF& area) {
    // The arms span the middle 40% of the square.
    const qreal inset = area.width() * 0.3;
    const QRectF arms = area.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(Qt::white, area.width() / 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(arms.topLeft(), arms.bottomRight());
    painter.drawLine(arms.topRight(), arms.bottomLeft());
}

void Triangle(QPainter& painter, const QRectF& area) {
    QPainterPath path;
    path.moveTo(area.center().x(), area.top() + 1);
    path.lineTo(area.right() - 1, area.bottom() - 2);
    path.lineTo(area.left() + 1, area.bottom() - 2);
    path.closeSubpath();
    painter.setPen(QPen(Outline, area.width() / 32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(WarningAmber);
    painter.drawPath(path);
}

}  // namespace

QPixmap BoxIcon(QMessageBox::Icon icon, int size, qreal ratio) {
    // E.g. size 32 at ratio 1.5 gives 48 device pixels; after setDevicePixelRatio the painter
    // works in logical units.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(0, 0, size, size);
    switch (icon) {
        case QMessageBox::Information:
            Disc(painter, area, InformationBlue);
            Sign(painter, area, QStringLiteral("i"), Qt::white);
            break;
        case QMessageBox::Question:
            Disc(painter, area, InformationBlue);
            Sign(painter, area, QStringLiteral("?"), Qt::white);
            break;
        case QMessageBox::Warning:
            Triangle(painter, area);
            Sign(painter, area, QStringLiteral("!"), Qt::black, -size * 0.08);
            break;
        case QMessageBox::Critical:
            Disc(painter, area, ErrorRed);
            Cross(painter, area);
            break;
        case QMessageBox::NoIcon: break;
    }
    return pixmap;
}

}  // namespace duzuverezur
