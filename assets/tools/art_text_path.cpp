/*
 * Converts a line of text into SVG path data. It lays the text out with QPainterPath::addText in
 * an unhinted font, writes each element as an M, L or C command with two decimals, and closes
 * every subpath with Z.
 */
#include "assets/tools/art_text_path.h"

#include <QFont>
#include <QPainterPath>

namespace art {
namespace {

QString number(double v) { return QString::number(v, 'f', 2); }

}  // namespace

QString textPathData(const QString& family, int weight, int pixelSize, const QString& text) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);

    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty()) d += "Z";
            d += "M" + number(e.x) + "," + number(e.y);
        } else if (e.isLineTo()) {
            d += "L" + number(e.x) + "," + number(e.y);
        } else if (e.isCurveTo()) {
            // A cubic curve is stored as the curveTo element followed by two data elements, the
            // second control point and the end point, which the loop skips after reading them.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += "C" + number(e.x) + "," + number(e.y) + " " + number(c2.x) + "," + number(c2.y) + " " + number(end.x) +
                 "," + number(end.y);
            i += 2;
        }
    }
    if (!d.isEmpty()) d += "Z";
    return d;
}

}  // namespace art
