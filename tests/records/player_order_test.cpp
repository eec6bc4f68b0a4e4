/*
 * Sorts three players' stats by one column after another on the same vector and checks the names.
 * Each sort starts from the last one's order, and ties must keep it.
 */
#include "records/player_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const std::vector<TPlayerStats>& players) {
  std::vector<std::string> names;
  for (const TPlayerStats& player : players) names.push_back(player.Name);
  return names;
}

// Given out of name order; Anna and Boris tie on wins, Anna and the robot on best turn, and the
// robot's average is left unset.
std::vector<TPlayerStats> Fixture() {
  TPlayerStats anna{.Name = "Анна", .Games = 4, .Wins = 2, .WinShare = 0.5, .AveragePoints = 80, .BestTurn = 600};
  TPlayerStats boris{.Name = "Борис", .Games = 9, .Wins = 2, .WinShare = 0.22, .AveragePoints = 95, .BestTurn = 450};
  TPlayerStats robot{.Name = "Робот", .Computer = true, .Games = 9, .Wins = 5, .WinShare = 0.56, .BestTurn = 600};
  return {boris, robot, anna};
}

}  // namespace

TEST(PlayerOrder, EachColumnSortsItsOwnWayAndTiesKeepThePreviousOrder) {
  std::vector<TPlayerStats> players = Fixture();
  // DescendingFirst gives each column its usual direction: names run up, wins run down.
  SortPlayers(players, TPlayerColumn::Name, DescendingFirst(TPlayerColumn::Name));
  EXPECT_EQ(Names(players), (std::vector<std::string>{"Анна", "Борис", "Робот"}));

  SortPlayers(players, TPlayerColumn::Wins, DescendingFirst(TPlayerColumn::Wins));
  EXPECT_EQ(Names(players), (std::vector<std::string>{"Робот", "Анна", "Борис"}));

  // Anna and the robot share the best turn: the wins' order stands between them.
  SortPlayers(players, TPlayerColumn::BestTurn, true);
  EXPECT_EQ(Names(players), (std::vector<std::string>{"Робот", "Анна", "Борис"}));
  // False sorts upward, and the robot stays ahead of Anna as it was before.
  SortPlayers(players, TPlayerColumn::BestTurn, false);
  EXPECT_EQ(Names(players), (std::vector<std::string>{"Борис", "Робот", "Анна"}));

  SortPlayers(players, TPlayerColumn::AveragePoints, true);
  EXPECT_EQ(Names(players), (std::vector<std::string>{"Борис", "Анна", "Робот"}));
}
