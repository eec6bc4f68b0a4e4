/*
 * Drives the real main window step by step and checks the table screen's timing and routing. A
 * person's press acts on the fifth step, and a scoreless throw passes the turn 55 steps after it
 * settles. A computer presses 40 steps after deciding and acts four steps later. Presses off the
 * table screen, or on buttons busy with a computer's turn, do nothing. The game goes on under the
 * main menu, a winning record sounds, and the paint centres the banner in its strip. Played counts
 * sound effects by their index.
 */
#include <gtest/gtest.h>

#include "tests/game/game_test_access.h"
#include "tests/app/table_screen_fixture.h"

namespace {

using TableScreen = TTableScreenTest;

TEST_F(TableScreen, AHumansThrowActsOnTheFifthStepAfterThePress) {
  AddPlayer("A", PlayerKindHuman);
  Click(TTableButtons::Start);
  // For four steps after the press the game is still over and nothing has sounded.
  Steps(4);
  EXPECT_TRUE(Form->Game().GameOver());
  EXPECT_TRUE(Sound.Played.empty());
  Steps(1);
  ASSERT_FALSE(Form->Game().GameOver());
  EXPECT_EQ(Played(2), 1) << "the new game's sound";

  ASSERT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsNormal);
  Click(TTableButtons::Throw);
  // On each of the four steps after the click the throw is not yet pending and the button shows
  // pressed.
  for (int step = 1; step <= 4; ++step) {
    Steps(1);
    EXPECT_FALSE(Form->Game().ThrowPending()) << step;
    EXPECT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsPressed) << step;
  }
  Steps(1);
  EXPECT_TRUE(Form->Game().ThrowPending());
  // While the throw is pending both turn buttons are disabled.
  EXPECT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsDisabled);
  EXPECT_EQ(StateOf(TTableButtons::Record), TWidgetState::wsDisabled);
}

TEST_F(TableScreen, AScorelessThrowSoundsOnceAndPassesTheTurn55StepsLater) {
  AddPlayer("A", PlayerKindHuman);
  AddPlayer("B", PlayerKindHuman);
  ArrangeGame(*Form, [](TGame& game) {
    game.StartGame();
    // The forced faces make the throw score nothing, and the turn buttons are disabled as a press
    // would leave them.
    game.StartThrowWith({2, 3, 4, 6, 2});
    game.DisableTurnButtons();
  });
  int steps = 0;
  // The 500-step cap ends the wait if the throw never settles; the assertion below then fails.
  while (Form->Game().ThrowPending() && steps < 500) {
    Steps(1);
    ++steps;
  }
  ASSERT_FALSE(Form->Game().ThrowPending());
  EXPECT_EQ(Played(1), 1);
  EXPECT_GE(Played(0), 1) << "the dice touched down";
  // For 54 steps after the throw settles the turn stays with player 0. The 55th step passes it to
  // player 1 without effect 1 sounding again.
  Steps(54);
  EXPECT_EQ(Form->Game().CurrentPlayerIndex(), 0);
  Steps(1);
  EXPECT_EQ(Form->Game().CurrentPlayerIndex(), 1);
  EXPECT_EQ(Played(1), 1);
  EXPECT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsNormal);
}

TEST_F(TableScreen, AComputerPressesOnThe40thStepAfterItsDecisionAndActsOnThe44th) {
  AddPlayer("C", PlayerKindComputer);
  Click(TTableButtons::Start);
  Steps(5);  // the start acts, the computer decides to throw
  ASSERT_FALSE(Form->Game().GameOver());
  // The computer's press is counted down over the next 40 steps.
  ASSERT_EQ(Form->Loop().AutoPressDelay(), 40);

  // Meanwhile the table's buttons take no press; the banner strip still opens its link.
  Click(TTableButtons::Menu);
  ClickBanner();
  EXPECT_EQ(StateOf(TTableButtons::Menu), TWidgetState::wsNormal);
  EXPECT_EQ(Links.Opened.size(), 1u);

  // After 39 steps Throw is untouched and the 40th presses it. Like a person's press it acts four
  // steps later, on the 44th step after the decision.
  Steps(39);
  EXPECT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsNormal);
  Steps(1);
  EXPECT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsPressed);
  Steps(3);
  EXPECT_FALSE(Form->Game().ThrowPending());
  Steps(1);
  EXPECT_TRUE(Form->Game().ThrowPending());
  EXPECT_EQ(Form->CurrentScreen(), TScreenKind::skTable);
}

