#pragma once

#include "engine/moves.h"

class QWidget;

namespace duzuverezur {

// Screen readers see the main window as a sighted player does. Every slot and swivel picture is
// a button named after where it lies and what the board holds there; its first action presses
// it as the left mouse button does, its second as the right one. The pictures the window keeps
// hidden (the pictograms and arms it copies from, the scratch picture) are left out.
// Installed once, before the main window is built.
void InstallBoardAccessibility();

// Tell screen readers that the board pictures (direct children of `board`, found by their names)
// now have other names: those a move changed, or after a deal all of them.
void AnnounceMovedPictures(const QWidget& board, const MoveResult& result);
void AnnounceWholeBoard(const QWidget& board);

}  // namespace duzuverezur
