/*
 * Drives TGame through TGameFixture to check the turn rules. These cover the least and most a turn
 * may record from a given total, when Record, Throw and Start are enabled, and how throws add up.
 * They also cover a scoreless throw passing the turn after PassDelayTicks, and what recording
 * does: entry, the dump truck, overtaking, both barrels, winning, and bolts with their penalty.
 * Most tests set totals and turn scores directly through SetTotal and TGameTestAccess, then call
 * RecordTurn or Throw with fixed faces, so each rule is checked without chance. Later tests cover
 * players leaving mid-turn and the message panel's timing and texts.
 */
#include <gtest/gtest.h>

#include "game/message_texts.h"
#include "tests/game/game_fixture.h"

namespace {

// Faces worth a known number of points when all five dice are thrown.
constexpr std::array<int, 5> Nothing{2, 3, 4, 6, 6};
// Only the lone 5 scores, for 5 points, as the step from 100 to 105 below also shows.
constexpr std::array<int, 5> Five{5, 2, 3, 4, 6};
constexpr std::array<int, 5> SetOfOnes{1, 1, 1, 2, 3};  // 100

TButtonState State(TGame& game, TTableButtons::TIndex index) { return game.Buttons()[index].State(); }

TEST(TurnRules, MinAndMaxTurnScoreFollowTheRules) {
  struct TCase {
    const char* Name;
    int Total;
    bool Entered;
    void (*Rules)(TGameOptions&);
    int Min;
    int Max;
  };
  // From the rows: before entry a turn needs 50, and at 210 in the first hole it needs 90,
  // reaching 300, which is already out of it. At 650 the second hole needs 50. On the score barrel
  // at 880 the goal is over 1000, so 125 to reach 1005, or exactly 1000 (120) with ISMORE1000 off.
  // The open barrel caps a turn at 100 from 900; otherwise the cap is 10000.
  const TCase cases[] = {
      {"not entered", 0, false, [](TGameOptions&) {}, 50, 10000},
      {"no entry rule", 0, false, [](TGameOptions& o) { o.NEEDENTERGAME = false; }, 0, 10000},
      {"first hole", 210, true, [](TGameOptions&) {}, 90, 10000},
      {"first hole switched off", 210, true, [](TGameOptions& o) { o.ISHOLE1 = false; }, 0, 10000},
      {"just above the first hole", 300, true, [](TGameOptions&) {}, 0, 10000},
      {"second hole", 650, true, [](TGameOptions&) {}, 50, 10000},
      {"score barrel", 880, true, [](TGameOptions&) {}, 125, 10000},
      {"score barrel, 1000 is enough", 880, true, [](TGameOptions& o) { o.ISMORE1000 = false; }, 120, 10000},
      {"open barrel", 900, true, [](TGameOptions& o) { o.BARRELSTYPE = 2; }, 0, 100},
      {"no barrel", 900, true, [](TGameOptions& o) { o.BARRELSTYPE = 0; }, 0, 10000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TGameFixture f;
    f.Start(2);
    EditRules(f.Game, c.Rules);
    // The third argument sets the entered flag, which decides whether the entry minimum applies.
    f.SetTotal(0, c.Total, c.Entered);
    EXPECT_EQ(f.Game.MinTurnScore(), c.Min);
    EXPECT_EQ(f.Game.MaxTurnScore(), c.Max);
  }
}

TEST(TurnRules, RecordIsAllowedOnlyFromTheLeastTurnScoreWithADieSetAside) {
  struct TCase {
    const char* Name;
    int Total;
    bool Entered;
    int Turn;
    bool AnyKept;
    bool NeedAllDice;
    TButtonState Record;
  };
  // Record is enabled only when the turn score reaches MinTurnScore and some row die is kept. With
  // NEEDDICEFORALLZARNIKS off, a turn with nothing kept may record too. A zero turn score stays
  // disabled even with a die kept and no minimum.
  const TCase cases[] = {
      {"entry not reached", 0, false, 40, true, true, TButtonState::Disabled},
      {"entry reached", 0, false, 50, true, true, TButtonState::Normal},
      {"hole needs 90", 210, true, 85, true, true, TButtonState::Disabled},
      {"hole left", 210, true, 90, true, true, TButtonState::Normal},
      {"nothing gathered", 100, true, 0, true, true, TButtonState::Disabled},
      {"all five scored, rule on", 100, true, 200, false, true, TButtonState::Disabled},
      {"all five scored, rule off", 100, true, 200, false, false, TButtonState::Normal},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TGameFixture f;
    f.Start(2);
    SetRule(f.Game, &TGameOptions::NEEDDICEFORALLZARNIKS, c.NeedAllDice);
    f.SetTotal(0, c.Total, c.Entered);
    TGameTestAccess::SetTurnScore(f.Game, c.Turn);
    TGameTestAccess::RowDie(f.Game, 0).Kept = c.AnyKept;
    f.Game.UpdateButtons();
    EXPECT_EQ(State(f.Game, TTableButtons::Record), c.Record);
    // Mid-game Throw stays enabled and Start disabled in every row, whatever Record shows.
    EXPECT_EQ(State(f.Game, TTableButtons::Throw), TButtonState::Normal);
    EXPECT_EQ(State(f.Game, TTableButtons::Start), TButtonState::Disabled);
  }
}

TEST(TurnRules, AfterAllFiveDiceScoredTheTurnMustGoOnBeforeRecording) {
  TGameFixture f;
  f.Start(2);
  f.SetTotal(0, 100);
  // Five ones score 1000 and free all five dice again. With nothing kept, Record stays disabled
  // until one more scoring throw keeps a die.
  EXPECT_EQ(f.Throw({1, 1, 1, 1, 1}), TThrowOutcome::Scored);
  EXPECT_EQ(f.Game.TurnScore(), 1000);
  EXPECT_EQ(f.Game.FreeDiceCount(), 5);
  EXPECT_EQ(State(f.Game, TTableButtons::Record), TButtonState::Disabled);
  EXPECT_EQ(f.Throw(Five), TThrowOutcome::Scored);
  EXPECT_EQ(State(f.Game, TTableButtons::Record), TButtonState::Normal);
}

TEST(TurnRules, StartingAGameResetsEveryoneAndGivesTheFirstPlayerTheTurn) {
  TGameFixture f;
  f.Start(3);
  f.SetTotal(1, 400);
  f.Player(1).FBolts = 2;
  f.Game.SetCurrentPlayer(2);
  // StartGame clears other seats' totals and bolts and gives the turn back to seat 0 from seat 2.
  f.Game.StartGame();
  EXPECT_FALSE(f.Game.GameOver());
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 0);
  EXPECT_EQ(f.Player(1).Total(), 0);
  EXPECT_EQ(f.Player(1).FBolts, 0);
  EXPECT_EQ(f.Game.Message(), TurnMessage(f.Player(0).FName, 0));
  EXPECT_EQ(State(f.Game, TTableButtons::Start), TButtonState::Disabled);
  EXPECT_EQ(State(f.Game, TTableButtons::Throw), TButtonState::Normal);
  EXPECT_EQ(State(f.Game, TTableButtons::Record), TButtonState::Disabled);
}

TEST(TurnRules, SetCurrentPlayerWrapsAndResetsTheTurn) {
  TGameFixture f;
  f.Start(3);
  TGameTestAccess::SetTurnScore(f.Game, 70);
  TGameTestAccess::RowDie(f.Game, 0).Kept = true;
  // Index 3 with three players wraps to 0, and the turn score and kept die are dropped with the
  // change.
  f.Game.SetCurrentPlayer(3);
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 0);
  EXPECT_EQ(f.Game.TurnScore(), 0);
  EXPECT_EQ(f.Game.FreeDiceCount(), 5);
  // A negative index out of range also lands on 0.
  f.Game.SetCurrentPlayer(-5);
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 0);
  f.Game.ClearPlayers();
  // With no players the index becomes -1, and both Start and Throw are disabled.
  f.Game.SetCurrentPlayer(0);
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), -1);
  EXPECT_EQ(State(f.Game, TTableButtons::Start), TButtonState::Disabled);
  EXPECT_EQ(State(f.Game, TTableButtons::Throw), TButtonState::Disabled);
}

