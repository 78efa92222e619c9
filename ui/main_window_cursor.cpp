// The board's marks and its keyboard cursor: what the pointer or the cursor is over, and the
// keys that move the cursor and act where it is, as the mouse's buttons would.
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/board_marks.h"
#include "ui/main_window.h"

namespace duzuverezur {

namespace {

struct BoardKey {
    enum class Kind { Move, Switch, Act };
    Kind kind;
    Direction direction = Direction::Up;
    Qt::MouseButton button = Qt::LeftButton;
};

std::optional<BoardKey> BoardKeyFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift) {
        return std::nullopt;  // Ctrl, Alt and the like belong to the menus and the desktop
    }
    switch (event.key()) {
        case Qt::Key_Up: return BoardKey{BoardKey::Kind::Move, Direction::Up};
        case Qt::Key_Right: return BoardKey{BoardKey::Kind::Move, Direction::Right};
        case Qt::Key_Down: return BoardKey{BoardKey::Kind::Move, Direction::Down};
        case Qt::Key_Left: return BoardKey{BoardKey::Kind::Move, Direction::Left};
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return BoardKey{BoardKey::Kind::Switch};
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return BoardKey{BoardKey::Kind::Act, Direction::Up, shift ? Qt::RightButton : Qt::LeftButton};
        case Qt::Key_R: return BoardKey{BoardKey::Kind::Act, Direction::Up, Qt::RightButton};
        default: return std::nullopt;
    }
}

}  // namespace

void MainWindow::RefreshMarks() {
    const Board& board = game_.board();
    marks_->setSolvedCells(SolvedCells(board));
    TargetMark target;
    const Picture* over = cursorShown_ ? &CursorPicture() : pointed_;
    if (game_.counters().GameRunning && !blocked_ && over != nullptr) {
        target = DecodeSwivel(over->tag()) ? SwivelTarget(board, over->tag()) : SlotTarget(over->tag());
    }
    marks_->setTarget(target);
}

void MainWindow::PointerOver(Picture* picture, bool moved) {
    pointed_ = picture;
    // Only a pointer that really moved takes over from the cursor: a window opening or closing
    // under a resting pointer does not.
    if (moved) {
        cursorShown_ = false;
    }
    RefreshMarks();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* picture = watched == client_ ? nullptr : static_cast<Picture*>(watched);
    switch (event->type()) {
        case QEvent::Enter: PointerOver(picture, false); break;
        case QEvent::Leave:
            if (pointed_ == picture) {
                PointerOver(nullptr, false);
            }
            break;
        case QEvent::MouseMove: {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            const bool moved = global != lastPointer_;
            lastPointer_ = global;
            if (moved || pointed_ != picture) {
                PointerOver(picture, moved);
            }
            // Taken here: passed on, the scene behind the picture would see it as its own.
            return picture != nullptr;
        }
        case QEvent::MouseButtonPress:
            lastPointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            PointerOver(picture, true);
            break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!OwnShortcutPressed(*event) && !BoardKeyPressed(*event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool MainWindow::BoardKeyPressed(const QKeyEvent& event) {
    const std::optional<BoardKey> key = BoardKeyFor(event);
    if (!key || !game_.counters().GameRunning) {
        return false;
    }
    if (!cursorShown_) {
        // The first key shows the cursor where it is; only then do the keys move it or act.
        cursorShown_ = true;
    } else if (key->kind == BoardKey::Kind::Move) {
        cursor_.Move(key->direction);
    } else if (key->kind == BoardKey::Kind::Switch) {
        cursor_.SwitchLayer();
    } else {
        Picture& picture = CursorPicture();
        emit picture.mouseUp(&picture, key->button);
    }
    // The cursor's picture has the keyboard focus, and with it a screen reader's attention.
    CursorPicture().setFocus(Qt::OtherFocusReason);
    RefreshMarks();
    return true;
}

Picture& MainWindow::CursorPicture() const {
    return cursor_.onSwivel() ? SwivelPicture(cursor_.swivel()) : SlotPicture(cursor_.slot());
}

}  // namespace duzuverezur
