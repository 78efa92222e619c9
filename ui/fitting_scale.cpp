#include "ui/fitting_scale.h"

#include <QScreen>

#include <cmath>

namespace duzuverezur {

namespace {

bool Fits(QSize screenPixels, qreal scale, QSize window) {
    return window.width() * scale <= screenPixels.width() && window.height() * scale <= screenPixels.height();
}

}  // namespace

qreal FittingScale(QSize screenPixels, qreal scale, QSize window) {
    if (Fits(screenPixels, scale, window)) {
        return scale;
    }
    for (qreal whole = std::floor(scale); whole > 1; --whole) {
        if (Fits(screenPixels, whole, window)) {
            return whole;
        }
    }
    return 1;
}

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
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace duzuverezur