TEST(TurnRules, ThrowsAddUpAndAScorelessThrowLosesTheTurnAfterThePause) {
  TGameFixture f;
  f.Start(2);
  EXPECT_EQ(f.Throw(SetOfOnes), TThrowOutcome::Scored);
  EXPECT_EQ(f.Game.Message(), ThrowScoredMessage(100, 100));
  // 100 + 5 = 105: the 5 scores and the 4 adds nothing.
  EXPECT_EQ(f.Throw({5, 4, 0, 0, 0}), TThrowOutcome::Scored);
  EXPECT_EQ(f.Game.TurnScore(), 105);
  // A scoreless throw empties the turn score at once and disables Throw until the turn passes.
  EXPECT_EQ(f.Throw({2, 0, 0, 0, 0}), TThrowOutcome::Zero);
  EXPECT_EQ(f.Game.TurnScore(), 0);
  EXPECT_EQ(f.Game.Message(), ScorelessMessage());
  EXPECT_EQ(State(f.Game, TTableButtons::Throw), TButtonState::Disabled);
  // The turn stays with seat 0 for PassDelayTicks - 1 ticks. The next tick returns true once and
  // hands the turn to seat 1, and a further tick returns false.
  for (int tick = 1; tick < TGame::PassDelayTicks; ++tick) ASSERT_FALSE(f.Game.TickPassDelay()) << tick;
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 0);
  EXPECT_TRUE(f.Game.TickPassDelay());
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 1);
  EXPECT_EQ(f.Player(0).Total(), 0);
  EXPECT_EQ(f.Game.Message(), TurnMessage(f.Player(1).FName, 0));
  EXPECT_FALSE(f.Game.TickPassDelay());
}

