// The help text as a player reads it: every section reachable from the contents, none empty, and
// a formula never broken over two lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>

namespace duzuverezur {
namespace {

class HelpText : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(QStringLiteral(DUZUVEREZUR_HELP_SOURCE));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << DUZUVEREZUR_HELP_SOURCE;
        document.setHtml(QString::fromUtf8(file.readAll()));
    }

    // The text below a section's heading, up to the next heading of its level.
    QString SectionText(const QString& heading) const {
        QString text;
        bool inSection = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 2) {
                inSection = block.text() == heading;
            } else if (inSection) {
                text += block.text() + QLatin1Char('\n');
            }
        }
        return text;
    }

    QTextDocument document;
};

// The contents at the top lead to every section, and every section has something to read.
TEST_F(HelpText, EveryLinkOfTheContentsLeadsToASectionWithTextUnderItsHeading) {
    EXPECT_FALSE(document.isEmpty());
    QStringList links, anchors, headings, emptySections;
    QString heading;
    QString sectionText;
    const auto endSection = [&] {
        if (!heading.isEmpty() && sectionText.simplified().isEmpty()) emptySections << heading;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.anchorHref().isEmpty()) links << format.anchorHref();
            anchors << format.anchorNames();
        }
        if (block.blockFormat().headingLevel() == 2) {
            endSection();
            heading = block.text();
            headings << heading;
            sectionText.clear();
        } else if (!heading.isEmpty()) {
            sectionText += block.text();
        }
    }
    endSection();
    anchors.removeDuplicates();
    ASSERT_GE(headings.size(), 2) << "the help has no sections";
    EXPECT_EQ(links.size(), headings.size()) << "the contents do not name every section once";
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << link.toStdString();
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString() << " leads nowhere";
    }
    EXPECT_EQ(anchors.size(), headings.size()) << "a section has no anchor, or an anchor no section";
    EXPECT_TRUE(emptySections.isEmpty()) << emptySections.join(QStringLiteral(", ")).toStdString();
}

// The game is played with the keyboard as well: its section names every key, each as a word of its own.
TEST_F(HelpText, TheKeyboardsSectionNamesEveryKeyOfThePlayAndOfTheWindows) {
    const QString section = SectionText(QStringLiteral("Mit der Tastatur spielen"));
    ASSERT_FALSE(section.isEmpty()) << "the help has no section on the keyboard";
    for (const char* key : {"Pfeiltasten", "Tab", "Return", "Leertaste", "Umschalt+Return", "Umschalt+Leertaste", "R",
                            "Strg+N", "Strg+Q", "F1", "F2", "F11", "Esc"}) {
        const QRegularExpression word(
            QStringLiteral("(?<![\\w+])%1(?![\\w+])").arg(QRegularExpression::escape(QString::fromUtf8(key))));
        EXPECT_TRUE(section.contains(word)) << key;
    }
}

TEST_F(HelpText, KeepsAFormulaOnOneLineAtEveryWidthItFitsIn) {
    const QString formula = QStringLiteral("2600 + 12 × 100 = 3800");
    const int formulaWidth = QFontMetrics(document.defaultFont()).horizontalAdvance(formula);
    // From the narrowest window the formula fits in to the help window's own width.
    for (int width = formulaWidth + 2 * static_cast<int>(document.documentMargin()) + 10; width <= 600; width += 7) {
        document.setTextWidth(width);
        ASSERT_GT(document.size().height(), 0);  // lays the whole text out
        // The example's result, and the bonus before it (the table above names 2600 too).
        const QTextCursor end = document.find(QStringLiteral("3800"));
        const QTextCursor start = document.find(QStringLiteral("2600"), end, QTextDocument::FindBackward);
        ASSERT_FALSE(start.isNull());
        ASSERT_FALSE(end.isNull());
        ASSERT_EQ(start.block(), end.block());
        const QTextLayout* layout = start.block().layout();
        const QTextLine line = layout->lineForTextPosition(start.selectionStart() - start.block().position());
        ASSERT_TRUE(line.isValid());
        EXPECT_EQ(line.lineNumber(),
                  layout->lineForTextPosition(end.selectionEnd() - end.block().position()).lineNumber())
            << "the formula is broken over two lines at a width of " << width;
    }
}

}  // namespace
}  // namespace duzuverezur
