#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <memory>

#include "platform/panel.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/modal.h"
#include "tests/support/ui_fakes.h"
#include "ui/main_window.h"

namespace duzuverezur::testing {

// The pixels of `shot`, from `origin` on, that differ from `rendering` drawn there over
// `background` (as large as the shot) without the rendering's lower-left colour.
int MismatchesOverBackground(const QImage& shot, QPoint origin, const QImage& rendering, const QImage& background);

// A main window with recording fakes around it, shown, and its first information dialog closed.
// Deals come out solved unless a test asks for real random ones.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the window; the information dialog that opens first is closed.
    void Open();
    // Creates and shows the window, leaving the information dialog to the test.
    void Show();
    // Opens the window and starts a game on a random deal, so that neighbouring slots differ.
    void StartRandomGame();

    Picture& picture(const QString& name) const;
    QString panelText(const char* name) const;
    QAction& menuItem(const char* name) const;
    // Triggers a menu item; a box it opens is answered with `answer` ("&Ja", "&Nein", "OK").
    void choose(const char* item, const QString& answer = {});
    // Presses a key, with its modifiers, in the active main window, the way a player reaches
    // the shortcuts.
    void press(QKeyCombination keys, QWidget* target = nullptr);
    void click(const QString& pictureName, Qt::MouseButton button = Qt::LeftButton);
    // Clicks, and answers the box the click opens with OK, checking what the window shows then.
    void clickThroughMessage(const QString& pictureName, std::function<void(QWidget*)> whileOpen = {});

    // The picture a picture control shows: equal for copies of one picture.
    ScaledBitmap shown(const QString& name) const { return picture(name).bitmap(); }
    ScaledBitmap symbolPicture(int symbol) const { return shown(QStringLiteral("s%1").arg(symbol)); }
    // Checks that every slot shows the pictogram of its symbol and every swivel its arm.
    void ExpectPicturesMatchBoard() const;

    SolvedDeals solvedDeals;
    SeededRandom seededRandom;
    RandomSource* random = &solvedDeals;
    SeedClock seedClock = MillisecondsSinceMidnight;
    RecordingSound sound;
    RecordingHelpViewer helpViewer;
    std::unique_ptr<HighscoreFile> highscores;
    NamingDialogs highscoreDialogs;
    HighscoreDialogs* dialogs = &highscoreDialogs;  // a test may ask through the real boxes
    std::unique_ptr<MainWindow> mainWindow;
};

}  // namespace duzuverezur::testing
