/*
 * Applies the score rules to a TStanding when a turn ends, whether by a recorded score, a
 * scoreless throw or an overshoot, and counts each rule that strikes in an optional tally. The
 * steps chain together: a record may overtake others or push them off the barrel, a penalty may
 * land on the dump-truck score, and a miss on the barrel may turn into a fall.
 */
#include "game/standing.h"

#include "game/turn_limits.h"

namespace {

void Count(TRuleTally* tally, int TRuleTally::*counter) {
  if (tally != nullptr) ++(tally->*counter);
}

void SetTotal(TStanding& state, int total) {
  // Unshown follows every change: moving a total from 400 to 480 adds 80 to it.
  state.Unshown += total - state.Total;
  state.Total = total;
}

// A total equal to DUMPTRUCKSCORE falls to 0.
void ApplyDumpTruck(const TGameOptions& rules, TStanding& state, TRuleTally* tally) {
  if (state.Total != rules.DUMPTRUCKSCORE) return;
  SetTotal(state, 0);
  Count(tally, &TRuleTally::DumpTrucks);
}

TStanding AfterFall(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  state.BarrelTries = 0;
  Count(tally, &TRuleTally::BarrelFalls);
  // Both penalties set the total rather than subtract, so a bolt penalty taken in the same
  // scoreless turn is replaced by the fall.
  const int shown = state.Total - state.Unshown;
  // Every BARRELSCOUNT-th fall wipes the total and restarts the count; any other fall drops to the
  // shown score less BARRELSDOWNSCORE, so with 100 a Total of 880 holding 80 unshown becomes 700.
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
TStanding AfterBarrelMiss(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  // The try is counted only for the barrel type being checked; with BARRELSATTEMPT 3, type 1 falls
  // at the fourth miss, and type 2 with a limit falls at the third.
  if (rules.BARRELSTYPE == 1 && ++state.BarrelTries > rules.BARRELSATTEMPT) return AfterFall(rules, state, tally);
  if (rules.BARRELSTYPE == 2 && rules.OPENBARRELLIMIT && ++state.BarrelTries >= rules.BARRELSATTEMPT)
    return AfterFall(rules, state, tally);
  return state;
}

bool Wins(const TGameOptions& rules, int total) {
  // Any other barrel type gives false here; a win can still come from AfterRecord's barrel branch.
  return (rules.BARRELSTYPE == 0 && (rules.ISMORE1000 ? total > 1000 : total >= 1000)) ||
         (rules.BARRELSTYPE == 2 && total == 1000);
}

}  // namespace

bool Overtakes(const TGameOptions& rules, int before, int turn, int total) {
  // Only a total strictly inside the jump is passed: from 300 with 120, a player at 350 pays,
  // while one at 420 does not, nor does one on the score barrel.
  return before < total && total < before + turn && !OnScoreBarrelAt(rules, total);
}

TStanding AfterOvertaken(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  SetTotal(state, state.Total - rules.OVERTAKINGSCORE);
  Count(tally, &TRuleTally::Overtakes);
  ApplyDumpTruck(rules, state, tally);
  return state;
}

TStanding AfterRecord(const TGameOptions& rules, TStanding recorder, int turn, std::span<TStanding> others,
                      TRuleTally* tally) {
  const int before = recorder.Total;
  for (TStanding& other : others) {
    if (Overtakes(rules, before, turn, other.Total)) other = AfterOvertaken(rules, other, tally);
  }
  SetTotal(recorder, before + turn);
  recorder.Entered = true;
  ApplyDumpTruck(rules, recorder, tally);
  if (OnScoreBarrelAt(rules, recorder.Total)) {
    if (recorder.BarrelTries > 0) {
      recorder.Won = true;
      return recorder;
    }
    // Reaching the barrel with no tries sets the total to BARRELSSCORE, and that record counts as
    // the first miss.
    SetTotal(recorder, rules.BARRELSSCORE);
    if (rules.ISONLYONEONBARREL) {
      for (TStanding& other : others) {
        if (other.Total >= rules.BARRELSSCORE) other = AfterFall(rules, other, tally);
      }
    }
    return AfterBarrelMiss(rules, recorder, tally);
  }
  recorder.Won = Wins(rules, recorder.Total);
  return recorder;
}

TStanding AfterZero(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  if (rules.IS_BOLTS) {
    const int total = state.Total;
    // A bolt is due only if the player has entered or bolts count before entering, and only if the
    // total is outside the holes and off the score barrel, unless the rules allow bolts there.
    const bool due = (state.Entered || rules.ISBOLTSBEFOREENTER) && (rules.ISBOLTSINHOLES || !InHoleAt(rules, total)) &&
                     (rules.ISBOLTSONBARREL || !OnScoreBarrelAt(rules, total));
    if (due) ++state.Bolts;
    if (state.Bolts >= rules.BOLTSTOGODOWN) {
      state.Bolts -= rules.BOLTSTOGODOWN;
      SetTotal(state, total - rules.BOLTSDOWNSCORE);
      Count(tally, &TRuleTally::BoltPenalties);
      ApplyDumpTruck(rules, state, tally);
      // A penalty taken while trying the type 1 barrel also ends in a fall.
      if (state.BarrelTries > 0 && rules.BARRELSTYPE == 1) state = AfterFall(rules, state, tally);
    }
  }
  if (OnScoreBarrelAt(rules, state.Total)) state = AfterBarrelMiss(rules, state, tally);
  return state;
}

TStanding AfterOvershoot(const TGameOptions& rules, TStanding state, TRuleTally* tally) {
  return AfterBarrelMiss(rules, state, tally);
}