TEST(TurnRules, RecordingEntersAndAppliesTheDumpTruck) {
  TGameFixture f;
  f.Start(2);
  // Not entered: 60 passes the entry minimum of 50, so recording both enters and adds it, while
  // FScore waits.
  f.SetTotal(0, 0, false);
  TGameTestAccess::SetTurnScore(f.Game, 60);
  f.Game.RecordTurn();
  EXPECT_TRUE(f.Player(0).FEntered);
  EXPECT_EQ(f.Player(0).Total(), 60);
  EXPECT_EQ(f.Player(0).FScore, 0);  // shown by the score animation

  // 480 + 75 = 555, where the default rules put the dump truck, so the total drops to 0 and the
  // tally counts one.
  f.SetTotal(0, 480);
  TGameTestAccess::SetTurnScore(f.Game, 75);
  f.Game.RecordTurn();
  EXPECT_EQ(f.Player(0).Total(), 0);
  EXPECT_EQ(f.Game.Tally().DumpTrucks, 1);
}

TEST(TurnRules, OvertakingCostsThePlayersPassedStrictly) {
  TGameFixture f;
  f.Start(5);
  f.SetTotal(0, 300);
  f.SetTotal(1, 320);   // passed: 270
  f.SetTotal(2, 375);   // equal to the new total: not passed
  f.SetTotal(3, 300);   // equal to the old total: not passed
  f.SetTotal(4, 340);
  SetRule(f.Game, &TGameOptions::DUMPTRUCKSCORE, 290);  // the player at 340 falls onto it: 0
  TGameTestAccess::SetTurnScore(f.Game, 75);
  // Moving from 300 to 375, only totals strictly above the old one and strictly below the new one
  // are passed, each losing 50: 320 becomes 270 and 340 becomes 290. That puts 340's player on the
  // dump truck moved to 290, so it ends at 0, and two overtakes are tallied.
  f.Game.RecordTurn();
  EXPECT_EQ(f.Player(0).Total(), 375);
  EXPECT_EQ(f.Player(1).Total(), 270);
  EXPECT_EQ(f.Player(2).Total(), 375);
  EXPECT_EQ(f.Player(3).Total(), 300);
  EXPECT_EQ(f.Player(4).Total(), 0);
  EXPECT_EQ(f.Game.Tally().Overtakes, 2);
}

TEST(TurnRules, APlayerOnTheScoreBarrelIsNotOvertaken) {
  TGameFixture f;
  f.Start(2);
  f.SetTotal(0, 850);
  f.SetTotal(1, 880);
  f.Player(1).FBarrelTries = 1;
  SetRule(f.Game, &TGameOptions::ISONLYONEONBARREL, false);
  TGameTestAccess::SetTurnScore(f.Game, 100);
  // 850 + 100 would reach 950, but the seat is held at the barrel's 880, and seat 1 already
  // sitting there keeps its 880.
  f.Game.RecordTurn();
  EXPECT_EQ(f.Player(1).Total(), 880);
  EXPECT_EQ(f.Player(0).Total(), 880);
}

