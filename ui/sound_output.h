#pragma once

#include <string_view>

namespace duzuverezur {

// Starts one of the game's sounds by name and returns at once; a new sound cuts off the one
// still playing. The name's case does not matter.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void PlaySound(std::string_view name) = 0;
    // Sounds are about to come (a game starts): get ready, so that the first one starts at once.
    virtual void Prepare() {}
};

}  // namespace duzuverezur
