// Two windows in one process, each with its own session on loopback: one hosts, the other
// joins by typing the host's address, players are added and deleted on the players screens,
// and a few turns are played with the table buttons of whichever machine has the turn.
#include <array>

#include "gfx/up_down.h"
#include "tests/app/net_window_fixture.h"
#include "tests/app/table_presses.h"

namespace {

using enum TScreenKind;

// Fixture in which the inherited Form hosts with one player in SetUp and Client is a second
// machine built for the host's port. Each test calls Join itself, so it can first change the
// joiner's state.
class NetworkGameTest : public TNetWindowTest {
protected:
  // The host gets its player before hosting, so a successful join leaves the joiner with exactly
  // that one remote player. A failed ASSERT here stops SetUp before Joiner is set, and gtest then
  // skips the test body.
  void SetUp() override {
    TNetWindowTest::SetUp();
    TPlayer anna;
    anna.FName = Cp1251("Аня");
    AddPlayer(*Form, anna);
    OpenNetworkScreen(*Form);
    Click(*Form, TNetworkButton::HostGame);
    ASSERT_TRUE(Form->Game().NetHost());
    // The joiner is built with the host's listening port, so Join only has to type the loopback
    // address.
    Client = Machine(HostPort(*Form));
    Joiner = Client->Form.get();
  }

  // The clock is advanced before the tick, so time-based work in the form sees a full tick pass.
  // StepBoth therefore moves Clock on by two ticks per round.
  void Step(TfmMain& form) {
    Clock.Now += TfmMain::TickMs;
    form.TickWithoutPaint();
  }

  // Each round ticks the host first and then the joiner, count times over.
  void StepBoth(int count) {
    for (int i = 0; i < count; ++i) {
      Step(*Form);
      Step(*Joiner);
    }
  }

  // Both machines at rest in the same state.
  bool Settle() {
    // Equal state strings alone are not enough: both machines must also be at rest per GameAtRest.
    // The loop is bounded at 3000 rounds, and on false the callers fail with an ASSERT.
    for (int i = 0; i < 3000; ++i) {
      StepBoth(1);
      const bool same = Form->Game().StateToString() == Joiner->Game().StateToString();
      if (same && GameAtRest(*Form) && GameAtRest(*Joiner)) return true;
    }
    return false;
  }

  // An ASSERT failing in this helper returns only from Join, so callers that must not go on check
  // the result themselves afterwards. The final StepBoth(5) gives the host's greeting rounds to
  // arrive.
  void Join() {
    OpenNetworkScreen(*Joiner);
    FocusAddress(*Joiner);
    Type(*Joiner, "127.0.0.1");
    Click(*Joiner, TNetworkButton::JoinGame);
    ASSERT_TRUE(TickWhileConnecting(*Joiner, Form));
    StepBoth(5);
  }

  // A refused press returns false at once. A successful one ticks through the pressed look, so the
  // button is released before the next action.
  static bool ClickTable(TfmMain& form, TTableButtons::TIndex button) {
    if (!PressTableButton(form, button)) return false;
    Ticks(form, TSefraDXButton::PressedLookTicks);
    return true;
  }

  // Painting a tick first makes LastFrame show the current state, since Step ticks without
  // painting.
  static TImage ScoreRowsNow(TfmMain& form) {
    form.Tick();
    return ScoreRows(form.LastFrame());
  }

