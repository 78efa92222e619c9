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
    // The desktop's scale as it is, fractions included (Xft.dpi 144 is 1.5): rounded, 1.5 would
    // become 2 and the font resolution 72 dpi to make up for it, and a scale that does not fit
    // would then take the text below its size at 100 %. The pictures are drawn for the device
    // pixels at any scale, so a fraction keeps them crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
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
