/*
 * Decides whether a computer player throws again or records its turn score. ComputerWantsThrow
 * first asks ForcedChoice about moves the rules leave no choice in. It then hands strong players
 * to the strong model fed by StrongPosition, lets other non-zero levels always throw, and walks
 * level 0 down LadderChoice, drawing a random number where the ladder gives odds. The strong model
 * must be prepared for the table's opponent count by PrepareComputerPlayers; ComputerDecisionWaits
 * reports while it is not.
 */
#include "game/computer_player.h"

#include "game/game.h"
#include "game/random.h"
#include "game/strong_player.h"
#include "game/turn_limits.h"

std::optional<bool> ForcedChoice(const TGameOptions& rules, const TTurnSituation& situation) {
  // When the rules forbid recording this turn score, throwing is the only move.
  if (!MayRecord(rules, situation.Turn, situation.MinTurn, situation.AnyKept)) return true;
  // The open barrel reached exactly.
  if (situation.Turn == situation.MaxTurn) return false;
  // Recording would land on the dump truck.
  if (situation.Total + situation.Turn == rules.DUMPTRUCKSCORE) return true;
  return std::nullopt;
}

// Gives a throw chance and whether it is drawn. Without a draw the chance acts outright, so {0,
// false} records and {1, false} throws.
TLadderChoice LadderChoice(const TGameOptions& rules, const TTurnSituation& situation) {
  const int turn = situation.Turn;
  const int reached = situation.Total + turn;
  if (turn > ComputerAlwaysRecordAbove) return {0, false};
  // Recording would land in the lowest points of a hole.
  if (rules.ISHOLE1 && rules.HOLE1SCORE1 <= reached && reached <= rules.HOLE1SCORE1 + ComputerHoleMargin)
    return {1, false};
  if (rules.ISHOLE2 && rules.HOLE2SCORE1 <= reached && reached <= rules.HOLE2SCORE1 + ComputerHoleMargin)
    return {1, false};

  // With four free dice nothing is drawn: a turn at or below ComputerMaxTurnWithFourDice always
  // throws, and a larger one always records.
  if (situation.FreeDice == 4) return {turn <= ComputerMaxTurnWithFourDice ? 1.0 : 0.0, false};
  // The first odds entry for this free dice count decides, and its chance holds only while the
  // turn is at most its MaxTurn.
  for (const TComputerOdds& odds : ComputerOdds) {
    if (odds.FreeDice == situation.FreeDice) return {turn <= odds.MaxTurn ? odds.Chance : 0.0, true};
  }
  return {1, false};  // five free dice (or none)
}

bool TGame::ComputerWantsThrow() const {
  const TPlayer* player = CurrentPlayer();
  if (player == nullptr) return false;
  const TTurnSituation situation{.Total = player->Total(),
                                 .Turn = FTurnScore,
                                 .FreeDice = FreeDiceCount(),
                                 .AnyKept = AnyKept(),
                                 .MinTurn = MinTurnScore(),
                                 .MaxTurn = MaxTurnScore()};
  if (const std::optional<bool> forced = ForcedChoice(FOptions, situation)) return *forced;
  if (player->PlayingLevel() == ComputerLevelStrong) return StrongWantsThrow(FOptions, StrongPosition(FCurrentPlayer));
  // Any other non-zero level throws whenever no forced choice stops it.
  if (player->PlayingLevel() != 0) return true;
  const TLadderChoice ladder = LadderChoice(FOptions, situation);
  // A draw in [0, 1) never falls below a chance of 0: the ladder's "and the turn is small enough".
  return ladder.Draws ? Rng().RandomReal() < ladder.ThrowChance : ladder.ThrowChance > 0;
}

bool TGame::ComputerDecisionWaits() const {
  const TPlayer* player = CurrentPlayer();
  return player != nullptr && player->PlayingLevel() == ComputerLevelStrong &&
         !StrongPlayerPrepared(FOptions, FPlayers.Count() - 1);
}

TStrongPosition TGame::StrongPosition(int seat) const {
  // The model takes every standing as shown.
  const auto raceState = [](const TPlayer& player) {
    return TStanding{.Total = player.Total(),
                     .Entered = player.FEntered,
                     .Bolts = player.FBolts,
                     .BarrelTries = player.FBarrelTries,
                     .BarrelFalls = player.FBarrelFalls};
  };
  const TPlayer& player = FPlayers.Player(seat);
  TStrongPosition position{.Self = raceState(player),
                           .MinTurn = MinTurnScoreAt(FOptions, player.Total(), player.FEntered),
                           .MaxTurn = TurnLimitAt(FOptions, player.Total()).value_or(NoTurnLimit)};
  // Turn score, free dice and kept dice belong to the seat in play only; any other seat keeps
  // their defaults.
  if (seat == FCurrentPlayer) {
    position.TurnScore = FTurnScore;
    position.FreeDice = FreeDiceCount();
    position.AnyKept = AnyKept();
  }
  // Opponents are listed in seat order, skipping the seat itself, and cut off at StrongMaxOthers.
  for (int i = 0; i < FPlayers.Count() && position.OtherCount < StrongMaxOthers; ++i) {
    if (i != seat) position.Others[position.OtherCount++] = raceState(FPlayers.Player(i));
  }
  return position;
}

void TGame::PrepareComputerPlayers() const {
  if (FModelsElsewhere) return;
  for (int i = 0; i < FPlayers.Count(); ++i) {
    const TPlayer& player = FPlayers.Player(i);
    // A computer of another machine decides there.
    if (player.FLocal && player.PlaysAsComputer() && player.PlayingLevel() == ComputerLevelStrong) {
      // One preparation serves every strong player at the table, since it takes only the rules and
      // the opponent count.
      PrepareStrongPlayer(FOptions, FPlayers.Count() - 1);
      return;
    }
  }
}
