/*
 * Builds the program-information dialog and runs it modally. The constructor makes a fixed-size
 * black dialog. It places a red underlined series title, the title picture with an accessible name
 * and description, a cyan version label and a bottom panel holding one flat OK button. The OK
 * button rejects the dialog. Key presses go first to PressedClosingButton with that button and
 * reach QDialog only when it does not take them. ShowProgramInfo keeps the dialog on its stack, so
 * the dialog is destroyed as soon as exec returns.
 */
#include "ui/info_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include "platform/accessible_graphic.h"
#include "platform/closing_keys.h"
#include "platform/colours.h"
#include "platform/desktop_window.h"
#include "platform/flat_button.h"
#include "platform/fonts.h"
#include "platform/picture.h"

namespace duzuverezur {

namespace {

// Makes a label child of `parent` with the given object name and font, and sets its text colour
// through the palette's WindowText role.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    SetColour(*label, QPalette::WindowText, colour);
    return label;
}

}  // namespace

InfoDialog::InfoDialog() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Programminfo"));
    // A fixed dialog frame with a caption only: no system menu and no caption buttons.
    MakeDialogWindow(*this, CloseButton::Without);
    setFixedSize(400, 449);
    setFont(MsSansSerif(11));
    SetColour(*this, QPalette::Window, Qt::black);
    // Without this the black Window colour is not painted behind the children.
    setAutoFillBackground(true);

    QFont titleFont = Arial(16, true);
    titleFont.setUnderline(true);
    QLabel* seriesTitle = Caption(this, "Label1", QStringLiteral("Apparatorium (6)"), titleFont, Qt::red);
    seriesTitle->setGeometry(0, 0, 400, 19);
    seriesTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* titlePicture = new Picture(this, QStringLiteral("Image1"));
    titlePicture->setGeometry(10, 24, 380, 285);
    titlePicture->loadBitmap(ScaledBitmap::Load(QStringLiteral(":/pictures/title.bmp")));
    MakeAccessibleGraphic(*titlePicture, QStringLiteral("Titelbild: Duzuverezur"),
                          QStringLiteral("Ein Computermonitor auf einem Ständer zeigt ein vom Computer erzeugtes "
                                         "Gesicht. Darunter steht in goldenen Großbuchstaben der Name "
                                         "DUZUVEREZUR."));

    // At (368, 264) the label lies inside the picture's area (10..390 by 24..309), on its lower
    // right. Being created after the picture, it is stacked above it.
    QLabel* version = Caption(this, "Label3", QStringLiteral("V1.0"), MsSansSerif(11, true), Qt::cyan);
    version->setGeometry(368, 264, 27, 13);

    auto* buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("Panel1"));
    buttonPanel->setGeometry(0, 408, 400, 41);

    okButton_ = new FlatButton(buttonPanel, QStringLiteral("SpeedButton1"), QStringLiteral("OK"));
    okButton_->setGeometry(144, 0, 105, 33);
    okButton_->setFont(MsSansSerif(24, true));
    SetColour(*okButton_, QPalette::ButtonText, QColor(0, 255, 0));
    // Every way out runs reject, so exec's result is always Rejected.
    connect(okButton_, &QToolButton::clicked, this, &QDialog::reject);
    okButton_->setFocus();
}

void InfoDialog::keyPressEvent(QKeyEvent* event) {
    // Closing keys on the OK button are handled there; every other key keeps QDialog's own
    // handling.
    if (!PressedClosingButton(*event, *okButton_)) {
        QDialog::keyPressEvent(event);
    }
}

void ShowProgramInfo() {
    InfoDialog dialog;
    dialog.exec();
}

}  // namespace duzuverezur
