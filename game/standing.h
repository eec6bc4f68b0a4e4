#pragma once

#include <cstdint>
#include <span>

#include "game/option_table.h"

// What the score rules make of a player's standing when a turn ends. The game applies them to
// its players (game_record.cpp) and the strong computer's model to the standings it weighs, so
// that each rule is written once.

// How often the score rules struck since the game started; read by the rules lab.
struct TRuleTally {
  int BoltPenalties = 0;
  int BarrelFalls = 0;  // wipes included
  int ScoreWipes = 0;
  int DumpTrucks = 0;
  int Overtakes = 0;
};

// A player's standing between turns, as far as the rules tell players apart. The counters are
// bytes, as a player keeps them.
struct TStanding {
  int Total = 0;
  bool Entered = false;
  std::uint8_t Bolts = 0;
  std::uint8_t BarrelTries = 0;
  std::uint8_t BarrelFalls = 0;
  bool Won = false;
  // The part of Total the table does not show yet: a fall from the barrel sets the total from
  // the score shown. The model takes every standing as shown.
  int Unshown = 0;
  bool operator==(const TStanding&) const = default;
};

// A turn of `turn` points recorded from `recorder`: its standing after (Won when the record
// wins), and what the record does to each of `others` (the overtaking penalty; the fall of one
// pushed off the score barrel).
TStanding AfterRecord(const TGameOptions& rules, TStanding recorder, int turn, std::span<TStanding> others = {},
                      TRuleTally* tally = nullptr);
// A scoreless throw: a bolt and its penalty, a miss on the score barrel.
TStanding AfterZero(const TGameOptions& rules, TStanding state, TRuleTally* tally = nullptr);
// A turn past its limit: a miss on the barrel.
TStanding AfterOvershoot(const TGameOptions& rules, TStanding state, TRuleTally* tally = nullptr);

// Whether a record of `turn` points from `before` passes a player standing at `total`, who then
// pays the overtaking penalty.
bool Overtakes(const TGameOptions& rules, int before, int turn, int total);
TStanding AfterOvertaken(const TGameOptions& rules, TStanding state, TRuleTally* tally = nullptr);
