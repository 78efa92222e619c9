/*
 * Builds the fixed-size modal highscore dialog: a background picture, five rows of lime rank, name
 * and points labels at set offsets, and a flat close button. The constructor creates every widget
 * and then fills the rows from HighscoreFile through ShowTable. Only after that does it derive the
 * accessible names from the labels' texts, so a screen reader hears what is shown. keyPressEvent
 * hands closing keys to the button before the default handling.
 */
#include "highscore/highscore_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include "highscore/highscore_file.h"
#include "platform/accessible_graphic.h"
#include "platform/closing_keys.h"
#include "platform/colours.h"
#include "platform/desktop_window.h"
#include "platform/error_box.h"
#include "platform/flat_button.h"
#include "platform/fonts.h"
#include "platform/picture.h"

namespace duzuverezur {

namespace {

constexpr int ClientWidth = 400;
constexpr int ClientHeight = 300;
constexpr int FirstRowTop = 80;
constexpr int RowSpacing = 22;
constexpr int RankLeft = 96;
constexpr int NameLeft = 112;
constexpr int NameWidth = 104;
constexpr int PointsLeft = 224;
constexpr int PointsWidth = 80;
constexpr int RowHeight = 13;

const QColor Lime(0x00, 0xFF, 0x00);

// A transparent one-line label in the table's lime. Plain text only, so a name is shown as
// typed; a QLabel clips at its edge and never elides.
QLabel* TableLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(MsSansSerif(11, true));
    SetColour(*label, QPalette::WindowText, Lime);
    label->setAutoFillBackground(false);
    return label;
}

// Place 0 starts at y 80 and place 4 at 80 + 22·4 = 168; with rows 13 high, 9 pixels lie between
// them.
int RowTop(int place) { return FirstRowTop + RowSpacing * place; }

// What a screen reader says for a name label: an empty name is not silence.
QString SpokenName(const QString& name) { return name.isEmpty() ? QStringLiteral("ohne Namen") : name; }

// One place of the table read as a line, such as "1. Zora, 1200 Punkte".
QString SpokenRow(const QString& rank, const QString& name, const QString& points) {
    // Only the exact text "1" takes the singular, so 0 and every other count read "Punkte".
    const QString unit = points == QLatin1String("1") ? QStringLiteral("Punkt") : QStringLiteral("Punkte");
    // An empty name in third place with 0 points reads "3. ohne Namen, 0 Punkte".
    return QStringLiteral("%1 %2, %3 %4").arg(rank, SpokenName(name), points, unit);
}

}  // namespace

HighscoreDialog::HighscoreDialog(HighscoreFile& highscores, QWidget* parent)
    : QDialog(parent), highscores_(highscores) {
    MakeDialogWindow(*this, CloseButton::Without);
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Highscore"));
    setModal(true);
    setFont(MsSansSerif(11, false));
    SetColour(*this, QPalette::Window, palette().color(QPalette::Button));
    setFixedSize(ClientWidth, ClientHeight);

    auto* picture = new Picture(this, QStringLiteral("Image1"));
    picture->loadBitmap(ScaledBitmap::Load(QStringLiteral(":/pictures/highscore.bmp")));
    const QSize background = picture->bitmap().size();
    // An empty bitmap, such as one that failed to load, leaves the picture covering the whole
    // client area.
    picture->setGeometry(0, 0, background.isEmpty() ? ClientWidth : background.width(),
                         background.isEmpty() ? ClientHeight : background.height());
    // The heading is part of the picture.
    MakeAccessibleGraphic(*picture, QStringLiteral("Vov Uduruz"),
                          QStringLiteral("Überschrift auf dem Bildschirm eines alten Monitors, unter der die "
                                         "fünf Plätze der Highscore-Tabelle stehen."));

    static constexpr const char* RankNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static constexpr const char* NameNames[] = {"n1", "n2", "n3", "n4", "n5"};
    static constexpr const char* PointsNames[] = {"p1", "p2", "p3", "p4", "p5"};
    for (int place = 0; place < HighscorePlaces; ++place) {
        // The rank only moves and takes its text's size; name and points get fixed boxes, so a
        // long name is clipped at x 216.
        QLabel* rank = TableLabel(this, RankNames[place], QStringLiteral("%1.").arg(place + 1), Qt::AlignLeft);
        rank->move(RankLeft, RowTop(place));
        rank->adjustSize();
        rankLabels_[place] = rank;

        // The placeholders "leer" and "0" stay wherever ShowTable does not get to set a row.
        QLabel* name = TableLabel(this, NameNames[place], QStringLiteral("leer"), Qt::AlignLeft);
        name->setGeometry(NameLeft, RowTop(place), NameWidth, RowHeight);
        nameLabels_[place] = name;

        QLabel* points = TableLabel(this, PointsNames[place], QStringLiteral("0"), Qt::AlignRight);
        points->setGeometry(PointsLeft, RowTop(place), PointsWidth, RowHeight);
        pointsLabels_[place] = points;
    }

    // Flat and transparent over the picture.
    closeButton_ = new FlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Schließen"));
    closeButton_->setFont(MsSansSerif(13, true));
    SetColour(*closeButton_, QPalette::ButtonText, Qt::white);
    closeButton_->setGeometry(159, 240, 81, 25);
    connect(closeButton_, &QToolButton::clicked, this, &QDialog::close);
    closeButton_->setFocus();

    // ShowTable reads the whole file before it touches a label, so a reading that throws leaves
    // every row at its placeholders.
    RunHandler([this] { ShowTable(); });
    // After a failed reading too: then the rows read as the layout shows them.
    NameRowsForScreenReaders();
}

void HighscoreDialog::keyPressEvent(QKeyEvent* event) {
    // A key that PressedClosingButton reports as handled is not passed on to QDialog.
    if (!PressedClosingButton(*event, *closeButton_)) {
        QDialog::keyPressEvent(event);
    }
}

void HighscoreDialog::ShowTable() {
    // Reading first takes the file's shared lock, possibly waiting for other games, before any
    // label changes.
    highscores_.ReadHighscoreFile();
    const HighscoreTable& table = highscores_.table();
    for (int place = 0; place < HighscorePlaces; ++place) {
        // NameText turns the Windows-1252 bytes into UTF-8, which fromStdString expects.
        nameLabels_[place]->setText(QString::fromStdString(NameText(table[place])));
    }
    for (int place = 0; place < HighscorePlaces; ++place) {
        pointsLabels_[place]->setText(QString::number(table[place].Points));
    }
}

void HighscoreDialog::NameRowsForScreenReaders() {
    for (int place = 0; place < HighscorePlaces; ++place) {
        const QString name = nameLabels_[place]->text();
        rankLabels_[place]->setAccessibleName(
            SpokenRow(rankLabels_[place]->text(), name, pointsLabels_[place]->text()));
        nameLabels_[place]->setAccessibleName(SpokenName(name));
    }
}

void ShowHighscoreDialog(HighscoreFile& highscores) {
    // On the stack: exec blocks until the dialog closes, and the dialog is destroyed on return.
    HighscoreDialog dialog(highscores);
    dialog.exec();
}

}  // namespace duzuverezur
