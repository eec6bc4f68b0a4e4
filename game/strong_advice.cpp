/*
 * Reads a game without changing it: PositionToAdvise returns the mover's position, or nothing once
 * the game is over. WinChances needs that position, rates every seat with level 2's model, then
 * scales the results to sum to 1.
 */
#include "game/strong_advice.h"

#include <algorithm>
#include <numeric>

#include "game/game.h"

namespace {

// Where the table puts a winner.
constexpr int kWinnerTotal = 1000;

}  // namespace

std::optional<TStrongPosition> PositionToAdvise(const TGame& game) {
  if (game.GameOver() || game.CurrentPlayer() == nullptr) return std::nullopt;
  const TPlayers& players = game.Players();
  for (int i = 0; i < players.Count(); ++i) {
    // A total at 1000 or more counts as finished, even while GameOver says otherwise.
    if (players.Player(i).Total() >= kWinnerTotal) return std::nullopt;
  }
  return game.StrongPosition(game.CurrentPlayerIndex());
}

std::vector<double> WinChances(const TGame& game) {
  const std::optional<TStrongPosition> mover = PositionToAdvise(game);
  if (!mover) return {};
  std::vector<double> chances;
  for (int seat = 0; seat < game.Players().Count(); ++seat) {
    if (seat == game.CurrentPlayerIndex()) {
      const TStrongAdvice advice = StrongAdvice(game.Options(), *mover);
      // The mover's raw chance is its better choice; a refused choice counts as 0.
      chances.push_back(std::max(advice.Throw.value_or(0), advice.Record.value_or(0)));
    } else {
      chances.push_back(StrongChanceAfterTurn(game.Options(), game.StrongPosition(seat)));
    }
  }
  // Example: raw 0.3 and 0.5 sum to 0.8 and scale to 0.375 and 0.625.
  const double sum = std::accumulate(chances.begin(), chances.end(), 0.0);
  // Every raw chance is 0 only when nobody can win at all; the race is then even.
  for (double& chance : chances) chance = sum > 0 ? chance / sum : 1.0 / static_cast<double>(chances.size());
  return chances;
}
