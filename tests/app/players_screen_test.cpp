/*
 * Drives the players screen through the menu fixture's form with presses on named zones, key
 * presses by character code and timer ticks, then reads back the screen's state and the game's
 * player list. Every test starts on the players screen after one tick. AddByTyping focuses the
 * name field, erases it with code 8, types the name, presses 13 and waits out the add button's
 * pressed look, because the add lands only after that. The tests pin the screen's limits: six
 * players, exact-match duplicate names, nine accepted characters, which rows a press selects, the
 * kind and level toggles, and a caret that blinks over 35 ticks.
 */
#include "tests/app/menu_fixture.h"

namespace {

using enum TScreenKind;
using enum TWidgetState;
using Z = TPlayersZones;

// Fixture on the menu test's form, opened at the players screen; Players() reads the screen and
// Count() reads the game's own list.
class PlayersScreenTest : public TMenuTest {
protected:
  void SetUp() override {
    TMenuTest::SetUp();
    Form->SetScreen(skPlayers);
    Ticks(1);  // notices the player count
  }

  const TPlayersScreen& Players() { return Form->Screens().Players; }

  void FocusName() {
    ClickZone(*Form, Z::NameField);
    // A caret phase of 0 shows the field has just taken the focus; the tests read a negative phase
    // as no focus.
    ASSERT_EQ(Players().CaretPhase(), 0);
  }

  // Types a name into the emptied field and presses Enter; the add happens five steps later.
  void AddByTyping(const std::string& name) {
    FocusName();
    while (!Players().NewPlayerName().empty()) Form->FormKeyPress(8);
    // The loop above pressed code 8, Backspace, until the field was empty, so only this name is in
    // it.
    Type(name);
    // Code 13 is Enter; it presses the add button, whose action runs only after the button's
    // pressed look.
    Form->FormKeyPress(13);
    // One tick more than the pressed look lasts, so the add has run before the caller reads the
    // count.
    Ticks(TSefraDXButton::PressedLookTicks + 1);
  }

  // Reads the game's list rather than the screen, so a check sees only the players an add really
  // made.
  int Count() { return Form->Game().Players().Count(); }
};

// Before any player exists, Delete has nothing to remove, while Add is live because the field
// starts filled.
TEST_F(PlayersScreenTest, OpensWithItsGeometryAndTheStartNameAddable) {
  EXPECT_EQ(Form->MenuBounds().Left, 109);
  EXPECT_EQ(Form->MenuBounds().Top, 5);
  EXPECT_EQ(Form->MenuBounds().Width, 382);
  EXPECT_EQ(Form->MenuBounds().Height, 400);
  EXPECT_EQ(StateOf(TPlayersButton::DeletePlayer), wsDisabled);
  EXPECT_EQ(StateOf(TPlayersButton::AddPlayer), wsNormal);  // "Игрок 1"
}

TEST_F(PlayersScreenTest, TypedNamesAreAddedUpToSixPlayers) {
  AddByTyping("Петя");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Utf8(Form->Game().Players().Player(0).FName), "Петя");
  EXPECT_TRUE(Players().NewPlayerName().empty());
  // The add empties the field, so Add stays disabled until a name is typed again.
  EXPECT_EQ(StateOf(TPlayersButton::AddPlayer), wsDisabled);
  EXPECT_EQ(StateOf(TPlayersButton::DeletePlayer), wsNormal);
  for (const char* name : {"Маша", "Коля"}) AddByTyping(name);
  ClickZone(*Form, Z::KindLine);  // computers from here on
  for (const char* name : {"Робот1", "Робот2", "Робот3"}) AddByTyping(name);
  ASSERT_EQ(Count(), 6);
  EXPECT_EQ(Form->Game().Players().Player(5).FKind, PlayerKindComputer);
  // A seventh name is typed and entered but refused: the count stays at six and Add stays
  // disabled.
  AddByTyping("G");
  EXPECT_EQ(Count(), 6);
  EXPECT_EQ(StateOf(TPlayersButton::AddPlayer), wsDisabled);
}

