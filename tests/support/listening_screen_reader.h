#pragma once

#include <QAccessible>

namespace duzuverezur::testing {

// While it lives, Qt behaves as with a screen reader listening: accessibility is active, so the
// accessible interfaces are made as soon as the widgets change, not first when a test asks.
class ListeningScreenReader {
public:
    ListeningScreenReader() { QAccessible::setActive(true); }
    ~ListeningScreenReader() { QAccessible::setActive(false); }
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;
};

}  // namespace duzuverezur::testing
