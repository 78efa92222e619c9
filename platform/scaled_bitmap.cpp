#include "platform/scaled_bitmap.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

#include "platform/indexed_bitmap.h"
#include "platform/screen_ready_pictures.h"

#include <algorithm>
#include <cmath>

namespace duzuverezur {

namespace {

// The renderings shipped beside every bitmap, by their multiple of its size.
constexpr int FinestScale = 3;

// The pixels of a compiled-in picture in the screen's form: widened straight from the
// executable's own bytes where they are stored as they are, else read and converted.
QImage ReadScreenReady(const QString& path, bool seeThrough) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        QImage widened = WidenIndexedBitmap(
            QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()), seeThrough);
        if (!widened.isNull()) {
            return widened;
        }
    }
    return ScreenReady(ReadBuiltInPicture(path), seeThrough);
}

// The coarsest shipped rendering at least as fine as `scale`, or the finest.
int RenderingFor(qreal scale) {
    // A scale a hair above a whole one is that one: it comes from rounding, not from the player.
    return std::clamp(static_cast<int>(std::ceil(scale - 1e-6)), 1, FinestScale);
}

}  // namespace

struct ScaledBitmap::Shared {
    QString path;
    QSize size;
    struct Drawn {
        qreal scale = 0;
        QImage image;
    };
    Drawn drawn[2];  // opaque, see-through
};

ScaledBitmap ScaledBitmap::Load(const QString& path) {
    ScaledBitmap loaded;
    loaded.shared_ = std::make_shared<Shared>();
    loaded.shared_->path = path;
    // Its size from the picture linked in, or from the header: the pixels are read when the
    // picture is first drawn.
    for (const bool seeThrough : {false, true}) {
        if (const ScreenReadyPicture* linked = FindScreenReadyPicture(path, seeThrough)) {
            loaded.shared_->size = QSize(linked->width, linked->height);
            return loaded;
        }
    }
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    loaded.shared_->size = reader.size();
    return loaded;
}

bool ScaledBitmap::isNull() const { return !shared_ || shared_->size.isEmpty(); }

QSize ScaledBitmap::size() const { return shared_ ? shared_->size : QSize(); }

const QImage& ScaledBitmap::At(qreal scale, bool seeThrough) const {
    static const QImage none;
    if (isNull()) {
        return none;
    }
    Shared::Drawn& drawn = shared_->drawn[seeThrough ? 1 : 0];
    if (drawn.scale == scale) {
        return drawn.image;
    }
    const QSize target = (QSizeF(shared_->size) * scale).toSize();
    const ScreenReadyPicture* linked = FindScreenReadyPicture(shared_->path, seeThrough);
    if (linked && target == QSize(linked->width, linked->height)) {
        // Drawn from the executable's own pages, never written to.
        drawn.image = QImage(linked->pixels, linked->width, linked->height, linked->width * 4,
                             seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    } else {
        drawn.image = Made(scale, target, seeThrough);
    }
    drawn.scale = scale;
    return drawn.image;
}

QImage ScaledBitmap::Made(qreal scale, QSize target, bool seeThrough) const {
    const int renderingScale = RenderingFor(scale);
    QImage ready =
        ReadScreenReady(renderingScale == 1 ? shared_->path : ScaledPath(shared_->path, renderingScale), seeThrough);
    if (ready.isNull()) {
        ready = ReadScreenReady(shared_->path, seeThrough);  // the bitmap itself is never missing
    }
    if (!ready.isNull() && ready.size() != target) {
        ready = ready.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return ready;
}

QString ScaledPath(const QString& path, int scale) {
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return path.left(path.size() - suffix.size()) + QStringLiteral("@%1x").arg(scale) + suffix;
}

QImage ReadBuiltInPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon BuiltInIcon(const QString& path) {
    QIcon icon(QPixmap::fromImage(ReadBuiltInPicture(path)));
    // Only the rendering for the screens' finest ratio: each is a picture to decode at start-up.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1) {
        const QImage rendering = ReadBuiltInPicture(ScaledPath(path, RenderingFor(ratio)));
        if (!rendering.isNull()) {
            icon.addPixmap(QPixmap::fromImage(rendering));
        }
    }
    return icon;
}

QImage ScreenReady(const QImage& rendering, bool seeThrough) {
    if (rendering.isNull()) {
        return rendering;
    }
    if (!seeThrough) {
        return rendering.convertToFormat(rendering.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                     : QImage::Format_RGB32);
    }
    // The game's own 256-colour bitmaps are widened by WidenIndexedBitmap; this is the way for
    // any other picture.
    const QRgb key = rendering.pixel(0, rendering.height() - 1);
    QImage keyed = rendering.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        std::replace(line, line + keyed.width(), key, qRgba(0, 0, 0, 0));
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace duzuverezur
