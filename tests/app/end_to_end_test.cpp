// From an empty program to a saved and reloaded game, through the menus and the table alone:
// players added by typing, a rule changed in the editor, a game played to a winner by two
// computer players, saved on the way and loaded into a fresh program.
#include <functional>

#include "base/file_io.h"
#include "game/saved_game.h"
#include "gfx/up_down.h"
#include "tests/app/menu_fixture.h"
#include "tests/app/table_presses.h"

namespace {

using enum TScreenKind;

class EndToEndTest : public TMenuTest {
protected:
  // A press where the table button's mask has a visible pixel, then its pressed look.
  void ClickTable(TfmMain& form, TTableButtons::TIndex button) {
    const std::optional<TPlace> point = PointOnTableButton(form, button);
    ASSERT_TRUE(point.has_value()) << button;
    form.DXDrawMouseDown(TMouseButton::mbLeft, point->X, point->Y);
    for (int i = 0; i < TSefraDXButton::PressedLookTicks; ++i) form.Tick();
  }

  void AddComputerByTyping(const std::string& name) {
    const TPlayersScreen& players = Form->Screens().Players;
    if (players.NewPlayerKind() != PlayerKindComputer) ClickZone(*Form, TPlayersZones::KindLine);
    ClickZone(*Form, TPlayersZones::NameField);
    while (!players.NewPlayerName().empty()) Form->FormKeyPress(8);
    Type(name);
    Form->FormKeyPress(13);
    Ticks(TSefraDXButton::PressedLookTicks + 1);
  }

  // Game ticks without painting (the software renderer is slow), with a paint now and then;
  // returns how many were run. The fixture's seed plays each half of the game in some 6,000
  // ticks, other seeds in up to 170,000: the bound only stops a game that never ends.
  int PlayUntil(const std::function<bool()>& done) {
    int tick = 0;
    for (; tick < 200000 && !done(); ++tick) {
      Clock.Now += TfmMain::TickMs;
      if (tick % 200 == 0)
        Form->Tick();
      else
        Form->DXTimerTimer();
    }
    return tick;
  }
};

TEST_F(EndToEndTest, PlayersByTypingARuleChangedAGameWonSavedAndLoadedIntoAFreshProgram) {
  TScratchDir dir;
  ASSERT_EQ(Form->Game().Players().Count(), 0);
  ClickTable(*Form, TTableButtons::Menu);
  ASSERT_EQ(Form->CurrentScreen(), skMainMenu);

  Click(TMainMenuButton::Players);
  AddComputerByTyping("Альфа");
  AddComputerByTyping("Бета");
  ASSERT_EQ(Form->Game().Players().Count(), 2);
  EXPECT_EQ(Utf8(Form->Game().Players().Player(1).FName), "Бета");
  EXPECT_EQ(Form->Game().Players().Player(1).FKind, PlayerKindComputer);
  Click(TPlayersButton::Done);

  Click(TMainMenuButton::Options);
  Click(TOptionsButton::OtherRulesPage);
  const int entry = Form->Game().Options().ENTERSCORE;
  const TSefraControlCollection& controls = Form->Screens().Options.OptionControls();
  const auto* upDown = static_cast<const TSefraUpDown*>(controls.GetControl(controls.IndexOfName("ENTERSCORE")));
  ASSERT_NE(upDown, nullptr);
  const TSize arrow = upDown->UpButton().GetImageSize();
  Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, upDown->UpButton().Left() + arrow.Width / 2,
                            upDown->UpButton().Top() + arrow.Height / 2);
  Ticks(TSefraUpDown::PressedLookTicks + 1);
  Click(TOptionsButton::ApplyRules);
  ASSERT_EQ(Form->Game().Options().ENTERSCORE, entry + 5);
  Click(TMainMenuButton::BackToTable);
  ASSERT_EQ(Form->CurrentScreen(), skTable);

  ClickTable(*Form, TTableButtons::Start);
  ASSERT_FALSE(Form->Game().GameOver());
  const TGame& game = Form->Game();
  const auto settled = [&game] { return !game.DiceMoving() && !game.ThrowPending() && game.PassDelay() == 0; };
  const int firstHalf = PlayUntil(
      [&] { return settled() && game.Players().Player(0).Total() + game.Players().Player(1).Total() >= 600; });
  ASSERT_FALSE(game.GameOver()) << "won within " << firstHalf << " ticks, before the save";

  // Saved mid-game from the menu, which the game under it does not wait for. The table takes
  // no press while a computer's own press is pending, so the menu may take a few tries.
  for (int attempt = 0; attempt < 200 && Form->CurrentScreen() != skMainMenu; ++attempt)
    ClickTable(*Form, TTableButtons::Menu);
  ASSERT_EQ(Form->CurrentScreen(), skMainMenu);
  Dialogs->Answers = {dir.File("midgame")};
  Click(TMainMenuButton::SaveGame);
  ASSERT_FALSE(Messages.Texts.empty());
  EXPECT_EQ(Utf8(Messages.Texts.back()), "Игра успешно сохранена!");
  TSavedGame saved;
  ASSERT_EQ(DecodeSavedGame(*ReadFileToString(dir.File("midgame"), SavedGameReadLimit), saved), TSavedGameError::None);
  Click(TMainMenuButton::BackToTable);

  const int secondHalf = PlayUntil([&] { return game.GameOver(); });
  ASSERT_TRUE(game.GameOver()) << "no winner after " << secondHalf << " ticks";
  const TPlayer* winner = game.CurrentPlayer();
  ASSERT_NE(winner, nullptr);
  EXPECT_GE(winner->Total(), 1000);

  // A fresh program loads the save: the players with their scores then, the changed rule.
  Form.reset();
  SetUp();
  ClickTable(*Form, TTableButtons::Menu);
  Dialogs->Answers = {dir.File("midgame")};
  Click(TMainMenuButton::LoadGame);
  EXPECT_EQ(Utf8(Messages.Texts.back()), "Игра успешно загружена!");
  const TGame& loaded = Form->Game();
  ASSERT_EQ(loaded.Players().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(loaded.Players().Player(i).FName, saved.Players[i].FName);
    EXPECT_EQ(loaded.Players().Player(i).Total(), saved.Players[i].Total());
  }
  EXPECT_EQ(loaded.CurrentPlayerIndex(), saved.CurrentPlayer);
  EXPECT_EQ(loaded.Options().ENTERSCORE, entry + 5);
  EXPECT_FALSE(loaded.GameOver());
}

}  // namespace
