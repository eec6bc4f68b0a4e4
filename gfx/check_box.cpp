/*
 * A check box widget: each accepted mouse-down flips Checked, and drawing puts the caption and an
 * on or off sprite side by side, with the caption left or right of the box as CaptionLeft says.
 */
#include "gfx/check_box.h"

#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "platform/sdl/surface.h"

namespace {
constexpr int kCaptionGap = 5;
}

TSefraCheckBox::TSefraCheckBox(int left, int top, int width, int height) : TSefraDXClass(TWidgetKind::wkCheckBox) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
}

bool TSefraCheckBox::MouseDown(int x, int y) {
  // The base class decides whether the press counts; only a press it accepts toggles Checked.
  if (!TSefraDXClass::MouseDown(x, y)) return false;
  Checked = !Checked;
  return true;
}

void TSefraCheckBox::Draw(TSurface& target, int offsetX, int offsetY) const {
  if (!FVisible) return;
  // Without an image collection or a matching sprite, boxWidth is 0 and only the caption is drawn.
  const TSurface* box = FImages ? FImages->FindSurface(Checked ? OnImage : OffImage) : nullptr;
  const int boxWidth = box ? box->Width() : 0;
  if (Letters) {
    // With the box first, the caption starts after it plus a 5-pixel gap: a 16-wide box at left
    // 100 puts the caption at x 121.
    const int x = FLeft + offsetX + (CaptionLeft ? 0 : boxWidth + kCaptionGap);
    Letters->DrawLine(target, x, offsetY + FTop + FHeight / 2, FontPrefix(FState) + Caption, TLetterAlign::laLeft,
                      TLetterAlign::laCenter);
  }
  if (box) {
    // With the caption first, the box sits flush against the widget's right edge.
    const int x = FLeft + offsetX + (CaptionLeft ? FWidth - boxWidth : 0);
    target.Draw(x, offsetY + FTop + (FHeight - box->Height()) / 2, *box, true);
  }
}
