#include "highscore/highscore_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include "highscore/my_utils.h"
#include "platform/colours.h"
#include "platform/dialog_window.h"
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

int RowTop(int place) { return FirstRowTop + RowSpacing * place; }

}  // namespace

TForm5::TForm5(HighscoreFile& highscores, QWidget* parent)
    : QDialog(parent), highscores_(highscores) {
    MakeDialogWindow(*this, CloseButton::Without);
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Highscore"));
    setModal(true);
    setFont(MsSansSerif(11, false));
    SetColour(*this, QPalette::Window, palette().color(QPalette::Button));
    setFixedSize(ClientWidth, ClientHeight);

    Image1 = new Picture(this, QStringLiteral("Image1"));
    Image1->loadBitmap(ScaledBitmap::Load(QStringLiteral(":/pictures/highscore.bmp")));
    const QPixmap& background = Image1->bitmap();
    Image1->setGeometry(0, 0, background.isNull() ? ClientWidth : background.width(),
                        background.isNull() ? ClientHeight : background.height());

    static constexpr const char* RankNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static constexpr const char* NameNames[] = {"n1", "n2", "n3", "n4", "n5"};
    static constexpr const char* PointsNames[] = {"p1", "p2", "p3", "p4", "p5"};
    for (int place = 0; place < HighscorePlaces; ++place) {
        QLabel* rank = TableLabel(this, RankNames[place], QStringLiteral("%1.").arg(place + 1), Qt::AlignLeft);
        rank->move(RankLeft, RowTop(place));
        rank->adjustSize();
        rankLabels_[place] = rank;

        QLabel* name = TableLabel(this, NameNames[place], QStringLiteral("leer"), Qt::AlignLeft);
        name->setGeometry(NameLeft, RowTop(place), NameWidth, RowHeight);
        nameLabels_[place] = name;

        QLabel* points = TableLabel(this, PointsNames[place], QStringLiteral("0"), Qt::AlignRight);
        points->setGeometry(PointsLeft, RowTop(place), PointsWidth, RowHeight);
        pointsLabels_[place] = points;
    }

    // Flat and transparent over the picture.
    SpeedButton1 = new FlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Schließen"));
    SpeedButton1->setFont(MsSansSerif(13, true));
    SetColour(*SpeedButton1, QPalette::ButtonText, Qt::white);
    SpeedButton1->setGeometry(159, 240, 81, 25);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);

    RunHandler([this] { FormCreate(); });
}

void TForm5::FormCreate() {
    highscores_.ReadHighscoreFile();
    const HighscoreTable& table = highscores_.table();
    for (int place = 0; place < HighscorePlaces; ++place) {
        nameLabels_[place]->setText(QString::fromStdString(NameText(table[place])));
    }
    for (int place = 0; place < HighscorePlaces; ++place) {
        pointsLabels_[place]->setText(QString::number(table[place].Points));
    }
}

void TForm5::SpeedButton1Click() { close(); }

void ShowHighscoreDialog(HighscoreFile& highscores) {
    TForm5 dialog(highscores);
    dialog.exec();
}

}  // namespace duzuverezur
