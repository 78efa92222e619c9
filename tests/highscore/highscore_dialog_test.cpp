/*
 * Tests the highscore dialog against highscore files written byte by byte. It covers the names and
 * points shown for each place, the position, font and colour of the five rows, how an over-long
 * name is cut, the error box for a missing or short file, modal opening and closing, and what a
 * screen reader is told. The fixture gives each test a fresh working directory, so the file from
 * WriteBytes or EnsureHighscoreFile is the one the dialog reads when it is constructed.
 * ModalAnswers handlers answer each modal window as it appears and run the checks that need the
 * window open.
 */
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "highscore/highscore_dialog.h"
#include "highscore/highscore_file.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/listening_screen_reader.h"
#include "tests/support/temp_working_directory.h"
#include "tests/support/modal.h"

namespace duzuverezur::testing {
namespace {

// The name is in Windows-1252 and renders wider than the 104-pixel name label; the clipping test
// asserts this before relying on it.
const char* const LongName = "Maximilian Bartholom\xE4us von Hohenzollern";

// Members are constructed in declaration order: directory_ comes before highscores_, and is
// destroyed after it.
class TheHighscoreDialog : public ::testing::Test {
protected:
    // Uses EXPECT, not ASSERT: a missing label is recorded as a failure and null is returned, so
    // callers that can go on do so.
    QLabel* Label(const HighscoreDialog& dialog, const QString& name) {
        auto* label = dialog.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label;
    }
    // The prefix "n" gives n1 to n5, "p" gives p1 to p5, and "Label" gives the place numbers. A
    // missing label contributes "<missing>", so the list comparison fails readably instead of
    // dereferencing null.
    QStringList Texts(const HighscoreDialog& dialog, const char* prefix) {
        QStringList texts;
        for (int k = 1; k <= 5; ++k) {
            QLabel* label = Label(dialog, QString::fromLatin1(prefix) + QString::number(k));
            texts << (label ? label->text() : QStringLiteral("<missing>"));
        }
        return texts;
    }
    static QStringList Leer() { return {"leer", "leer", "leer", "leer", "leer"}; }
    static QStringList Zeros() { return {"0", "0", "0", "0", "0"}; }

    TempWorkingDirectory directory_;
    HighscoreFile highscores_;
};

TEST_F(TheHighscoreDialog, ShowsTheNamesAndPointsOfTheFileIncludingEmptyNamesAndNegativePoints) {
    // The five records cover an umlaut name, an empty name, the long name, negative points and the
    // lowest int32, which shows as -2147483648.
    WriteBytes(Record("J\xFCrgen M\xFCller", 12345) + Record("", 999) + Record(LongName, 500) + Record("Zo\xEB", -42) +
               Record("\xD6tzi", std::numeric_limits<std::int32_t>::min()));
    HighscoreDialog dialog(highscores_);
    EXPECT_EQ(Texts(dialog, "n"),
              QStringList(
                  {"Jürgen Müller", "", QString::fromUtf8("Maximilian Bartholomäus von Hohenzollern"), "Zoë", "Ötzi"}));
    EXPECT_EQ(Texts(dialog, "p"), QStringList({"12345", "999", "500", "-42", "-2147483648"}));
    EXPECT_EQ(Texts(dialog, "Label"), QStringList({"1.", "2.", "3.", "4.", "5."}));
}

TEST_F(TheHighscoreDialog, ShowsTheDefaultFileAsLeerAndZero) {
    highscores_.EnsureHighscoreFile();
    HighscoreDialog dialog(highscores_);
    EXPECT_EQ(Texts(dialog, "n"), Leer());
    EXPECT_EQ(Texts(dialog, "p"), Zeros());
}

// Draws the text as the label would if it neither elided nor wrapped: one line, clipped.
QImage DrawnUnclipped(const QLabel& label, const QString& text) {
    // Both this and Rendered start from a black image of the label's size, so any pixel difference
    // comes from the text alone.
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    // drawText clips to the rectangle it is given and adds no ellipsis, which is the expected
    // look.
    painter.drawText(label.rect(), static_cast<int>(label.alignment()), text);
    return image;
}

QImage Rendered(QLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // Empty render flags leave out the window background and the children, so only the label's own
    // painting lands on the black fill.
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

TEST_F(TheHighscoreDialog, CutsANameWiderThanItsLabelAtTheRightEdgeWithoutAnEllipsis) {
    // substr(260) drops the first default record, so the long name is followed by four "leer"
    // records, which is 1300 bytes in all.
    WriteBytes(Record(LongName, 500) + DefaultFileBytes().substr(260));
    HighscoreDialog dialog(highscores_);
    QLabel* n1 = Label(dialog, "n1");
    ASSERT_NE(n1, nullptr);
    const QString name = QString::fromUtf8("Maximilian Bartholomäus von Hohenzollern");
    // Without this precondition the clipping comparisons below would pass trivially.
    ASSERT_GT(QFontMetrics(n1->font()).horizontalAdvance(name), 104) << "the name must be wider than the label";
    EXPECT_EQ(n1->text(), name);
    EXPECT_EQ(n1->size(), QSize(104, 13));

    const QImage shown = Rendered(*n1);
    // Equal pixels mean the label drew the whole name and let the edge cut it.
    EXPECT_EQ(shown, DrawnUnclipped(*n1, name)) << "the label shows the name cut at its edge";
    const QString elided = QFontMetrics(n1->font()).elidedText(name, Qt::ElideRight, 104);
    // A differing image rules out the elided form ending in an ellipsis.
    EXPECT_NE(shown, DrawnUnclipped(*n1, elided)) << "the label shows an ellipsis";
}

// One column of the five rows: the label name prefix, x position, fixed width, and horizontal
// alignment.
struct RowGeometry {
    const char* prefix;
    int left;
    int width;  // 0: sized to the text
    Qt::Alignment alignment;
};

TEST_F(TheHighscoreDialog, LaysOutFiveRows22PixelsApartInLimeBoldElevenPixelText) {
    highscores_.EnsureHighscoreFile();
    HighscoreDialog dialog(highscores_);
    // The columns are: place numbers at x 96, sized to the text; names at 112, 104 wide, left
    // aligned; points at 224, 80 wide, right aligned.
    for (const RowGeometry& column :
         {RowGeometry{"Label", 96, 0, Qt::AlignLeft}, RowGeometry{"n", 112, 104, Qt::AlignLeft},
          RowGeometry{"p", 224, 80, Qt::AlignRight}}) {
        for (int k = 1; k <= 5; ++k) {
            const QString name = QString::fromLatin1(column.prefix) + QString::number(k);
            QLabel* label = Label(dialog, name);
            ASSERT_NE(label, nullptr);
            SCOPED_TRACE(name.toStdString());
            // Row k sits at y = 80 + 22(k-1), so row 5 is at 168.
            EXPECT_EQ(label->pos(), QPoint(column.left, 80 + 22 * (k - 1)));
            if (column.width > 0) {
                EXPECT_EQ(label->size(), QSize(column.width, 13));
            }
            // The mask drops the vertical bits so that only the horizontal alignment is compared.
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, column.alignment);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x00));
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->font().pixelSize(), 11);
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << "a name is shown as typed, never as markup";
        }
    }
}

