#include <QApplication>
#include <QIcon>

#include "my_utils.h"
#include "session_end.h"
#include "tkzmain.h"
#include "sound_output.h"

namespace duzuverezur {
namespace {

// Placeholders until sound, help and the highscore entry's dialogs land.
struct SilentSound final : SoundOutput {
    void PlaySound(std::string_view) override {}
};
struct NoHelpViewer final : HelpViewer {
    void WinHelp(QWidget*, const QString&, int, int) override {}
};
struct NoHighscoreDialogs final : HighscoreDialogs {
    std::string InputQuery(const std::string&, const std::string&, const std::string& defaultText) override {
        return defaultText;
    }
    ModalResult MessageDlg(MessageType, const std::string&, MessageButtons) override { return ModalResult::Yes; }
};

}  // namespace
}  // namespace duzuverezur

int main(int argc, char** argv) {
    using namespace duzuverezur;
    // Whole scale factors keep the pixel pictures crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    EndQuietlyWhenSessionEnds();

    SeededRandom random;
    SilentSound sound;
    NoHelpViewer helpViewer;
    HighscoreFile highscores;
    NoHighscoreDialogs highscoreDialogs;
    TForm1 form({random, sound, helpViewer, highscores, highscoreDialogs});
    form.show();
    app.exec();
    return 0;
}
