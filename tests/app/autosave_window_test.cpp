// The window keeps a local game in the user's folder and puts it back on the next start.
#include <filesystem>
#include <functional>

#include "app/settings.h"
#include "game/message_texts.h"
#include "records/records_store.h"
#include "tests/app/table_presses.h"
#include "tests/app/window_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Starts real windows whose user folder is a scratch directory, so the autosave file and the
// dialog folder can be checked there.
class AutosaveWindow : public TWindowTest {
protected:
  std::unique_ptr<TfmMain> Started() {
    // The last service argument is the scratch user folder, which decides where the game is kept.
    auto form = std::make_unique<TfmMain>(
        TDesktopServices{Messages, Sound, Links, Clock, THOUSAND_RUNTIME_DIR, {}, User.Path().string()});
    form->FormShow();
    return form;
  }
  bool Kept() const { return std::filesystem::exists(User.Path() / AutosaveFileName); }
  // Clicks a table button and ticks until its action has run.
  static void Click(TfmMain& form, TTableButtons::TIndex button) {
    ASSERT_TRUE(PressTableButton(form, button));
    // The loop runs ButtonPressTicks + 1 ticks, one more than the pressed look, so the button's
    // action has run on return.
    for (int i = 0; i <= ButtonPressTicks; ++i) form.Tick();
  }
  static void AddPlayers(TfmMain& form, std::initializer_list<const char*> names) {
    ArrangeGame(form, [&](TGame& game) {
      for (const char* name : names) {
        TPlayer player;
        player.FName = name;
        game.AddPlayer(player);
      }
      // UpdateButtons runs after the additions so that the table's buttons reflect the new
      // players.
      game.UpdateButtons();
    });
  }

  TScratchDir User;
};

TEST_F(AutosaveWindow, AGameEndedByEscIsBackOnTheNextStart) {
  std::string kept;
  {
    // The window lives only inside this block, so its closing runs before the file is read.
    auto form = Started();
    AddPlayers(*form, {"A", "B"});
    Click(*form, TTableButtons::Start);
    ASSERT_TRUE(Kept()) << "kept from the start of the game";
    ArrangeGame(*form, [](TGame& game) { game.SetCurrentPlayer(1); });
    // The current player is changed without a tick, so only the write made on closing can carry
    // index 1.
    form->FormKeyDown(27);  // Esc closes the window; what changed since the tick is kept on the way out
    // The saved bytes are taken before the window is destroyed, then compared with the file.
    kept = *form->Game().SavedGameBytes();
  }
  ASSERT_TRUE(Kept());
  EXPECT_EQ(User.Read(AutosaveFileName), kept);
  auto again = Started();
  EXPECT_EQ(again->Game().Players().Count(), 2);
  EXPECT_EQ(again->Game().CurrentPlayerIndex(), 1);
  EXPECT_FALSE(again->Game().GameOver());
  // The restored game greets the player to move, here B at index 1.
  EXPECT_EQ(again->Game().Message(), RestoredGameMessage("B"));
  // The file dialogs open in the user folder.
  EXPECT_EQ(again->DialogFolder(), User.Path().string());
}

