#pragma once

#include <array>
#include <string_view>

namespace duzuverezur {

// The names of the sound cues the game plays. They match the sound resources, whose lookup
// ignores case.
inline constexpr std::string_view CueChange = "Change";      // slots or cells exchanged, any swivel click
inline constexpr std::string_view CueFehler = "Fehler";      // an exchange refused at the border
inline constexpr std::string_view CueTurn = "Turn";          // a cell turned
inline constexpr std::string_view CueKlick = "klick";        // a swivel's arm turned, after CueChange
inline constexpr std::string_view CueSieg = "Sieg";          // a round won
inline constexpr std::string_view CueVerloren = "Verloren";  // a round lost, lives left
inline constexpr std::string_view CueLoose = "Loose";        // the last life lost

// Every cue, each once.
inline constexpr std::array SoundCues = {CueChange, CueFehler, CueTurn, CueKlick, CueSieg, CueVerloren, CueLoose};

}  // namespace duzuverezur
