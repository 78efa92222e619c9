#include "tests/support/accessibility_events.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>

#include <stdexcept>

namespace duzuverezur::testing {

namespace {

AccessibilityEvents* recording = nullptr;

class RecordingBridge final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (!recording) {
            return;
        }
        ToldEvent told{event->type(), event->object() ? event->object()->objectName() : QString(), {}, {}};
        if (event->type() == QAccessible::TextUpdated) {
            const auto* update = static_cast<const QAccessibleTextUpdateEvent*>(event);
            told.removed = update->textRemoved();
            told.inserted = update->textInserted();
        }
        recording->told.push_back(told);
    }
};

}  // namespace

// Linked into the test program as a static plugin, so that Qt finds it as it would a bridge
// in its plugin folder.
class RecordingBridgePlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessibility_events.json")

public:
    // Qt is handed the bridge and keeps it to the end of the process without freeing it; the
    // pointer kept here says it is still in use then, not leaked.
    QAccessibleBridge* create(const QString&) override {
        static QAccessibleBridge* const bridge = new RecordingBridge;
        return bridge;
    }
};

AccessibilityEvents::AccessibilityEvents() {
    if (recording) {
        throw std::logic_error("accessibility events are being recorded already");
    }
    recording = this;
}

AccessibilityEvents::~AccessibilityEvents() { recording = nullptr; }

}  // namespace duzuverezur::testing

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "accessibility_events.moc"
