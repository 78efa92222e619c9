// The main window's life: creation, activation and closing, and what it offers the game flow.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "highscore/highscore_file.h"
#include "platform/desktop_window.h"
#include "platform/error_box.h"
#include "platform/dialog_owner.h"
#include "platform/message_box.h"
#include "platform/panel.h"
#include "ui/board_accessibility.h"
#include "ui/info_dialog.h"
#include "ui/screen_check.h"
#include "ui/sound_output.h"

namespace duzuverezur {

MainWindow::MainWindow(MainWindowServices services)
    : services_(services), game_(*this, services.random), help_(services.helpViewer) {
    InstallBoardAccessibility();  // before the window and its pictures are first asked for
    setObjectName(QStringLiteral("Form1"));
    CreateLayout();
    help_.setOwner(this);
    adjustSize();
    SetDialogOwner(this);
    MakeMainWindow(*this);
    RunHandler([this] { StartUp(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::StartUp() {
    CheckScreenSize();
    // A failed highscore file is reported at once, and start-up goes on without it.
    RunHandler([this] { services_.highscores.EnsureHighscoreFile(); });
    help_.setHelpFile(QStringLiteral("RUR.HLP"));
    firstActivation_ = true;
    game_.SetMoveBudget(BudgetLeicht);
    services_.random.Seed(services_.seedClock());
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && OwnShortcutOffered(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        RunHandler([this] { WindowActivated(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        leaveFullScreen_->setEnabled(isFullScreen());
    } else if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        // No mark while a box or dialog is open: the board takes no input then. Nor does it
        // hear the pointer leave, so the pointer's target is forgotten until it moves again.
        blocked_ = event->type() == QEvent::WindowBlocked;
        if (blocked_) {
            pointed_ = nullptr;
        }
        RefreshMarks();
    }
    return handled;
}

void MainWindow::WindowActivated() {
    if (!firstActivation_) {
        return;
    }
    // Cleared before the dialog opens, so the activation after it closes finds it cleared.
    firstActivation_ = false;
    ShowProgramInfo();
}

void MainWindow::RunInput(const std::function<void()>& handler) {
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    RunHandler(handler);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool close = false;
    RunHandler([this, &close] {
        close = duzuverezur::AskQuestion(MessageType::Confirmation, QStringLiteral("Programm beenden?")) ==
                DialogAnswer::Yes;
        if (close) {
            help_.Close();
        }
    });
    if (!close) {
        event->ignore();
        return;
    }
    // Closing the last window ends the event loop; the help viewer has just been closed.
    event->accept();
}

void MainWindow::ShowMovesLeft(std::int32_t moves) { movesCounter_->setText(QString::number(moves)); }

void MainWindow::ShowScore(std::int32_t score) { scoreCounter_->setText(QString::number(score)); }

void MainWindow::ShowLives(std::int32_t lives) { livesCounter_->setText(QString::number(lives)); }

void MainWindow::ShowDifficulty(std::int32_t budget) {
    for (QAction* item : difficultyItems_) {
        item->setChecked(item->data().toInt() == budget);
    }
}

void MainWindow::playwave(std::string_view name) {
    if (soundEffectsItem_->isChecked()) {
        services_.sound.PlaySound(name);
    }
}

void MainWindow::ShowMessage(MessageType type, const std::string& text) {
    duzuverezur::ShowMessage(type, QString::fromStdString(text));
}

DialogAnswer MainWindow::AskQuestion(MessageType type, const std::string& text) {
    return duzuverezur::AskQuestion(type, QString::fromStdString(text));
}

void MainWindow::GameOver(std::int32_t score) {
    services_.highscores.EnterHighscore(score, services_.highscoreDialogs);
}

}  // namespace duzuverezur
