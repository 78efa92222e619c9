/*
 * Loads the game's board bitmaps for one scale and draws them in design pixels. The constructor
 * reads each bitmap through the game's own decoder and throws std::runtime_error when a file
 * cannot be opened or decoded. The draw methods map design rectangles onto the scaled images, so a
 * painter working in design units gets the images' full resolution.
 */
#include "assets/tools/help_board_art.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <stdexcept>

#include "platform/indexed_bitmap.h"
#include "ui/board_layout.h"

namespace help_art {

namespace {

// The game's own reading of its bitmaps: see-through ones leave out their lower-left colour.
QImage ReadBitmap(const QDir& folder, const QString& name, int scale, bool seeThrough) {
    const QString file = scale == 1 ? name + QStringLiteral(".bmp") : QStringLiteral("%1@%2x.bmp").arg(name).arg(scale);
    QFile bitmap(folder.filePath(file));
    if (!bitmap.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + bitmap.fileName().toStdString());
    }
    QImage image = duzuverezur::WidenIndexedBitmap(bitmap.readAll(), seeThrough);
    if (image.isNull()) {
        throw std::runtime_error("not a bitmap the game reads: " + bitmap.fileName().toStdString());
    }
    return image;
}

}  // namespace

BoardArt::BoardArt(const QString& picturesFolder, int scale) : scale_(scale) {
    const QDir folder(picturesFolder);
    background_ = ReadBitmap(folder, QStringLiteral("background"), scale, false);
    for (int i = 0; i < duzuverezur::SymbolCount; ++i) {
        symbols_[static_cast<std::size_t>(i)] = ReadBitmap(folder, QStringLiteral("s%1").arg(i + 1), scale, true);
    }
    rising_ = ReadBitmap(folder, QStringLiteral("dir1"), scale, true);
    falling_ = ReadBitmap(folder, QStringLiteral("dir2"), scale, true);
}

void BoardArt::drawBackground(QPainter& painter, const QRect& area) const {
    // The source rectangle is the design area multiplied by the scale: at scale 2, the area (20,
    // 20, 100, 100) reads background pixels (40, 40, 200, 200).
    const QRect source(area.topLeft() * scale_, area.size() * scale_);
    painter.drawImage(QRectF(area), background_, QRectF(source));
}

void BoardArt::drawSymbol(QPainter& painter, duzuverezur::SlotPosition slot, int symbol) const {
    // Pictograms are numbered from 1, and at() throws std::out_of_range for a number outside
    // 1..SymbolCount.
    const QImage& picture = symbols_.at(static_cast<std::size_t>(symbol - 1));
    // A picture a pixel taller than its bitmap is drawn at the bitmap's size, from its top.
    const QRect rect = duzuverezur::layout::SlotRect(slot);
    // Dividing the bitmap's size by the scale gives its size in design pixels, anchored at the
    // slot's top left corner.
    painter.drawImage(QRectF(rect.topLeft(), QSizeF(picture.size()) / scale_), picture);
}

void BoardArt::drawArm(QPainter& painter, duzuverezur::SwivelPosition swivel, int diagonal) const {
    const QImage& picture = diagonal == duzuverezur::DiagonalRising ? rising_ : falling_;
    painter.drawImage(QRectF(duzuverezur::layout::SwivelRect(swivel)), picture);
}

// Cells are 100 design pixels square, starting at (20, 20): row 2, column 3 starts at (220, 120).
QRect CellRect(int row, int column) { return {20 + 100 * (column - 1), 20 + 100 * (row - 1), 100, 100}; }

}  // namespace help_art
