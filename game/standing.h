#pragma once

#include <cstdint>
#include <span>

#include "game/option_table.h"
#include "game/turn_limits.h"

// What the score rules make of a player's standing when a turn ends. The game applies them to
// its players (game_record.cpp) and the strong computer's model to the standings it weighs, so
// that each rule is written once. Inline: the model applies them millions of times.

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

namespace standing_internal {

inline void Count(TRuleTally* tally, int TRuleTally::*counter) {
  if (tally != nullptr) ++(tally->*counter);
}

inline void SetTotal(TStanding& state, int total) {
  state.Unshown += total - state.Total;
  state.Total = total;
}

// A total equal to DUMPTRUCKSCORE falls to 0.
inline void ApplyDumpTruck(const TGameOptions& rules, TStanding& state, TRuleTally* tally) {
  if (state.Total != rules.DUMPTRUCKSCORE) return;
  SetTotal(state, 0);
  Count(tally, &TRuleTally::DumpTrucks);
}

inline TStanding AfterFall(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  state.BarrelTries = 0;
  Count(tally, &TRuleTally::BarrelFalls);
  // Both penalties set the total rather than subtract, so a bolt penalty taken in the same
  // scoreless turn is replaced by the fall.
  const int shown = state.Total - state.Unshown;
  if (++state.BarrelFalls >= rules.BARRELSCOUNT) {
    state.BarrelFalls = 0;
    SetTotal(state, 0);
    Count(tally, &TRuleTally::ScoreWipes);
  } else {
    SetTotal(state, shown - rules.BARRELSDOWNSCORE);
  }
  return state;
}

// A try on the barrel that did not win; past the tries the rules give, a fall.
inline TStanding AfterBarrelMiss(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  if (rules.BARRELSTYPE == 1 && ++state.BarrelTries > rules.BARRELSATTEMPT) return AfterFall(rules, state, tally);
  if (rules.BARRELSTYPE == 2 && rules.OPENBARRELLIMIT && ++state.BarrelTries >= rules.BARRELSATTEMPT)
    return AfterFall(rules, state, tally);
  return state;
}

inline bool Wins(const TGameOptions& rules, int total) {
  return (rules.BARRELSTYPE == 0 && (rules.ISMORE1000 ? total > 1000 : total >= 1000)) ||
         (rules.BARRELSTYPE == 2 && total == 1000);
}

}  // namespace standing_internal

// Whether a record of `turn` points from `before` passes a player standing at `total`, who then
// pays the overtaking penalty.
inline bool Overtakes(const TGameOptions& rules, int before, int turn, int total) {
  return before < total && total < before + turn && !OnScoreBarrelAt(rules, total);
}

inline TStanding AfterOvertaken(const TGameOptions& rules, TStanding state, TRuleTally* tally = nullptr) {
  standing_internal::SetTotal(state, state.Total - rules.OVERTAKINGSCORE);
  standing_internal::Count(tally, &TRuleTally::Overtakes);
  standing_internal::ApplyDumpTruck(rules, state, tally);
  return state;
}

// A turn of `turn` points recorded from `recorder`: its standing after (Won when the record
// wins), and what the record does to each of `others` (the overtaking penalty; the fall of one
// pushed off the score barrel).
inline TStanding AfterRecord(const TGameOptions& rules, TStanding recorder, int turn, std::span<TStanding> others = {},
                             TRuleTally* tally = nullptr) {
  const int before = recorder.Total;
  for (TStanding& other : others) {
    if (Overtakes(rules, before, turn, other.Total)) other = AfterOvertaken(rules, other, tally);
  }
  standing_internal::SetTotal(recorder, before + turn);
  recorder.Entered = true;
  standing_internal::ApplyDumpTruck(rules, recorder, tally);
  if (OnScoreBarrelAt(rules, recorder.Total)) {
    if (recorder.BarrelTries > 0) {
      recorder.Won = true;
      return recorder;
    }
    standing_internal::SetTotal(recorder, rules.BARRELSSCORE);
    if (rules.ISONLYONEONBARREL) {
      for (TStanding& other : others) {
        if (other.Total >= rules.BARRELSSCORE) other = standing_internal::AfterFall(rules, other, tally);
      }
    }
    return standing_internal::AfterBarrelMiss(rules, recorder, tally);
  }
  recorder.Won = standing_internal::Wins(rules, recorder.Total);
  return recorder;
}

// A scoreless throw: a bolt and its penalty, a miss on the score barrel.
inline TStanding AfterZero(const TGameOptions& rules, TStanding state, TRuleTally* tally = nullptr) {
  if (rules.IS_BOLTS) {
    const int total = state.Total;
    const bool due = (state.Entered || rules.ISBOLTSBEFOREENTER) && (rules.ISBOLTSINHOLES || !InHoleAt(rules, total)) &&
                     (rules.ISBOLTSONBARREL || !OnScoreBarrelAt(rules, total));
    if (due) ++state.Bolts;
    if (state.Bolts >= rules.BOLTSTOGODOWN) {
      state.Bolts -= rules.BOLTSTOGODOWN;
      standing_internal::SetTotal(state, total - rules.BOLTSDOWNSCORE);
      standing_internal::Count(tally, &TRuleTally::BoltPenalties);
      standing_internal::ApplyDumpTruck(rules, state, tally);
      if (state.BarrelTries > 0 && rules.BARRELSTYPE == 1) state = standing_internal::AfterFall(rules, state, tally);
    }
  }
  if (OnScoreBarrelAt(rules, state.Total)) state = standing_internal::AfterBarrelMiss(rules, state, tally);
  return state;
}

// A turn past its limit: a miss on the barrel.
inline TStanding AfterOvershoot(const TGameOptions& rules, TStanding state, TRuleTally* tally = nullptr) {
  return standing_internal::AfterBarrelMiss(rules, state, tally);
}
