#include "platform/scaled_bitmap.h"

#include <QBitmap>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace duzuverezur {

namespace {

// The renderings shipped beside every bitmap, by their multiple of its size.
constexpr int FinestScale = 3;

}  // namespace

ScaledBitmap::ScaledBitmap(const QPixmap& bitmap) : renderings_{bitmap} {}

ScaledBitmap ScaledBitmap::Load(const QString& path) {
    ScaledBitmap loaded{ReadBuiltInPicture(path)};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (loaded.isNull() || ratio <= 1.0) {
        return loaded;
    }
    const int scale = std::min(FinestScale, static_cast<int>(std::ceil(ratio)));
    QPixmap rendering = ReadBuiltInPicture(ScaledPath(path, scale));
    if (!rendering.isNull()) {
        rendering.setDevicePixelRatio(scale);
        loaded.renderings_.push_back(rendering);
    }
    return loaded;
}

const QPixmap& ScaledBitmap::base() const {
    static const QPixmap none;
    return renderings_.empty() ? none : renderings_.front();
}

const QPixmap& ScaledBitmap::forRatio(qreal ratio) const {
    for (const QPixmap& rendering : renderings_) {
        if (rendering.devicePixelRatio() >= ratio) {
            return rendering;
        }
    }
    return renderings_.empty() ? base() : renderings_.back();
}

ScaledBitmap ScaledBitmap::withoutLowerLeftColour() const {
    ScaledBitmap masked;
    for (const QPixmap& rendering : renderings_) {
        masked.renderings_.push_back(WithoutLowerLeftColour(rendering));
    }
    return masked;
}

QString ScaledPath(const QString& path, int scale) {
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return path.left(path.size() - suffix.size()) + QStringLiteral("@%1x").arg(scale) + suffix;
}

QPixmap ReadBuiltInPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read(), Qt::NoFormatConversion);
}

QIcon BuiltInIcon(const QString& path) {
    QIcon icon(ReadBuiltInPicture(path));
    for (int scale = 2; scale <= FinestScale; ++scale) {
        const QPixmap rendering = ReadBuiltInPicture(ScaledPath(path, scale));
        if (!rendering.isNull()) {
            icon.addPixmap(rendering);
        }
    }
    return icon;
}

QPixmap WithoutLowerLeftColour(const QPixmap& bitmap) {
    if (bitmap.isNull()) {
        return bitmap;
    }
    const QImage image = bitmap.toImage();
    const QRgb key = image.pixel(0, image.height() - 1);
    // The see-through copy takes the screen's format: a masked 256-colour pixmap, painted at
    // twice the size, did not come out as the picture over its background. These pictures are
    // small; the large opaque ones stay 256-colour.
    QPixmap masked = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    masked.setDevicePixelRatio(bitmap.devicePixelRatio());
    masked.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
    return masked;
}

}  // namespace duzuverezur
