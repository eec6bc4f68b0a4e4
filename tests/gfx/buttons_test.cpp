/*
 * Tests how a button collection hit-tests, draws and names its buttons, and how one button runs
 * its timed press. The fixture places two buttons at 10,20 that share the per-state images BT, BT1
 * and BT2. Both use a '|'-separated name list in normal, pressed, disabled order, as the draw test
 * confirms. MouseDown returns the index of the button that takes the point, or -1. GetButton hands
 * that button to Press, and Tick counts its pressed look down until Clicked reports the click
 * once.
 */
#include "gfx/button_collection.h"

#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "gfx/surface_collection.h"
#include "platform/sdl/surface.h"
#include "tests/gfx/fixtures.h"

namespace {

constexpr std::uint32_t kBackground = 0x123456;
using enum TWidgetState;

// Two buttons on the same spot: the first one's mask has holes at two corners, the second's
// is solid, so a press on a hole falls through to the second.
class ButtonsTest : public testing::Test {
protected:
  void SetUp() override {
    // The mask leaves the first button's corners 10,20 and 13,22 unset, so presses there fall
    // through to the solid second button.
    FSprites.AddSurface("BT_MASK", fixtures::Pattern({".###", "####", "###."}));
    FSprites.AddSurface("FULL", fixtures::Filled(4, 3, 1));
    // Normal-state image; its two '.' pixels are expected to stay undrawn, which the draw test
    // probes at its top right.
    FSprites.AddSurface("BT", fixtures::Pattern({"##..", "####", "####"}, 0x0000FF));
    FSprites.AddSurface("BT1", fixtures::Filled(5, 2, 0x00FF00));
    FSprites.AddSurface("BT2", fixtures::Filled(2, 2, 0xFF0000));
    FFirst = Add("BT_DO", "BT_MASK");
    FSecond = Add("BT_MENU", "FULL");
  }

  // Each button gets the same mask name for all three states; the collection takes ownership and
  // the raw pointer is kept only for the tests to reach it.
  TSefraDXButton* Add(const char* name, const char* mask) {
    auto button = std::make_unique<TSefraDXButton>();
    button->SetImages(&FSprites);
    button->SetLeft(10);
    button->SetTop(20);
    button->SetImageNames("BT|BT1|BT2");
    button->SetMaskNames(std::string(mask) + "|" + mask + "|" + mask);
    TSefraDXButton* raw = button.get();
    FButtons.AddButton(name, std::move(button));
    return raw;
  }

