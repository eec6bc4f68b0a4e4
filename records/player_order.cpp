/*
 * Orders player statistics rows by one chosen column. Names compare as strings, and every other
 * column compares as the number Figure takes from it. A stable sort keeps the earlier order among
 * ties.
 */
#include "records/player_order.h"

#include <algorithm>
#include <compare>

namespace {

// The column's figure; names compare on their own.
double Figure(const TPlayerStats& player, TPlayerColumn column) {
  // Each figure widens to double, so counts and shares compare alike. Name yields 0 because
  // Compare never asks Figure for it.
  switch (column) {
    case TPlayerColumn::Games: return player.Games;
    case TPlayerColumn::Wins: return player.Wins;
    case TPlayerColumn::WinShare: return player.WinShare;
    case TPlayerColumn::AveragePoints: return player.AveragePoints;
    case TPlayerColumn::BestTurn: return player.BestTurn;
    case TPlayerColumn::ScorelessShare: return player.ScorelessShare;
    case TPlayerColumn::BarrelFalls: return player.BarrelFalls;
    case TPlayerColumn::BoltPenalties: return player.BoltPenalties;
    case TPlayerColumn::DumpTrucks: return player.DumpTrucks;
    case TPlayerColumn::Name: break;
  }
  return 0;
}

// The result is a partial_ordering because doubles can be unordered; such pairs count as neither
// less nor greater.
std::partial_ordering Compare(const TPlayerStats& a, const TPlayerStats& b, TPlayerColumn column) {
  if (column == TPlayerColumn::Name) return a.Name <=> b.Name;
  return Figure(a, column) <=> Figure(b, column);
}

}  // namespace

bool DescendingFirst(TPlayerColumn column) { return column != TPlayerColumn::Name; }

void SortPlayers(std::vector<TPlayerStats>& players, TPlayerColumn column, bool descending) {
  std::stable_sort(players.begin(), players.end(), [column, descending](const TPlayerStats& a, const TPlayerStats& b) {
    // Descending tests > 0 rather than swapping the arguments, so ties stay equivalent and
    // stable_sort keeps them in place both ways.
    return descending ? Compare(a, b, column) > 0 : Compare(a, b, column) < 0;
  });
}
