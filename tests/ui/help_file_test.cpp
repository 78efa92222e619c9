#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>

#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>

#include "ui/help_file.h"
#include "ui/qt_help_viewer.h"

namespace duzuverezur {
namespace {

void Write(const QByteArray& bytes) {
    QFile file(QStringLiteral("RUR.HLP"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What the help window shows of a page.
QString PlainTextOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString BuiltInHelpText() {
    QFile file(BuiltInHelpPath(QStringLiteral("RUR.HLP")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the program carries no help of its own";
    return PlainTextOf(QString::fromUtf8(file.readAll()));
}

// Removes whatever a case left under the help's name in the working directory.
void RemoveHelpFile() {
    QFile::remove(QStringLiteral("RUR.HLP"));
    QDir().rmdir(QStringLiteral("RUR.HLP"));
}

struct HelpCandidate {
    std::string name;
    std::function<void()> make;  // puts something named RUR.HLP into the working directory
    bool taken;                  // shown, or passed over for the help built into the program
};

void PrintTo(const HelpCandidate& candidate, std::ostream* out) { *out << candidate.name; }

// A page of `count` elements opened by `open`, with `inner` in the innermost, closed by `close`.
QByteArray Nested(const QByteArray& open, const QByteArray& close, int count, const QByteArray& inner = "x") {
    return "<html><body>" + open.repeated(count) + inner + close.repeated(count) + "</body></html>\n";
}

const QByteArray OwnPage =
    "<!DOCTYPE html>\n<html lang=\"de\"><body><h1>Hilfe aus dem Arbeitsverzeichnis: "
    "\xc3\x9c"
    "bersicht</h1></body></html>\n";

class HelpCandidateTest : public ::testing::TestWithParam<HelpCandidate> {
protected:
    void SetUp() override { RemoveHelpFile(); }
    void TearDown() override { RemoveHelpFile(); }
};

// F1 shows the file in the working directory when it is the game's help, and otherwise the help
// built into the program, at once: nothing there is read beyond a help page's size, nothing waits.
TEST_P(HelpCandidateTest, IsShownOnlyWhenItIsAnHtmlPageInUtf8) {
    GetParam().make();
    QWidget owner;
    QtHelpViewer viewer;
    QElapsedTimer timer;
    timer.start();
    viewer.ShowContents(&owner, QStringLiteral("RUR.HLP"));
    ASSERT_TRUE(viewer.page());
    viewer.page()->document()->documentLayout()->documentSize();  // lays the whole page out
    viewer.page()->viewport()->grab();                            // and draws what is in view
    // Slack for a loaded machine: what the bound catches is a read that blocks (the FIFO) or
    // a page of megabytes laid out.
    EXPECT_LT(timer.elapsed(), 10000) << "F1 kept the game waiting";
    QTextBrowser* window = viewer.page();
    ASSERT_TRUE(window);
    const QString expected = GetParam().taken ? PlainTextOf(QString::fromUtf8(OwnPage)) : BuiltInHelpText();
    EXPECT_EQ(window->toPlainText(), expected);
    viewer.Close();
}

INSTANTIATE_TEST_SUITE_P(
    WorkingDirectory, HelpCandidateTest,
    ::testing::Values(
        HelpCandidate{"None", [] {}, false}, HelpCandidate{"TheGamesHelp", [] { Write(OwnPage); }, true},
        HelpCandidate{"HtmlLargerThanAnyHelpPage",
                      [] {
                          QByteArray page = "<html><body><p>Riesig</p>\n";
                          page += QByteArray("<p>Zeile</p>\n").repeated(4 * 1024 * 1024 / 13);
                          Write(page + "</body></html>\n");
                      },
                      false},
        // Pages below that size that the text document would take seconds or for ever to lay out:
        // nested deeply, with many style rules to match against many elements, or a million
        // letters.
        HelpCandidate{"TablesNestedTwentyThousandDeep",
                      [] { Write(Nested("<table><tr><td>", "</td></tr></table>", 20000)); }, false},
        HelpCandidate{"ListsNestedTwentyThousandDeep", [] { Write(Nested("<dl><dd>", "</dd></dl>", 20000)); },
                      false},
        HelpCandidate{"TwentyThousandStyleRulesOverTenThousandElements",
                      [] {
                          QByteArray rules;
                          for (int i = 0; i < 20000; ++i) rules += "p.c" + QByteArray::number(i) + " b { color: red }\n";
                          Write("<html><head><style>" + rules + "</style></head><body>" +
                                QByteArray("<p class=\"c1\"><b>x</b></p>").repeated(5000) + "</body></html>\n");
                      },
                      false},
        HelpCandidate{"AMillionLettersInOneWord", [] { Write(Nested("<p>", "</p>", 1, QByteArray(1000000, 'x'))); },
                      false},
        HelpCandidate{"AnOldHelpFileOfAnotherFormat",
                      [] { Write(QByteArray::fromHex("3f5f0300f6ffffff00000000") + QByteArray(4000, '\xff')); }, false},
        HelpCandidate{"HtmlInLatin1",
                      [] {
                          Write(
                              "<html><body><h1>Gr\xfc\xdf"
                              "e</h1></body></html>\n");
                      },
                      false},
        HelpCandidate{"PlainText",
                      [] {
                          Write(
                              "Hilfe zu Duzuverezur: \xc3\xbc"
                              "berall Bilder.\n");
                      },
                      false},
        HelpCandidate{"Empty", [] { Write(QByteArray()); }, false},
        HelpCandidate{"Fifo", [] { ASSERT_EQ(::mkfifo("RUR.HLP", 0600), 0); }, false},
        HelpCandidate{"Directory", [] { ASSERT_TRUE(QDir().mkdir(QStringLiteral("RUR.HLP"))); }, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace duzuverezur
