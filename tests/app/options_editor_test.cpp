/*
 * Exercises the rules editor screen on the menu fixture, which opens skOptions before every test.
 * Controls are found by rule key in the screen's option control collection and driven either by
 * mouse presses on the form or directly through setters. Results are read back through
 * ReadOptionControls or the game's Options. Page buttons decide which controls are visible,
 * ApplyRules copies the shown values into the game, and Cancel drops them. Saving and loading take
 * their file names from the scripted Dialogs answers, and a network client keeps only saving.
 */
#include "game/options.h"
#include "gfx/check_box.h"
#include "gfx/selector.h"
#include "gfx/up_down.h"
#include "tests/app/menu_fixture.h"
#include "tests/game/game_test_access.h"
#include "tests/support/rules_at_bound.h"

namespace {

using enum TScreenKind;
using enum TWidgetState;

class OptionsEditorTest : public TMenuTest {
protected:
  // Tests that leave the options screen call SetScreen again before touching controls.
  void SetUp() override {
    TMenuTest::SetUp();
    Form->SetScreen(skOptions);
  }

  // T must be the control's real class, since the static_cast does no check. The EXPECT only
  // records a missing key; it does not stop the call.
  template <class T>
  T& Control(const std::string& key) {
    const TSefraControlCollection& controls = Form->Screens().Options.OptionControls();
    TSefraDXClass* control = controls.GetControl(controls.IndexOfName(key));
    EXPECT_NE(control, nullptr) << key;
    return *static_cast<T*>(control);
  }

  // A press on an up-down's arrow and the ticks that apply it.
  void PressArrow(const std::string& key, bool up) {
    TSefraUpDown& upDown = Control<TSefraUpDown>(key);
    TSefraDXButton& button = up ? upDown.UpButton() : upDown.DownButton();
    // The press lands at the centre of the arrow's image, then one tick past the pressed look lets
    // the step take effect.
    const TSize size = button.GetImageSize();
    Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, button.Left() + size.Width / 2, button.Top() + size.Height / 2);
    Ticks(TSefraUpDown::PressedLookTicks + 1);
  }
};

TEST_F(OptionsEditorTest, OpensOnTheBarrelPageWithTheGameRules) {
  EXPECT_EQ(Form->MenuBounds().Left, 109);
  EXPECT_EQ(Form->MenuBounds().Top, 30);
  EXPECT_EQ(Form->MenuBounds().Height, 345);
  // Twenty-five controls, all loaded from the game's current rules.
  EXPECT_EQ(Form->Screens().Options.OptionControls().Count(), 25);
  EXPECT_EQ(Form->Screens().Options.ReadOptionControls(), Form->Game().Options());
  // The button of the page being shown is disabled.
  EXPECT_EQ(StateOf(TOptionsButton::BarrelsPage), wsDisabled);
  EXPECT_TRUE(Control<TSefraUpDown>("BARRELSSCORE").Visible());
  EXPECT_FALSE(Control<TSefraCheckBox>("ISBOLTS").Visible());
}

TEST_F(OptionsEditorTest, PageButtonsShowTheirControlsAndDisableThemselves) {
  struct TCase {
    TOptionsButton Button;
    const char* Shown;
    const char* Hidden;
  };
  using enum TOptionsButton;
  // The cases end on BarrelsPage, so after the last press BoltsPage is enabled again.
  for (const TCase& c :
       {TCase{BoltsPage, "BOLTSTOGODOWN", "BARRELSTYPE"}, TCase{HolesPage, "HOLE2SCORE2", "ISBOLTS"},
        TCase{OtherRulesPage, "DUMPTRUCKSCORE", "ISHOLE1"}, TCase{BarrelsPage, "BARRELSTYPE", "ISMORE1000"}}) {
    Click(c.Button);
    EXPECT_EQ(StateOf(c.Button), wsDisabled) << c.Shown;
    EXPECT_TRUE(Control<TSefraDXClass>(c.Shown).Visible()) << c.Shown;
    EXPECT_FALSE(Control<TSefraDXClass>(c.Hidden).Visible()) << c.Shown;
  }
  EXPECT_EQ(StateOf(TOptionsButton::BoltsPage), wsNormal);
}