TEST(TurnRules, TheScoreBarrelSeatsThenWinsWithTheRestOfTheWay) {
  TGameFixture f;
  f.Start(2);
  f.SetTotal(0, 850);
  TGameTestAccess::SetTurnScore(f.Game, 100);
  // Passing 880 from below seats the player on the barrel at 880 with one try counted, and the
  // game goes on.
  f.Game.RecordTurn();
  EXPECT_EQ(f.Player(0).Total(), 880);
  EXPECT_EQ(f.Player(0).FBarrelTries, 1);
  EXPECT_FALSE(f.Game.GameOver());

  f.Game.SetCurrentPlayer(0);
  // From 880 the default goal is over 1000, so 1005, hence 125.
  EXPECT_EQ(f.Game.MinTurnScore(), 125);
  TGameTestAccess::SetTurnScore(f.Game, 125);
  f.Game.RecordTurn();
  EXPECT_TRUE(f.Game.GameOver());
  // A win shows FScore 1000 at once, leaving no delta to animate.
  EXPECT_EQ(f.Player(0).FScore, 1000);
  EXPECT_EQ(f.Player(0).FScoreDelta, 0);
  EXPECT_EQ(f.Game.Message(), WinnerMessage(f.Player(0).FName));
  EXPECT_EQ(State(f.Game, TTableButtons::Start), TButtonState::Normal);
  EXPECT_EQ(State(f.Game, TTableButtons::Throw), TButtonState::Disabled);
  EXPECT_EQ(State(f.Game, TTableButtons::Menu), TButtonState::Normal);
  // A record press that runs out after the win changes nothing.
  f.Game.RecordTurn();
  EXPECT_EQ(f.Player(0).Total(), 1000);
  EXPECT_EQ(f.Player(0).FBarrelTries, 1);
}

TEST(TurnRules, ThreeScorelessTurnsOnTheBarrelAreAFallAndTheThirdFallWipes) {
  TGameFixture f;
  f.Start(2);
  f.SetTotal(0, 880);
  f.Player(0).FBarrelTries = 1;
  // Each Nothing throw is a scoreless barrel turn. After three the player falls 100 to 780, the
  // tries reset, and no bolt is counted.
  for (int turn = 1; turn <= 3; ++turn) {
    f.Game.SetCurrentPlayer(0);
    ASSERT_EQ(f.Throw(Nothing), TThrowOutcome::Zero);
  }
  EXPECT_EQ(f.Player(0).Total(), 780);
  EXPECT_EQ(f.Player(0).FBarrelFalls, 1);
  EXPECT_EQ(f.Player(0).FBarrelTries, 0);
  EXPECT_EQ(f.Player(0).FBolts, 0);  // no bolts on the barrel by default

  f.SetTotal(0, 880);
  f.Player(0).FBarrelFalls = 2;
  f.Player(0).FBarrelTries = 3;
  // With two falls already and tries at 3, one more scoreless turn is the third fall. It wipes the
  // total to 0 and clears the falls, and the tally holds both falls made in this test.
  f.Game.SetCurrentPlayer(0);
  f.Throw(Nothing);
  EXPECT_EQ(f.Player(0).Total(), 0);
  EXPECT_EQ(f.Player(0).FBarrelFalls, 0);
  EXPECT_EQ(f.Game.Tally().BarrelFalls, 2);
  EXPECT_EQ(f.Game.Tally().ScoreWipes, 1);
}

TEST(TurnRules, ANewcomerKnocksTheOtherOffTheBarrelOnlyWhenOneSeatIsTheRule) {
  for (const bool onlyOne : {true, false}) {
    SCOPED_TRACE(onlyOne);
    TGameFixture f;
    f.Start(2);
    SetRule(f.Game, &TGameOptions::ISONLYONEONBARREL, onlyOne);
    f.SetTotal(0, 880);
    f.Player(0).FBarrelTries = 2;
    f.SetTotal(1, 800);
    f.Game.SetCurrentPlayer(1);
    TGameTestAccess::SetTurnScore(f.Game, 150);
    // Seat 1 records 800 + 150, held at the barrel's 880 with one try. With one seat per barrel,
    // seat 0 is knocked off as a fall to 780; otherwise it keeps its place and its two tries.
    f.Game.RecordTurn();
    EXPECT_EQ(f.Player(1).Total(), 880);
    EXPECT_EQ(f.Player(1).FBarrelTries, 1);
    EXPECT_EQ(f.Player(0).Total(), onlyOne ? 780 : 880);
    EXPECT_EQ(f.Player(0).FBarrelFalls, onlyOne ? 1 : 0);
    EXPECT_EQ(f.Player(0).FBarrelTries, onlyOne ? 0 : 2);
  }
}

