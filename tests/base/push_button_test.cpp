/*
 * Drives TPushButton through presses, ticks, state changes and enabling. A press shows the pressed
 * look for a number of ticks; the tick that ends it returns true, sets the state back to Normal
 * and raises a click that Clicked reports once and then clears. QuietTicks tells how many ticks
 * can pass before anything happens, so RunDown can skip them in one step.
 */
#include "base/push_button.h"

#include <gtest/gtest.h>

namespace {

using enum TButtonState;

TEST(PushButton, APressClicksOnceWhenItsLookRunsOut) {
  // With 1 the inner loop is empty and the very first tick clicks.
  for (const int ticks : {ButtonPressTicks, 3, 1}) {
    TPushButton button;
    button.Press(ticks);
    for (int tick = 1; tick < ticks; ++tick) {
      EXPECT_FALSE(button.Tick()) << ticks << " " << tick;
      EXPECT_EQ(button.State(), Pressed);
      EXPECT_FALSE(button.Clicked());
    }
    EXPECT_TRUE(button.Tick()) << ticks;
    EXPECT_EQ(button.State(), Normal);
    EXPECT_TRUE(button.Clicked());
    EXPECT_FALSE(button.Clicked());
    EXPECT_FALSE(button.Tick());
  }
}

TEST(PushButton, APressIsTakenWhateverTheState) {
  TPushButton button(Disabled);
  button.Press(1);
  EXPECT_EQ(button.State(), Pressed);
  EXPECT_TRUE(button.Tick());
  EXPECT_TRUE(button.Clicked());
}

TEST(PushButton, SettingNormalOverAPressedLookClicks) {
  TPushButton button;
  button.Press();
  // The click comes at once, without waiting for the look's ticks.
  button.SetState(Normal);
  EXPECT_TRUE(button.Clicked());
  // The look's ticks still run but end in no second click.
  for (int tick = 0; tick < ButtonPressTicks; ++tick) EXPECT_FALSE(button.Tick()) << tick;
  EXPECT_FALSE(button.Clicked());
}

TEST(PushButton, EnablingLeavesANormalOrPressedButtonAsItIs) {
  struct TCase {
    TButtonState Before;
    bool Enable;
    TButtonState After;
  };
  // Enabling only turns Disabled into Normal, disabling makes any state Disabled, and neither
  // clicks.
  const TCase cases[] = {
      {Normal, true, Normal},    {Pressed, true, Pressed},   {Disabled, true, Normal},
      {Normal, false, Disabled}, {Pressed, false, Disabled}, {Disabled, false, Disabled},
  };
  for (const TCase& c : cases) {
    TPushButton button(c.Before);
    SetButtonEnabled(button, c.Enable);
    EXPECT_EQ(button.State(), c.After) << static_cast<int>(c.Before) << " " << c.Enable;
    EXPECT_FALSE(button.Clicked());
  }
}

TEST(PushButton, APressLapsesWhenTheButtonIsDisabledDuringItsLook) {
  TPushButton button;
  button.Press();
  // Disabling mid-look drops the pending click for good: re-enabling gives Normal with no click.
  SetButtonEnabled(button, false);
  for (int tick = 0; tick < ButtonPressTicks; ++tick) EXPECT_FALSE(button.Tick()) << tick;
  EXPECT_EQ(button.State(), Disabled);
  EXPECT_FALSE(button.Clicked());
  SetButtonEnabled(button, true);
  EXPECT_EQ(button.State(), Normal);
  EXPECT_FALSE(button.Clicked());
}

TEST(PushButton, QuietTicksEndOneBeforeTheClick) {
  TPushButton button;
  EXPECT_EQ(button.QuietTicks(), QuietForever);
  button.Press();
  // One tick short of the look's length, because the last tick is the click and so is not quiet.
  EXPECT_EQ(button.QuietTicks(), ButtonPressTicks - 1);
  button.RunDown(button.QuietTicks());
  EXPECT_EQ(button.QuietTicks(), 0);
  EXPECT_EQ(button.State(), Pressed);
  EXPECT_TRUE(button.Tick());
  EXPECT_TRUE(button.Clicked());
  EXPECT_EQ(button.QuietTicks(), QuietForever);
}

}  // namespace
