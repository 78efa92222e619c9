// The main menu, MainMenu1, and the handlers of its items.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "highscore/highscore_dialog.h"
#include "platform/error_box.h"
#include "ui/info_dialog.h"
#include "ui/sound_output.h"
#include "ui/tkzmain.h"

namespace duzuverezur {

namespace {

QAction* Item(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* Submenu(QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void TForm1::CreateMenu() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar stays inside the window on every desktop, above the 600 × 450 picture.
    MainMenu1->setNativeMenuBar(false);

    QMenu* Spiel1 = Submenu(MainMenu1, "Spiel1", "&Spiel");
    MainMenu1->addMenu(Spiel1);
    connect(Item(Spiel1, "Neu1", "&Neu"), &QAction::triggered, this, &TForm1::Neu1Click);
    connect(Item(Spiel1, "Highscoreanzeigen1", "&Highscore anzeigen"), &QAction::triggered, this,
            &TForm1::Highscoreanzeigen1Click);
    Spiel1->addSeparator()->setObjectName(QStringLiteral("N1"));
    connect(Item(Spiel1, "Beenden1", "&Beenden"), &QAction::triggered, this, &TForm1::Beenden1Click);

    QMenu* Optionen1 = Submenu(MainMenu1, "Optionen1", "&Optionen");
    MainMenu1->addMenu(Optionen1);
    QMenu* Schwierigkeitsgrad1 = Submenu(Optionen1, "Schwierigkeitsgrad1", "Schwierigkeits&grad");
    Optionen1->addMenu(Schwierigkeitsgrad1);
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
        QAction* item = Item(Schwierigkeitsgrad1, levels[i].name, levels[i].caption);
        item->setCheckable(true);
        item->setData(levels[i].tag);
        item->setActionGroup(difficulties);
        connect(item, &QAction::triggered, this, [this, item] { Leicht1Click(item); });
        difficultyItems_[i] = item;
    }
    difficultyItems_[0]->setChecked(true);
    Optionen1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Soundeffekte1 = Item(Optionen1, "Soundeffekte1", "&Soundeffekte");
    Soundeffekte1->setCheckable(true);
    Soundeffekte1->setChecked(true);
    connect(Soundeffekte1, &QAction::triggered, this, &TForm1::Soundeffekte1Click);

    QMenu* Hilfe1 = Submenu(MainMenu1, "Hilfe1", "&Hilfe");
    MainMenu1->addMenu(Hilfe1);
    QAction* Hilfe2 = Item(Hilfe1, "Hilfe2", "&Hilfe");
    Hilfe2->setShortcut(Qt::Key_F1);
    connect(Hilfe2, &QAction::triggered, this, &TForm1::Hilfe2Click);
    Hilfe1->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction* Programminfo1 = Item(Hilfe1, "Programminfo1", "&Programminfo");
    Programminfo1->setShortcut(Qt::Key_F2);
    connect(Programminfo1, &QAction::triggered, this, &TForm1::Programminfo1Click);
    // Shortcuts of menu items work only while the item is reachable from the window.
    addActions({Hilfe2, Programminfo1});
}

void TForm1::Neu1Click() {
    RunHandler([this] { game_.NewGame(); });
    if (Soundeffekte1->isChecked()) {
        services_.sound.Prepare();
    }
}

void TForm1::Highscoreanzeigen1Click() {
    RunHandler([this] { ShowHighscoreDialog(services_.highscores); });
}

void TForm1::Beenden1Click() { close(); }

void TForm1::Leicht1Click(QAction* sender) {
    // The group checks the item on its own before the question; put the mark back first.
    ShowDifficulty(game_.counters().MoveBudget);
    RunHandler([this, sender] { game_.SetDifficulty(sender->data().toInt()); });
}

void TForm1::Soundeffekte1Click() {
    // A checkable action has already inverted its own mark; nothing else happens here.
}

void TForm1::Hilfe2Click() {
    RunHandler([this] { help_.HelpCommand(HELP_CONTENTS, 0); });
}

void TForm1::Programminfo1Click() {
    RunHandler([] { ShowProgramInfo(); });
}

}  // namespace duzuverezur
