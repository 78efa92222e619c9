#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace duzuverezur {

class HighscoreFile;

// The highscore dialog: the five places of the table as the file holds them when it opens.
class HighscoreDialog : public QDialog {
    Q_OBJECT

public:
    explicit HighscoreDialog(HighscoreFile& highscores, QWidget* parent = nullptr);

private:
    void ShowTable();

    HighscoreFile& highscores_;
    std::array<QLabel*, 5> rankLabels_{};
    std::array<QLabel*, 5> nameLabels_{};
    std::array<QLabel*, 5> pointsLabels_{};
};

// What the menu item "&Highscore anzeigen" does: creates the dialog, shows it modally and
// frees it when it closes.
void ShowHighscoreDialog(HighscoreFile& highscores);

}  // namespace duzuverezur
