#pragma once

#include <vector>

#include "records/records_stats.h"

// The players table's columns, each a way to order the players.
enum class TPlayerColumn {
  Name,
  Games,
  Wins,
  WinShare,
  AveragePoints,
  BestTurn,
  ScorelessShare,
  BarrelFalls,
  BoltPenalties,
  DumpTrucks,
};
inline constexpr int PlayerColumnCount = 10;

// The order a first click on a column's heading gives: names from A, figures from the largest.
bool DescendingFirst(TPlayerColumn column);

// Orders the players by one column; ties keep their order, so that a sort by one column
// after another breaks ties by the one before.
void SortPlayers(std::vector<TPlayerStats>& players, TPlayerColumn column, bool descending);
