/*
 * Checks the primary screen's size in device pixels; a screen too small gets an error message and
 * the process ends.
 */
#include "ui/screen_check.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

#include "platform/message_box.h"

namespace duzuverezur {

QSize PrimaryScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        // No screen yields 0 × 0, which fails the check.
        return {};
    }
    // A 1280 × 720 screen at ratio 1.5 counts as 1920 × 1080.
    return screen->size() * screen->devicePixelRatio();
}

void CheckScreenSize() {
    if (ScreenLargeEnough(PrimaryScreenPixels())) {
        return;
    }
    ShowMessage(MessageType::Error,
                QStringLiteral("Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von "
                               "mindestens 800 x 600 Pixel. Bitte ändern Sie zuvor die entsprechenden "
                               "Einstellungen in der Systemsteuerung."));
    std::exit(0);
}

}  // namespace duzuverezur
