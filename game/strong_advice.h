#pragma once

#include <optional>
#include <vector>

#include "game/strong_player.h"

class TGame;

// Level 2's view of a game on the table, for a player who asks for advice: its chances to win
// (strong_player.h) read from the game as it stands. Nothing here draws or changes the game.

// The position of the player to move; nothing when no game is in play or a player already
// stands at 1000 (where the table puts a winner: a saved game may hold a finished one).
std::optional<TStrongPosition> PositionToAdvise(const TGame& game);

// Every seat's chance to win, in seat order, adding up to 1: the player to move at the better of
// its choices, every other at the end of its last turn, each from its own standpoint; the raw
// chances, which see the order of turns differently, are scaled to add up to 1. Empty when
// PositionToAdvise gives nothing.
std::vector<double> WinChances(const TGame& game);
