#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "display_opening.h"
#include "fitting_scale.h"
#include "help_viewer.h"
#include "my_utils.h"
#include "qt_highscore_dialogs.h"
#include "qt_sound_output.h"
#include "session_end.h"
#include "tkzmain.h"

int main(int argc, char** argv) {
    using namespace duzuverezur;
    // Whole scale factors keep the pixel pictures crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    BeginOpeningTheDisplay();
    const auto app = CreateApplicationThatFits(argc, argv);
    EndOpeningTheDisplay();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/mainicon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.duzuverezur.Duzuverezur"));
    EndQuietlyWhenSessionEnds();

    SeededRandom random;
    QtSoundOutput sound;
    QtHelpViewer helpViewer;
    HighscoreFile highscores;
    QtHighscoreDialogs highscoreDialogs;
    TForm1 form({random, sound, helpViewer, highscores, highscoreDialogs});
    form.show();
    // Decoding the sounds waits until the window is on the screen.
    QTimer::singleShot(0, &form, [&sound] { sound.Preload(); });
    app->exec();
    return 0;
}