TEST_F(AutosaveWindow, KeepsAfterEachTurnAndMenuButNotOnIdleTicks) {
  auto form = Started();
  AddPlayers(*form, {"A", "B"});
  Click(*form, TTableButtons::Start);
  const auto keptBytes = [&] { return User.Read(AutosaveFileName); };
  ASSERT_EQ(keptBytes(), *form->Game().SavedGameBytes());

  struct TCase {
    const char* What;
    std::function<void()> Make;
    bool Keeps;
  };
  // The cases run in order on one window, each starting from the state the previous one left.
  const TCase cases[] = {
      {"ticks after a change outside the turns",
       [&] {
         // A change outside the turns followed by ten idle ticks must not write the file.
         ArrangeGame(*form, [](TGame& game) { game.CurrentPlayer()->FBolts = 2; });
         for (int i = 0; i < 10; ++i) form->Tick();
       },
       false},
      {"a recorded or lost turn",
       [&] {
         const int player = form->Game().CurrentPlayerIndex();
         // Record is pressed when enabled, else Throw, else one tick, until the turn passes; 2000
         // rounds bound a turn that never passes.
         for (int i = 0; i < 2000 && form->Game().CurrentPlayerIndex() == player; ++i) {
           const TTableButtons& buttons = form->Game().Buttons();
           if (buttons[TTableButtons::Record].State() == TButtonState::Normal)
             Click(*form, TTableButtons::Record);
           else if (buttons[TTableButtons::Throw].State() == TButtonState::Normal)
             Click(*form, TTableButtons::Throw);
           else
             form->Tick();
         }
         ASSERT_NE(form->Game().CurrentPlayerIndex(), player);
       },
       true},
      {"a menu closed after an edit",
       [&] {
         // Opening the menu, adding a player and going back to the table counts as a menu closed
         // after an edit.
         form->SetScreen(TScreenKind::skMainMenu);
         AddPlayers(*form, {"C"});
         form->SetScreen(TScreenKind::skTable);
       },
       true},
  };
  for (const TCase& c : cases) {
    // Tampered with so that any write shows, whatever the bytes it would write.
    User.Write(AutosaveFileName, "stale");
    c.Make();
    // A case that keeps must leave exactly the game's current bytes; one that does not must leave
    // "stale" untouched.
    if (c.Keeps)
      EXPECT_EQ(keptBytes(), *form->Game().SavedGameBytes()) << c.What;
    else
      EXPECT_EQ(keptBytes(), "stale") << c.What;
  }
}

TEST_F(AutosaveWindow, AnEmptyTableLeavesNothingAndTestsWindowsKeepNothing) {
  { Started()->Tick(); }
  EXPECT_FALSE(Kept());
  // The fixture's MakeForm window has no autosave file name and opens its dialogs in the runtime
  // folder.
  auto form = MakeForm();
  form->FormShow();
  EXPECT_TRUE(form->Autosave().FileName().empty());
  EXPECT_EQ(form->DialogFolder(), std::string(THOUSAND_RUNTIME_DIR));
}

}  // namespace

// Every turn goes into the records beside the kept game; the game closed and restored on the
// next start goes on in the same record.
TEST_F(AutosaveWindow, TheRecordsFollowTheKeptGameAcrossStarts) {
  const auto recorded = [&](const char* sql) {
    // Opened with create false, so the query reads the database the window wrote rather than
    // making a new one.
    TSqliteDb db((User.Path() / RecordsFileName).string(), false);
    return db.QueryInt(sql);
  };
  // Ticks until the turn has passed `turns` times.
  const auto playTurns = [](TfmMain& form, int turns) {
    // Counts each change of the current player index; 40000 ticks bound a game whose turns stop
    // passing.
    int passed = 0;
    int current = form.Game().CurrentPlayerIndex();
    for (int tick = 0; tick < 40000 && passed < turns; ++tick) {
      form.TickWithoutPaint();
      if (form.Game().CurrentPlayerIndex() != current) {
        current = form.Game().CurrentPlayerIndex();
        ++passed;
      }
    }
    ASSERT_EQ(passed, turns);
  };
  {
    auto form = Started();
    ArrangeGame(*form, [](TGame& game) {
      for (const char* name : {"A", "B"}) {
        TPlayer player;
        player.FName = name;
        // Both players are computers, so turns pass without any input.
        player.FKind = PlayerKindComputer;
        game.AddPlayer(player);
      }
      game.UpdateButtons();
    });
    Click(*form, TTableButtons::Start);
    playTurns(*form, 4);
    form->FormKeyDown(27);
  }
  EXPECT_EQ(recorded("SELECT COUNT(*) FROM games WHERE state = 'unfinished'"), 1);
  const std::int64_t turnsBefore = recorded("SELECT COUNT(*) FROM turns");
  // Four passes of the turn leave at least three recorded turns.
  EXPECT_GE(turnsBefore, 3);
  {
    auto again = Started();
    playTurns(*again, 2);
    again->FormKeyDown(27);
  }
  // Still one game after the restart, so the restored game went on in the same record.
  EXPECT_EQ(recorded("SELECT COUNT(*) FROM games"), 1);
  EXPECT_GT(recorded("SELECT COUNT(*) FROM turns"), turnsBefore);
  // This yields 1 when the highest turn number equals the count: six turns numbered 1 to 6 give 1,
  // while a restart at 1 (1–4 then 1–2) gives max 4 against count 6, so 0.
  EXPECT_EQ(recorded("SELECT MAX(number) = COUNT(*) FROM turns"), 1);
}