TEST(TurnRules, TheOpenBarrelLosesOvershootsAndTheThirdIsAFall) {
  for (const bool limit : {true, false}) {
    SCOPED_TRACE(limit);
    TGameFixture f;
    f.Start(2);
    SetRule(f.Game, &TGameOptions::BARRELSTYPE, 2);
    SetRule(f.Game, &TGameOptions::OPENBARRELLIMIT, limit);
    f.SetTotal(0, 900);
    // Each round scores 100 and then 5, for a turn of 105 from 900, past the open barrel's exact
    // 1000. That is an Overshoot: the turn is lost with the pass delay running and both buttons
    // disabled. Only with OPENBARRELLIMIT on does the third overshoot become a fall to 800; off,
    // the total stays at 900 with no fall.
    for (int overshoot = 1; overshoot <= 3; ++overshoot) {
      f.Game.SetCurrentPlayer(0);
      ASSERT_EQ(f.Throw(SetOfOnes), TThrowOutcome::Scored);
      ASSERT_EQ(f.Throw({5, 3, 0, 0, 0}), TThrowOutcome::Overshoot);
      EXPECT_EQ(f.Game.Message(), OvershootMessage(5, 105));
      EXPECT_EQ(f.Game.PassDelay(), TGame::PassDelayTicks);
      EXPECT_EQ(State(f.Game, TTableButtons::Throw), TButtonState::Disabled);
      EXPECT_EQ(State(f.Game, TTableButtons::Record), TButtonState::Disabled);
      if (overshoot < 3) {
        EXPECT_EQ(f.Player(0).Total(), 900);
      }
    }
    EXPECT_EQ(f.Player(0).Total(), limit ? 800 : 900);
    EXPECT_EQ(f.Player(0).FBarrelFalls, limit ? 1 : 0);
  }
}

