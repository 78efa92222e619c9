#include <QApplication>
#include <QIcon>

#include "highscore/highscore_file.h"
#include "highscore/qt_highscore_dialogs.h"
#include "platform/display_opening.h"
#include "platform/scaled_bitmap.h"
#include "platform/session_bus.h"
#include "platform/session_end.h"
#include "platform/window_system_choice.h"
#include "ui/fitting_scale.h"
#include "ui/qt_help_viewer.h"
#include "ui/lean_style.h"
#include "ui/pulse_sound_output.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    using namespace duzuverezur;
    UseOnlyARunningSessionBus();
    ChooseWindowSystem(argc, argv);
    // Whole scale factors keep the pixel pictures crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    BeginOpeningTheDisplay();
    const auto app = CreateApplicationThatFits(argc, argv);
    EndOpeningTheDisplay();
    QApplication::setStyle(new LeanStyle);
    QApplication::setWindowIcon(BuiltInIcon(QStringLiteral(":/pictures/mainicon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.duzuverezur.Duzuverezur"));
    EndQuietlyWhenSessionEnds();

    SeededRandom random;
    PulseSoundOutput sound;
    QtHelpViewer helpViewer;
    HighscoreFile highscores;
    QtHighscoreDialogs highscoreDialogs;
    MainWindow window({random, sound, helpViewer, highscores, highscoreDialogs});
    window.show();
    app->exec();
    return 0;
}
