/*
 * Applies the scoring rules to the current player when a turn is recorded, lost to a scoreless
 * throw or lost to an overshoot. Each player's fields are copied into a TStanding, passed with the
 * rule tally to AfterRecord, AfterZero or AfterOvershoot, and the result is written back. A
 * recording may also change the other players' standings, so theirs go in and come back too. A win
 * sets the winner's score and ends the game.
 */
#include <array>
#include <span>

#include "game/game.h"
#include "game/message_texts.h"

namespace {

TStanding StandingOf(const TPlayer& player) {
  return {.Total = player.Total(),
          .Entered = player.FEntered,
          .Bolts = player.FBolts,
          .BarrelTries = player.FBarrelTries,
          .BarrelFalls = player.FBarrelFalls,
          .Unshown = player.FScoreDelta};
}

// The total is not written back: the rules' change reaches the player only through FScoreDelta,
// the part not yet shown.
void SetStanding(TPlayer& player, const TStanding& standing) {
  player.FScoreDelta = standing.Unshown;
  player.FEntered = standing.Entered;
  player.FBolts = standing.Bolts;
  player.FBarrelTries = standing.BarrelTries;
  player.FBarrelFalls = standing.BarrelFalls;
}

}  // namespace

void TGame::Win(TPlayer& player) {
  // The win sets the score outright, with nothing left unshown.
  player.FScore = 1000;
  player.FScoreDelta = 0;
  FinishGame();
}

void TGame::RecordTurn() {
  TPlayer* player = CurrentPlayer();
  // A press that ran out after the game ended records nothing.
  if (FGameOver || player == nullptr) {
    // A running game with no current player ends with no winner named.
    if (!FGameOver) FinishGame();
    return;
  }
  // The others are gathered in list order, skipping the current player, so the second loop writes
  // each one back by the same count. For example, with three players and player 1 to move,
  // others[0] is player 0 and others[1] is player 2.
  std::array<TStanding, TPlayers::MaxPlayers> others;
  int count = 0;
  for (int i = 0; i < FPlayers.Count(); ++i) {
    if (i != FCurrentPlayer) others[count++] = StandingOf(FPlayers.Player(i));
  }
  const TStanding after =
      AfterRecord(FOptions, StandingOf(*player), FTurnScore, std::span(others.data(), count), &FTally);
  count = 0;
  for (int i = 0; i < FPlayers.Count(); ++i) {
    if (i != FCurrentPlayer) SetStanding(FPlayers.Player(i), others[count++]);
  }
  SetStanding(*player, after);
  if (after.Won) Win(*player);
}

void TGame::LoseTurn() {
  if (TPlayer* player = CurrentPlayer()) SetStanding(*player, AfterZero(FOptions, StandingOf(*player), &FTally));
}

void TGame::LoseOvershotTurn() {
  if (TPlayer* player = CurrentPlayer()) SetStanding(*player, AfterOvershoot(FOptions, StandingOf(*player), &FTally));
}

void TGame::FinishGame() {
  DisableTurnButtons();
  FGameOver = true;
  UpdateButtons();
  SetButtonEnabled(FButtons[TTableButtons::Menu], true);
  if (const TPlayer* player = CurrentPlayer()) Tell([&] { return WinnerMessage(player->FName); });
}
