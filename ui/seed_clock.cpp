/*
 * Reads the local clock as milliseconds since midnight for the seed.
 */
#include "ui/seed_clock.h"

#include <QTime>

namespace duzuverezur {

std::uint32_t MillisecondsSinceMidnight() {
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

}  // namespace duzuverezur
