/*
 * German texts for the game flow's dialogs: the abandon and difficulty-change questions, the round
 * won and lost messages, and the game-over message, split in two so Vergeigt can put the final
 * score between the halves.
 */
#pragma once

namespace duzuverezur::texts {

inline constexpr const char* AbandonGameQuestion = "Möchten Sie das aktuelle Spiel wirklich abbrechen?";
inline constexpr const char* ChangeDifficultyWarning =
    "Wenn Sie während eines laufenden Spieles den Schwierigkeitsgrad ändern, wird das aktuelle "
    "Spiel beendet und ein neues begonnen.\nFortfahren?";
inline constexpr const char* RoundWon =
    "Ridevozid Orezada ist stolz auf Sie. Sie haben diese Runde gemeistert. Weiter geht's!";
inline constexpr const char* RoundLost = "Leider haben Sie diese Spielrunde verloren.";
inline constexpr const char* GameLostBefore = "Leider haben Sie dieses Spiel verloren. Sie haben insgesamt ";
inline constexpr const char* GameLostAfter = " Punkte erspielt.";

}  // namespace duzuverezur::texts
