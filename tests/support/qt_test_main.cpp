// The main of every test that needs a Qt application: offscreen unless told otherwise, in a
// fresh temporary working directory, with Qt's harmless offscreen chatter filtered out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler defaultHandler = nullptr;

void FilterHarmless(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const char* const harmless[] = {
        "This plugin does not support propagateSizeHints",
        "This plugin does not support raise()",
        "This plugin does not support grabbing the keyboard",
        "QSocketNotifier: Can only be used with threads started with QThread",
    };
    if (type == QtWarningMsg) {
        for (const char* text : harmless) {
            if (message.contains(QLatin1String(text))) {
                return;
            }
        }
    }
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 0);
    defaultHandler = qInstallMessageHandler(FilterHarmless);

    QApplication app(argc, argv);
    QTemporaryDir workingDirectory;
    QDir::setCurrent(workingDirectory.path());
    return RUN_ALL_TESTS();
}
