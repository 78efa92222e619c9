// Where a message box's text may wrap: inside a word only when the word is wider than a line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "platform/message_box_look.h"

namespace duzuverezur {
namespace {

// The invisible break opportunity between two characters.
const QString Z = QString(QChar(0x200B));

// Each case runs BreakableText with the default font's metrics and a line width, and compares the
// result with the expected text, in which Z marks every break opportunity the function should
// insert.
TEST(BreakableText, BreaksBetweenTheCharactersOfEveryWordWiderThanALineAndOfNoOther) {
    const QFontMetrics metrics(QApplication::font());
    const QString wide = QStringLiteral("WWWWWWWW");
    // A line exactly wideWidth pixels wide holds the eight W's unbroken, while wideWidth - 1 makes
    // the word one pixel too wide, so it must break between all eight letters.
    const int wideWidth = metrics.horizontalAdvance(wide);
    // Eight one-letter strings joined with Z give seven breaks, one between each pair of letters.
    const QString wideBroken = QStringList(8, QStringLiteral("W")).join(Z);  // wide, with its breaks
    const struct {
        const char* what;
        QString text;
        int width;
        // With a width of 0 every word is wider than the line, so those cases show where breaks
        // go: a letter with its accent and a pair outside the basic plane each count as one
        // character, and a lone character gets no break.
        QString expected;
    } cases[] = {
        {"no text", QString(), 0, QString()},
        {"only spaces", QStringLiteral("  \t "), 0, QStringLiteral("  \t ")},
        {"a word as wide as the line", wide, wideWidth, wide},
        {"a word a pixel wider than the line", wide, wideWidth - 1, wideBroken},
        {"only the long word of several, spacing kept", QStringLiteral(" ab\t") + wide + QStringLiteral("\n cd "),
         wideWidth - 1, QStringLiteral(" ab\t") + wideBroken + QStringLiteral("\n cd ")},
        {"punctuation is part of its word", QStringLiteral("\"%1\"?").arg(wide), wideWidth,
         QStringList{QStringLiteral("\""), wideBroken, QStringLiteral("\""), QStringLiteral("?")}.join(Z)},
        {"a single character stays whole on a line of no width", QStringLiteral("a"), 0, QStringLiteral("a")},
        {"a letter with its combining accent is never parted", QStringLiteral("e\u0301e\u0301"), 0,
         QStringLiteral("e\u0301") + Z + QStringLiteral("e\u0301")},
        {"a character outside the basic plane is never parted", QStringLiteral("\U0001F600\U0001F600"), 0,
         QStringLiteral("\U0001F600") + Z + QStringLiteral("\U0001F600")},
        {"umlauts break like any letter", QStringLiteral("Äöü"), 0,
         QStringLiteral("Ä") + Z + QStringLiteral("ö") + Z + QStringLiteral("ü")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakableText(c.text, metrics, c.width), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace duzuverezur
