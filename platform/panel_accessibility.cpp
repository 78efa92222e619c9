/*
 * Gives each Panel an accessible interface of the static-text role that also offers the text
 * interface, with the panel's caption as both its name and its text; a factory, installed once,
 * makes these interfaces for Panel objects and returns null for any other object.
 */
#include "platform/panel_accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

#include "platform/panel.h"

namespace duzuverezur {

namespace {

// The panel's one line of text, read-only: no cursor to move and nothing to select. Where its
// characters lie follows the panel's drawing, centred in its rectangle.
class PanelInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelInterface(Panel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    // Only the text interface is answered here; every other kind goes to the widget's own.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A screen reader says a static text's name as what it shows: the caption, from the label,
    // is its label and no name of its own.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? panel().text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // Reports an empty selection at offset 0, and the setters do nothing, as the text cannot be
    // selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString& shown = panel().text();
        const auto size = static_cast<int>(shown.size());
        startOffset = std::clamp(startOffset, 0, size);
        // A negative end means the end of the text; offsets are clamped, so text(2, 99) of a
        // five-character caption gives its last three.
        endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
        return shown.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(panel().text().size()); }

    QRect characterRect(int offset) const override {
        const QString& shown = panel().text();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(panel().font());
        // Mirrors the centred drawing: a caption 100 pixels wide on a 300-pixel panel starts at x
        // = 100, and each character after the advance of those before it.
        const int left = (panel().width() - metrics.horizontalAdvance(shown)) / 2;
        const QRect local(left + metrics.horizontalAdvance(shown.left(offset)),
                          (panel().height() - metrics.height()) / 2, metrics.horizontalAdvance(shown.at(offset)),
                          metrics.height());
        // The rectangle is given in screen coordinates.
        return {panel().mapToGlobal(local.topLeft()), local.size()};
    }

    int offsetAtPoint(const QPoint& point) const override {
        // Tries each character's rectangle in turn, so the point is taken in screen coordinates
        // too; -1 where none holds it.
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}

    // One run of no attributes covers the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const Panel& panel() const { return *static_cast<const Panel*>(widget()); }
};

QAccessibleInterface* PanelInterfaces(const QString&, QObject* object) {
    auto* panel = qobject_cast<Panel*>(object);
    return panel ? new PanelInterface(panel) : nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
    // The static's initialiser runs on the first call only, so the factory is installed once
    // however many panels are made.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(PanelInterfaces);
        return true;
    }();
}

}  // namespace duzuverezur