  TSurfaceSortCollection FSprites;
  TSefraButtonCollection FButtons;
  TSefraDXButton* FFirst = nullptr;
  TSefraDXButton* FSecond = nullptr;
};

TEST_F(ButtonsTest, PressHitsTheFirstButtonWhoseMaskPixelIsSet) {
  struct TCase {
    int X, Y, Index;
  };
  // (10,20) is a mask hole, so index 1 takes it; (13,20) is set in the first mask; (14,20) lies
  // past the 4-wide sprite, and (10,23) below the 3-high one.
  const TCase cases[] = {
      {11, 20, 0}, {10, 21, 0}, {13, 22, 1}, {10, 20, 1}, {13, 20, 0},
      {14, 20, -1}, {9, 21, -1}, {10, 23, -1}, {10, 19, -1},
  };
  for (const TCase& c : cases) EXPECT_EQ(FButtons.MouseDown(c.X, c.Y, 0, 0), c.Index) << c.X << "," << c.Y;
  // The offset is added to the point.
  EXPECT_EQ(FButtons.MouseDown(1, 0, 10, 20), 0);
}

// The first button is skipped while pressed or disabled, or when its mask name has no sprite. Once
// the second has no image collection, nothing is hit.
TEST_F(ButtonsTest, PressedDisabledAndUnpaintedButtonsTakeNoPress) {
  for (TWidgetState state : {wsPressed, wsDisabled}) {
    FFirst->SetState(state);
    EXPECT_EQ(FButtons.MouseDown(11, 20, 0, 0), 1);
    FFirst->SetState(wsNormal);
  }
  FFirst->SetMaskNames("NONE");
  EXPECT_EQ(FButtons.MouseDown(11, 20, 0, 0), 1);
  FSecond->SetImages(nullptr);
  EXPECT_EQ(FButtons.MouseDown(11, 20, 0, 0), -1);
}

// Hidden, the first button still takes the press and is still drawn.
TEST_F(ButtonsTest, VisibilityPlaysNoPartForButtons) {
  FFirst->SetVisible(false);
  EXPECT_EQ(FButtons.MouseDown(11, 20, 0, 0), 0);
  TSurface target;
  ASSERT_TRUE(target.SetSize(20, 30));
  FButtons.Draw(target, 0, 0);
  EXPECT_EQ(target.Pixel(10, 20), 0x0000FFu);
}

// Tick stays false for PressedLookTicks - 1 ticks and turns true on the last one, when the state
// returns to wsNormal; Clicked is true only once after that.
TEST_F(ButtonsTest, PressShowsFiveTicksThenReportsOneClick) {
  const int hit = FButtons.MouseDown(11, 20, 0, 0);
  ASSERT_EQ(hit, 0);
  FButtons.GetButton(hit)->Press();
  EXPECT_EQ(FFirst->State(), wsPressed);
  for (int tick = 1; tick < TSefraDXButton::PressedLookTicks; ++tick) {
    EXPECT_FALSE(FButtons.Tick()) << tick;
    EXPECT_FALSE(FFirst->Clicked());
  }
  EXPECT_TRUE(FButtons.Tick());
  EXPECT_EQ(FFirst->State(), wsNormal);
  EXPECT_TRUE(FFirst->Clicked());
  EXPECT_FALSE(FFirst->Clicked());
  EXPECT_FALSE(FSecond->Clicked());
  EXPECT_FALSE(FButtons.Tick());
}

// The transitions are the push button's (tests/base/push_button_test.cpp); the widget shows
// its state after each and tells the last enabling.
TEST(SetButtonEnabled, TheLookFollowsThePushButton) {
  // The cast assumes TWidgetState and TButtonState list the same states in the same order.
  for (TWidgetState before : {wsNormal, wsPressed, wsDisabled}) {
    for (bool enable : {true, false}) {
      TSefraDXButton button;
      button.SetState(before);
      TPushButton push(static_cast<TButtonState>(before));
      SetButtonEnabled(button, enable);
      SetButtonEnabled(push, enable);
      EXPECT_EQ(button.State(), LookOf(push.State())) << static_cast<int>(before) << enable;
      EXPECT_EQ(button.Enabled(), enable);
    }
  }
}

TEST(SetButtonEnabled, PressOfAButtonDisabledMeanwhileLeavesItsLookDisabled) {
  TSefraDXButton button;
  button.Press();
  SetButtonEnabled(button, false);
  for (int tick = 0; tick < TSefraDXButton::PressedLookTicks; ++tick) {
    EXPECT_FALSE(button.Tick());
    EXPECT_EQ(button.State(), wsDisabled);
  }
  EXPECT_FALSE(button.Clicked());
}

TEST_F(ButtonsTest, DrawsTheCurrentStatesSpriteWithItsKey) {
  struct TCase {
    TWidgetState State;
    int Width, Height;
    std::uint32_t AtCorner, AtTopRight;
  };
  // With offset 1,2 the top-left lands at 11,22 and column 3 at 14,22. The normal image leaves
  // 14,22 at background, the 5-wide pressed image covers it, and the 2-wide disabled one ends
  // before it.
  const TCase cases[] = {{wsNormal, 4, 3, 0x0000FF, kBackground},
                         {wsPressed, 5, 2, 0x00FF00, 0x00FF00},
                         {wsDisabled, 2, 2, 0xFF0000, kBackground}};
  TSurface target;
  ASSERT_TRUE(target.SetSize(30, 30));
  FButtons.Delete(1);
  for (const TCase& c : cases) {
    FFirst->SetState(c.State);
    EXPECT_EQ(FFirst->GetImageSize().Width, c.Width);
    EXPECT_EQ(FFirst->GetImageSize().Height, c.Height);
    target.Fill(kBackground);
    FButtons.Draw(target, 1, 2);
    EXPECT_EQ(target.Pixel(11, 22), c.AtCorner);
    EXPECT_EQ(target.Pixel(14, 22), c.AtTopRight);
    EXPECT_EQ(target.Pixel(10, 22), kBackground);
  }
  // A name with no sprite gives a zero size.
  FFirst->SetImageNames("NONE");
  EXPECT_EQ(FFirst->GetImageSize().Width, 0);
}

// Name lookup ignores case, including the CP1251 Cyrillic letters. A prefix misses, index 3 is
// past the end, and a null button is refused with -1, so the count stays 3.
TEST_F(ButtonsTest, FindsNamesIgnoringLetterCase) {
  FButtons.AddButton(Cp1251("Кнопка Ё"), std::make_unique<TSefraDXButton>());
  EXPECT_EQ(FButtons.IndexOfName("bt_menu"), 1);
  EXPECT_EQ(FButtons.IndexOfName(Cp1251("кнопка ё")), 2);
  EXPECT_EQ(FButtons.IndexOfName("BT_MEN"), -1);
  EXPECT_EQ(FButtons.FindButton("Bt_Do"), FFirst);
  EXPECT_EQ(FButtons.GetName(1), "BT_MENU");
  EXPECT_EQ(FButtons.GetButton(3), nullptr);
  EXPECT_EQ(FButtons.AddButton("NULL", nullptr), -1);
  EXPECT_EQ(FButtons.Count(), 3);
}

}  // namespace
