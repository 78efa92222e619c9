#include "ui/board_accessibility.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include <functional>
#include <utility>

#include "platform/picture.h"
#include "ui/board_layout.h"
#include "ui/board_names.h"
#include "ui/main_window.h"

namespace duzuverezur {

namespace {

// The two actions of a board picture, in German as the player reads them.
struct PictureActions {
    const char* pressName;
    const char* pressDescription;
    const char* second;  // the right button's action: its name and its localised name
    const char* secondDescription;
};
constexpr PictureActions SlotActions{"Tauschen", "Tauscht das Feld mit dem gegenüberliegenden der Nachbarzelle",
                                     "Drehen", "Dreht die Zelle im Uhrzeigersinn"};
constexpr PictureActions SwivelActions{"Tauschen", "Tauscht die beiden Zellen an den Enden des Arms", "Schwenken",
                                       "Schwenkt den Arm auf die andere Diagonale"};

// A slot or swivel picture as a push button. A button is what screen readers expect to press
// (their activate key runs its first action) and announce with further actions; a table's
// cells would promise a grid of equal cells and selection, which four triangles a cell and
// swivels on the corners are not. Its name is read from the game's board when asked for, so it
// is never out of date; the window announces when it changes.
class BoardPictureInterface final : public QAccessibleWidget {
public:
    using Naming = std::function<QString(const Board&)>;

    BoardPictureInterface(Picture* picture, const PictureActions& actions, Naming naming)
        : QAccessibleWidget(picture, QAccessible::Button), actions_(actions), naming_(std::move(naming)) {}

    QString text(QAccessible::Text t) const override {
        const auto* window = qobject_cast<const MainWindow*>(widget()->window());
        if (t == QAccessible::Name && window) {
            return naming_(window->game().board());
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The keyboard cursor gives a board picture the focus, whatever its focus policy.
        state.focusable = true;
        state.focused = widget()->hasFocus();
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), Second()}; }

    QString localizedActionName(const QString& action) const override {
        return action == pressAction() ? QString::fromUtf8(actions_.pressName) : action;
    }

    QString localizedActionDescription(const QString& action) const override {
        if (action == pressAction()) {
            return QString::fromUtf8(actions_.pressDescription);
        }
        return action == Second() ? QString::fromUtf8(actions_.secondDescription) : QString();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Release(Qt::LeftButton);
        } else if (action == Second()) {
            Release(Qt::RightButton);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString Second() const { return QString::fromUtf8(actions_.second); }

    // The release takes the mouse's own way, from the event loop: the move may open a modal
    // box, and the screen reader waits for the answer to its call until the action returns.
    // Where a box has opened meanwhile, the window drops the release there.
    void Release(Qt::MouseButton button) const {
        auto* picture = static_cast<Picture*>(widget());
        QMetaObject::invokeMethod(
            picture, [picture, button] { emit picture->mouseUp(picture, button); }, Qt::QueuedConnection);
    }

    const PictureActions& actions_;
    Naming naming_;
};

// The main window without the widgets it keeps hidden: none of them is anything the player sees.
class MainWindowInterface final : public QAccessibleWidget {
public:
    explicit MainWindowInterface(MainWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> shown = Shown();
        return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Shown() const {
        QList<QAccessibleInterface*> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (!child) {
                continue;
            }
            const auto* childWidget = qobject_cast<const QWidget*>(child->object());
            if (!childWidget || childWidget->isVisibleTo(widget())) {
                shown.append(child);
            }
        }
        return shown;
    }
};

QAccessibleInterface* BoardInterfaces(const QString&, QObject* object) {
    if (auto* window = qobject_cast<MainWindow*>(object)) {
        return new MainWindowInterface(window);
    }
    auto* picture = qobject_cast<Picture*>(object);
    if (!picture) {
        return nullptr;
    }
    const int tag = picture->tag();
    if (const auto slot = DecodeSlot(tag); slot && picture->objectName() == layout::SlotObjectName(tag)) {
        return new BoardPictureInterface(picture, SlotActions,
                                         [slot = *slot](const Board& board) { return SlotName(board, slot); });
    }
    if (const auto swivel = DecodeSwivel(tag); swivel && picture->objectName() == layout::SwivelObjectName(tag)) {
        return new BoardPictureInterface(picture, SwivelActions,
                                         [swivel = *swivel](const Board& board) { return SwivelName(board, swivel); });
    }
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(BoardInterfaces);
        return true;
    }();
}

void AnnounceNameChange(Picture& picture) {
    QAccessibleEvent event(&picture, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace duzuverezur
