#include "platform/accessible_graphic.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace duzuverezur {

namespace {

constexpr const char* GraphicProperty = "duzuverezurAccessibleGraphic";

// Answers only for widgets marked as graphics and leaves every other widget to the factories
// installed before it and to Qt's own.
QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(GraphicProperty).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

}  // namespace

void MakeAccessibleGraphic(QWidget& widget, const QString& name, const QString& description) {
    static const bool installed = [] {
        QAccessible::installFactory(GraphicFactory);
        return true;
    }();
    (void)installed;
    // Marked first: with a screen reader listening, setting the name already asks for the
    // widget's accessible interface, which is then kept for the widget's life.
    widget.setProperty(GraphicProperty, true);
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(description);
}

}  // namespace duzuverezur
