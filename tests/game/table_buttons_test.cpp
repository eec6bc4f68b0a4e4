/*
 * Checks the table's buttons as one set: their starting states, and lookup by name, which finds
 * "bt_menu" and "BT_DO" but not the longer "BT_DOX". It also checks that a single Tick over the
 * set reports when a pressed look ends, and hands the click only to the button that was pressed.
 */
#include <gtest/gtest.h>

#include "game/table_buttons.h"

namespace {

TEST(TableButtons, StartInTheirTableStatesAndAreFoundByName) {
  TTableButtons buttons;
  EXPECT_EQ(buttons[TTableButtons::Throw].State(), TButtonState::Disabled);
  EXPECT_EQ(buttons[TTableButtons::Record].State(), TButtonState::Disabled);
  EXPECT_EQ(buttons[TTableButtons::Start].State(), TButtonState::Normal);
  EXPECT_EQ(buttons[TTableButtons::Menu].State(), TButtonState::Normal);
  EXPECT_EQ(buttons.Find("bt_menu"), &buttons[TTableButtons::Menu]);
  EXPECT_EQ(buttons.Find("BT_DO"), &buttons[TTableButtons::Throw]);
  EXPECT_EQ(buttons.Find("BT_DOX"), nullptr);
}

// The transitions of one button are the push button's own (tests/base/push_button_test.cpp).
TEST(TableButtons, TickTellsWhenAnyPressedLookEndedAndOnlyThatButtonClicks) {
  TTableButtons buttons;
  buttons[TTableButtons::Start].Press();
  // For ButtonPressTicks - 1 ticks the press holds and Tick answers false; the next tick answers
  // true.
  for (int tick = 1; tick < ButtonPressTicks; ++tick) {
    EXPECT_FALSE(buttons.Tick()) << tick;
    EXPECT_EQ(buttons[TTableButtons::Start].State(), TButtonState::Pressed);
  }
  EXPECT_TRUE(buttons.Tick());
  EXPECT_FALSE(buttons[TTableButtons::Throw].Clicked());
  EXPECT_TRUE(buttons[TTableButtons::Start].Clicked());
  // A click is consumed by reading it, so a second Clicked is false and a further Tick reports
  // nothing.
  EXPECT_FALSE(buttons[TTableButtons::Start].Clicked());
  EXPECT_FALSE(buttons.Tick());
}

}  // namespace