// Names compare exactly: the same spelling twice gives one player, while a different letter case
// gives a second one.
TEST_F(PlayersScreenTest, ANameIsRefusedOnlyWhenExactlyTaken) {
  AddByTyping("Игрок");
  AddByTyping("Игрок");
  EXPECT_EQ(Count(), 1);
  AddByTyping("игрок");
  EXPECT_EQ(Count(), 2);
  // Enter with an empty field adds nothing.
  AddByTyping("");
  EXPECT_EQ(Count(), 2);
}

TEST_F(PlayersScreenTest, ComputerPlayersAreAddedWithTheChosenKind) {
  ClickZone(*Form, Z::KindLine);
  // One press on the kind line switches the new player from a person (0) to a computer (1).
  EXPECT_EQ(Players().NewPlayerKind(), 1);
  AddByTyping("Robo");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Form->Game().Players().Player(0).FKind, 1);
}

TEST_F(PlayersScreenTest, RowClicksSelectExistingRowsOnly) {
  for (const char* name : {"A", "B", "C"}) AddByTyping(name);
  // One tick lets the screen notice the three players before any row is pressed.
  Ticks(1);
  struct TCase {
    int Y;
    int Selected;
  };
  ClickZone(*Form, Z::Row(1));
  ASSERT_EQ(Players().SelectedPlayer(), 1);
  // The list's last pixel row and a row past the players select nothing.
  for (const TCase& c : {TCase{Bottom(Z::PlayerList), 1}, TCase{Z::Row(0).Top, 0}, TCase{Z::Row(2).Top, 2},
                         TCase{Z::Row(3).Top, 2}}) {
    // Each press first gives the name field the caret, so the check below shows that a press in
    // the list takes it away, hit or miss.
    FocusName();
    // The press lands mid-list at the case's Y; Row(3) lies past the third player and keeps the
    // earlier selection of 2.
    Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, MiddleOf(Z::PlayerList).X, c.Y);
    EXPECT_EQ(Players().SelectedPlayer(), c.Selected) << c.Y;
    EXPECT_EQ(Players().CaretPhase(), -1) << c.Y;
  }
}

TEST_F(PlayersScreenTest, TheKindLineTogglesAndTakesTheFocusAway) {
  FocusName();
  // Both the top and the bottom pixel row of the kind line toggle it, from 0 to 1 and then back to
  // 0.
  Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, MiddleOf(Z::KindLine).X, Z::KindLine.Top);
  EXPECT_EQ(Players().NewPlayerKind(), 1);
  EXPECT_EQ(Players().CaretPhase(), -1);
  Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, MiddleOf(Z::KindLine).X, Bottom(Z::KindLine));
  EXPECT_EQ(Players().NewPlayerKind(), 0);
  const std::string before = Players().NewPlayerName();
  // Without the focus, typed keys leave the name as it was.
  Type("x");
  EXPECT_EQ(Players().NewPlayerName(), before);
}

TEST_F(PlayersScreenTest, TheLevelLineCyclesAComputersLevelAndTheAddedPlayerKeepsIt) {
  ClickZone(*Form, Z::LevelLine);
  // While the new player is a person, presses on the level line change nothing.
  EXPECT_EQ(Players().NewPlayerLevel(), 0) << "a person has no level to change";
  ClickZone(*Form, Z::KindLine);
  // As a computer the level cycles 0, 1, 2 and back to 0, so five presses end on 2, which the
  // added player keeps.
  for (const int expected : {1, 2, 0, 1, 2}) {
    ClickZone(*Form, Z::LevelLine);
    EXPECT_EQ(Players().NewPlayerLevel(), expected);
  }
  AddByTyping("Strong");
  const TPlayers& players = Form->Game().Players();
  EXPECT_EQ(players.Player(players.Count() - 1).FLevel, 2);
}

