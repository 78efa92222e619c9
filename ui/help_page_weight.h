#pragma once

#include <QStringView>

namespace duzuverezur {

// How much work a help page makes the text document, weighed by a quick pass over its tags
// before the document sees it. The text document parses deep nesting in time that grows with
// the square of the depth, lays a table's cells out about twice for every table around them,
// matches every style rule against every element and lays a word out in time that grows
// faster than its length: 20 nested tables take it seconds, 20 000 for ever.
struct HelpPageWeight {
    // Elements, words and letters, each counted twice for every table around it: a word as one,
    // a letter as a quarter, an element as eight, a picture as 512 (about what the document
    // spends on each).
    qint64 work = 0;
    int deepest = 0;      // elements open at once, not counting those that close by themselves
    int styleRules = 0;   // rules in the page's style sheets
    int longestWord = 0;  // letters in a row without a break
};

// The limits are far above the game's own help (work about 9000, 5 deep, no style sheet, words
// of twenty letters) and keep the layout of a page below about half a second.
inline constexpr qint64 MaxHelpPageWork = 200'000;
inline constexpr int MaxHelpPageDepth = 64;
inline constexpr int MaxHelpPageStyleRules = 64;
inline constexpr int MaxHelpPageWordLength = 10'000;

// Weighs the page; once a limit is passed the rest is not looked at.
HelpPageWeight WeighHelpPage(QStringView html);

bool IsLightEnough(const HelpPageWeight& weight);

// The rules in a style sheet: its blocks in braces.
int StyleRulesIn(QStringView css);

}  // namespace duzuverezur
