// The focus ring alone: how the keys and the mouse move it over a row of stops, and what it draws.
#include "platform/desktop/focus_ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/surface.h"
#include "platform/desktop/window_events.h"

namespace {

using TAction = TFocusRing::TKeyAction;
using enum TFocusRing::TKeyAction;

// A enabled, B disabled, C enabled, D a text field, E enabled.
const std::vector<TFocusStop> kStops{
    {{10, 10, 20, 10}},
    {{10, 30, 20, 10}, false},
    {{10, 50, 20, 10}},
    {{40, 10, 50, 10}, true, true},
    {{40, 30, 20, 10}},
};

// Each case feeds its keys to a fresh ring and keeps the last key's action. Tab from nowhere lands
// on 0, two Tabs skip disabled B to 2, and five wrap back to 0. Shift+Tab from nowhere lands on 4.
// Down and Right go forward, Up and Left go back, so Up then Left gives 4 then 3.
TEST(FocusRing, KeysMoveOverTheEnabledStopsRoundTheEndsAndPressOnlyWhileShown) {
  struct TCase {
    const char* Name;
    std::vector<int> Keys;
    int Index;
    bool Shown;
    TAction Last;
  };
  // Enter and Space press only while the ring shows and never on text field D. Shift+Tab twice
  // reaches D as 4 then 3, and there the key is left to the field, giving None.
  const std::vector<TCase> cases{
      {"nothing yet", {}, -1, false, None},
      {"Enter before the ring shows", {VkEnter}, -1, false, None},
      {"Space before the ring shows", {VkSpace}, -1, false, None},
      {"a key of no use", {VkF2}, -1, false, None},
      {"Tab shows the ring on the first", {VkTab}, 0, true, Moved},
      {"a disabled stop is passed over", {VkTab, VkTab}, 2, true, Moved},
      {"to the last", {VkTab, VkTab, VkTab, VkTab}, 4, true, Moved},
      {"Tab wraps to the first", {VkTab, VkTab, VkTab, VkTab, VkTab}, 0, true, Moved},
      {"Shift+Tab first goes to the last", {VkShiftTab}, 4, true, Moved},
      {"Shift+Tab wraps back", {VkTab, VkShiftTab}, 4, true, Moved},
      {"Shift+Tab passes the disabled one", {VkTab, VkTab, VkShiftTab}, 0, true, Moved},
      {"Down and Right go on", {VkDown, VkRight}, 2, true, Moved},
      {"Up and Left go back", {VkUp, VkLeft}, 3, true, Moved},
      {"Enter presses", {VkTab, VkEnter}, 0, true, Press},
      {"Space presses", {VkTab, VkTab, VkSpace}, 2, true, Press},
      {"Enter in a text field is its typing", {VkShiftTab, VkShiftTab, VkEnter}, 3, true, None},
      {"Space in a text field is its typing", {VkUp, VkUp, VkSpace}, 3, true, None},
  };
  for (const TCase& c : cases) {
    TFocusRing ring;
    TAction last = None;
    for (const int key : c.Keys) last = ring.KeyDown(key, kStops);
    EXPECT_EQ(ring.Index(), c.Index) << c.Name;
    EXPECT_EQ(ring.Shown(), c.Shown) << c.Name;
    EXPECT_EQ(last, c.Last) << c.Name;
  }
}

// With every stop disabled, or no stops at all, no key finds a target and the index stays -1.
TEST(FocusRing, WithNoEnabledStopItGoesNowhere) {
  const std::vector<TFocusStop> stops{{{0, 0, 5, 5}, false}, {{}, false}};
  TFocusRing ring;
  EXPECT_EQ(ring.KeyDown(VkTab, stops), None);
  EXPECT_EQ(ring.KeyDown(VkShiftTab, stops), None);
  EXPECT_EQ(ring.KeyDown(VkEnter, stops), None);
  EXPECT_EQ(ring.Index(), -1);
  EXPECT_EQ(ring.KeyDown(VkTab, std::vector<TFocusStop>{}), None);
}

// Tab first puts the ring on stop 0. A press inside an enabled stop moves focus there; any other
// press keeps 0. In every case the press hides the ring.
TEST(FocusRing, AMousePressHidesTheRingAndFocusesTheEnabledStopUnderIt) {
  struct TCase {
    const char* Name;
    int X;
    int Y;
    int Index;  // after the press, the ring having been on the first stop
    int NextIndex;  // after a Tab that follows
  };
  // Boxes are left, top, width, height, with the left and top edges inside. C spans x 10 to 29 and
  // y 50 to 59, so 10,50 hits it and 30,55 misses. The Tab that follows moves from 2 to 3, or from
  // 0 to 2 past B.
  const std::vector<TCase> cases{
      {"an enabled stop", 15, 55, 2, 3},
      {"its top left corner counts", 10, 50, 2, 3},
      {"past its right edge", 30, 55, 0, 2},
      {"a disabled stop keeps the focus where it was", 15, 35, 0, 2},
      {"nothing there", 100, 100, 0, 2},
  };
  for (const TCase& c : cases) {
    TFocusRing ring;
    ring.KeyDown(VkTab, kStops);
    ring.MouseDown(c.X, c.Y, kStops);
    EXPECT_FALSE(ring.Shown()) << c.Name;
    EXPECT_EQ(ring.Index(), c.Index) << c.Name;
    // Hidden by the press, the ring does not take Enter, leaving it to the screen.
    EXPECT_EQ(ring.KeyDown(VkEnter, kStops), None) << c.Name << ": hidden, Enter is not taken";
    ring.KeyDown(VkTab, kStops);
    EXPECT_EQ(ring.Index(), c.NextIndex) << c.Name;
  }
}

// Restart puts a ring that was showing on the next screen's first enabled stop, here 1 after
// disabled 0, and returns true. A hidden ring goes back to -1 and returns false.
TEST(FocusRing, AnotherScreenStartsAShownRingOnItsFirstEnabledStopAndAHiddenOneBeforeIt) {
  const std::vector<TFocusStop> next{{{0, 0, 5, 5}, false}, {{0, 10, 5, 5}}, {{0, 20, 5, 5}}};
  TFocusRing hidden;
  // The press on C gives this ring index 2 without ever showing it.
  hidden.MouseDown(12, 52, kStops);
  EXPECT_FALSE(hidden.Restart(next));
  EXPECT_EQ(hidden.Index(), -1);
  EXPECT_FALSE(hidden.Shown());

  TFocusRing shown;
  shown.KeyDown(VkShiftTab, kStops);
  EXPECT_TRUE(shown.Restart(next));
  EXPECT_EQ(shown.Index(), 1);
  EXPECT_TRUE(shown.Shown());
}

// The ring is a one-pixel outline Gap pixels out from the focused stop, so it is the stop's box
// grown by Gap + 1 on every side.
TEST(FocusRing, DrawsOnePixelOutsideTheFocusedStopOnlyWhileShown) {
  const std::uint32_t kBack = 0x102030;
  TSurface overlay;
  ASSERT_TRUE(overlay.SetSize(100, 80));
  const auto count = [&overlay] {
    int ring = 0;
    for (int y = 0; y < overlay.Height(); ++y)
      for (int x = 0; x < overlay.Width(); ++x) ring += overlay.Pixel(x, y) == TFocusRing::Color ? 1 : 0;
    return ring;
  };
  TFocusRing ring;
  overlay.Fill(kBack);
  ring.Paint(overlay, kStops);
  EXPECT_EQ(count(), 0) << "hidden";

  ring.KeyDown(VkTab, kStops);
  ring.KeyDown(VkTab, kStops);  // the stop at (10, 50), 20 x 10
  ring.Paint(overlay, kStops);
  const int gap = TFocusRing::Gap;
  const TRect outline{10 - gap - 1, 50 - gap - 1, 20 + 2 * gap + 2, 10 + 2 * gap + 2};
  // A W by H outline has 2W + 2H - 4 pixels, since each corner belongs to two sides; a 24 by 14
  // outline gives 48 + 28 - 4 = 72.
  EXPECT_EQ(count(), 2 * outline.Width + 2 * outline.Height - 4);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {outline.Left, outline.Top},
           {outline.Left + outline.Width - 1, outline.Top + outline.Height - 1},
           {outline.Left + 7, outline.Top},
           {outline.Left, outline.Top + 5}})
    EXPECT_EQ(overlay.Pixel(x, y), TFocusRing::Color) << x << "," << y;
  // The stop itself and the gap round it stay as they were.
  for (int y = 50 - gap; y < 60 + gap; ++y)
    for (int x = 10 - gap; x < 30 + gap; ++x) ASSERT_EQ(overlay.Pixel(x, y), kBack) << x << "," << y;

  // An absent stop (empty box) draws nothing, even when focused.
  const std::vector<TFocusStop> absent{{{}, true}};
  // Focus can land on a stop with an empty box, but Paint draws nothing for it.
  TFocusRing onAbsent;
  onAbsent.KeyDown(VkTab, absent);
  overlay.Fill(kBack);
  onAbsent.Paint(overlay, absent);
  EXPECT_EQ(count(), 0);
}

}  // namespace
