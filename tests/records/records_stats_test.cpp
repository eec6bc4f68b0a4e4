/*
 * Reads statistics back from a store holding the fixture's three games and checks each figure
 * against counts made by hand from those games. It covers all rule sets, one rule set and an empty
 * store.
 */
#include "records/records_stats.h"

#include <gtest/gtest.h>

#include "records/records_store.h"
#include "tests/records/records_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

const TPlayerStats* Find(const TRecordsStats& stats, const std::string& name) {
  for (const TPlayerStats& player : stats.Players) {
    if (player.Name == name) return &player;
  }
  return nullptr;
}

}  // namespace

TEST(RecordsStats, FiguresOfAllGames) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  WriteFixture(store);
  const TRecordsStats stats = ReadRecordsStats(*store.Db());
  // Only finished games count; the game left unfinished is not among the two.
  EXPECT_EQ(stats.Games, 2);

  ASSERT_EQ(stats.Players.size(), 3U);
  const TPlayerStats* anna = Find(stats, "Anna");
  ASSERT_NE(anna, nullptr);
  EXPECT_EQ(anna->Games, 2);
  EXPECT_EQ(anna->Wins, 1);
  EXPECT_DOUBLE_EQ(anna->WinShare, 0.5);
  EXPECT_EQ(anna->Turns, 4);
  // Anna's four turns score 600, 400, 700 and 0, so one in four scores nothing.
  EXPECT_DOUBLE_EQ(anna->AveragePoints, (600 + 400 + 700 + 0) / 4.0);
  EXPECT_EQ(anna->BestTurn, 700);
  EXPECT_DOUBLE_EQ(anna->ScorelessShare, 0.25);
  EXPECT_EQ(anna->BoltPenalties, 0);  // the fixture's turn carries the ending, not the flag
  const TPlayerStats* robot = Find(stats, "Robot");
  ASSERT_NE(robot, nullptr);
  EXPECT_TRUE(robot->Computer);
  // The robot played only in the unfinished game, so it has no games but still its one turn.
  EXPECT_EQ(robot->Games, 0);
  EXPECT_EQ(robot->Turns, 1);

  ASSERT_EQ(stats.FastestWins.size(), 2U);
  EXPECT_EQ(stats.FastestWins[0].Name, "Anna");
  // A win's length is the winner's own turns: Anna took two of the fast game's three.
  EXPECT_EQ(stats.FastestWins[0].Value, 2);
  EXPECT_EQ(stats.FastestWins[1].Name, "Boris");
  EXPECT_EQ(stats.FastestWins[0].Date.size(), 10U);

  // Every turn scoring above 0 is listed, the unfinished game's 200 included, giving six lines
  // from 950 down to 50.
  ASSERT_EQ(stats.BiggestTurns.size(), 6U);
  EXPECT_EQ(stats.BiggestTurns[0].Name, "Boris");
  EXPECT_EQ(stats.BiggestTurns[0].Value, 950);
  EXPECT_EQ(stats.BiggestTurns[1].Value, 700);
  EXPECT_EQ(stats.BiggestTurns.back().Value, 50);

  ASSERT_TRUE(stats.BestComeback);
  EXPECT_EQ(stats.BestComeback->Line.Name, "Boris");
  // Boris was 700 behind, at a total of 0, when he went on to win.
  EXPECT_EQ(stats.BestComeback->Line.Value, 700);
  EXPECT_EQ(stats.BestComeback->Total, 0);

  // Every digit of every game's throws is tallied: the eight 1s come from 11155, 111, 15 and 1.
  EXPECT_EQ(stats.Faces.Counts, (std::array<std::int64_t, 6>{8, 2, 1, 1, 5, 1}));
  EXPECT_EQ(stats.Faces.Throws, 18);
  EXPECT_GT(stats.Faces.ChiSquare, 0);
  EXPECT_LT(stats.Faces.PValue, 0.05);
}

TEST(RecordsStats, OneRuleSet) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  WriteFixture(store);
  EXPECT_EQ(RecordedRuleSets(*store.Db()), (std::vector<std::string>{"classic.st", "strict.st"}));
  const TRecordsStats strict = ReadRecordsStats(*store.Db(), "strict.st");
  EXPECT_EQ(strict.Games, 1);
  ASSERT_EQ(strict.Players.size(), 2U);
  EXPECT_EQ(strict.Players[0].Name, "Boris");  // the winner first
  EXPECT_EQ(strict.FastestWins.size(), 1U);
  // The strict game's throws 15, 5, 2 and 5 hold five faces.
  EXPECT_EQ(strict.Faces.Throws, 5);
  EXPECT_EQ(ReadRecordsStats(*store.Db(), "none.st").Players.size(), 0U);
}

TEST(RecordsStats, NoGamesYet) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  const TRecordsStats stats = ReadRecordsStats(*store.Db());
  EXPECT_EQ(stats.Games, 0);
  EXPECT_TRUE(stats.Players.empty());
  EXPECT_TRUE(stats.FastestWins.empty());
  EXPECT_FALSE(stats.BestComeback);
  EXPECT_EQ(stats.Faces.Throws, 0);
  EXPECT_EQ(stats.Faces.PValue, 1.0);
}