  // Client owns the second machine; Joiner only borrows its form and is valid while Client lives.
  std::unique_ptr<TMachine> Client;
  TfmMain* Joiner = nullptr;
};

TEST_F(NetworkGameTest, JoiningReplacesTheJoinersPlayersWithTheHosts) {
  TPlayer own;
  own.FName = Cp1251("Вова");
  // The joiner's own player is added before joining, so the test shows the join discards it.
  AddPlayer(*Joiner, own);
  Join();
  ASSERT_TRUE(Joiner->Game().NetGame());
  EXPECT_FALSE(Joiner->Game().NetHost());
  EXPECT_EQ(Joiner->CurrentScreen(), skMainMenu);
  ASSERT_EQ(Joiner->Game().Players().Count(), 1);
  EXPECT_EQ(Utf8(Joiner->Game().Players().Player(0).FName), "Аня");
  // The host's player is not local on the joiner, because it is played on the other machine.
  EXPECT_FALSE(Joiner->Game().Players().Player(0).FLocal);
  EXPECT_EQ(Joiner->Game().OptionsToString(), Form->Game().OptionsToString());
  EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(NetworkGameTest, PlayersAddedAndDeletedOnTheClientsPlayersScreenReachTheHost) {
  Join();
  Click(*Joiner, TMainMenuButton::Players);
  // Only the client's own players may be deleted there: the first is the host's.
  StepBoth(2);
  EXPECT_EQ(MenuButtonOf(*Joiner, TPlayersButton::DeletePlayer)->State(), TWidgetState::wsDisabled);
  for (const char* name : {"Боря", "Гена"}) {
    // Backspaces (code 8) empty any name already in the field, and Enter (13) adds the typed name
    // as a player.
    ClickZone(*Joiner, TPlayersZones::NameField);
    while (!Joiner->Screens().Players.NewPlayerName().empty()) Joiner->FormKeyPress(8);
    Type(*Joiner, name);
    Joiner->FormKeyPress(13);
    StepBoth(TSefraDXButton::PressedLookTicks + 3);
  }
  for (TfmMain* machine : {Form, Joiner}) {
    const TPlayers& players = machine->Game().Players();
    // Three players: the host's Аня, then Боря and Гена. Гена is local only on the joiner.
    ASSERT_EQ(players.Count(), 3);
    EXPECT_EQ(Utf8(players.Player(2).FName), "Гена");
    EXPECT_EQ(players.Player(2).FLocal, machine == Joiner);
  }
  // Row 2 is the client's own: deleted everywhere.
  ClickZone(*Joiner, TPlayersZones::Row(2));
  StepBoth(1);
  // Selecting the client's own row is what enables DeletePlayer.
  ASSERT_EQ(Joiner->Screens().Players.SelectedPlayer(), 2);
  ASSERT_EQ(MenuButtonOf(*Joiner, TPlayersButton::DeletePlayer)->State(), TWidgetState::wsNormal);
  Click(*Joiner, TPlayersButton::DeletePlayer);
  StepBoth(3);
  for (TfmMain* machine : {Form, Joiner}) {
    ASSERT_EQ(machine->Game().Players().Count(), 2);
    // After deleting Гена, Боря stays at index 1 on both machines.
    EXPECT_EQ(Utf8(machine->Game().Players().Player(1).FName), "Боря");
  }
}

TEST_F(NetworkGameTest, TheHostShuttingDownLeavesTheClientPlayingLocally) {
  Join();
  ASSERT_TRUE(Joiner->Session().Active());
  Form->FormDestroy();
  // At most 20 joiner steps, ending early once the session is no longer active.
  for (int i = 0; i < 20 && Joiner->Session().Active(); ++i) Step(*Joiner);
  EXPECT_FALSE(Joiner->Session().Active());
  // The game goes on here as a local one, the host's player played by the computer.
  EXPECT_FALSE(Joiner->Game().NetGame());
  ASSERT_EQ(Joiner->Game().Players().Count(), 1);
  EXPECT_EQ(Joiner->Game().Players().Player(0).FKind, PlayerKindComputer);
  EXPECT_TRUE(Joiner->Game().Players().Player(0).FLocal);
}

TEST_F(NetworkGameTest, RulesTheHostChangesBetweenGamesReachTheClientWhoCannotChangeThem) {
  Join();
  Joiner->SetScreen(skOptions);
  // On the client, ApplyRules stays disabled.
  EXPECT_EQ(MenuButtonOf(*Joiner, TOptionsButton::ApplyRules)->State(), TWidgetState::wsDisabled);
  Form->SetScreen(skOptions);
  TGameOptions changed = Form->Game().Options();
  // The expected value is one arrow step of 5 above the current rule: if ENTERSCORE is x, one
  // press must give x + 5.
  changed.ENTERSCORE += 5;
  // One step up of the entry score's arrow on the page of the other rules.
  Click(*Form, TOptionsButton::OtherRulesPage);
  const TSefraControlCollection& controls = Form->Screens().Options.OptionControls();
  // The static_cast does no check, so ENTERSCORE must be an up-down control. The ASSERT only
  // catches a failed lookup.
  const auto* entry = static_cast<const TSefraUpDown*>(controls.GetControl(controls.IndexOfName("ENTERSCORE")));
  ASSERT_NE(entry, nullptr);
  ClickZone(*Form, ButtonBox(entry->UpButton()));
  // One tick past the pressed look, so the arrow's step is applied before the controls are read.
  Ticks(*Form, TSefraUpDown::PressedLookTicks + 1);
  ASSERT_EQ(Form->Screens().Options.ReadOptionControls(), changed);
  Click(*Form, TOptionsButton::ApplyRules);
  StepBoth(3);
  ASSERT_EQ(Form->Game().Options().ENTERSCORE, changed.ENTERSCORE);
  EXPECT_EQ(Joiner->Game().OptionsToString(), Form->Game().OptionsToString());
}

TEST_F(NetworkGameTest, TurnsPlayedOnBothMachinesLeaveTheSameScoreTables) {
  Join();
  TPlayer own;
  own.FName = Cp1251("Боря");
  AddPlayer(*Joiner, own);
  // These rounds let the client's new player reach the host, which is why the host then counts two
  // players.
  StepBoth(3);
  ASSERT_EQ(Form->Game().Players().Count(), 2);
  Form->SetScreen(skTable);
  Joiner->SetScreen(skTable);
  // Only the host may start; the client hears the start.
  EXPECT_NE(Joiner->Game().Buttons()[TTableButtons::Start].State(), TButtonState::Normal);
  ASSERT_TRUE(ClickTable(*Form, TTableButtons::Start));
  StepBoth(2);
  EXPECT_FALSE(Joiner->Game().GameOver());
  // The client's sound log must contain id 2 once the start is heard.
  EXPECT_NE(std::find(Client->Sound.Played.begin(), Client->Sound.Played.end(), 2), Client->Sound.Played.end());

  int turnsPassed = 0;
  std::array<int, 2> actionsBy{};
  // Up to 200 actions, stopping after 4 turn changes. The host's CurrentPlayerIndex stands for
  // both machines, since Settle has just made their states equal. The mover is whichever form
  // holds the current player as local.
  for (int action = 0; action < 200 && turnsPassed < 4; ++action) {
    ASSERT_TRUE(Settle()) << "the machines disagree after action " << action;
    const int current = Form->Game().CurrentPlayerIndex();
    TfmMain& mover = Form->Game().Players().Player(current).FLocal ? *Form : *Joiner;
    // Index 0 counts host actions and 1 client actions. Both must end above zero, so each machine
    // really played.
    ++actionsBy[&mover == Form ? 0 : 1];
    ASSERT_TRUE(PressForLocalPlayer(mover));
    Ticks(mover, TSefraDXButton::PressedLookTicks);
    ASSERT_TRUE(Settle());
    if (Form->Game().CurrentPlayerIndex() != current) ++turnsPassed;
  }
  ASSERT_EQ(turnsPassed, 4);
  EXPECT_GT(actionsBy[0], 0);
  EXPECT_GT(actionsBy[1], 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Form->Game().Players().Player(i).Total(), Joiner->Game().Players().Player(i).Total());
    EXPECT_EQ(Form->Game().Players().Player(i).FBolts, Joiner->Game().Players().Player(i).FBolts);
  }
  const TImage hostRows = ScoreRowsNow(*Form);
  const TImage clientRows = ScoreRowsNow(*Joiner);
  // The score rows are compared pixel for pixel. AnyLit guards against both images being blank and
  // so matching trivially.
  EXPECT_EQ(hostRows.Pixels, clientRows.Pixels);
  EXPECT_TRUE(AnyLit(hostRows, 0, 0, hostRows.Width, hostRows.Height));
}

}  // namespace
