/*
 * Fits a fixed-size picture into a drawable by a whole factor, centres it, and maps mouse points
 * back to picture pixels.
 */
#include "platform/api/letterbox.h"

#include <algorithm>
#include <cmath>

int LargestFactor(int pictureWidth, int pictureHeight, int spaceWidth, int spaceHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
  // Example: 640x480 in 1920x1200 gives min(3, 2) = 2. A space smaller than the picture still
  // gives 1, and then the margins below turn negative.
  return std::max(1, std::min(spaceWidth / pictureWidth, spaceHeight / pictureHeight));
}

TLetterbox FitPicture(int pictureWidth, int pictureHeight, int drawableWidth, int drawableHeight, int windowWidth) {
  TLetterbox box;
  box.PictureWidth = pictureWidth;
  box.PictureHeight = pictureHeight;
  box.DrawableWidth = drawableWidth;
  box.DrawableHeight = drawableHeight;
  box.Factor = LargestFactor(pictureWidth, pictureHeight, drawableWidth, drawableHeight);
  // Continuing the example: Left = (1920 - 1280) / 2 = 320, Top = (1200 - 960) / 2 = 120.
  box.Left = (drawableWidth - pictureWidth * box.Factor) / 2;
  box.Top = (drawableHeight - pictureHeight * box.Factor) / 2;
  // A drawable 2560 wide in a window 1280 wide gives 2.0.
  box.PixelsPerPoint = windowWidth > 0 ? static_cast<double>(drawableWidth) / windowWidth : 1.0;
  return box;
}

std::optional<TPicturePoint> PicturePointOf(const TLetterbox& box, int windowX, int windowY) {
  const int x = static_cast<int>(std::floor(windowX * box.PixelsPerPoint)) - box.Left;
  const int y = static_cast<int>(std::floor(windowY * box.PixelsPerPoint)) - box.Top;
  // Checked before dividing: integer division truncates toward zero, so -1 / 2 would land in
  // column 0.
  if (x < 0 || y < 0) return std::nullopt;
  const TPicturePoint point{x / box.Factor, y / box.Factor};
  if (point.X >= box.PictureWidth || point.Y >= box.PictureHeight) return std::nullopt;
  return point;
}