TEST_F(OptionsEditorTest, EveryControlStandsOnOnePage) {
  // For each control, this counts how many of the four pages show it; each must be shown on
  // exactly one.
  std::vector<int> pagesShowing(static_cast<std::size_t>(Form->Screens().Options.OptionControls().Count()));
  using enum TOptionsButton;
  for (const TOptionsButton page : {BarrelsPage, BoltsPage, HolesPage, OtherRulesPage}) {
    // The page shown already takes no press.
    if (StateOf(page) == wsNormal) Click(page);
    for (int i = 0; i < Form->Screens().Options.OptionControls().Count(); ++i)
      if (Form->Screens().Options.OptionControls().GetControl(i)->Visible())
        ++pagesShowing[static_cast<std::size_t>(i)];
  }
  for (int i = 0; i < Form->Screens().Options.OptionControls().Count(); ++i)
    EXPECT_EQ(pagesShowing[static_cast<std::size_t>(i)], 1) << Form->Screens().Options.OptionControls().GetName(i);
}

// The controls' ranges are the rules' own: nothing is lost on the way in (a rule set loaded
// into them) or out (applied to the game).
TEST_F(OptionsEditorTest, ControlsHoldEveryRuleAtItsBounds) {
  TScratchDir dir;
  // The member pointers select every rule's lower bound in one pass and its upper bound in the
  // next.
  for (const auto bound : {&TOptionRule::Min, &TOptionRule::Max}) {
    const TGameOptions rules = RulesAtBound(bound);
    SaveOptions(dir.File("bound.st"), rules);
    Form->SetScreen(skOptions);
    // The dialog answers with the saved file, so loading goes through the screen's own load path.
    // The controls must read it back exactly, and applying must reach the game unchanged.
    Dialogs->Answers = {dir.File("bound.st")};
    Click(TOptionsButton::LoadRuleSet);
    EXPECT_EQ(Form->Screens().Options.ReadOptionControls(), rules);
    Click(TOptionsButton::ApplyRules);
    EXPECT_EQ(Form->Game().Options(), rules);
  }
}

TEST_F(OptionsEditorTest, ArrowsStopAtTheirBounds) {
  // 990 is the top: the up arrow leaves it at 990 and the down arrow gives 985, a step of 5. For
  // BARRELSDOWNSCORE, 0 is the floor.
  Control<TSefraUpDown>("BARRELSSCORE").SetValue(990);
  PressArrow("BARRELSSCORE", true);
  EXPECT_EQ(Control<TSefraUpDown>("BARRELSSCORE").Value(), 990);
  PressArrow("BARRELSSCORE", false);
  EXPECT_EQ(Control<TSefraUpDown>("BARRELSSCORE").Value(), 985);
  Control<TSefraUpDown>("BARRELSDOWNSCORE").SetValue(0);
  PressArrow("BARRELSDOWNSCORE", false);
  EXPECT_EQ(Control<TSefraUpDown>("BARRELSDOWNSCORE").Value(), 0);
}

TEST_F(OptionsEditorTest, TheBarrelSelectorCyclesOnPresses) {
  TSefraSelector& selector = Control<TSefraSelector>("BARRELSTYPE");
  selector.ItemIndex = 0;
  // Three presses walk the selector 0→1→2 and then wrap back to 0.
  for (int expected : {1, 2, 0}) {
    Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, selector.Left() + 2, selector.Top() + 2);
    EXPECT_EQ(selector.ItemIndex, expected);
  }
}

TEST_F(OptionsEditorTest, OkAppliesTheEditsAndCancelDropsThem) {
  const TGameOptions before = Form->Game().Options();
  Control<TSefraUpDown>("BARRELSSCORE").SetValue(900);
  Click(TOptionsButton::Cancel);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
  EXPECT_EQ(Form->Game().Options(), before);
  Form->SetScreen(skOptions);
  EXPECT_EQ(Control<TSefraUpDown>("BARRELSSCORE").Value(), before.BARRELSSCORE);
  Control<TSefraUpDown>("BARRELSSCORE").SetValue(900);
  Control<TSefraUpDown>("OVERTAKINGSCORE").SetValue(150);
  Control<TSefraCheckBox>("ISBOLTS").Checked = !before.IS_BOLTS;
  Click(TOptionsButton::ApplyRules);
  EXPECT_EQ(Form->Game().Options().BARRELSSCORE, 900);
  EXPECT_EQ(Form->Game().Options().OVERTAKINGSCORE, 150);
  EXPECT_EQ(Form->Game().Options().IS_BOLTS, !before.IS_BOLTS);
  // Once the rules are applied and the screen is left, it holds no controls.
  EXPECT_EQ(Form->Screens().Options.OptionControls().Count(), 0);
}

