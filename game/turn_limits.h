#pragma once

#include <optional>

#include "game/option_table.h"

// Where a total stands under the rules, for the table and for the strong computer's planning.

inline bool InHoleAt(const TGameOptions& rules, int total) {
  return (rules.ISHOLE1 && rules.HOLE1SCORE1 <= total && total < rules.HOLE1SCORE2) ||
         (rules.ISHOLE2 && rules.HOLE2SCORE1 <= total && total < rules.HOLE2SCORE2);
}
// The score barrel (kind 1) holds every total from its score up.
inline bool OnScoreBarrelAt(const TGameOptions& rules, int total) {
  return rules.BARRELSTYPE == 1 && total >= rules.BARRELSSCORE;
}
// The least turn a player at `total` may record (0: any).
int MinTurnScoreAt(const TGameOptions& rules, int total, bool entered);
// Whether a turn of `turn` points may be recorded: it scored, reached the least turn the
// player may record, and, where the rules want a die set aside for every return of all five,
// has one set aside.
inline bool MayRecord(const TGameOptions& rules, int turn, int minTurn, bool anyKept) {
  return turn > 0 && turn >= minTurn && (anyKept || !rules.NEEDDICEFORALLZARNIKS);
}
// The total that wins with no barrel (past 1000 under ISMORE1000), else 1000: the barrels' own
// needs are MinTurnScoreAt's and TurnLimitAt's.
int Goal(const TGameOptions& rules);
// The largest turn a player at `total` may make without losing it (the open barrel's 1000);
// none under the other barrels.
std::optional<int> TurnLimitAt(const TGameOptions& rules, int total);
