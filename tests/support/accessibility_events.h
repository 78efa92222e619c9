#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

namespace duzuverezur::testing {

// One thing the program told screen readers: the event, the object's name, and for a text
// update the text it replaced and the text that replaced it.
struct ToldEvent {
    QAccessible::Event type;
    QString object;
    QString removed;
    QString inserted;
};

// Records what the program tells screen readers while it lives. Offscreen no screen reader is
// ever active, so the events are taken where Qt hands them to its bridges to screen readers
// (which it does active or not), from a bridge of the tests' own.
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    std::vector<ToldEvent> told;
};

}  // namespace duzuverezur::testing
