// The main of every test that needs a Qt application: offscreen unless told otherwise, in a
// fresh temporary working directory, with Qt's harmless offscreen chatter filtered out.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/offscreen_session.h"
#include "tests/support/temp_working_directory.h"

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
    const duzuverezur::testing::OffscreenSession session;
    defaultHandler = qInstallMessageHandler(FilterHarmless);

    QApplication app(argc, argv);
    const duzuverezur::testing::TempWorkingDirectory workingDirectory;
    return RUN_ALL_TESTS();
}
