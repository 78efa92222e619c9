#include "ui/fitting_scale.h"

#include <QFont>
#include <QScreen>

#include <cmath>

namespace duzuverezur {

namespace {

qreal textEnlargement = 1;

bool Fits(QSize screenPixels, qreal scale, qreal desktopScale, QSize window) {
    return window.width() * scale <= screenPixels.width() &&
           (window.height() - MenuBarHeight) * scale + MenuBarHeight * desktopScale <= screenPixels.height();
}

// The application's font, `factor` times larger; on a desktop that gives none in points, its
// size in pixels is.
void EnlargeApplicationFont(qreal factor) {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(static_cast<int>(std::ceil(font.pixelSize() * factor)));
    }
    QApplication::setFont(font);
}

}  // namespace

qreal FittingScale(QSize screenPixels, qreal scale, QSize window) {
    if (Fits(screenPixels, scale, scale, window)) {
        return scale;
    }
    // Counted in whole steps, so that no rounding error creeps into the scales tried.
    for (int steps = static_cast<int>(std::ceil(scale / ScaleStep)) - 1; steps * ScaleStep > 1; --steps) {
        if (Fits(screenPixels, steps * ScaleStep, scale, window)) {
            return steps * ScaleStep;
        }
    }
    return 1;
}

qreal TextEnlargement() { return textEnlargement; }

std::unique_ptr<QApplication> CreateApplicationThatFits(int& argc, char** argv) {
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return app;
    }
    const qreal scale = screen->devicePixelRatio();
    const QSize screenPixels = (QSizeF(screen->availableGeometry().size()) * scale).toSize();
    const qreal fitting = FittingScale(screenPixels, scale);
    if (fitting >= scale) {
        return app;
    }
    // The scale in force is the platform's times the user's factor; only the factor can change.
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    const double newFactor = (set && factor > 0 ? factor : 1.0) * fitting / scale;
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(newFactor, 'g', 6));
    app = std::make_unique<QApplication>(argc, argv);
    textEnlargement = scale / fitting;
    EnlargeApplicationFont(textEnlargement);
    return app;
}

}  // namespace duzuverezur
