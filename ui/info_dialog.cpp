#include "ui/info_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include "platform/colours.h"
#include "platform/dialog_window.h"
#include "platform/flat_button.h"
#include "platform/fonts.h"
#include "platform/picture.h"

namespace duzuverezur {

namespace {

QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    SetColour(*label, QPalette::WindowText, colour);
    return label;
}

}  // namespace

TForm2::TForm2() {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Programminfo"));
    // A fixed dialog frame with a caption only: no system menu and no caption buttons.
    MakeDialogWindow(*this, CloseButton::Without);
    setFixedSize(400, 449);
    setFont(MsSansSerif(11));
    SetColour(*this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);

    QFont titleFont = Arial(16, true);
    titleFont.setUnderline(true);
    QLabel* Label1 = Caption(this, "Label1", QStringLiteral("Apparatorium (6)"), titleFont, Qt::red);
    Label1->setGeometry(0, 0, 400, 19);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* Image1 = new Picture(this, QStringLiteral("Image1"));
    Image1->setGeometry(10, 24, 380, 285);
    Image1->loadBitmap(ScaledBitmap::Load(QStringLiteral(":/pictures/title.bmp")));

    QLabel* Label3 = Caption(this, "Label3", QStringLiteral("V1.0"), MsSansSerif(11, true), Qt::cyan);
    Label3->setGeometry(368, 264, 27, 13);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 408, 400, 41);

    auto* SpeedButton1 = new FlatButton(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("OK"));
    SpeedButton1->setGeometry(144, 0, 105, 33);
    SpeedButton1->setFont(MsSansSerif(24, true));
    SetColour(*SpeedButton1, QPalette::ButtonText, QColor(0, 255, 0));
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape would press a default or cancel button, and the dialog has neither.
    event->ignore();
}

void TForm2::SpeedButton1Click() { done(QDialog::Rejected); }

void ShowProgramInfo() {
    TForm2 dialog;
    dialog.exec();
}

}  // namespace duzuverezur