TEST(TurnRules, WinningNeedsTheGoalTheRulesAskFor) {
  struct TCase {
    const char* Name;
    int Barrel;
    bool More1000;
    int Turn;  // from 900
    bool Wins;
  };
  // From 900 with no barrel and ISMORE1000 on, 1000 is not enough and 1005 wins, while the open
  // barrel wins at exactly 1000. A winning 1005 is shown as 1000. A non-winning record leaves
  // FScore at 900 while Total() already holds 900 + Turn.
  const TCase cases[] = {
      {"no barrel, 1000 enough", 0, false, 100, true},
      {"no barrel, 1000 not enough", 0, true, 100, false},
      {"no barrel, 1005 with more needed", 0, true, 105, true},
      {"open barrel exactly", 2, true, 100, true},
      {"open barrel short", 2, true, 95, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TGameFixture f;
    f.Start(2);
    SetRule(f.Game, &TGameOptions::BARRELSTYPE, static_cast<std::uint8_t>(c.Barrel));
    SetRule(f.Game, &TGameOptions::ISMORE1000, c.More1000);
    f.SetTotal(0, 900);
    TGameTestAccess::SetTurnScore(f.Game, c.Turn);
    f.Game.RecordTurn();
    EXPECT_EQ(f.Game.GameOver(), c.Wins);
    EXPECT_EQ(f.Player(0).FScore, c.Wins ? 1000 : 900);
    EXPECT_EQ(f.Player(0).Total(), c.Wins ? 1000 : 900 + c.Turn);
  }
}

TEST(TurnRules, BoltsFollowTheirRules) {
  struct TCase {
    const char* Name;
    int Total;
    bool Entered;
    void (*Rules)(TGameOptions&);
    int BoltsAfterOne;
  };
  // A scoreless turn counts a bolt by default once entered. Before entry, in a hole (250 first,
  // 610 second) or on the barrel, it counts only when the matching ISBOLTS rule is on.
  const TCase cases[] = {
      {"entered", 100, true, [](TGameOptions&) {}, 1},
      {"counted off", 100, true, [](TGameOptions& o) { o.IS_BOLTS = false; }, 0},
      {"not entered", 0, false, [](TGameOptions&) {}, 0},
      {"not entered, counted", 0, false, [](TGameOptions& o) { o.ISBOLTSBEFOREENTER = true; }, 1},
      {"in a hole", 250, true, [](TGameOptions&) {}, 0},
      {"in a hole, counted", 250, true, [](TGameOptions& o) { o.ISBOLTSINHOLES = true; }, 1},
      {"in the second hole", 610, true, [](TGameOptions&) {}, 0},
      {"on the barrel", 880, true, [](TGameOptions&) {}, 0},
      {"on the barrel, counted", 880, true, [](TGameOptions& o) { o.ISBOLTSONBARREL = true; }, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TGameFixture f;
    f.Start(2);
    EditRules(f.Game, c.Rules);
    f.SetTotal(0, c.Total, c.Entered);
    f.Throw(Nothing);
    EXPECT_EQ(f.Player(0).FBolts, c.BoltsAfterOne);
  }
}

TEST(TurnRules, TheThirdBoltCostsItsPointsAndMayHitTheDumpTruck) {
  struct TCase {
    int Total;
    int After;
  };
  // Three scoreless turns make the third bolt, which costs 100 and resets the count: 400 becomes
  // 300 and 655 becomes 555, the dump truck, so 0. 50 becomes -50, so the penalty can take a total
  // below zero.
  for (const TCase c : {TCase{400, 300}, TCase{655, 0}, TCase{50, -50}}) {
    TGameFixture f;
    f.Start(2);
    f.SetTotal(0, c.Total);
    SetRule(f.Game, &TGameOptions::ISBOLTSINHOLES, true);
    for (int turn = 0; turn < 3; ++turn) {
      f.Game.SetCurrentPlayer(0);
      f.Throw(Nothing);
    }
    EXPECT_EQ(f.Player(0).Total(), c.After) << c.Total;
    EXPECT_EQ(f.Player(0).FBolts, 0);
    EXPECT_EQ(f.Game.Tally().BoltPenalties, 1);
  }
}

TEST(TurnRules, ABoltPenaltyOnTheBarrelIsReplacedByTheFall) {
  TGameFixture f;
  f.Start(2);
  SetRule(f.Game, &TGameOptions::ISBOLTSONBARREL, true);
  f.SetTotal(0, 880);
  f.Player(0).FBarrelTries = 1;
  f.Player(0).FBolts = 2;
  // Two bolts plus this scoreless turn make the third bolt while on the barrel. Instead of the
  // 100-point penalty the player falls to 780, and both bolts and tries reset.
  f.Throw(Nothing);
  EXPECT_EQ(f.Player(0).Total(), 780);
  EXPECT_EQ(f.Player(0).FBarrelFalls, 1);
  EXPECT_EQ(f.Player(0).FBarrelTries, 0);
  EXPECT_EQ(f.Player(0).FBolts, 0);
}

TEST(TurnRules, PlayersLeavingMidGameNeverLeaveATurnWithNobody) {
  // All players deleted while the dice roll: the throw counts for nobody, the game ends.
  TGameFixture f;
  f.Start(2);
  f.Game.StartThrow();
  f.Game.DeletePlayer(0);
  // Deleting the current seat 0 leaves index 0 on the remaining player. Deleting that one too
  // leaves -1 and ends the game, though not with an empty winner's message.
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 0);
  f.Game.DeletePlayer(0);
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), -1);
  EXPECT_TRUE(f.Game.GameOver());
  EXPECT_NE(f.Game.Message(), WinnerMessage(""));
  // A throw started with nobody to play settles as NoTurn and leaves nothing pending. The limits
  // fall back to 0 and NoTurnLimit, the turn calls run with no current player, and
  // ComputerWantsThrow answers false.
  f.Game.StartThrow();
  f.RollToRest();
  EXPECT_EQ(f.Game.ThrowSettled(), TThrowOutcome::NoTurn);
  EXPECT_FALSE(f.Game.ThrowPending());
  EXPECT_EQ(f.Game.MinTurnScore(), 0);
  EXPECT_EQ(f.Game.MaxTurnScore(), TGame::NoTurnLimit);
  f.Game.RecordTurn();
  f.Game.LoseTurn();
  f.Game.LoseOvershotTurn();
  EXPECT_FALSE(f.Game.ComputerWantsThrow());
}

