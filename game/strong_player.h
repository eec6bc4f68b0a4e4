#pragma once

#include <array>
#include <optional>

#include "game/option_table.h"
#include "game/strong_player_race.h"

// Level 2 («СИЛЬНЫЙ»): throws on or records, whichever leaves the better chance to win the
// game, by a dynamic programme over the rest of the turn under the exact odds of the dice and
// a model of the race after it (docs/computer_player.md). It draws nothing.

// What the decision looks at: the player's own standing, everybody else's, the turn.
struct TStrongPosition {
  TStanding Self;  // before the turn is recorded
  std::array<TStanding, StrongMaxOthers> Others{};
  int OtherCount = 0;
  int TurnScore = 0;
  int FreeDice = 5;
  bool AnyKept = false;
  int MinTurn = 0;  // the least recordable turn
  int MaxTurn = 0;  // past it the turn is lost (the open barrel)
  bool operator==(const TStrongPosition&) const = default;
};

// The chance to win after each choice, as level 2 weighs them. A choice the table refuses
// (ForcedChoice: a turn too small to record, the dump truck, past the open barrel's exact 1000)
// is absent. It draws nothing and changes nothing.
struct TStrongAdvice {
  std::optional<double> Throw;
  std::optional<double> Record;
  // Level 2's decision: a tie records.
  bool WantsThrow() const { return !Record || (Throw && *Throw > *Record); }
};
TStrongAdvice StrongAdvice(const TGameOptions& rules, const TStrongPosition& position);

// Whether to throw on: the better of the advice.
bool StrongWantsThrow(const TGameOptions& rules, const TStrongPosition& position);

// The chance to win of a player whose turn has just ended, every other moving before its next
// one. The turn fields of `position` play no part.
double StrongChanceAfterTurn(const TGameOptions& rules, const TStrongPosition& position);

// Builds the models a decision against `others` players needs, so that no decision waits for them.
void PrepareStrongPlayer(const TGameOptions& rules, int others);
// Whether they are built: advice and decisions then answer without building; never waits.
bool StrongPlayerPrepared(const TGameOptions& rules, int others);