TEST_F(TheHighscoreDialog, ShowsAnErrorBoxBeforeItOpensAndThenOnlyTheLayoutsCaptions) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        QString errorText;
    };
    // Four records are 1040 bytes; cutting to 1000 leaves three whole records (780 bytes) and 220
    // bytes of the fourth.
    const std::string threeAndAPart =
        (Record("Anna", 30) + Record("Bert", 20) + Record("Cleo", 10) + Record("Dora", 5)).substr(0, 1000);
    for (const Case& c :
         {Case{"missing file", std::nullopt, "Datei nicht gefunden."},
          Case{"empty file", std::string(), "Versuch hinter dem Dateiende zu lesen."},
          Case{"three records read before the short one", threeAndAPart, "Versuch hinter dem Dateiende zu lesen."}}) {
        SCOPED_TRACE(c.name);
        // Removes any file left by the previous case so that "missing file" starts without one;
        // the result is ignored because there may be nothing to remove.
        std::remove(HighscoreFileName);
        if (c.bytes) {
            WriteBytes(*c.bytes);
        }
        QString shownText;
        bool dialogAlreadyVisible = true;
        // This runs while the error box is modal. It records the text and checks whether any
        // HighscoreDialog is already visible, so a false result proves the box came before the
        // dialog was shown.
        ModalAnswers answers({[&](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                shownText = message->text();
            }
            // Reset before the scan, so only a visible dialog found now sets it back to true.
            dialogAlreadyVisible = false;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<HighscoreDialog*>(widget) && widget->isVisible()) {
                    dialogAlreadyVisible = true;
                }
            }
            // Clicking OK closes the box and lets the dialog's construction go on.
            ClickButton(box, "OK");
        }});
        HighscoreDialog dialog(highscores_);
        EXPECT_TRUE(answers.done()) << "no error box appeared";
        EXPECT_EQ(shownText, c.errorText);
        EXPECT_FALSE(dialogAlreadyVisible);
        // Even after three records were read, every row shows "leer" and 0: nothing from a failed
        // read reaches the rows.
        EXPECT_EQ(Texts(dialog, "n"), Leer());
        EXPECT_EQ(Texts(dialog, "p"), Zeros());
    }
}

