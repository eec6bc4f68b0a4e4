/*
 * Clamps a kept window size between the picture's size and the usable area, keeping the
 * full-screen flag as it was.
 */
#include "platform/api/window_placement.h"

#include <algorithm>

TWindowPlacement FitPlacement(const TWindowPlacement& kept, int pictureWidth, int pictureHeight, int usableWidth,
                              int usableHeight) {
  TWindowPlacement fitted{0, 0, kept.Fullscreen};
  if (kept.Width <= 0 || kept.Height <= 0) return fitted;
  // max keeps the upper bound at or above the lower, as clamp needs: picture 1024, usable 800
  // gives exactly 1024.
  fitted.Width = std::clamp(kept.Width, pictureWidth, std::max(pictureWidth, usableWidth));
  fitted.Height = std::clamp(kept.Height, pictureHeight, std::max(pictureHeight, usableHeight));
  return fitted;
}
