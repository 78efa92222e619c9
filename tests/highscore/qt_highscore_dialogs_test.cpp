/*
 * Drives one highscore entry through the real Qt dialogs. ModalAnswers answers each modal box in
 * the order it opens: it types a name into each input box and clicks a button in each question,
 * while the test notes every box's title and question text. The first confirmation is declined, so
 * the entry asks for the name again, and the second is accepted. The file must then begin with the
 * record holding the name in Windows-1252.
 */
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "highscore/highscore_file.h"
#include "highscore/qt_highscore_dialogs.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/support/temp_working_directory.h"
#include "tests/support/modal.h"

namespace duzuverezur::testing {
namespace {

// The entry end to end through the program's real input and message boxes.
TEST(QtHighscoreDialogs, EnterAScoreUnderANameWithUmlautsTypedIntoTheRealBoxes) {
    TempWorkingDirectory directory;
    HighscoreFile highscores;
    highscores.EnsureHighscoreFile();
    QtHighscoreDialogs dialogs;

    QStringList seen;
    // Typing the same name both times keeps the second question's text equal to the first, so the
    // expected list can repeat it.
    auto input = [&](QWidget* box) {
        seen << box->windowTitle();
        EnterText(box, QString::fromUtf8("Jürgen"));
    };
    auto question = [&](const QString& answer) {
        return [&, answer](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            seen << box->windowTitle() << (message ? message->text() : QString());
            ClickButton(box, answer);
        };
    };
    // Four boxes in order: name, declined confirmation, name again, accepted confirmation; the
    // "&Nein" answer is what brings the second input box.
    ModalAnswers answers({input, question("&Nein"), input, question("&Ja")});
    highscores.EnterHighscore(77, dialogs);

    EXPECT_TRUE(answers.done());
    EXPECT_EQ(seen, QStringList({"Highscoreeintrag", QString::fromUtf8("Bestätigung"),
                                 QString::fromUtf8("\"Jürgen\" übernehmen?"), "Highscoreeintrag",
                                 QString::fromUtf8("Bestätigung"), QString::fromUtf8("\"Jürgen\" übernehmen?")}));
    // The name is stored as Windows-1252, so "ü" becomes the single byte 0xFC; only the first 260
    // bytes, one record, are compared.
    EXPECT_EQ(ReadBytes()->substr(0, 260), Record("J\xFCrgen", 77));
}

}  // namespace
}  // namespace duzuverezur::testing
