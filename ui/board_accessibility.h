#pragma once

#include "engine/board.h"

namespace duzuverezur {

// Screen readers see the main window as a sighted player does. Every slot and swivel picture is
// a button named after where it lies and what the board holds there; its first action presses
// it as the left mouse button does, its second as the right one. The pictures the window keeps
// hidden (the pictograms and arms it copies from, the scratch picture) are left out.
// Installed once, before the main window is built.
void InstallBoardAccessibility();

class Picture;

// Tells screen readers that a board picture now has another name: the board changed under it.
void AnnounceNameChange(Picture& picture);

}  // namespace duzuverezur
