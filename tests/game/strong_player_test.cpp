// Level 2 («СИЛЬНЫЙ») through the game's own ComputerWantsThrow and through its advice: never a
// choice that loses on the spot where the other does not, no draw from the generator, the
// others' totals weighed.
#include <gtest/gtest.h>

#include "game/computer_player.h"
#include "game/strong_player.h"
#include "tests/game/game_fixture.h"

namespace {

// One decision position for seat 0: its rules, total and turn score, how many row dice are still
// free, and the expected answer. The other seat's total, seat 0's barrel tries and the level
// default, so most rows give only the first six fields.
struct TPosition {
  const char* Name;
  void (*Rules)(TGameOptions&);
  int Total;
  int Turn;
  int FreeDice;
  bool Throws;
  int OtherTotal = 0;
  int BarrelTries = 0;
  std::uint8_t Level = ComputerLevelStrong;
};

// Builds a two-seat game of computer players and puts the position on seat 0. The first DiceCount
// - FreeDice row dice are marked kept, so exactly FreeDice stay loose. It then checks
// ComputerWantsThrow and, for the strong level only, StrongAdvice on the same StrongPosition. A
// scripted random source is installed around both calls, so any draw is counted.
void ExpectDecision(const TPosition& p) {
  SCOPED_TRACE(p.Name);
  TGameFixture f;
  f.Start(2, PlayerKindComputer);
  EditRules(f.Game, p.Rules);
  f.SetTotal(0, p.Total);
  f.SetTotal(1, p.OtherTotal);
  f.Player(0).FLevel = p.Level;
  f.Player(0).FBarrelTries = static_cast<std::uint8_t>(p.BarrelTries);
  TGameTestAccess::SetTurnScore(f.Game, p.Turn);
  for (int i = 0; i < TGame::DiceCount - p.FreeDice; ++i) TGameTestAccess::RowDie(f.Game, i).Kept = true;
  TScriptedRandom random;
  TRandomScope scope(random);
  EXPECT_EQ(f.Game.ComputerWantsThrow(), p.Throws);
  if (p.Level == ComputerLevelStrong) {
    EXPECT_EQ(StrongAdvice(f.Game.Options(), f.Game.StrongPosition(0)).WantsThrow(), p.Throws) << "the advice";
  }
  EXPECT_EQ(random.Draws(), 0) << "the strong level decides without chance";
}

void House(TGameOptions&) {}
void NoBarrel(TGameOptions& o) { o.BARRELSTYPE = 0; }
void OpenBarrel(TGameOptions& o) { o.BARRELSTYPE = 2; }

TEST(StrongPlayer, NeverLosesOnTheSpotWhereTheOtherChoiceDoesNot) {
  const TPosition positions[] = {
      {"recording would land on the dump truck", House, 450, 105, 1, true},
      {"the dump truck, five dice back after a full set", House, 455, 100, 5, true},
      {"recording wins past 1000 with no barrel", NoBarrel, 900, 150, 1, false},
      {"recording wins even with all five dice free", NoBarrel, 900, 150, 4, false},
      {"recording from the score barrel wins", House, 880, 125, 1, false, 0, 1},
      {"the open barrel's exact 1000 records", OpenBarrel, 900, 100, 3, false},
      {"the open barrel's exact 1000, the other close behind", OpenBarrel, 800, 200, 1, false, 995},
  };
  for (const TPosition& p : positions) ExpectDecision(p);
}

TEST(StrongPlayer, TheSamePositionThrowsOnOnlyWhenTheOtherIsAboutToWin) {
  // Nothing is kept back here but four free dice and a turn of 150 from 100, with no barrel.
  ExpectDecision({"the other far behind", NoBarrel, 100, 150, 4, false, 0});
  // This has the same rules, total, turn and dice as the row above. Only the other seat's total
  // changes, from 0 to 990, and that alone turns recording into throwing.
  ExpectDecision({"the other one throw from winning", NoBarrel, 100, 150, 4, true, 990});
}

TEST(StrongPlayer, LevelsAboveTheStrongOneThrowOnWhereTheLadderLeavesAChoice) {
  // Level 3 goes through ComputerWantsThrow alone, because ExpectDecision consults StrongAdvice
  // only when the level is the strong one.
  ExpectDecision({"level 3", House, 100, 300, 1, true, 0, 0, 3});
}

}  // namespace
