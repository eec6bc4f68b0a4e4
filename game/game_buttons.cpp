/*
 * Sets which table buttons can be pressed, from the players, the game state and the network role;
 * Menu is left as it is. With no players, Start, Throw and Record are all off. Start is on only
 * between games, and only on the host in a network game.
 */
#include "game/game.h"
#include "game/turn_limits.h"

void TGame::DisableTurnButtons() {
  SetButtonEnabled(FButtons[TTableButtons::Record], false);
  SetButtonEnabled(FButtons[TTableButtons::Throw], false);
}

void TGame::UpdateButtons() {
  if (FPlayers.Count() == 0) {
    DisableTurnButtons();
    SetButtonEnabled(FButtons[TTableButtons::Start], false);
    return;
  }
  SetButtonEnabled(FButtons[TTableButtons::Start], FGameOver && (!FNetGame || FNetHost));
  if (FGameOver) {
    DisableTurnButtons();
    return;
  }
  SetButtonEnabled(FButtons[TTableButtons::Record], MayRecord(FOptions, FTurnScore, MinTurnScore(), AnyKept()));
  SetButtonEnabled(FButtons[TTableButtons::Throw], true);
  const TPlayer* player = CurrentPlayer();
  const bool localHuman = player != nullptr && player->FLocal && !player->PlaysAsComputer();
  // A turn past its limit can be neither recorded nor thrown on. In a network game the turn
  // buttons are left to this machine's own human player alone.
  if (FTurnScore > MaxTurnScore() || (FNetGame && !localHuman)) DisableTurnButtons();
}
