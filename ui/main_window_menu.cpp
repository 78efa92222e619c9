// The main menu and the handlers of its items.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

#include "highscore/highscore_dialog.h"
#include "platform/error_box.h"
#include "platform/fonts.h"
#include "ui/fitting_scale.h"
#include "ui/info_dialog.h"
#include "ui/sound_output.h"
#include "ui/main_window.h"

namespace duzuverezur {

namespace {

QAction* Item(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The desktop's keys for a standard action, with `conventional` first, so that the menu shows
// it and it works on every desktop, also where the desktop binds other keys or none.
QList<QKeySequence> StandardShortcuts(QKeySequence::StandardKey action, const QKeySequence& conventional) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(action);
    keys.removeAll(conventional);
    keys.prepend(conventional);
    return keys;
}

QMenu* Submenu(QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void MainWindow::CreateMenu() {
    QMenuBar* menus = menuBar();
    menus->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar stays inside the window on every desktop, above the 600 × 450 picture.
    menus->setNativeMenuBar(false);
    // The window's font, as large as the desktop's text where the window is shown smaller.
    menus->setFont(MsSansSerif(static_cast<int>(std::ceil(11 * TextEnlargement()))));

    QMenu* gameMenu = Submenu(menus, "Spiel1", "&Spiel");
    menus->addMenu(gameMenu);
    QAction* newGameItem = Item(gameMenu, "Neu1", "&Neu");
    newGameItem->setShortcuts(StandardShortcuts(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    connect(newGameItem, &QAction::triggered, this, &MainWindow::NewGameChosen);
    connect(Item(gameMenu, "Highscoreanzeigen1", "&Highscore anzeigen"), &QAction::triggered, this,
            &MainWindow::ShowHighscoresChosen);
    gameMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* quitItem = Item(gameMenu, "Beenden1", "&Beenden");
    quitItem->setShortcuts(StandardShortcuts(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    connect(quitItem, &QAction::triggered, this, [this] { RunInput([this] { close(); }); });

    QMenu* optionsMenu = Submenu(menus, "Optionen1", "&Optionen");
    menus->addMenu(optionsMenu);
    QMenu* difficultyMenu = Submenu(optionsMenu, "Schwierigkeitsgrad1", "Schwierigkeits&grad");
    optionsMenu->addMenu(difficultyMenu);
    // One radio group; the mark only moves through ShowDifficulty, so a refused change keeps it.
    auto* difficulties = new QActionGroup(this);
    difficulties->setExclusive(true);
    const struct {
        const char* name;
        const char* caption;
        int tag;
    } levels[] = {{"Leicht1", "&Leicht (70 Züge)", BudgetLeicht},
                  {"Mittel1", "&Mittel (60 Züge)", BudgetMittel},
                  {"Schwer1", "&Schwer (50 Züge)", BudgetSchwer}};
    for (std::size_t i = 0; i < difficultyItems_.size(); ++i) {
        QAction* item = Item(difficultyMenu, levels[i].name, levels[i].caption);
        item->setCheckable(true);
        item->setData(levels[i].tag);
        item->setActionGroup(difficulties);
        connect(item, &QAction::triggered, this, [this, item] { DifficultyChosen(item); });
        difficultyItems_[i] = item;
    }
    difficultyItems_[0]->setChecked(true);
    optionsMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
    soundEffectsItem_ = Item(optionsMenu, "Soundeffekte1", "&Soundeffekte");
    soundEffectsItem_->setCheckable(true);
    soundEffectsItem_->setChecked(true);
    // The item carries its mark, which the sound requests read.
    connect(soundEffectsItem_, &QAction::triggered, this, &MainWindow::SoundEffectsChosen);

    QMenu* helpMenu = Submenu(menus, "Hilfe1", "&Hilfe");
    menus->addMenu(helpMenu);
    QAction* helpItem = Item(helpMenu, "Hilfe2", "&Hilfe");
    helpItem->setShortcut(Qt::Key_F1);
    connect(helpItem, &QAction::triggered, this, &MainWindow::HelpChosen);
    helpMenu->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction* programInfoItem = Item(helpMenu, "Programminfo1", "&Programminfo");
    programInfoItem->setShortcut(Qt::Key_F2);
    connect(programInfoItem, &QAction::triggered, this, &MainWindow::ProgramInfoChosen);
    // Shortcuts of menu items work only while the item is reachable from the window.
    addActions({newGameItem, quitItem, helpItem, programInfoItem});
}

void MainWindow::NewGameChosen() {
    RunInput([this] {
        game_.NewGame();
        if (soundEffectsItem_->isChecked()) {
            services_.sound.Prepare();
        }
    });
}

void MainWindow::ShowHighscoresChosen() {
    RunInput([this] { ShowHighscoreDialog(services_.highscores); });
}

void MainWindow::DifficultyChosen(QAction* sender) {
    // The group checks the item on its own before the question; put the mark back first.
    ShowDifficulty(game_.counters().MoveBudget);
    RunInput([this, sender] { game_.SetDifficulty(sender->data().toInt()); });
}

void MainWindow::SoundEffectsChosen(bool checked) {
    // The item has changed its mark on its own; it keeps the new one only where input is taken.
    soundEffectsItem_->setChecked(!checked);
    RunInput([this, checked] { soundEffectsItem_->setChecked(checked); });
}

void MainWindow::HelpChosen() {
    RunInput([this] { help_.ShowContents(); });
}

void MainWindow::ProgramInfoChosen() {
    RunInput([] { ShowProgramInfo(); });
}

}  // namespace duzuverezur
