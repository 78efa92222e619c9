#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QToolButton;

namespace duzuverezur {

class HighscoreFile;

// The highscore dialog: the five places of the table as the file holds them when it opens.
// "Schließen" closes it, and so do Return, Enter, Space and Escape; the button has the focus
// from the start. A screen reader reads the heading of the picture and each place as one line.
class HighscoreDialog : public QDialog {
    Q_OBJECT

public:
    explicit HighscoreDialog(HighscoreFile& highscores, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowTable();
    void NameRowsForScreenReaders();

    HighscoreFile& highscores_;
    QToolButton* closeButton_ = nullptr;
    std::array<QLabel*, 5> rankLabels_{};
    std::array<QLabel*, 5> nameLabels_{};
    std::array<QLabel*, 5> pointsLabels_{};
};

// What the menu item "&Highscore anzeigen" does: creates the dialog, shows it modally and
// frees it when it closes.
void ShowHighscoreDialog(HighscoreFile& highscores);

}  // namespace duzuverezur
