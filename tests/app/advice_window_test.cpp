// Level 2's advice on H and every player's chance on C, as the table shows them.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

#include "app/table_keys.h"
#include "base/cp1251.h"
#include "game/strong_advice.h"
#include "tests/app/table_screen_fixture.h"

namespace {

// Adds to the table screen fixture a polling helper and a setup that leaves a person to move with
// a known score.
class AdviceWindow : public TTableScreenTest {
protected:
  // Steps until `done`, giving the models' thread time; two minutes at most (a sanitized build
  // makes the models slowly).
  template <class TDone>
  bool StepUntil(TDone done) {
    // The deadline bounds the wait; the loop stops as soon as `done` holds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Steps(1);
      // The short sleep between ticks gives the models' thread time to finish, so the wait is not
      // a busy spin.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // done() is asked once more after the loop, so a condition met at the very deadline still
    // counts as success.
    return done();
  }
  // The panel text goes through Utf8 so it can be compared with the UTF-8 literals in these tests.
  std::string Panel() const { return Utf8(Form->Advice().PanelText); }

  // A person to move with 100 points and two dice to throw, a computer beside.
  void PersonWithPoints() {
    AddPlayer("A", PlayerKindHuman);
    AddPlayer("B", PlayerKindComputer);
    ArrangeGame(*Form, [](TGame& game) {
      game.StartGame();
      // The throw is fixed to these five dice, so the turn score is known beforehand and checked
      // below as 100.
      game.StartThrowWith({1, 1, 1, 2, 3});
    });
    // The turn score is read only after the dice have stopped and no throw is pending.
    ASSERT_TRUE(StepUntil([&] { return !Form->Game().DiceMoving() && !Form->Game().ThrowPending(); }));
    ASSERT_EQ(Form->Game().TurnScore(), 100);
  }
};

TEST_F(AdviceWindow, HOrThePanelsControlGivesLevelTwosChoiceWithBothChancesUntilTheTurnMovesOn) {
  // With no players yet, the advice key leaves the panel empty.
  Form->FormKeyDown(AdviceKey);
  Steps(1);
  EXPECT_EQ(Panel(), "") << "no game, no advice";

  PersonWithPoints();
  Steps(1);
  EXPECT_TRUE(Form->Advice().Offered) << "the panel's control stands";
  const TPlace control = MiddleOf(TTableView::AdviceControl);
  // A click at the middle of the panel's control acts as the H key does.
  Form->DXDrawMouseDown(TMouseButton::mbLeft, control.X, control.Y);  // as H
  Steps(1);
  EXPECT_FALSE(Form->Advice().Offered) << "the advice stands in its place";
  // Just after the click the panel may still be computing or may already show a finished advice.
  EXPECT_TRUE(Panel() == "Совет: считаю…" || Panel().starts_with("Совет: ")) << Panel();
  ASSERT_TRUE(StepUntil([&] { return Panel() != "Совет: считаю…"; }));
  // The same advice is computed directly on the same position, and its chances are rounded to
  // whole percent for comparison, e.g. 0.634 shows as "63 %".
  const TStrongAdvice advice = StrongAdvice(Form->Game().Options(), *PositionToAdvise(Form->Game()));
  ASSERT_TRUE(advice.Throw && advice.Record);
  EXPECT_TRUE(Panel().starts_with(advice.WantsThrow() ? "Совет: бросать" : "Совет: записать")) << Panel();
  EXPECT_NE(Panel().find(std::to_string(std::lround(*advice.Throw * 100)) + " %"), std::string::npos) << Panel();
  EXPECT_NE(Panel().find(std::to_string(std::lround(*advice.Record * 100)) + " %"), std::string::npos) << Panel();

  // The throw brings the panel's own message back.
  Form->FormKeyDown(VkSpace);
  // ButtonPressTicks + 1 ticks let the space press pass its pressed look and run the throw.
  Steps(ButtonPressTicks + 1);
  EXPECT_EQ(Panel(), "");
}

// The computer moves first at index 0; the person is at index 1.
TEST_F(AdviceWindow, HDoesNothingForAComputerOrWithNoPointsToDecideOn) {
  AddPlayer("B", PlayerKindComputer);
  AddPlayer("A", PlayerKindHuman);
  ArrangeGame(*Form, [](TGame& game) {
    game.StartGame();
    game.StartThrowWith({1, 1, 1, 2, 3});
  });
  ASSERT_TRUE(StepUntil([&] { return !Form->Game().DiceMoving() && !Form->Game().ThrowPending(); }));
  ASSERT_GT(Form->Game().TurnScore(), 0);
  Form->FormKeyDown(AdviceKey);
  Steps(1);
  EXPECT_EQ(Panel(), "") << "a computer's turn";
  EXPECT_FALSE(Form->Advice().Offered);
  // Moving the turn to the person, who has not thrown yet, leaves nothing to decide on.
  ArrangeGame(*Form, [](TGame& game) { game.SetCurrentPlayer(1); });
  Form->FormKeyDown(AdviceKey);
  Steps(1);
  EXPECT_EQ(Panel(), "") << "a person's turn before its first throw";
}

TEST_F(AdviceWindow, CShowsEveryPlayersChanceAddingUpToOneAndHidesThem) {
  PersonWithPoints();
  EXPECT_TRUE(Form->Advice().Chances.empty()) << "off until asked for";
  Form->FormKeyDown(ChancesKey);
  // The setting turns on at once, while the chances themselves arrive later from the models'
  // thread.
  EXPECT_TRUE(Form->PlaySettings().ShowChances);
  ASSERT_TRUE(StepUntil([&] { return !Form->Advice().Chances.empty(); }));
  const std::vector<double>& chances = Form->Advice().Chances;
  ASSERT_EQ(chances.size(), 2u);
  EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-9);
  // A second press turns the chances off and clears them.
  Form->FormKeyDown(ChancesKey);
  Steps(1);
  EXPECT_TRUE(Form->Advice().Chances.empty());
}

}  // namespace
