// The table's keys act exactly as clicks on their buttons, in every state of those buttons.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "app/table_keys.h"
#include "tests/app/table_screen_fixture.h"

namespace {

struct TSituation {
  const char* Name;
  std::uint8_t Kind;  // of the one player
  bool Started;
  bool MenuOpen;
};

class TableKeyPresses : public TTableScreenTest {
protected:
  // What a press left behind five steps later: the buttons, the turn and the open screen.
  auto Outcome() {
    Steps(5);
    const TGame& game = Form->Game();
    return std::tuple{StateOf(TTableButtons::Throw),
                      StateOf(TTableButtons::Record),
                      StateOf(TTableButtons::Start),
                      StateOf(TTableButtons::Menu),
                      game.GameOver(),
                      game.ThrowPending(),
                      game.CurrentPlayerIndex(),
                      Form->CurrentScreen()};
  }
  void Fresh(const TSituation& situation) {
    Form = MakeForm();
    Form->FormShow();
    AddPlayer("A", situation.Kind);
    if (situation.Started) ArrangeGame(*Form, [](TGame& game) { game.StartGame(); });
    if (situation.MenuOpen) Form->SetScreen(TScreenKind::skMainMenu);
  }
};

const TSituation kSituations[] = {
    {"before a game", PlayerKindHuman, false, false},
    {"a person's turn", PlayerKindHuman, true, false},
    {"a computer's turn", PlayerKindComputer, true, false},
    {"the menu open", PlayerKindHuman, true, true},
};

TEST_F(TableKeyPresses, EachKeyDoesWhatAClickOnItsButtonDoes) {
  int acted = 0;
  for (const TSituation& situation : kSituations) {
    for (const TTableKey& key : TableKeys) {
      Fresh(situation);
      const auto untouched = Outcome();
      Fresh(situation);
      Click(key.Button);
      const auto clicked = Outcome();
      Fresh(situation);
      Form->FormKeyDown(key.VirtualKey);
      EXPECT_EQ(Outcome(), clicked) << situation.Name << ", " << TTableButtons::Names[key.Button];
      if (clicked != untouched) ++acted;
    }
  }
  // Not every pair may do nothing: throw, start and menu act in their situations.
  EXPECT_GE(acted, 4);
}

TEST_F(TableKeyPresses, F1OpensTheRulesPageAndOtherKeysNothing) {
  Form->FormKeyDown(RulesPageKey);
  EXPECT_EQ(Links.Opened, std::vector<std::string>{"rules.html"});
  AddPlayer("A", PlayerKindHuman);
  Form->FormKeyDown(0x41);  // A
  Steps(5);
  EXPECT_TRUE(Form->Game().GameOver());
}

// A computer's throw in the air settles at once on Space or a click on the dice, with the faces
// it was thrown with; a person's is theirs to watch.
TEST_F(TableKeyPresses, SpaceOrAClickOnTheDiceSettlesAComputersThrowInTheAir) {
  const std::function<void()> hurries[] = {
      [&] { Form->FormKeyDown(VkSpace); },
      [&] { Form->DicePanelMouseDown(); },  // where the window routes a press on the 3D view
  };
  for (const auto& hurry : hurries) {
    for (const std::uint8_t kind : {PlayerKindComputer, PlayerKindHuman}) {
      Form = MakeForm();
      Form->FormShow();
      AddPlayer("A", kind);
      ArrangeGame(*Form, [](TGame& game) {
        game.StartGame();
        game.StartThrowWith({1, 1, 5, 2, 3});
      });
      Steps(1);
      ASSERT_TRUE(Form->Game().DiceMoving());
      hurry();
      EXPECT_EQ(Form->Game().DiceMoving(), kind == PlayerKindHuman);
      Steps(kind == PlayerKindHuman ? 200 : 1);
      EXPECT_EQ(Form->Game().TurnScore(), 25) << "the faces it was thrown with";
    }
  }
}

}  // namespace
