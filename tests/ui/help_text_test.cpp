// The help text says what the game does, in the game's own words.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBlock>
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
        text = document.toPlainText().simplified();
    }

    bool Says(const char* pattern) const {
        return QRegularExpression(QString::fromUtf8(pattern)).match(text).hasMatch();
    }

    QTextDocument document;
    QString text;
};

TEST_F(HelpText, NamesWhatEachRuleReallyDoes) {
    EXPECT_TRUE(Says("Rand[^.]*kostet nichts")) << "a click on a border slot costs nothing";
    EXPECT_TRUE(Says("Felder[^.]*tauschen ihre Positionen"));
    EXPECT_FALSE(Says("tauschen ihre Plätze")) << "a cell's place is no \"Platz\", which is a slot";
    EXPECT_TRUE(Says("Ist das letzte Leben verloren, endet das Spiel"));
    EXPECT_TRUE(Says("festen Bonus"));
    EXPECT_FALSE(Says("festen Gewinn"));
    EXPECT_TRUE(Says("Grad während eines Spieles ändert, wird zuerst gefragt"));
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
        EXPECT_EQ(line.lineNumber(), layout->lineForTextPosition(end.selectionEnd() - end.block().position()).lineNumber())
            << "the formula is broken over two lines at a width of " << width;
    }
}

}  // namespace
}  // namespace duzuverezur
