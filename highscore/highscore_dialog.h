#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QToolButton;

namespace duzuverezur {

class HighscoreFile;
class Picture;

// The highscore dialog: the five places of the table as the file holds them when it opens.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(HighscoreFile& highscores, QWidget* parent = nullptr);

private:
    void FormCreate();
    void SpeedButton1Click();

    HighscoreFile& highscores_;
    Picture* Image1;
    std::array<QLabel*, 5> rankLabels_{};
    std::array<QLabel*, 5> nameLabels_{};
    std::array<QLabel*, 5> pointsLabels_{};
    QToolButton* SpeedButton1;
};

// What the menu item "&Highscore anzeigen" does: creates the dialog, shows it modally and
// frees it when it closes.
void ShowHighscoreDialog(HighscoreFile& highscores);

}  // namespace duzuverezur
