#include "game/strong_player.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/computer_player.h"
#include "game/standing.h"
#include "game/strong_player_odds.h"
#include "game/strong_player_own.h"
#include "game/turn_limits.h"

namespace {

// Turn scores beyond these are never planned for: no total needs them, and a turn reaching
// this far past the goal is one chance in millions.
constexpr int kTurnCap = 1500;
constexpr int kTurnMargin = 300;
constexpr int kScoreStep = 5;  // every throw scores a multiple of it

// The plan for one turn: the value (a chance to win) of every state the turn can reach.
class TTurnPlan {
public:
  TTurnPlan(const TGameOptions& rules, const TStrongPosition& position)
      : FRules(rules),
        FPosition(position),
        FRace(RaceModelFor(rules)),
        FOwnRace(OwnRaceModelFor(rules, position.OtherCount)),
        FMemo(static_cast<std::size_t>(kTurnCap / kScoreStep + 1) * 12, -1) {
    FOthersRacing = StillRacing(position.Others);
    FTurnCap = std::min(kTurnCap, std::max(Goal(rules) - position.Self.Total, position.MinTurn) + kTurnMargin);
    FZero = WinChance(AfterZero(rules, position.Self), position.Others, FOthersRacing);
    FOvershoot = WinChance(AfterOvershoot(rules, position.Self), position.Others, FOthersRacing);
  }

  bool Plans(const TGameOptions& rules, const TStrongPosition& position) const {
    const auto turnless = [](TStrongPosition p) {
      p.TurnScore = 0;
      p.FreeDice = 0;
      p.AnyKept = false;
      return p;
    };
    return rules == FRules && turnless(position) == turnless(FPosition);
  }

  bool CanRecord(int turn, bool kept) const { return MayRecord(FRules, turn, FPosition.MinTurn, kept); }

  double RecordValue(int turn) const {
    std::array<TStanding, StrongMaxOthers> others = FPosition.Others;
    const std::span<TStanding> recorded(others.data(), FPosition.OtherCount);
    const TStanding after = AfterRecord(FRules, FPosition.Self, turn, recorded);
    if (after.Won) return 1;
    const bool othersChanged = !std::equal(recorded.begin(), recorded.end(), FPosition.Others.begin());
    return WinChance(after, others, othersChanged ? StillRacing(others) : FOthersRacing);
  }

  double ThrowValue(int turn, int freeDice) {
    double value = (1 - ScoringChance(freeDice)) * FZero;
    for (const TDiceOutcome& o : ThrowOutcomes(freeDice)) {
      const int reached = turn + o.Points;
      value += o.Chance * (reached > FPosition.MaxTurn ? FOvershoot : Value(reached, o.NextFree(), o.KeepsAny()));
    }
    return value;
  }

  // Where the turn ends without points: the standing as it is.
  double StandingValue() const { return WinChance(FPosition.Self, FPosition.Others, FOthersRacing); }

private:
  double Value(int turn, int freeDice, bool kept) {
    const bool canRecord = CanRecord(turn, kept);
    if (turn >= FTurnCap) return canRecord ? RecordValue(turn) : FZero;
    double& slot = FMemo[(static_cast<std::size_t>(turn / kScoreStep) * 6 + freeDice) * 2 + kept];
    if (slot >= 0) return slot;
    const double record = canRecord ? RecordValue(turn) : 0;
    if (canRecord && record >= 1) return slot = record;
    return slot = std::max(record, ThrowValue(turn, freeDice));
  }

  // For each of my coming turns k, the chance that none of the others has won within k of
  // theirs: they all move before my next turn.
  std::vector<double> StillRacing(const std::array<TStanding, StrongMaxOthers>& others) const {
    std::vector<double> racing(FRace->Horizon(), 1);
    for (int i = 0; i < FPosition.OtherCount; ++i) {
      const std::span<const float> finished = FRace->FinishedWithin(others[i]);
      for (std::size_t k = 0; k < racing.size(); ++k) racing[k] *= 1 - finished[k];
    }
    return racing;
  }

