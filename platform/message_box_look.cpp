/*
 * Prepares a QMessageBox before it is shown: plain text with break opportunities inside words
 * wider than a quarter of the primary screen's available width, an icon drawn for that screen's
 * pixel ratio, and a spacer that keeps the box wide enough for its caption.
 */
#include "platform/message_box_look.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTextBoundaryFinder>

#include "platform/box_icons.h"
#include "platform/desktop_window.h"

namespace duzuverezur {

namespace {

constexpr QChar ZeroWidthSpace(0x200B);

// Splits at grapheme boundaries, so a letter keeps its combining marks, and puts a zero-width
// space between each pair: "abc" becomes a, ZWSP, b, ZWSP, c.
QString WithBreaksBetweenCharacters(const QString& word) {
    QString broken;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        if (start > 0) {
            broken += ZeroWidthSpace;
        }
        broken += word.mid(start, end - start);
        start = end;
    }
    return broken;
}

const QScreen* ScreenOfBoxes() {
    // Boxes open centred on the primary screen.
    return QGuiApplication::primaryScreen();
}

}  // namespace

QString BreakableText(const QString& text, const QFontMetrics& metrics, int width) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString result;
    qsizetype last = 0;
    // Whitespace between words is copied unchanged; only a word wider than `width` is broken up.
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        result += text.mid(last, match.capturedStart() - last);
        const QString found = match.captured();
        result += metrics.horizontalAdvance(found) > width ? WithBreaksBetweenCharacters(found) : found;
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

void PrepareMessageBox(QMessageBox& box, QMessageBox::Icon icon, const QString& text) {
    MakeDialogWindow(box, CloseButton::With);
    box.setTextFormat(Qt::PlainText);

    const QScreen* screen = ScreenOfBoxes();
    // Without a primary screen the half width falls back to 400 pixels, so words wider than 200
    // are broken.
    const int halfScreen = screen ? screen->availableGeometry().width() / 2 : 400;
    box.setText(BreakableText(text, QFontMetrics(box.font()), halfScreen / 2));

    if (icon != QMessageBox::NoIcon) {
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(BoxIcon(icon, size, screen ? screen->devicePixelRatio() : 1.0));
    }

    // The box takes the width its layout needs at least; a spacer across it asks for the
    // caption's width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        // The spacer spans every column of a new bottom row; its width is the caption's less the
        // grid's side margins, which the layout adds round it.
        grid->addItem(new QSpacerItem(WidthForCaption(box) - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace duzuverezur
