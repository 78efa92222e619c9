// The widget tests' main: an offscreen QApplication, with Qt's harmless offscreen warnings
// filtered out and every other message passed on as usual.

#include <stdlib.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// FilterOffscreenWarnings passes every message it keeps to this handler, so it must be set before
// any Qt message arrives.
QtMessageHandler previousHandler = nullptr;

// Matching is by substring, so any warning that contains one of these texts anywhere is dropped.
bool IsHarmlessOffscreenWarning(const QString& message) {
    static const char* const harmless[] = {"propagateSizeHints", "raise() is not supported",
                                           "This plugin does not support", "keyboard grab"};
    for (const char* text : harmless) {
        if (message.contains(QLatin1String(text))) {
            return true;
        }
    }
    return false;
}

void FilterOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && IsHarmlessOffscreenWarning(message)) {
        return;
    }
    previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtimeDirectory;
    // The runtime directory gets owner-only mode and XDG_RUNTIME_DIR points at it. It is removed
    // when main returns, since the QTemporaryDir lives until then.
    QFile::setPermissions(runtimeDirectory.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
    ::setenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toLocal8Bit().constData(), 1);
    previousHandler = qInstallMessageHandler(FilterOffscreenWarnings);

    // Constructed only after the platform variable and the handler are set, because the platform
    // is chosen here.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Duzuverezur"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
