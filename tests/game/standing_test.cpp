// What the score rules make of standings, checked where the game's own tests cannot easily
// reach: several players at once, changes not yet shown, and the tally.
#include "game/standing.h"

#include <gtest/gtest.h>

#include <array>

#include "game/option_table.h"

namespace {

TEST(Standing, AFallTakesItsPenaltyFromTheScoreShown) {
  const TGameOptions rules;  // the defaults
  // 880 on the score barrel, 60 of it not yet shown: the third miss falls from 820.
  const TStanding from{.Total = 880, .Entered = true, .BarrelTries = 3, .Unshown = 60};
  TRuleTally tally;
  const TStanding after = AfterZero(rules, from, &tally);
  EXPECT_EQ(after.Total, 820 - rules.BARRELSDOWNSCORE);
  EXPECT_EQ(after.Total - after.Unshown, 820);
  EXPECT_EQ(after.BarrelTries, 0);
  EXPECT_EQ(after.BarrelFalls, 1);
  EXPECT_EQ(tally.BarrelFalls, 1);
  EXPECT_EQ(tally.ScoreWipes, 0);
}

TEST(Standing, ARecordPassesSomeAndPushesAnotherOffTheBarrel) {
  TGameOptions rules;
  rules.ISONLYONEONBARREL = true;
  // From 800 by 100 onto the score barrel: 850 is passed, 900 sits on the barrel and falls.
  std::array<TStanding, 3> others{TStanding{.Total = 850, .Entered = true},
                                  TStanding{.Total = 900, .Entered = true, .BarrelTries = 1},
                                  TStanding{.Total = 700, .Entered = true}};
  TRuleTally tally;
  const TStanding after = AfterRecord(rules, {.Total = 800, .Entered = true}, 100, others, &tally);
  EXPECT_EQ(after.Total, rules.BARRELSSCORE);
  EXPECT_EQ(after.BarrelTries, 1);
  EXPECT_FALSE(after.Won);
  EXPECT_EQ(others[0].Total, 850 - rules.OVERTAKINGSCORE);
  EXPECT_EQ(others[0].Unshown, -rules.OVERTAKINGSCORE);
  EXPECT_EQ(others[1].Total, 900 - rules.BARRELSDOWNSCORE);
  EXPECT_EQ(others[1].BarrelFalls, 1);
  EXPECT_EQ(others[2], (TStanding{.Total = 700, .Entered = true}));
  EXPECT_EQ(tally.Overtakes, 1);
  EXPECT_EQ(tally.BarrelFalls, 1);
}

TEST(Standing, TheOvertakingPenaltyCanLandOnTheDumpTruck) {
  const TGameOptions rules;  // the defaults
  const int total = rules.DUMPTRUCKSCORE + rules.OVERTAKINGSCORE;
  ASSERT_TRUE(Overtakes(rules, total - 10, 20, total));
  EXPECT_FALSE(Overtakes(rules, total - 10, 10, total));  // level is not past
  TRuleTally tally;
  EXPECT_EQ(AfterOvertaken(rules, {.Total = total, .Entered = true}, &tally).Total, 0);
  EXPECT_EQ(tally.Overtakes, 1);
  EXPECT_EQ(tally.DumpTrucks, 1);
}

}  // namespace
