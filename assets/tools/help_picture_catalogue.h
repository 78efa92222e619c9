#pragma once

// The pictures of the help, each a part of the board with the marks that explain a move.

#include <QSize>

#include <span>
#include <string_view>

class QPainter;

namespace help_art {

class BoardArt;

struct HelpPicture {
    std::string_view name;  // written as <name>.png, and <name>@2x.png at twice the size
    QSize size;             // in the client area's design pixels
    // Draws the picture from its top left corner, the painter in design pixels.
    void (*draw)(QPainter& painter, const BoardArt& art);
};

std::span<const HelpPicture> HelpPictures();

}  // namespace help_art