TEST_F(TableScreen, TheTurnButtonsIgnoreThePersonDuringAComputersTurn) {
  AddPlayer("C", PlayerKindComputer);
  ArrangeGame(*Form, [](TGame& game) { game.StartGame(); });  // no decision scheduled: nothing pending
  ASSERT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsNormal);
  // During a computer's turn the Throw click leaves the button Normal, while Menu still takes its
  // press.
  Click(TTableButtons::Throw);
  EXPECT_EQ(StateOf(TTableButtons::Throw), TWidgetState::wsNormal);
  Click(TTableButtons::Menu);
  EXPECT_EQ(StateOf(TTableButtons::Menu), TWidgetState::wsPressed);
}

// A point to press and whether it must open the link. Name gives the gtest case name, e.g. X 10, Y
// 20 and Opens true give x10_y20_opens. PrintTo shows the same name in failure messages.
struct TStripCase {
  int X;
  int Y;
  bool Opens;
  std::string Name() const { return "x" + std::to_string(X) + "_y" + std::to_string(Y) + (Opens ? "_opens" : "_outside"); }
  friend void PrintTo(const TStripCase& c, std::ostream* out) { *out << c.Name(); }
};

class BannerStrip : public TTableScreenTest, public ::testing::WithParamInterface<TStripCase> {};

TEST_P(BannerStrip, OpensTheShownBannersLinkWithinItsEdges) {
  const TStripCase c = GetParam();
  Form->DXDrawMouseDown(TMouseButton::mbLeft, c.X, c.Y);
  if (c.Opens) {
    ASSERT_EQ(Links.Opened.size(), 1u);
    // The link opened must be that of the banner the rotator shows now.
    EXPECT_EQ(Links.Opened[0], Form->Reklama().LinkOf(Form->Reklama().Index()));
  } else {
    EXPECT_TRUE(Links.Opened.empty());
  }
}

constexpr TRect kStrip = TTableZones::BannerStrip;
constexpr TPlace kStripMiddle = MiddleOf(kStrip);

// Each edge is checked from both sides, at the strip's middle on the other axis. Left,
// Right(kStrip), Top and Bottom(kStrip) open the link and one pixel beyond each does not, so Right
// and Bottom count as inside the strip.
INSTANTIATE_TEST_SUITE_P(
    Edges, BannerStrip,
    ::testing::Values(TStripCase{kStrip.Left - 1, kStripMiddle.Y, false}, TStripCase{kStrip.Left, kStripMiddle.Y, true},
                      TStripCase{Right(kStrip), kStripMiddle.Y, true}, TStripCase{Right(kStrip) + 1, kStripMiddle.Y, false},
                      TStripCase{kStripMiddle.X, kStrip.Top - 1, false}, TStripCase{kStripMiddle.X, kStrip.Top, true},
                      TStripCase{kStripMiddle.X, Bottom(kStrip), true}, TStripCase{kStripMiddle.X, Bottom(kStrip) + 1, false}),
    [](const auto& info) { return info.param.Name(); });

TEST_F(TableScreen, PressesOffTheTableScreenAreLeftToTheMenu) {
  AddPlayer("A", PlayerKindHuman);
  // With the main menu up, neither the banner nor Start takes the press.
  Form->SetScreen(TScreenKind::skMainMenu);
  ClickBanner();
  Click(TTableButtons::Start);
  EXPECT_TRUE(Links.Opened.empty());
  EXPECT_EQ(StateOf(TTableButtons::Start), TWidgetState::wsNormal);
}

TEST_F(TableScreen, TheMenuButtonOpensTheMainMenuAndTheGameGoesOnUnderIt) {
  AddPlayer("C1", PlayerKindComputer);
  AddPlayer("C2", PlayerKindComputer);
  Click(TTableButtons::Start);
  Steps(5);
  Click(TTableButtons::Menu);  // a computer's press is pending: ignored
  Steps(60);          // the computer threw meanwhile
  // After 60 steps some part of the computer's turn is under way: a throw pending, points in hand,
  // or a pass waiting.
  ASSERT_TRUE(Form->Game().ThrowPending() || Form->Game().TurnScore() > 0 || Form->Game().PassDelay() > 0);
  EXPECT_EQ(Form->CurrentScreen(), TScreenKind::skTable);

  Form->SetScreen(TScreenKind::skMainMenu);
  const int landings = Played(0);
  int turns = 0;
  int current = Form->Game().CurrentPlayerIndex();
  // Up to 3000 steps are allowed for three changes of the current player; the cap ends the loop if
  // play stalls under the menu.
  for (int step = 0; step < 3000 && turns < 3; ++step) {
    Steps(1);
    if (Form->Game().CurrentPlayerIndex() != current) {
      current = Form->Game().CurrentPlayerIndex();
      ++turns;
    }
  }
  EXPECT_EQ(turns, 3) << "the computers kept playing under the menu";
  // More landing sounds than before the menu show the dice were still being thrown.
  EXPECT_GT(Played(0), landings);
  EXPECT_EQ(Form->CurrentScreen(), TScreenKind::skMainMenu);
}

