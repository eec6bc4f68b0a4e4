/*
 * Gives the five throw dice and the five row dice each their own light position and ambient light
 * for drawing.
 */
#include "game/game.h"

TGame::TGame() {
  for (TZarnik& die : FThrowDice) {
    die.Look.LightPosition = {-3, 10, 3, 1};
    die.Look.LightAmbient = {0, 0, 0.2f, 1};
  }
  for (TZarnik& die : FRowDice) {
    die.Look.LightPosition = {-1, 4, 1, 1};
    die.Look.LightAmbient = {0.5f, 0.5f, 0.5f, 1};
  }
}
