/*
 * Checks the letterbox maths for a 600 by 420 picture: the whole scale factor that fits, the
 * centring offsets, and the mapping from mouse positions back to picture pixels. The second test
 * passes the box from FitPicture to PicturePointOf, the way a window handles a click.
 */
#include "platform/api/letterbox.h"

#include <gtest/gtest.h>

namespace {

// The factor is the smaller of the two whole ratios and never below one. For 3264x1836 that is
// min(5, 4) = 4. A width of 1199 stays at 1 because it is one short of 1200. 0x0 still gives 1.
TEST(Letterbox, TheFactorIsTheLargestWholeOneThatFits) {
  struct TCase {
    int Width, Height, Factor;
  };
  // The first window takes 85 % of the usable desktop: 1920×1080 → 1632×918, 3840×2160 → 3264×1836.
  for (const TCase& c : {TCase{600, 420, 1}, TCase{1199, 1000, 1}, TCase{1200, 840, 2}, TCase{1632, 918, 2},
                         TCase{3264, 1836, 4}, TCase{2200, 1260, 3}, TCase{300, 200, 1}, TCase{0, 0, 1}})
    EXPECT_EQ(LargestFactor(600, 420, c.Width, c.Height), c.Factor) << c.Width << "x" << c.Height;
}

TEST(Letterbox, ThePictureIsCentredAndTheMouseMapsBackToItsPixels) {
  struct TCase {
    int DrawableWidth, DrawableHeight, WindowWidth;
    int Factor, Left, Top;
  };
  // Margins are half the leftover space: 1300x900 at factor 2 draws 1200x840, leaving 50 at the
  // left and 30 at the top. In the last case the window is half the drawable width, so each point
  // spans two pixels.
  for (const TCase& c : {TCase{600, 420, 600, 1, 0, 0}, TCase{1300, 900, 1300, 2, 50, 30},
                         TCase{1800, 1260, 1800, 3, 0, 0}, TCase{2500, 1700, 2500, 4, 50, 10},
                         TCase{2400, 1680, 1200, 4, 0, 0}}) {  // the last at a desktop scale of 2
    const TLetterbox box = FitPicture(600, 420, c.DrawableWidth, c.DrawableHeight, c.WindowWidth);
    EXPECT_EQ(box.Factor, c.Factor);
    EXPECT_EQ(box.Left, c.Left);
    EXPECT_EQ(box.Top, c.Top);
    const double points = box.PixelsPerPoint;
    // Turns a drawable pixel into a window point by dividing by PixelsPerPoint and truncating,
    // then asks for the picture pixel under that point.
    const auto at = [&](int pixelX, int pixelY) {
      return PicturePointOf(box, static_cast<int>(pixelX / points), static_cast<int>(pixelY / points));
    };
    const int k = box.Factor;
    EXPECT_EQ(at(c.Left, c.Top), (TPicturePoint{0, 0})) << c.Factor;
    // Left + 599k + k - 1 is the last drawable pixel of picture pixel 599. Left + 600k already
    // lies in the right margin.
    EXPECT_EQ(at(c.Left + 599 * k + k - 1, c.Top + 419 * k + k - 1), (TPicturePoint{599, 419})) << c.Factor;
    EXPECT_EQ(at(c.Left + 100 * k + k / 2, c.Top + 50 * k), (TPicturePoint{100, 50})) << c.Factor;
    // Margins are tested only when they exist, since a zero offset leaves no pixel to the left or
    // above.
    if (c.Left > 0) {
      EXPECT_EQ(at(c.Left - 1, c.Top + 10), std::nullopt) << "left margin " << c.Factor;
      EXPECT_EQ(at(c.Left + 600 * k, c.Top + 10), std::nullopt) << "right margin " << c.Factor;
    }
    if (c.Top > 0) {
      EXPECT_EQ(at(c.Left + 10, c.Top - 1), std::nullopt) << "top margin " << c.Factor;
      EXPECT_EQ(at(c.Left + 10, c.Top + 420 * k), std::nullopt) << "bottom margin " << c.Factor;
    }
  }
}

}  // namespace