TEST(TurnRules, DeletingDuringThePauseEndsTheGameWhenItRunsOut) {
  TGameFixture f;
  f.Start(3);
  f.Game.SetCurrentPlayer(1);
  f.Throw(Nothing);
  f.Game.DeletePlayer(0);  // another player: the pause runs on
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 1);
  EXPECT_EQ(f.Game.PassDelay(), TGame::PassDelayTicks);
  TGameTestAccess::ClearPlayerList(f.Game);  // bypassing DeletePlayer is survived too
  while (f.Game.PassDelay() > 0) f.Game.TickPassDelay();
  // When the pause runs out with no one left, the index becomes -1 and the game is over.
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), -1);
  EXPECT_TRUE(f.Game.GameOver());
}

TEST(TurnRules, ANewGameOrLoadDuringThePauseKeepsTheTurnWithItsPlayer) {
  TGameFixture f;
  f.Start(2);
  f.Throw(Nothing);
  ASSERT_EQ(f.Game.PassDelay(), TGame::PassDelayTicks);
  // Both players are replaced and a new game is started while the pass delay still runs. However
  // many ticks follow, seat 0 keeps the turn.
  f.Game.DeletePlayer(0);
  f.Game.DeletePlayer(0);
  TPlayer player;
  player.FName = "A";
  f.Game.AddPlayer(player);
  f.Game.AddPlayer(player);
  f.Game.StartGame();
  for (int tick = 0; tick < 100; ++tick) f.Game.TickPassDelay();
  EXPECT_EQ(f.Game.CurrentPlayerIndex(), 0);
}

TEST(MessagePanel, OpensClosesAndSwapsTextsOnTime) {
  TGame game;
  EXPECT_EQ(game.MessagePhase(), 0);
  EXPECT_TRUE(game.Message().empty());
  // The start message closes the empty open panel over 10 ticks and opens it over 10 more.
  game.SetMessage(StartMessage());
  // Counts ticks until the phase is back at 0, bounded at 100 so a panel that never settles fails
  // the count instead of looping forever.
  int ticks = 0;
  while (game.MessagePhase() != 0 && ticks < 100) {
    game.TickMessagePanel();
    ++ticks;
  }
  EXPECT_EQ(ticks, 20);
  // Two texts in one tick: only the second ever shows.
  game.SetMessage("first");
  game.SetMessage("second");
  for (ticks = 0; game.MessagePhase() != 0; ++ticks) {
    EXPECT_EQ(game.Message(), "second");
    game.TickMessagePanel();
  }
  EXPECT_EQ(ticks, 20);
  // An empty text closes the panel and leaves it closed; a new one opens it in 10 ticks.
  game.SetMessage("");
  // Closing stops at phase 11: eleven ticks reach it and a twelfth leaves it there.
  for (int i = 0; i < 11; ++i) game.TickMessagePanel();
  EXPECT_EQ(game.MessagePhase(), 11);
  game.TickMessagePanel();
  EXPECT_EQ(game.MessagePhase(), 11);
  game.SetMessage("again");
  for (ticks = 0; game.MessagePhase() != 0; ++ticks) game.TickMessagePanel();
  EXPECT_EQ(ticks, 10);
}

TEST(MessagePanel, TextsAreTheGamesOwnBytes) {
  // The texts are compared as CP-1251 bytes; "\r\n" breaks a line and "&0", "&1" and "&2" switch
  // the font the panel draws in.
  EXPECT_EQ(TurnMessage(Cp1251("Игрок 1"), 0), Cp1251("Ход принадлежит\r\n&1Игрок 1&0\r\nНабрано &2""0&0 очков"));
  EXPECT_EQ(ThrowScoredMessage(100, 250), Cp1251("Выпало &1""100&0 очков.\r\nВсего &2""250&0 очков.\r\n"));
  EXPECT_EQ(OvershootMessage(5, 105),
            Cp1251("Выпало &1""5&0 очков.\r\nВсего &2""105&0 очков.\r\n&2Точка! Переход хода..."));
  EXPECT_EQ(ScorelessMessage(), Cp1251("Выпало &1""0&0 очков.\r\nВсего &2""0&0 очков.\r\n&1Смена игрока!"));
  // The name goes in as given: "%s%d" comes back unchanged rather than being read as a format.
  EXPECT_EQ(WinnerMessage("%s%d"), Cp1251("Поздравляю игрока\r\n&1%s%d&0\r\nс победой!"));
  EXPECT_EQ(StartMessage(), Cp1251("Чтобы начать игру\r\nВведите игроков &1Меню\r\nи нажмите &1Начать"));
  EXPECT_EQ(LoadingGameMessage(), Cp1251("Загрузка игры..."));
}

}  // namespace
