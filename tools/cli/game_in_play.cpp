/*
 * Loads a saved game and refuses it, with a message on stderr, when the load fails or
 * PositionToAdvise finds no position, so callers only go on with a game still in play.
 */
#include "tools/cli/game_in_play.h"

#include <iostream>

#include "game/game.h"
#include "game/strong_advice.h"

bool LoadGameInPlay(std::string_view command, const std::string& fileName, TGame& game) {
  const TSavedGameError error = game.LoadGameWithReason(fileName);
  std::string_view why;
  if (error != TSavedGameError::None) {
    why = SavedGameErrorText(error);
  } else if (!PositionToAdvise(game)) {
    why = "the game is over (no players, or a player stands at 1000)";
  } else {
    return true;
  }
  std::cerr << command << ": " << fileName << ": " << why << "\n";
  return false;
}
