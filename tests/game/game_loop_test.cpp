/*
 * Tests TGameLoop, which drives a TGame one tick at a time. TableStep advances one tick and
 * returns that tick's TStepEvents. PressButton queues a person's press, which acts a fixed number
 * of steps later. A computer player gets a scheduled automatic press, normally 40 steps out.
 * SkipIdleTicks jumps an unwatched game over ticks in which nothing acts. The fixture owns the
 * game, the loop bound to it and every step's events, and StepUntil drives the loop until a
 * condition holds. Further cases cover settling, the pause before the turn passes, a faster
 * computer pace and games that are loaded or restored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/autosave.h"
#include "game/computer_player.h"
#include "game/game_loop.h"
#include "game/strong_player.h"
#include "tests/game/game_fixture.h"
#include "tests/game/game_test_access.h"
#include "tests/support/scratch_dir.h"

namespace {

class GameLoop : public ::testing::Test {
protected:
  // Each name is taken from the player count before the add, giving P1, P2 and so on.
  // UpdateButtons runs once after all adds so the buttons match the new table.
  void AddPlayers(std::initializer_list<std::uint8_t> kinds) {
    for (const std::uint8_t kind : kinds) {
      TPlayer player;
      player.FName = "P" + std::to_string(F.Game.Players().Count() + 1);
      player.FKind = kind;
      F.Game.AddPlayer(player);
    }
    F.Game.UpdateButtons();
  }

  // Steps until `done` holds; returns the number of steps taken (capped).
  template <typename TDone>
  int StepUntil(TDone done, int cap = 2000) {
    int steps = 0;
    while (!done() && steps < cap) {
      Events.push_back(Loop.TableStep());
      ++steps;
    }
    return steps;
  }

  TGameFixture F;
  // Loop is bound to F.Game, so F must stay declared above Loop.
  TGameLoop Loop{F.Game};
  std::vector<TStepEvents> Events;
};

TEST_F(GameLoop, AClickActsInTheFifthStepAfterThePress) {
  AddPlayers({PlayerKindHuman, PlayerKindHuman});
  ASSERT_TRUE(Loop.PressButton(TTableButtons::Start));
  // The game leaves the game-over state exactly ButtonPressTicks steps after the press, and the
  // last of those steps reports GameStarted.
  EXPECT_EQ(StepUntil([&] { return !F.Game.GameOver(); }), ButtonPressTicks);
  EXPECT_TRUE(Events.back().GameStarted);
  ASSERT_TRUE(Loop.PressButton(TTableButtons::Throw));
  // A second press of a button that is already pressed is refused.
  EXPECT_FALSE(Loop.PressButton(TTableButtons::Throw));  // already pressed
  EXPECT_EQ(StepUntil([&] { return F.Game.ThrowPending(); }), ButtonPressTicks);
  // While the throw is pending, Throw is disabled, so Record cannot be pressed either.
  EXPECT_EQ(F.Game.Buttons()[TTableButtons::Throw].State(), TButtonState::Disabled);
  EXPECT_FALSE(Loop.PressButton(TTableButtons::Record));  // disabled while rolling
}

TEST_F(GameLoop, AScorelessThrowSoundsOnceAndPassesTheTurnAfterThePause) {
  AddPlayers({PlayerKindHuman, PlayerKindHuman});
  F.Game.StartGame();
  F.Game.StartThrowWith({2, 3, 4, 6, 6});
  // Counts the steps until the dice stop. More than 30 steps of rolling, and the landing is
  // reported in one to five of them, not in every step.
  const int rolling = StepUntil([&] { return !F.Game.DiceMoving(); });
  EXPECT_GT(rolling, 30);
  int landingSteps = 0;
  for (const TStepEvents& e : Events) landingSteps += e.Landing ? 1 : 0;
  EXPECT_GE(landingSteps, 1);
  EXPECT_LE(landingSteps, 5);
  Events.clear();
  const int passing = StepUntil([&] { return F.Game.CurrentPlayerIndex() == 1; });
  int zeros = 0;
  for (const TStepEvents& e : Events) zeros += e.Settled && e.Outcome == TThrowOutcome::Zero ? 1 : 0;
  EXPECT_EQ(zeros, 1);
  // One step settles and scores the throw, then PassDelayTicks steps of pause follow. The turn
  // passes in the last of these steps, which reports TurnPassed.
  EXPECT_EQ(passing, 1 + TGame::PassDelayTicks);
  EXPECT_TRUE(Events.back().TurnPassed);
}

TEST_F(GameLoop, TheComputerPressesInTheFortiethStepAndActsInTheFortyFourth) {
  AddPlayers({PlayerKindComputer, PlayerKindHuman});
  ASSERT_TRUE(Loop.PressButton(TTableButtons::Start));
  StepUntil([&] { return !F.Game.GameOver(); });
  // Once the start press has acted, the computer's press is already scheduled 40 steps out and
  // chosen as a throw.
  EXPECT_EQ(Loop.AutoPressDelay(), 40);
  EXPECT_EQ(Loop.AutoPressButton(), TGameLoop::AutoPressThrow);
  // While the computer's press is pending every press is ignored.
  EXPECT_FALSE(Loop.PressButton(TTableButtons::Menu));
  int steps = StepUntil([&] { return F.Game.Buttons()[TTableButtons::Throw].State() == TButtonState::Pressed; });
  // The press shows as Pressed after exactly 40 steps. Four more steps bring the throw, at step 44
  // counted from the start.
  EXPECT_EQ(steps, 40);
  steps += StepUntil([&] { return F.Game.ThrowPending(); });
  EXPECT_EQ(steps, 44);
  // During a computer's turn the turn buttons refuse a person's press; the menu does not.
  StepUntil([&] { return !F.Game.ThrowPending(); });
  // Guarded because the dice decide whether the computer still holds the turn. The check runs only
  // when the computer's turn is on and no press is scheduled.
  if (Loop.AutoPressDelay() == 0 && F.Game.CurrentPlayerIndex() == 0) {
    EXPECT_FALSE(Loop.PressButton(TTableButtons::Throw));
  }
  StepUntil([&] { return Loop.AutoPressDelay() == 0; });
  if (F.Game.CurrentPlayerIndex() == 0) {
    EXPECT_FALSE(Loop.PressButton(TTableButtons::Throw));
    EXPECT_TRUE(Loop.PressButton(TTableButtons::Menu));
    // The menu press must report MenuRequested within ButtonPressTicks steps.
    StepUntil([&] { return !Events.empty() && Events.back().MenuRequested; }, ButtonPressTicks);
    EXPECT_TRUE(Events.back().MenuRequested);
  }
}

TEST_F(GameLoop, AnUnwatchedGameSkipsTheComputersWaitPressAndRollUpToTheTicksThatAct) {
  AddPlayers({PlayerKindComputer, PlayerKindHuman});
  // This loop runs dice fast and settles them at once. It is separate from the fixture's Loop, so
  // only it is stepped here.
  TGameLoop loop(F.Game, {.FastForwardDice = true, .SettleDiceAtOnce = true});
  ASSERT_TRUE(loop.PressButton(TTableButtons::Start));
  while (F.Game.GameOver()) loop.TableStep();
  EXPECT_EQ(loop.SkipIdleTicks(), 0);  // a watched game's panel and row dice move every tick
  F.Game.SetUnwatched(true);
  // 39 ticks of waiting, the press in the 40th, three of its look: the click acts in the 44th.
  EXPECT_EQ(loop.SkipIdleTicks(), 43);
  EXPECT_EQ(F.Game.Buttons()[TTableButtons::Throw].State(), TButtonState::Pressed);
  // This is the 44th tick, in which the click acts and the dice start moving.
  loop.TableStep();
  ASSERT_TRUE(F.Game.DiceMoving());
  // With SettleDiceAtOnce the whole roll is a single skipped tick.
  EXPECT_EQ(loop.SkipIdleTicks(), 1);  // the roll, settled at once
  EXPECT_FALSE(F.Game.DiceMoving());
  // The settled throw is scored in the next tick, so no tick is skipped. That tick then reports
  // the landing and the settling together.
  EXPECT_EQ(loop.SkipIdleTicks(), 0);  // the throw is scored in the next tick
  const TStepEvents events = loop.TableStep();
  EXPECT_TRUE(events.Landing);
  EXPECT_TRUE(events.Settled);
}

TEST_F(GameLoop, ASteppedRollIsNeverSkipped) {
  AddPlayers({PlayerKindHuman, PlayerKindHuman});
  F.Game.SetUnwatched(true);
  F.Game.StartGame();
  F.Game.StartThrowWith({1, 1, 5, 2, 3});
  // The fixture's Loop steps its rolls, so even an unwatched game skips nothing while its dice
  // move.
  EXPECT_EQ(Loop.SkipIdleTicks(), 0);
}

TEST_F(GameLoop, AnUnwatchedGameSkipsThePauseBeforeTheTurnPassesButNeverAPersonsTurn) {
  AddPlayers({PlayerKindHuman, PlayerKindHuman});
  F.Game.SetUnwatched(true);
  F.Game.StartGame();
  // At the start of a person's turn nothing is skipped: the game waits for the person.
  EXPECT_EQ(Loop.SkipIdleTicks(), 0);
  F.Game.StartThrowWith({2, 3, 4, 6, 6});
  StepUntil([&] { return !F.Game.ThrowPending(); });
  // All of the pause but its last tick is skipped. The remaining tick passes the turn and must be
  // stepped.
  EXPECT_EQ(Loop.SkipIdleTicks(), TGame::PassDelayTicks - 1);
  EXPECT_TRUE(Loop.TableStep().TurnPassed);
  EXPECT_EQ(F.Game.CurrentPlayerIndex(), 1);
  EXPECT_EQ(Loop.SkipIdleTicks(), 0);
}

TEST_F(GameLoop, NothingIsPressedForAGameThatEndedDuringTheWait) {
  AddPlayers({PlayerKindComputer});
  F.Game.StartGame();
  // A press is scheduled and the game is then finished before it falls due. Ten further steps
  // after the delay runs out show the press is dropped.
  Loop.ScheduleComputerMove();
  F.Game.FinishGame();
  StepUntil([&] { return Loop.AutoPressDelay() == 0; });
  StepUntil([] { return false; }, 10);
  EXPECT_FALSE(F.Game.ThrowPending());
  EXPECT_NE(F.Game.Buttons()[TTableButtons::Throw].State(), TButtonState::Pressed);
}

TEST_F(GameLoop, APressDecidedForAComputerIsNeverMadeForAPerson) {
  AddPlayers({PlayerKindComputer, PlayerKindHuman});
  F.Game.StartGame();
  Loop.ScheduleComputerMove();
  F.Game.SetCurrentPlayer(1);  // as loading a game where the person has the turn
  // After the delay the press is dropped because a person now holds the turn, and Throw stays
  // Normal.
  StepUntil([&] { return Loop.AutoPressDelay() == 0; });
  StepUntil([] { return false; }, 10);
  EXPECT_FALSE(F.Game.ThrowPending());
  EXPECT_EQ(F.Game.Buttons()[TTableButtons::Throw].State(), TButtonState::Normal);
}

TEST_F(GameLoop, FinishRollingCompletesThePauseAndTheThrowAtOnce) {
  AddPlayers({PlayerKindHuman, PlayerKindHuman});
  F.Game.StartGame();
  F.Game.StartThrowWith({2, 3, 4, 6, 6});
  TStepEvents events;
  // The first call ends the roll and scores it, leaving the full pause still to run.
  Loop.FinishRolling(events);
  EXPECT_FALSE(F.Game.DiceMoving());
  EXPECT_TRUE(events.Settled);
  EXPECT_EQ(F.Game.PassDelay(), TGame::PassDelayTicks);
  // The second call runs the pause out and passes the turn.
  Loop.FinishRolling(events);
  EXPECT_EQ(F.Game.CurrentPlayerIndex(), 1);
  EXPECT_EQ(F.Game.PassDelay(), 0);
}

TEST_F(GameLoop, DeletingEveryPlayerWhileTheDiceRollEndsTheGameCleanly) {
  AddPlayers({PlayerKindComputer, PlayerKindComputer});
  F.Game.StartGame();
  Loop.ScheduleComputerMove();
  StepUntil([&] { return F.Game.DiceMoving(); });
  // Both computers are deleted while their dice are in the air. The 200 steps after that must end
  // the game with no current player (-1) and no pending throw.
  F.Game.DeletePlayer(1);
  F.Game.DeletePlayer(0);
  StepUntil([] { return false; }, 200);
  EXPECT_TRUE(F.Game.GameOver());
  EXPECT_FALSE(F.Game.ThrowPending());
  EXPECT_EQ(F.Game.CurrentPlayerIndex(), -1);
}

// A saved game comes onto the table by a load or as the kept game restored at start.
enum class TPutOnTable { Load, Restore };

TEST_F(GameLoop, AFasterComputerPressesInTheTenthStepAndItsLostTurnPassesInHalfThePause) {
  AddPlayers({PlayerKindComputer, PlayerKindHuman});
  Loop.SetComputerPace(TComputerPace::Fast);
  ASSERT_TRUE(Loop.PressButton(TTableButtons::Start));
  StepUntil([&] { return !F.Game.GameOver(); });
  // The fast pace schedules the press FastComputerPressDelay steps out instead of 40.
  EXPECT_EQ(Loop.AutoPressDelay(), FastComputerPressDelay);
  StepUntil([&] { return F.Game.ThrowPending(); });
  F.Game.StartThrowWith({2, 3, 4, 6, 6});  // the computer's throw, made scoreless
  StepUntil([&] { return !F.Game.DiceMoving(); });
  Events.clear();
  const int passing = StepUntil([&] { return F.Game.CurrentPlayerIndex() == 1; });
  // A computer's pause is halved, rounding up, plus the one scoring step. For example, an odd
  // pause of 9 ticks would become 5, so the turn would pass in 6 steps.
  EXPECT_EQ(passing, 1 + (TGame::PassDelayTicks + 1) / 2);
  // A person's lost turn keeps the whole pause.
  F.Game.StartThrowWith({2, 3, 4, 6, 6});
  StepUntil([&] { return !F.Game.DiceMoving(); });
  EXPECT_EQ(StepUntil([&] { return F.Game.CurrentPlayerIndex() == 0; }), 1 + TGame::PassDelayTicks);
}

TEST_F(GameLoop, AComputersThrowInTheAirSettlesOnRequestOnlyInALocalGame) {
  AddPlayers({PlayerKindComputer, PlayerKindHuman});
  F.Game.StartGame();
  EXPECT_FALSE(Loop.SettleComputerThrow()) << "nothing in the air";
  F.Game.StartThrowWith({1, 5, 2, 3, 4});
  Loop.TableStep();
  ASSERT_TRUE(F.Game.DiceMoving());
  // The computer's throw settles at once on request, but it is only scored by the following
  // TableStep.
  EXPECT_TRUE(Loop.SettleComputerThrow());
  EXPECT_FALSE(F.Game.DiceMoving());
  EXPECT_TRUE(Loop.TableStep().Settled) << "scored on the next step";
  EXPECT_EQ(F.Game.TurnScore(), 15);

  F.Game.SetCurrentPlayer(1);  // a person's throw is theirs to watch
  F.Game.StartThrowWith({1, 5, 2, 3, 4});
  Loop.TableStep();
  // Refused while a person holds the turn.
  EXPECT_FALSE(Loop.SettleComputerThrow());
  StepUntil([&] { return !F.Game.DiceMoving(); });
  Loop.TableStep();

  F.Game.SetCurrentPlayer(0);
  F.Game.StartNetGame();  // every machine shows a network game's throw as the host rolls it
  F.Game.StartThrowWith({1, 5, 2, 3, 4});
  Loop.TableStep();
  // Refused in a network game, even on the computer's turn.
  EXPECT_FALSE(Loop.SettleComputerThrow());
}

TEST_F(GameLoop, AStrongComputerWhoseModelsAreBuiltElsewhereDecidesAtItsPress) {
  TGameOptions rules = F.Game.Options();
  rules.BARRELSSCORE = 865;  // rules no other game of this process has built models for
  F.Game.SetOptions(rules);
  // The models are built elsewhere, so starting the game must not build them here, as the next
  // check confirms.
  F.Game.BuildModelsElsewhere(true);
  AddPlayers({PlayerKindComputer, PlayerKindHuman});
  TGameTestAccess::Player(F.Game, 0).FLevel = ComputerLevelStrong;
  ASSERT_TRUE(Loop.PressButton(TTableButtons::Start));
  StepUntil([&] { return !F.Game.GameOver(); });
  ASSERT_FALSE(StrongPlayerPrepared(rules, 1)) << "starting the game built nothing";
  // Until its press falls due, a strong computer has not chosen which button to press.
  EXPECT_EQ(Loop.AutoPressButton(), TGameLoop::AutoPressUndecided);
  // The press comes when it always does, decided then: at a turn's start, a throw.
  EXPECT_EQ(StepUntil([&] { return F.Game.Buttons()[TTableButtons::Throw].State() == TButtonState::Pressed; }), 40);
  EXPECT_EQ(Loop.AutoPressButton(), TGameLoop::AutoPressThrow);
}

struct TLoadedTurnCase {
  const char* Name;
  TPutOnTable Way;
  std::uint8_t ToMove;  // the kind of the player whose turn it is
};

TEST(GameLoopLoaded, AComputerToMoveInALoadedGameMovesByItselfAndAPersonIsWaitedFor) {
  // Each way of putting a game on the table is tried with a computer and with a person holding the
  // turn.
  const TLoadedTurnCase cases[] = {
      {"loaded, a computer to move", TPutOnTable::Load, PlayerKindComputer},
      {"restored, a computer to move", TPutOnTable::Restore, PlayerKindComputer},
      {"loaded, a person to move", TPutOnTable::Load, PlayerKindHuman},
      {"restored, a person to move", TPutOnTable::Restore, PlayerKindHuman},
  };
  TScratchDir dir;
  for (const TLoadedTurnCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The same file is reused and overwritten by each case.
    const std::string file = dir.File("kept.sav");
    {
      TGameFixture saved;
      saved.Start(2);
      saved.Player(1).FKind = c.ToMove;
      // Player 1, of the kind under test, holds the turn in the saved game.
      saved.Game.SetCurrentPlayer(1);
      if (c.Way == TPutOnTable::Load)
        ASSERT_TRUE(saved.Game.SaveGame(file));
      else
        TAutosave(file).Keep(saved.Game);
    }
    TGameFixture next;
    TGameLoop loop{next.Game};
    if (c.Way == TPutOnTable::Load)
      ASSERT_TRUE(next.Game.LoadGame(file));
    else
      ASSERT_TRUE(TAutosave(file).Restore(next.Game));
    int steps = 0;
    // Steps up to 200 times, stopping early once a throw is pending.
    for (; steps < 200 && !next.Game.ThrowPending(); ++steps) loop.TableStep();
    EXPECT_EQ(next.Game.CurrentPlayerIndex(), 1);
    if (c.ToMove == PlayerKindComputer) {
      EXPECT_TRUE(next.Game.ThrowPending());
      EXPECT_EQ(steps, 44);  // as after a start: pressed in the fortieth step, acting in the forty-fourth
    } else {
      EXPECT_FALSE(next.Game.ThrowPending());
      EXPECT_EQ(next.Game.Buttons()[TTableButtons::Throw].State(), TButtonState::Normal);
    }
  }
}

}  // namespace
