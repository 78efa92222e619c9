#pragma once

#include <QKeySequence>
#include <QMainWindow>

#include <array>
#include <functional>

#include "engine/board_cursor.h"
#include "engine/game.h"
#include "engine/game_host.h"
#include "engine/random_source.h"
#include "platform/picture.h"
#include "platform/scaled_scene.h"
#include "ui/application_help.h"
#include "ui/seed_clock.h"

class QAction;
class QLabel;

namespace duzuverezur {

class HighscoreDialogs;
class HighscoreFile;
class BoardMarks;
class Panel;
class SoundOutput;

// What the main window reaches outside itself; the program passes the real ones, tests fakes.
struct MainWindowServices {
    RandomSource& random;  // seeded once, at creation
    SoundOutput& sound;
    HelpViewer& helpViewer;
    HighscoreFile& highscores;
    HighscoreDialogs& highscoreDialogs;
    SeedClock seedClock = MillisecondsSinceMidnight;
};

// The main window: the board pictures over the background, the three counters and the menu.
// It turns releases and menu commands into game calls and draws what the game reports.
class MainWindow final : public QMainWindow, public GameHost {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services);
    ~MainWindow() override;

    const Game& game() const { return game_; }
    ApplicationHelp& help() { return help_; }

    // GameHost
    void ShowMovesLeft(std::int32_t moves) override;
    void ShowScore(std::int32_t score) override;
    void ShowLives(std::int32_t lives) override;
    void ShowDifficulty(std::int32_t budget) override;
    void ShowBoard() override;
    void ShowMove(const MoveResult& result) override;
    void playwave(std::string_view name) override;
    void ShowMessage(MessageType type, const std::string& text) override;
    DialogAnswer AskQuestion(MessageType type, const std::string& text) override;
    void GameOver(std::int32_t score) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateLayout();
    void CreateBoardPictures();
    void CreateCounters();
    void CreateMenu();
    void CreateFullScreenKeys();

    void StartUp();
    void WindowActivated();

    // Every input that can change the game or open a window passes through here, whichever
    // way it came: a release on the board (from the mouse, the keyboard cursor or a screen
    // reader's action) or a menu item (from its key, a click or a screen reader). While a box
    // or dialog is open only that box acts, and the input is dropped, as a click on the blocked
    // window would be. It is asked when the input is carried out, not when it came: an action
    // queued just before a box opened runs inside the box's loop.
    void RunInput(const std::function<void()>& handler);

    void SlotPictureReleased(Picture* sender, Qt::MouseButton button);
    void SwivelPictureReleased(Picture* sender, Qt::MouseButton button);
    void TradePictures(Picture& a, Picture& b);

    // The marks follow the pointer, the keyboard cursor, the board and whether a box is open.
    void RefreshMarks();
    void PointerOver(Picture* picture, bool moved);
    bool BoardKeyPressed(const QKeyEvent& event);

    // The enabled action among the window's own (addAction) whose shortcut is this key, if any.
    QAction* OwnShortcutAction(const QKeyEvent& event) const;
    // A key offered for a shortcut: one of the window's own is carried out and claimed.
    bool OwnShortcutOffered(QKeyEvent& event);
    // A key pressed: one of the window's own is carried out, unless its offer was.
    bool OwnShortcutPressed(const QKeyEvent& event);
    Picture& CursorPicture() const;

    void NewGameChosen();
    void ShowHighscoresChosen();
    void DifficultyChosen(QAction* sender);
    void SoundEffectsChosen(bool checked);
    void HelpChosen();
    void ProgramInfoChosen();

    Picture& SlotPicture(SlotCode code) const;
    Picture& SwivelPicture(SwivelCode code) const;
    const Picture& SymbolPicture(std::int32_t symbol) const;
    const Picture& DiagonalPicture(std::int32_t diagonal) const;

    MainWindowServices services_;
    Game game_;
    ApplicationHelp help_;
    bool firstActivation_ = false;

    ScaledScene* client_ = nullptr;
    Picture* background_ = nullptr;              // Image1
    std::array<Picture*, 16> symbolPictures_{};  // s1 … s16
    Picture* risingDiagonal_ = nullptr;          // dir1
    Picture* fallingDiagonal_ = nullptr;         // dir2
    Picture* tradeBuffer_ = nullptr;             // ibuf
    Panel* movesCounter_ = nullptr;              // pzuege
    Panel* scoreCounter_ = nullptr;              // ppunkte
    Panel* livesCounter_ = nullptr;              // pleben
    BoardMarks* marks_ = nullptr;
    BoardCursor cursor_;
    bool cursorShown_ = false;
    Picture* pointed_ = nullptr;  // the board picture under the pointer
    QPoint lastPointer_;          // where the pointer was last seen, globally
    bool blocked_ = false;        // a box or dialog is open over the window
    QAction* leaveFullScreen_ = nullptr;
    QKeySequence keyCarriedOut_;  // the key whose offer for a shortcut ran its action
    QAction* soundEffectsItem_ = nullptr;        // Soundeffekte1
    std::array<QAction*, 3> difficultyItems_{};  // Leicht1, Mittel1, Schwer1
};

}  // namespace duzuverezur