TEST_F(OptionsEditorTest, ResetShowsTheGameRulesNotTheDefaults) {
  ArrangeGame(*Form, [](TGame& game) { SetRule(game, &TGameOptions::ENTERSCORE, 100); });
  Form->SetScreen(skOptions);
  Control<TSefraUpDown>("ENTERSCORE").SetValue(150);
  Click(TOptionsButton::ResetRules);
  // Reset restores the game's 100, not the default value.
  EXPECT_EQ(Control<TSefraUpDown>("ENTERSCORE").Value(), 100);
}

TEST_F(OptionsEditorTest, SaveWritesTheShownValuesAndLoadFillsOnlyTheControls) {
  TScratchDir dir;
  const TGameOptions before = Form->Game().Options();
  Control<TSefraUpDown>("DUMPTRUCKSCORE").SetValue(995);
  // The first answer saves to house.st; the nullopt answer makes the second save a cancelled
  // dialog.
  Dialogs->Answers = {dir.File("house.st"), std::nullopt};
  Click(TOptionsButton::SaveRuleSet);
  Click(TOptionsButton::SaveRuleSet);  // cancelled
  EXPECT_EQ(Form->Game().Options(), before);
  TGameOptions saved;
  LoadOptions(dir.File("house.st"), saved);
  EXPECT_EQ(saved.DUMPTRUCKSCORE, 995);
  EXPECT_EQ(Dialogs->Requests[0].Title, "Запись настроек");
  EXPECT_EQ(Dialogs->Requests[0].Extension, "st");
  EXPECT_EQ(Dialogs->Requests[0].FilterName, "Файлы настроек");

  Click(TOptionsButton::ResetRules);
  // BARRELSSCORE=5000 lies above the bound and shows as 990, while ENTERSCORE=20 is taken as
  // written. Loading fills only the controls, so the game's rules stay as before even after
  // Cancel.
  dir.Write("odd.st", "[OPTIONS]\nBARRELSSCORE=5000\nENTERSCORE=20\n");
  Dialogs->Answers = {dir.File("odd.st")};
  Click(TOptionsButton::LoadRuleSet);
  EXPECT_EQ(Dialogs->Requests.back().Title, "Чтение настроек");
  EXPECT_EQ(Control<TSefraUpDown>("BARRELSSCORE").Value(), 990);
  EXPECT_EQ(Control<TSefraUpDown>("ENTERSCORE").Value(), 20);
  EXPECT_EQ(Form->Game().Options(), before);
  Click(TOptionsButton::Cancel);
  EXPECT_EQ(Form->Game().Options(), before);
}

TEST_F(OptionsEditorTest, ANetworkClientMayLookAndSaveButNotChange) {
  Click(TOptionsButton::Cancel);
  // StartNetGame leaves the game as a joined client rather than the host.
  ArrangeGame(*Form, [](TGame& game) { game.StartNetGame(); });  // joined, so not the host
  Form->SetScreen(skOptions);
  for (const TOptionsButton button :
       {TOptionsButton::ApplyRules, TOptionsButton::LoadRuleSet, TOptionsButton::ResetRules})
    EXPECT_EQ(StateOf(button), wsDisabled) << static_cast<int>(button);
  EXPECT_EQ(StateOf(TOptionsButton::SaveRuleSet), wsNormal);
  TSefraSelector& selector = Control<TSefraSelector>("BARRELSTYPE");
  const int index = selector.ItemIndex;
  // On a client, a press on the selector leaves its item unchanged.
  Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, selector.Left() + 2, selector.Top() + 2);
  EXPECT_EQ(selector.ItemIndex, index);
}

}  // namespace