TEST_F(TableScreen, TheMenuButtonOfAPersonOpensTheMainMenuOnItsFifthStep) {
  // No player is added here; the Menu press still acts only on the fifth step.
  Click(TTableButtons::Menu);
  Steps(4);
  EXPECT_EQ(Form->CurrentScreen(), TScreenKind::skTable);
  Steps(1);
  EXPECT_EQ(Form->CurrentScreen(), TScreenKind::skMainMenu);
}

TEST_F(TableScreen, RecordingAWinningTurnSoundsTheWin) {
  AddPlayer("A", PlayerKindHuman);
  AddPlayer("B", PlayerKindHuman);
  ArrangeGame(*Form, [](TGame& game) {
    // BARRELSTYPE is set to 0 before the game starts. Player 0 is then given 950 entered points,
    // 60 in hand and one kept die, and the buttons are recomputed.
    SetRule(game, &TGameOptions::BARRELSTYPE, 0);
    game.StartGame();
    TGameTestAccess::Player(game, 0).FScore = 950;
    TGameTestAccess::Player(game, 0).FEntered = true;
    TGameTestAccess::SetTurnScore(game, 60);
    TGameTestAccess::RowDie(game, 0).Kept = true;
    game.UpdateButtons();
  });
  const TGame& game = Form->Game();
  ASSERT_EQ(StateOf(TTableButtons::Record), TWidgetState::wsNormal);
  Click(TTableButtons::Record);
  Steps(5);
  EXPECT_TRUE(game.GameOver());
  // Effect 3 sounds once, and Record ends the game with a total of 1000.
  EXPECT_EQ(Played(3), 1);
  EXPECT_EQ(game.Players().Player(0).Total(), 1000);
}

TEST_F(TableScreen, ThePaintShowsTheTableWithTheBannerCentredOnItsLine) {
  // Frames are captured before the Tick so LastFrame holds the picture the paint composed.
  Form->CaptureFrames(true);
  Form->Tick();
  const TImage& frame = Form->LastFrame();
  const TSurface* back = Form->Sprites().FindSurface("BACK");
  ASSERT_NE(back, nullptr);
  // The trays are black, the rest of the left column the table's background.
  EXPECT_TRUE(IsBlack(frame.Pixel(300, 50))) << "no die is kept";
  // The pixel at (2, 262) must match the BACK surface.
  EXPECT_EQ(frame.Pixel(2, 262), back->Pixel(2, 262));

  // The banner as the window's rotator composes it now, from a copy that leaves the window's alone.
  TReklama rotator = Form->Reklama();
  const TImage& banner = rotator.CurrentImage(Clock.Now);
  ASSERT_GT(banner.Height, 0);
  const TRect strip = TTableZones::BannerStrip;
  const int middle = MiddleOf(strip).Y;
  // The banner is centred vertically: its top is the strip's middle row less half its height. For
  // example, middle row 100 and height 40 put the top at row 80.
  const int top = middle - banner.Height / 2;
  EXPECT_EQ(frame.Pixel(strip.Left, top), banner.Pixel(0, 0));
  EXPECT_EQ(frame.Pixel(strip.Left + banner.Width - 1, top + banner.Height - 1),
            banner.Pixel(banner.Width - 1, banner.Height - 1));
  // One pixel left of the strip shows BACK, so the banner starts exactly at strip.Left.
  EXPECT_EQ(frame.Pixel(strip.Left - 1, middle), back->Pixel(strip.Left - 1, middle));

  // The banner's animation moves on with the paints once its frame's time is up.
  const int frameBefore = Form->Reklama().Frame();
  const int indexBefore = Form->Reklama().Index();
  // The fake clock is moved on 10000, and the next Tick must advance either the banner's frame or
  // its index.
  Clock.Now += 10000;
  Form->Tick();
  EXPECT_TRUE(Form->Reklama().Frame() != frameBefore || Form->Reklama().Index() != indexBefore);
}

}  // namespace
