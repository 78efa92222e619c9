// The board view: releases on the board pictures become engine calls, and the pictures follow
// what the engine reports.
#include "engine/sound_cues.h"
#include "platform/error_box.h"
#include "ui/board_marks.h"
#include "ui/board_accessibility.h"
#include "ui/board_layout.h"
#include "ui/main_window.h"

namespace duzuverezur {

namespace {

// Only Right and Middle are told apart; Left and any other button act as the left button.
MouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

}  // namespace

void MainWindow::SlotPictureReleased(Picture* sender, Qt::MouseButton button) {
    // RunInput may drop the handler while a box is open. The marks are refreshed either way, so
    // they follow the blocked state.
    RunInput([&] {
        const MoveResult result = game_.ClickSlot(sender->tag(), ToMouseButton(button));
        // The flash comes only when the error cue is the result's one and only cue.
        if (result.Cues == std::vector<std::string_view>{CueFehler}) {
            // Seen as well as heard: with sound off a refused exchange would seem to do nothing.
            marks_->flashRefused(sender->tag());
        }
    });
    RefreshMarks();
}

void MainWindow::SwivelPictureReleased(Picture* sender, Qt::MouseButton button) {
    RunInput([&] { game_.ClickSwivel(sender->tag(), ToMouseButton(button)); });
    RefreshMarks();
}

// The pictures trade places the way the symbols did; no symbol is looked up.
void MainWindow::ShowMove(const MoveResult& result) {
    const auto& changed = result.ChangedSlots;
    // With sides A, B, C, D the buffer keeps A. Side 1 gets D, 4 gets C, 3 gets B and 2 gets A,
    // giving D, A, B, C.
    if (result.Kind == MoveKind::RotateCell) {
        // Sides 1 to 4: every picture moves one side clockwise.
        Picture& p1 = SlotPicture(changed.at(0));
        Picture& p2 = SlotPicture(changed.at(1));
        Picture& p3 = SlotPicture(changed.at(2));
        Picture& p4 = SlotPicture(changed.at(3));
        tradeBuffer_->assign(p1);
        p1.assign(p4);
        p4.assign(p3);
        p3.assign(p2);
        p2.assign(*tradeBuffer_);
    } else {
        // Other moves list their slots in pairs, and each pair trades pictures. A lone last slot
        // is left as it is.
        for (std::size_t i = 0; i + 1 < changed.size(); i += 2) {
            TradePictures(SlotPicture(changed[i]), SlotPicture(changed[i + 1]));
        }
    }
    // Zero means no swivel changed. The swivel picture is reloaded from the board's current
    // diagonal rather than traded.
    if (result.ChangedSwivel != 0) {
        const auto swivel = DecodeSwivel(result.ChangedSwivel);
        Picture& picture = SwivelPicture(result.ChangedSwivel);
        picture.assign(DiagonalPicture(game_.board().Diagonals[swivel->row][swivel->column]));
        AnnounceNameChange(picture);
    }
    // Announced only after all trades, so each name reflects its final picture.
    for (const SlotCode code : changed) {
        AnnounceNameChange(SlotPicture(code));
    }
    RefreshMarks();
}

// The hidden trade buffer holds a's picture while a takes b's.
void MainWindow::TradePictures(Picture& a, Picture& b) {
    tradeBuffer_->assign(a);
    a.assign(b);
    b.assign(*tradeBuffer_);
}

void MainWindow::ShowBoard() {
    const Board& board = game_.board();
    // Board indices run from 1. Every slot and swivel is reloaded from the board, not traded.
    for (int r = 1; r <= BoardSize; ++r) {
        for (int c = 1; c <= BoardSize; ++c) {
            for (int s = 1; s <= 4; ++s) {
                Picture& picture = SlotPicture(MakeSlotCode(r, c, s));
                picture.assign(SymbolPicture(board.Symbols[r][c][s]));
                AnnounceNameChange(picture);
            }
        }
    }
    for (int r = 1; r <= SwivelRows; ++r) {
        for (int c = 1; c <= SwivelRows; ++c) {
            Picture& picture = SwivelPicture(MakeSwivelCode(r, c));
            picture.assign(DiagonalPicture(board.Diagonals[r][c]));
            AnnounceNameChange(picture);
        }
    }
    RefreshMarks();
}

Picture& MainWindow::SlotPicture(SlotCode code) const {
    // The picture is looked up among the scene's direct children by the object name its code
    // yields, on every call.
    return *client_->findChild<Picture*>(layout::SlotObjectName(code), Qt::FindDirectChildrenOnly);
}

Picture& MainWindow::SwivelPicture(SwivelCode code) const {
    return *client_->findChild<Picture*>(layout::SwivelObjectName(code), Qt::FindDirectChildrenOnly);
}

const Picture& MainWindow::SymbolPicture(std::int32_t symbol) const {
    // Symbol 1 maps to index 0 and symbol 16 to index 15. at() throws outside that range.
    return *symbolPictures_.at(static_cast<std::size_t>(symbol - 1));
}

const Picture& MainWindow::DiagonalPicture(std::int32_t diagonal) const {
    // Any value other than DiagonalRising shows the falling diagonal.
    return diagonal == DiagonalRising ? *risingDiagonal_ : *fallingDiagonal_;
}

}  // namespace duzuverezur