TEST_F(PlayersScreenTest, TheNameFieldTakesNineAcceptedCharactersAndBackspace) {
  FocusName();
  while (!Players().NewPlayerName().empty()) Form->FormKeyPress(8);
  Form->FormKeyPress(8);  // on an empty field: nothing
  // Space and tab are dropped while letters, digits and № are kept, leaving four characters.
  Type("Ёж №1 \t");
  EXPECT_EQ(Utf8(Players().NewPlayerName()), "Ёж№1");
  // Only five of the eight letters fit before the nine-character limit; a Backspace then frees one
  // place for Z.
  Type("abcdefgh");
  EXPECT_EQ(Utf8(Players().NewPlayerName()), "Ёж№1abcde");
  Form->FormKeyPress(8);
  Type("Z");
  EXPECT_EQ(Utf8(Players().NewPlayerName()), "Ёж№1abcdZ");
}

TEST_F(PlayersScreenTest, ThePressForTheCaretReachesOverTheWholeBoxEvenWhenItIsEmpty) {
  AddByTyping("Вася");  // the field is empty after an add
  ASSERT_TRUE(Players().NewPlayerName().empty());
  // Presses at the text start, in the box's middle and on its last pixel all give the caret,
  // although the empty field has no text under them.
  for (const int x : {Z::NameText.X, (Z::NameText.X + Z::NameBoxRight) / 2, Z::NameBoxRight - 1}) {
    ClickZone(*Form, Z::KindLine);  // takes the caret away
    ASSERT_LT(Players().CaretPhase(), 0);
    Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, x, Z::NameText.Y);
    EXPECT_EQ(Players().CaretPhase(), 0) << "x " << x;
  }
  Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, Z::NameBoxRight + 1, Z::NameText.Y);
  EXPECT_EQ(Players().CaretPhase(), 0) << "a press past the box leaves the caret where it was";
}

TEST_F(PlayersScreenTest, DeletingThePlayerWhoseTurnItIsHandsTheTurnOn) {
  for (const char* name : {"A", "B", "C"}) AddByTyping(name);
  Ticks(1);
  ArrangeGame(*Form, [](TGame& game) {
    game.StartGame();
    // Player 1 holds the turn when row 1 is selected and deleted.
    game.SetCurrentPlayer(1);
  });
  ClickZone(*Form, Z::Row(1));
  Click(TPlayersButton::DeletePlayer);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Form->Game().Players().Player(1).FName, "C");
  // The index stays 1, which after the removal is C, so the turn passes on to the next player.
  EXPECT_EQ(Form->Game().CurrentPlayerIndex(), 1);
  Ticks(1);
  // A tick later the selection falls back to row 0.
  EXPECT_EQ(Players().SelectedPlayer(), 0);
  Click(TPlayersButton::Done);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
}

TEST_F(PlayersScreenTest, TypingElsewhereChangesNothing) {
  FocusName();
  // The field keeps its caret on the other screens, yet typing and Enter there reach neither the
  // name nor the player list.
  for (TScreenKind screen : {skMainMenu, skOptions, skTable}) {
    Form->SetScreen(screen);
    ASSERT_GE(Players().CaretPhase(), 0) << "the name field keeps the caret it had";
    const std::string before = Players().NewPlayerName();
    Type("abc");
    Form->FormKeyPress(13);
    Ticks(TSefraDXButton::PressedLookTicks + 1);
    EXPECT_EQ(Players().NewPlayerName(), before);
    EXPECT_EQ(Count(), 0);
  }
}

TEST_F(PlayersScreenTest, TheCaretBlinksWhileTheFieldHasTheFocus) {
  FocusName();
  // The phase counts ticks while the field has the focus: 34 after 34 ticks, and the 35th tick
  // wraps it to 0.
  Ticks(34);
  EXPECT_EQ(Players().CaretPhase(), 34);
  Ticks(1);
  EXPECT_EQ(Players().CaretPhase(), 0);
}

}  // namespace
