#pragma once

#include <QString>

#include <span>

namespace duzuverezur {

// A picture widened at build time into the screen's form and linked into the executable, its
// rows one after the other: drawn from there, it costs no work at start-up and no memory of
// the process's own, and every running game shares it.
struct ScreenReadyPicture {
    const char* path;  // the bitmap it was widened from, ":/pictures/s1.bmp"
    const unsigned char* pixels;
    int width;
    int height;
    bool seeThrough;
};

// Called once, before main, by the pictures linked in.
void RegisterScreenReadyPictures(std::span<const ScreenReadyPicture> pictures);

// The picture widened from the bitmap at `path` in that form, if one is linked in.
const ScreenReadyPicture* FindScreenReadyPicture(const QString& path, bool seeThrough);

}  // namespace duzuverezur
