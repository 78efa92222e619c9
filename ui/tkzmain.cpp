// The main window's life: creation, activation and closing, and what it offers the game flow.
#include "ui/tkzmain.h"

#include <QAction>
#include <QCloseEvent>

#include "highscore/my_utils.h"
#include "platform/centre.h"
#include "platform/error_box.h"
#include "platform/fixed_size.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/modal_recall.h"
#include "platform/panel.h"
#include "ui/info_dialog.h"
#include "ui/screen_check.h"
#include "ui/sound_output.h"

namespace duzuverezur {

TForm1::TForm1(Form1Services services)
    : services_(services), game_(*this, services.random), help_(services.helpViewer) {
    setObjectName(QStringLiteral("Form1"));
    CreateLayout();
    help_.setOwner(this);
    adjustSize();
    SetMainWindow(this);
    CentreOnScreen(*this);
    KeepFixedSize(*this);
    BringBackMinimisedModals();
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    CheckScreenSize();
    // A failed highscore file is reported at once, and start-up goes on without it.
    RunHandler([this] { services_.highscores.EnsureHighscoreFile(); });
    help_.setHelpFile(QStringLiteral("RUR.HLP"));
    FirstActivation = true;
    game_.SetMoveBudget(BudgetLeicht);
    services_.random.Seed(services_.seedClock());
}

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        RunHandler([this] { FormActivate(); });
    }
    return handled;
}

void TForm1::FormActivate() {
    if (!FirstActivation) {
        return;
    }
    // Cleared before the dialog opens, so the activation after it closes finds it cleared.
    FirstActivation = false;
    ShowProgramInfo();
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool close = false;
    RunHandler([this, &close] {
        close = duzuverezur::MessageDlg(MessageType::Confirmation, QStringLiteral("Programm beenden?"),
                                        MessageButtons::YesNo) == ModalResult::Yes;
        if (close) {
            help_.HelpCommand(HELP_QUIT, 0);
        }
    });
    if (!close) {
        event->ignore();
        return;
    }
    // Closing the last window ends the event loop; the help viewer has just been closed.
    event->accept();
}

void TForm1::ShowMovesLeft(std::int32_t moves) { pzuege->setText(QString::number(moves)); }

void TForm1::ShowScore(std::int32_t score) { ppunkte->setText(QString::number(score)); }

void TForm1::ShowLives(std::int32_t lives) { pleben->setText(QString::number(lives)); }

void TForm1::ShowDifficulty(std::int32_t budget) {
    for (QAction* item : difficultyItems_) {
        item->setChecked(item->data().toInt() == budget);
    }
}

void TForm1::playwave(std::string_view name) {
    if (Soundeffekte1->isChecked()) {
        services_.sound.PlaySound(name);
    }
}

ModalResult TForm1::MessageDlg(MessageType type, const std::string& text, MessageButtons buttons) {
    return duzuverezur::MessageDlg(type, QString::fromStdString(text), buttons);
}

void TForm1::GameOver(std::int32_t score) { services_.highscores.EnterHighscore(score, services_.highscoreDialogs); }

}  // namespace duzuverezur
