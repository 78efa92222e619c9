#include <QApplication>
#include <QIcon>

#include "display_opening.h"
#include "fitting_scale.h"
#include "help_viewer.h"
#include "lean_style.h"
#include "my_utils.h"
#include "pulse_sound_output.h"
#include "qt_highscore_dialogs.h"
#include "scaled_bitmap.h"
#include "session_end.h"
#include "tkzmain.h"

int main(int argc, char** argv) {
    using namespace duzuverezur;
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
    TForm1 form({random, sound, helpViewer, highscores, highscoreDialogs});
    form.show();
    app->exec();
    return 0;
}
