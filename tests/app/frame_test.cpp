/*
 * Drives a shown main window tick by tick and checks the frames it captures: the table's
 * background around the 3D panel, dice in the panel after a throw, an open overlay laid pixel for
 * pixel over table and dice, and that a frame reaches the screen only when something in it
 * changed. FrameTest's SetUp shows the form, requires a clean load and turns on frame capture, so
 * each test can call Tick and then read LastFrame and the Paints, Presents and TableDraws
 * counters. Tests move time through Clock and read played sounds from Sound. CloseTest sends each
 * kind of close request, an Escape key or the window's close box, to a form opened on several
 * screens.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "app/table_zones.h"
#include "tests/app/window_fixture.h"

namespace {

class FrameTest : public TWindowTest {
protected:
  // The load is asserted before anything else, so missing art fails here instead of as a string of
  // pixel mismatches; capture is switched on before any Tick, since every test reads LastFrame.
  void SetUp() override {
    Form = MakeForm();
    Form->FormShow();
    ASSERT_EQ(Form->LoadError(), 0);
    Form->CaptureFrames(true);
  }

  // Whether every sampled pixel outside the 3D panel, and outside `covered`, is the table's
  // background.
  void ExpectTableAround(const TImage& frame, const TRect& covered = {}) {
    const TSurface* back = Form->Sprites().FindSurface("BACK");
    ASSERT_NE(back, nullptr);
    // Eight fixed points are checked: corners, spots left of the panel and spots right of it. A
    // point inside `covered` is skipped, which lets a test leave an overlay's area out.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {599, 0}, {2, 150}, {340, 150}, {599, 419}, {0, 419}, {2, 300}, {450, 200}}) {
      if (Contains(covered, x, y)) continue;
      // The BACK sprite is compared at the same coordinates, so it is taken to lie at the frame's
      // origin.
      EXPECT_EQ(frame.Pixel(x, y), back->Pixel(x, y)) << x << "," << y;
    }
  }

  // The number of pixels of the overlay's place in the frame that differ from the open menu
  // screen's picture.
  int OverlayDiffering(const TImage& frame) {
    const TRect menu = Form->MenuBounds();
    const TSurface& overlay = Form->MenuSurface();
    int count = 0;
    // Walks the overlay rect in its own coordinates: surface pixel (x, y) is compared with frame
    // pixel (Left + x, Top + y). For a menu at Left 145, Top 5, surface pixel (3, 300) is compared
    // with frame pixel (148, 305).
    for (int y = 0; y < menu.Height; ++y)
      for (int x = 0; x < menu.Width; ++x)
        if (frame.Pixel(menu.Left + x, menu.Top + y) != overlay.Pixel(x, y)) ++count;
    return count;
  }

  void Throw() {
    // Puts the form's game into a throw through ArrangeGame; the dice then move only as Tick is
    // called.
    ArrangeGame(*Form, [](TGame& game) { game.StartThrow(); });
  }

  bool PanelLit(const TImage& frame) {
    const TRect panel = TfmMain::ShowPanel;
    // True if any pixel inside ShowPanel is lit, so an all-black panel gives false.
    return AnyLit(frame, panel.Left, panel.Top, panel.Width, panel.Height);
  }

  std::unique_ptr<TfmMain> Form;
};

TEST_F(FrameTest, WithoutAThrowTheTableShowsAroundABlackPanel) {
  // A single Tick must produce exactly one paint.
  Form->Tick();
  ASSERT_EQ(Form->Paints(), 1);
  ExpectTableAround(Form->LastFrame());
  EXPECT_FALSE(PanelLit(Form->LastFrame()));
}

TEST_F(FrameTest, AThrowShowsItsDiceInThePanelAndSoundsOnceOnLanding) {
  Throw();
  int ticks = 0;
  // Ticks until the dice rest, capped at 200 so that a die which never stops fails the check below
  // instead of hanging the test.
  while (Form->Game().DiceMoving() && ticks < 200) {
    Form->Tick();
    ++ticks;
  }
  EXPECT_FALSE(Form->Game().DiceMoving());
  // Every tick paints once, so the paint count equals the ticks counted.
  EXPECT_EQ(Form->Paints(), ticks);
  ExpectTableAround(Form->LastFrame());
  EXPECT_TRUE(PanelLit(Form->LastFrame()));
  ASSERT_FALSE(Sound.Played.empty());
  // One clatter per tick on which some die first touched down: between one and five.
  EXPECT_EQ(std::count(Sound.Played.begin(), Sound.Played.end(), 0), static_cast<long>(Sound.Played.size()));
  EXPECT_LE(Sound.Played.size(), 5u);
  EXPECT_EQ(Sound.Ticks, ticks) << "the sound is ticked with the table, so that its device can rest";
}

TEST_F(FrameTest, AnOpenOverlayIsLaidOverTableAndDice) {
  Throw();
  Form->SetScreen(TScreenKind::skNetwork);  // over the 3D panel's right part
  const TRect menu = Form->MenuBounds();
  // The test only means something if the overlay overlaps the panel, where the dice are drawn.
  ASSERT_FALSE(IsEmpty(Intersection(menu, TfmMain::ShowPanel)));
  // Forty ticks keep the dice moving under the overlay before the frame is read; no die pixel may
  // show through it.
  for (int i = 0; i < 40; ++i) Form->Tick();
  const TImage& frame = Form->LastFrame();
  EXPECT_EQ(OverlayDiffering(frame), 0);
  // The table outside the menu rect must survive; sample points inside that rect are skipped.
  ExpectTableAround(frame, menu);
}

TEST_F(FrameTest, EveryTickPaintsButOnlyAChangedFrameReachesTheScreen) {
  // The message panel opens over the first ticks; then nothing moves.
  for (int i = 0; i < 100; ++i) Form->Tick();
  // Opening the message panel took more than one present; this count is the baseline for the still
  // phase.
  const int opened = Form->Presents();
  EXPECT_GT(opened, 1);
  const int drawn = Form->TableDraws();
  for (int i = 0; i < 20; ++i) Form->Tick();
  // 100 plus 20 ticks give 120 paints: a paint happens on every tick, even when nothing is
  // presented.
  EXPECT_EQ(Form->Paints(), 120);
  EXPECT_EQ(Form->Presents(), opened) << "the table stood still";
  EXPECT_EQ(Form->TableDraws(), drawn) << "and was not drawn again";

  struct TChange {
    const char* What;
    std::function<void()> Make;
  };
  const auto addPlayer = [](TGame& game, const char* name) {
    TPlayer player;
    player.FName = name;
    game.AddPlayer(player);
  };
  // The game set up as a loaded game or the network would change it between ticks.
  const auto arranged = [&](std::function<void(TGame&)> arrange) {
    return [this, arrange] { ArrangeGame(*Form, arrange); };
  };
  // Each change must cause exactly one present within three ticks: none means it was missed, and
  // two means the window kept presenting while still.
  const TChange changes[] = {
      {"the banner's next picture", [&] { Clock.Now += 60 * 1000; }},
      {"an overlay opened", [&] { Form->SetScreen(TScreenKind::skMainMenu); }},
      {"a credit line of the overlay lit",
       [&] {
         // Lights the author line of the main menu, which the previous change opened, so the order
         // of this array matters.
         const TPlace middle = MiddleOf(TMainMenuZones::AuthorLink);
         Form->DXDrawMenuMouseMove(middle.X, middle.Y);
       }},
      {"another overlay in another place", [&] { Form->SetScreen(TScreenKind::skNetwork); }},
      {"the overlay closed", [&] { Form->SetScreen(TScreenKind::skTable); }},
      {"the window uncovered",
       [&] {
         // An expose event, as sent when the window is uncovered, must force a present even though
         // nothing on the table changed.
         SDL_Event event{};
         event.type = SDL_WINDOWEVENT;
         event.window.windowID = Form->Window().Id();
         event.window.event = SDL_WINDOWEVENT_EXPOSED;
         // SDL_PushEvent returns 1 on success; ProcessEvents then takes the event from SDL's
         // queue.
         ASSERT_EQ(SDL_PushEvent(&event), 1);
         Form->ProcessEvents();
       }},
  };
  for (const TChange& change : changes) {
    const int presents = Form->Presents();
    change.Make();
    // Three ticks leave room for a change that is shown only on the paint after the one that
    // notices it, as with the banner.
    for (int i = 0; i < 3; ++i) Form->Tick();
    EXPECT_EQ(Form->Presents(), presents + 1) << change.What;
  }

  // Whatever the table shows of the game redraws it; some changes go on moving (a die put
  // aside turns, a new message opens its panel), so the count is not one.
  const TChange gameChanges[] = {
      {"a player joined", arranged([&](TGame& game) { addPlayer(game, "A"); })},
      {"the player's name", arranged([](TGame& game) { game.CurrentPlayer()->FName = "B"; })},
      {"the player's score", arranged([](TGame& game) { game.CurrentPlayer()->FScore = 120; })},
      {"the player's bolts", arranged([](TGame& game) { game.CurrentPlayer()->FBolts = 1; })},
      {"the player's barrel falls", arranged([](TGame& game) { game.CurrentPlayer()->FBarrelFalls = 1; })},
      {"the computer stands in for the player", arranged([](TGame& game) { game.CurrentPlayer()->FStandIn = true; })},
      {"the turn passed", arranged([&](TGame& game) {
         // A second player is added first, so that index 1 exists for SetCurrentPlayer.
         addPlayer(game, "C");
         game.SetCurrentPlayer(1);
       })},
      {"a rule behind an icon", arranged([](TGame& game) {
         // The options are copied, one flag is flipped and the copy is set back, so only that rule
         // changes.
         TGameOptions rules = game.Options();
         rules.NEEDENTERGAME = !rules.NEEDENTERGAME;
         game.SetOptions(rules);
       })},
      {"a row die put aside", arranged([](TGame& game) { game.RowDiceForLoading()[0].Kept = true; })},
      {"a row die on another face",
       arranged([](TGame& game) { game.RowDiceForLoading()[1].SetPose(7 - game.RowDice()[1].Face); })},
      {"the message", arranged([](TGame& game) { game.SetMessage("x"); })},
      {"a button's look", [&] { Form->FormKeyDown(VkF10); }},
  };
  // Here only growth is required: after one tick the table must have been drawn again and
  // presented at least once.
  for (const TChange& change : gameChanges) {
    const int presents = Form->Presents();
    const int draws = Form->TableDraws();
    change.Make();
    Form->Tick();
    EXPECT_GT(Form->TableDraws(), draws) << change.What;
    EXPECT_GT(Form->Presents(), presents) << change.What;
  }
}

TEST_F(FrameTest, TheScreenKeepsUpWithTheTableThroughBannerFramesAndOverlays) {
  // The window keeps the table between frames and is sent only what changed: every shown frame
  // must still hold the table surface as it is, outside the 3D panel.
  const auto differing = [&] {
    // Counts client pixels outside ShowPanel where the shown frame differs from the table surface;
    // the panel is left out because the dice are drawn there.
    const TRect panel = TfmMain::ShowPanel;
    int count = 0;
    for (int y = 0; y < TfmMain::ClientHeight; ++y)
      for (int x = 0; x < TfmMain::ClientWidth; ++x)
        if (!Contains(panel, x, y) && Form->LastFrame().Pixel(x, y) != Form->TableSurface().Pixel(x, y)) ++count;
    return count;
  };
  // A hundred ticks let the message panel finish opening before presents are counted.
  for (int i = 0; i < 100; ++i) Form->Tick();
  const int settled = Form->Presents();
  // Twelve one-second steps, of which at least six must bring a banner picture to the screen.
  for (int second = 0; second < 12; ++second) {
    Clock.Now += 1000;
    // The banner moves on after a paint; the next paint shows it.
    Form->Tick();
    Form->Tick();
    ASSERT_EQ(differing(), 0) << "second " << second;
  }
  EXPECT_GE(Form->Presents() - settled, 6) << "the banner's frames were shown";

  Form->SetScreen(TScreenKind::skPlayers);  // over the banner strip
  // The overlay must cover part of the banner strip, so that closing it tests the redrawing of the
  // table beneath.
  ASSERT_FALSE(IsEmpty(Intersection(Form->MenuBounds(), TTableZones::BannerStrip)));
  Clock.Now += 1000;
  Form->Tick();
  EXPECT_EQ(OverlayDiffering(Form->LastFrame()), 0);
  Form->SetScreen(TScreenKind::skTable);
  Form->Tick();
  EXPECT_EQ(differing(), 0) << "the table again where the overlay was";
  Clock.Now += 1000;
  Form->Tick();
  Form->Tick();
  EXPECT_EQ(differing(), 0) << "and with the banner's next frame";
}

TEST_F(FrameTest, FlyingDiceReachTheScreenOnEveryTick) {
  Throw();
  int ticks = 0;
  while (Form->Game().DiceMoving() && ticks < 200) {
    const int presents = Form->Presents();
    Form->Tick();
    // While the dice fly, each tick must present exactly once.
    EXPECT_EQ(Form->Presents(), presents + 1) << "tick " << ticks;
    ++ticks;
  }
  EXPECT_TRUE(PanelLit(Form->LastFrame()));
}

// A named way to ask for closing; PrintTo makes gtest print a case by its name.
struct TCloseCase {
  const char* Name;
  // Builds the request event addressed to the given window id.
  SDL_Event (*Make)(std::uint32_t windowId);
  friend void PrintTo(const TCloseCase& c, std::ostream* out) { *out << c.Name; }
};

SDL_Event EscapeKey(std::uint32_t windowId) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = windowId;
  event.key.keysym.sym = SDLK_ESCAPE;
  return event;
}

SDL_Event CloseBox(std::uint32_t windowId) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = windowId;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  return event;
}

class CloseTest : public TWindowTest, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseTest, ClosesTheWindowOnEveryScreen) {
  for (TScreenKind screen : {TScreenKind::skTable, TScreenKind::skMainMenu, TScreenKind::skPlayers}) {
    // A fresh form for each screen, so each check starts from an open window.
    auto form = MakeForm();
    form->SetScreen(screen);
    SDL_Event event = GetParam().Make(form->Window().Id());
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    form->ProcessEvents();
    EXPECT_TRUE(form->Closed()) << static_cast<int>(screen);
  }
}

// The name generator gives instances such as
// Requests/CloseTest.ClosesTheWindowOnEveryScreen/Escape and .../CloseBox.
INSTANTIATE_TEST_SUITE_P(Requests, CloseTest,
                         ::testing::Values(TCloseCase{"Escape", EscapeKey}, TCloseCase{"CloseBox", CloseBox}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
