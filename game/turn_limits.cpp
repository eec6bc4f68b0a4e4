/*
 * Derives per-standing turn bounds from the rules: the least a turn must record to count, the goal
 * total, and on the open barrel the most a turn may add.
 */
#include "game/turn_limits.h"

int MinTurnScoreAt(const TGameOptions& rules, int total, bool entered) {
  if (rules.NEEDENTERGAME && !entered) return rules.ENTERSCORE;
  // Inside a hole the turn must lift the total to its top bound: with a hole from 200 to 300 and a
  // total of 240, 60.
  if (rules.ISHOLE1 && rules.HOLE1SCORE1 <= total && total < rules.HOLE1SCORE2) return rules.HOLE1SCORE2 - total;
  if (rules.ISHOLE2 && rules.HOLE2SCORE1 <= total && total < rules.HOLE2SCORE2) return rules.HOLE2SCORE2 - total;
  if (OnScoreBarrelAt(rules, total)) return (rules.ISMORE1000 ? 1005 : 1000) - rules.BARRELSSCORE;
  return 0;
}

int Goal(const TGameOptions& rules) { return rules.BARRELSTYPE == 0 && rules.ISMORE1000 ? 1005 : 1000; }

std::optional<int> TurnLimitAt(const TGameOptions& rules, int total) {
  // On the open barrel a turn may add up to 1000 - total: 120 at a total of 880.
  if (rules.BARRELSTYPE == 2) return 1000 - total;
  return std::nullopt;
}