// The first dialog is destroyed at the end of the inner block before the file changes; the second
// showing "Bert" proves the rows come from a fresh read, not from values kept in highscores_.
TEST_F(TheHighscoreDialog, ReadsTheFileAfreshAtEveryOpening) {
    WriteBytes(Record("Anna", 30) + DefaultFileBytes().substr(260));
    {
        HighscoreDialog first(highscores_);
        EXPECT_EQ(Label(first, "n1")->text(), "Anna");
    }
    WriteBytes(Record("Bert", 40) + DefaultFileBytes().substr(260));
    HighscoreDialog second(highscores_);
    EXPECT_EQ(Label(second, "n1")->text(), "Bert");
    EXPECT_EQ(Label(second, "p1")->text(), "40");
}

TEST_F(TheHighscoreDialog, OpensModallyCentredWithoutCaptionButtonsAndClosesWithSchliessen) {
    highscores_.EnsureHighscoreFile();
    bool checked = false;
    // The checks run inside the handler because ShowHighscoreDialog does not return until the
    // dialog closes.
    ModalAnswers answers({[&](QWidget* box) {
        auto* dialog = qobject_cast<HighscoreDialog*>(box);
        ASSERT_NE(dialog, nullptr) << "the highscore dialog is not the modal window";
        checked = true;
        EXPECT_EQ(dialog->windowTitle(), "Highscore");
        EXPECT_EQ(dialog->size(), QSize(400, 300));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "not resizable";
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        // None of the close, minimise, maximise or system-menu hints is set, so the title bar
        // offers no button of its own.
        EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));
        const QPoint screenCentre = dialog->screen()->geometry().center();
        // Within the few pixels of the window frame.
        EXPECT_LE((dialog->frameGeometry().center() - screenCentre).manhattanLength(), 8);

        auto* image = dialog->findChild<QWidget*>("Image1");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->geometry(), QRect(0, 0, 400, 300));

        auto* close = dialog->findChild<QToolButton*>("SpeedButton1");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Schließen");
        EXPECT_EQ(close->geometry(), QRect(159, 240, 81, 25));
        EXPECT_TRUE(close->autoRaise()) << "flat until the pointer is over it";
        EXPECT_EQ(close->font().pixelSize(), 13);
        EXPECT_TRUE(close->font().bold());
        EXPECT_EQ(close->palette().color(QPalette::ButtonText), QColor(Qt::white));
        // The click ends the modal dialog, so ShowHighscoreDialog returns and the test continues.
        QTest::mouseClick(close, Qt::LeftButton);
    }});
    ShowHighscoreDialog(highscores_);
    EXPECT_TRUE(checked);
    // No HighscoreDialog remains among the top-level widgets, so it was deleted, not just hidden.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<HighscoreDialog*>(widget), nullptr) << "the dialog is freed when it closes";
    }
}

TEST_F(TheHighscoreDialog, ClosesWithReturnEnterSpaceAndEscapeButNotWithOtherKeys) {
    highscores_.EnsureHighscoreFile();
    for (const DialogKey& key : OneButtonDialogKeys()) {
        SCOPED_TRACE(key.name);
        // Each key's expected outcome comes from the key table: Return, Enter, Space and Escape
        // close the dialog, and others do not.
        EXPECT_EQ(KeyClosesModal([&] { ShowHighscoreDialog(highscores_); }, key), key.closes);
    }
}

// Returns a marker string when the widget has no accessible interface, so the comparison fails
// readably.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

TEST_F(TheHighscoreDialog, ReadsItsHeadingAndEachPlaceAsOneLineToAScreenReader) {
    const ListeningScreenReader reader;
    // The records cover an empty name, exactly 1 point, a real name "leer", and negative points.
    WriteBytes(Record("Zora", 1200) + Record("", 999) + Record("Anna", 1) + Record("leer", 0) + Record("\xD6tzi", -42));
    HighscoreDialog dialog(highscores_);
    dialog.show();

    auto* heading = dialog.findChild<QWidget*>("Image1");
    ASSERT_NE(heading, nullptr);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(heading);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Vov Uduruz");
    EXPECT_FALSE(picture->text(QAccessible::Description).isEmpty());

    QStringList rows;
    QStringList names;
    for (int k = 1; k <= 5; ++k) {
        rows << AccessibleName(Label(dialog, QStringLiteral("Label%1").arg(k)));
        names << AccessibleName(Label(dialog, QStringLiteral("n%1").arg(k)));
    }
    // Each place label reads as place, name and points. "Punkt" is used only for exactly 1; 0 and
    // -42 take "Punkte". An empty name reads as "ohne Namen".
    EXPECT_EQ(rows, QStringList({"1. Zora, 1200 Punkte", "2. ohne Namen, 999 Punkte", "3. Anna, 1 Punkt",
                                 "4. leer, 0 Punkte", "5. Ötzi, -42 Punkte"}));
    EXPECT_EQ(names, QStringList({"Zora", "ohne Namen", "Anna", "leer", "Ötzi"})) << "an empty name reads as silence";
    EXPECT_EQ(Label(dialog, "n2")->text(), "") << "the table still shows the empty name as it is";
}

}  // namespace
}  // namespace duzuverezur::testing