  // The chance that I win first from `mine` after this turn, the others passing me on their
  // next turns taken into account (each one that does takes its penalty off my total).
  double WinChance(const TStanding& mine, const std::array<TStanding, StrongMaxOthers>& others,
                   const std::vector<double>& othersRacing) const {
    if (mine.Won) return 1;
    std::array<double, StrongMaxOthers + 1> passedBy{1};  // by how many pass me
    int behind = 0;
    if (FRules.OVERTAKINGSCORE > 0) {
      for (int i = 0; i < FPosition.OtherCount; ++i) {
        // A record of more than the gap passes me.
        const int gap = mine.Total - others[i].Total;
        if (!Overtakes(FRules, others[i].Total, gap + kScoreStep, mine.Total)) continue;
        const double passes = FRace->RecordsMoreThan(others[i], gap);
        ++behind;
        for (int m = behind; m > 0; --m) passedBy[m] = passedBy[m] * (1 - passes) + passedBy[m - 1] * passes;
        passedBy[0] *= 1 - passes;
      }
    }
    double chance = 0;
    TStanding overtaken = mine;
    for (int m = 0; m <= behind; ++m) {
      if (m > 0) overtaken = AfterOvertaken(FRules, overtaken);
      chance += passedBy[m] * RaceChance(overtaken, othersRacing);
    }
    return chance;
  }

  // The chance that I win first from `mine` at my next turn: over my coming turns, that I win
  // on one while every other is still racing.
  double RaceChance(const TStanding& mine, const std::vector<double>& othersRacing) const {
    const std::span<const float> finished = FOwnRace->FinishedWithin(mine);
    double chance = 0;
    double before = 0;
    for (std::size_t k = 0; k < othersRacing.size(); ++k) {
      chance += (finished[k] - before) * othersRacing[k];
      before = finished[k];
    }
    // Beyond the horizon, with nobody home yet, the race is taken as even.
    return chance + (1 - before) * othersRacing.back() / (FPosition.OtherCount + 1);
  }

  TGameOptions FRules;
  TStrongPosition FPosition;
  std::shared_ptr<const TRaceModel> FRace;     // the others' race
  std::shared_ptr<const TRaceModel> FOwnRace;  // mine
  std::vector<double> FOthersRacing;
  int FTurnCap = kTurnCap;
  double FZero = 0;
  double FOvershoot = 0;
  std::vector<double> FMemo;
};

}  // namespace

TStrongAdvice StrongAdvice(const TGameOptions& rules, const TStrongPosition& position) {
  // Every decision of a turn shares one plan: only the turn's own fields change.
  static thread_local std::optional<TTurnPlan> plan;
  if (!plan || !plan->Plans(rules, position)) plan.emplace(rules, position);
  const int turn = std::clamp(position.TurnScore, 0, kTurnCap);
  const std::optional<bool> forced = ForcedChoice(rules, {.Total = position.Self.Total,
                                                          .Turn = position.TurnScore,
                                                          .FreeDice = position.FreeDice,
                                                          .AnyKept = position.AnyKept,
                                                          .MinTurn = position.MinTurn,
                                                          .MaxTurn = position.MaxTurn});
  TStrongAdvice advice;
  if (forced.value_or(true)) advice.Throw = plan->ThrowValue(turn, position.FreeDice);
  if (!forced.value_or(false)) advice.Record = plan->RecordValue(turn);
  return advice;
}

bool StrongWantsThrow(const TGameOptions& rules, const TStrongPosition& position) {
  return StrongAdvice(rules, position).WantsThrow();
}

double StrongChanceAfterTurn(const TGameOptions& rules, const TStrongPosition& position) {
  return TTurnPlan(rules, position).StandingValue();
}

void PrepareStrongPlayer(const TGameOptions& rules, int others) {
  RaceModelFor(rules);
  OwnRaceModelFor(rules, others);
}

bool StrongPlayerPrepared(const TGameOptions& rules, int others) {
  return RaceModelMade(rules) && OwnRaceModelMade(rules, others);
}
