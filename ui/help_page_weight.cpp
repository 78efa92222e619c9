#include "ui/help_page_weight.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace duzuverezur {

namespace {

constexpr qint64 ElementWork = 8;
// A picture takes the document about a millisecond, however small and however often it is shown.
constexpr qint64 PictureWork = 512;

// Elements without content.
constexpr std::array Empty{u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input", u"link", u"meta",
                           u"param", u"source", u"track", u"wbr"};
// Elements that the next of their kind, or the end of what holds them, closes: the document's
// parser does not nest them however many stand unclosed in a row.
constexpr std::array ClosedByTheNext{u"p",  u"li",    u"dt",    u"dd",    u"tr",     u"td",
                                     u"th", u"thead", u"tbody", u"tfoot", u"caption"};
// Elements within a line: their tags do not break a word.
constexpr std::array WithinALine{u"a",    u"abbr", u"b",     u"big",  u"cite",   u"code",   u"dfn", u"em",
                                 u"font", u"i",    u"img",   u"kbd",  u"nobr",   u"q",      u"s",   u"samp",
                                 u"small", u"span", u"strike", u"strong", u"sub", u"sup", u"tt",  u"u",
                                 u"var"};

template <std::size_t N>
bool IsOneOf(const QString& name, const std::array<const char16_t*, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char16_t* each) { return name == QStringView(each); });
}

class Scale {
public:
    explicit Scale(QStringView html) : html_(html) {}

    HelpPageWeight Weigh() {
        while (at_ < html_.size() && IsLightEnough(weight_)) {
            if (html_[at_] == u'<' && at_ + 1 < html_.size() && IsTagStart(html_[at_ + 1])) {
                Tag();
            } else {
                Text(html_[at_++]);
            }
        }
        return weight_;
    }

private:
    static bool IsTagStart(QChar c) { return c.isLetter() || c == u'/' || c == u'!' || c == u'?'; }

    // Twice for every table around.
    qint64 InTables(qint64 work) const { return tables_ >= 32 ? MaxHelpPageWork + 1 : work << tables_; }

    void Text(QChar c) {
        if (c.isSpace()) {
            word_ = 0;
            return;
        }
        if (word_++ == 0) {
            weight_.work += InTables(1);
        }
        weight_.longestWord = std::max(weight_.longestWord, word_);
        quarters_ += InTables(1);
        weight_.work += quarters_ / 4;
        quarters_ %= 4;
    }

    // Moves past `end`, or to the end of the page.
    void SkipPast(QStringView end) {
        const qsizetype found = html_.indexOf(end, at_, Qt::CaseInsensitive);
        at_ = found < 0 ? html_.size() : found + end.size();
    }

    void Tag() {
        ++at_;  // '<'
        if (html_.sliced(at_).startsWith(u"!--")) {
            SkipPast(u"-->");
            return;
        }
        if (html_[at_] == u'!' || html_[at_] == u'?') {
            SkipPast(u">");
            return;
        }
        const bool closing = html_[at_] == u'/';
        if (closing) {
            ++at_;
        }
        const qsizetype nameStart = at_;
        while (at_ < html_.size() && (html_[at_].isLetterOrNumber() || html_[at_] == u'-')) {
            ++at_;
        }
        const QString name = html_.sliced(nameStart, at_ - nameStart).toString().toLower();
        const bool selfClosed = SkipAttributes();
        if (!IsOneOf(name, WithinALine)) {
            word_ = 0;
        }
        if (closing) {
            Close(name);
        } else {
            Open(name, selfClosed);
        }
    }

    // Moves past the tag's '>', over quoted values that may hold one; tells whether it ends in "/>".
    bool SkipAttributes() {
        QChar quote;
        QChar last;
        for (; at_ < html_.size(); ++at_) {
            const QChar c = html_[at_];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                ++at_;
                return last == u'/';
            } else if (!c.isSpace()) {
                last = c;
            }
        }
        return false;
    }

    void Open(const QString& name, bool selfClosed) {
        const bool table = name == u"table";
        if (table) {
            ++tables_;
        }
        weight_.work += InTables(name == u"img" ? PictureWork : ElementWork);
        if (name == u"style") {
            const qsizetype start = at_;
            SkipPast(u"</style");
            weight_.styleRules += StyleRulesIn(html_.sliced(start, at_ - start));
            return;
        }
        if (name == u"script") {
            SkipPast(u"</script");
            return;
        }
        if (selfClosed || IsOneOf(name, Empty) || IsOneOf(name, ClosedByTheNext)) {
            if (table) {
                --tables_;
            }
            return;
        }
        open_.push_back(name);
        weight_.deepest = std::max(weight_.deepest, int(open_.size()));
    }

    // An end tag closes the element it names and all opened within it; one that names no open
    // element is passed over, as the document's parser does.
    void Close(const QString& name) {
        const auto found = std::find(open_.rbegin(), open_.rend(), name);
        if (found == open_.rend()) {
            return;
        }
        const auto first = found.base() - 1;
        tables_ -= int(std::count(first, open_.end(), QStringLiteral("table")));
        open_.erase(first, open_.end());
    }

    QStringView html_;
    qsizetype at_ = 0;
    HelpPageWeight weight_;
    std::vector<QString> open_;
    int tables_ = 0;
    int word_ = 0;  // letters of the word so far
    qint64 quarters_ = 0;  // of the letters' work
};

}  // namespace

HelpPageWeight WeighHelpPage(QStringView html) { return Scale(html).Weigh(); }

bool IsLightEnough(const HelpPageWeight& weight) {
    return weight.work <= MaxHelpPageWork && weight.deepest <= MaxHelpPageDepth &&
           weight.styleRules <= MaxHelpPageStyleRules && weight.longestWord <= MaxHelpPageWordLength;
}

int StyleRulesIn(QStringView css) { return int(css.count(u'{')); }

}  // namespace duzuverezur
