/*
 * Keeps one registered span of linked-in pictures and searches it in order by path and form; a
 * later registration replaces the earlier, and before any every lookup finds nothing.
 */
#include "platform/screen_ready_pictures.h"

namespace duzuverezur {

namespace {

std::span<const ScreenReadyPicture>& Registered() {
    // Only a view: the array must outlive every lookup.
    static std::span<const ScreenReadyPicture> pictures;
    return pictures;
}

}  // namespace

void RegisterScreenReadyPictures(std::span<const ScreenReadyPicture> pictures) { Registered() = pictures; }

const ScreenReadyPicture* FindScreenReadyPicture(const QString& path, bool seeThrough) {
    for (const ScreenReadyPicture& picture : Registered()) {
        if (picture.seeThrough == seeThrough && path == QLatin1String(picture.path)) {
            return &picture;
        }
    }
    return nullptr;
}

}  // namespace duzuverezur
