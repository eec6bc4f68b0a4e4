/*
 * Runs a number field: a caption on the left, the value right-aligned before two arrow buttons
 * flush with the right edge. The value is kept within FMin..FMax, and UpdateArrows enables each
 * arrow only while the value can still move its way. MouseDown only gives a hit button its pressed
 * look; Update later ticks both buttons and turns a finished click into a change of Step. Setters
 * of size or images call Layout, since the arrows' image sizes decide where the arrows go.
 */
#include "gfx/up_down.h"

#include <algorithm>
#include <limits>

#include "gfx/letters.h"

TSefraUpDown::TSefraUpDown(int left, int top, int width, int height)
    : TSefraDXClass(TWidgetKind::wkUpDown),
      FUpButton(std::make_unique<TSefraDXButton>()),
      FDownButton(std::make_unique<TSefraDXButton>()) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  // The buttons share the widget's image list; their positions wait for Layout, which the
  // constructor does not call.
  FUpButton->SetImages(FImages);
  FDownButton->SetImages(FImages);
  UpdateArrows();
}

void TSefraUpDown::SetImages(const TSurfaceSortCollection* images) {
  TSefraDXClass::SetImages(images);
  RelayoutButtons();
}

void TSefraUpDown::SetHeight(int value) {
  TSefraDXClass::SetHeight(value);
  RelayoutButtons();
}

void TSefraUpDown::SetWidth(int value) {
  TSefraDXClass::SetWidth(value);
  RelayoutButtons();
}

// Images first, because Layout reads each button's image size from them.
void TSefraUpDown::RelayoutButtons() {
  FUpButton->SetImages(FImages);
  FDownButton->SetImages(FImages);
  Layout();
}

void TSefraUpDown::SetButtonImages(const std::string& upNormal, const std::string& upPressed,
                                   const std::string& upDisabled, const std::string& upMask,
                                   const std::string& downNormal, const std::string& downPressed,
                                   const std::string& downDisabled, const std::string& downMask) {
  // Three names joined by "|": normal, pressed, disabled. The one mask name serves all three
  // states.
  FUpButton->SetImageNames(upNormal + "|" + upPressed + "|" + upDisabled);
  FUpButton->SetMaskNames(upMask + "|" + upMask + "|" + upMask);
  FDownButton->SetImageNames(downNormal + "|" + downPressed + "|" + downDisabled);
  FDownButton->SetMaskNames(downMask + "|" + downMask + "|" + downMask);
  Layout();
}

void TSefraUpDown::Layout() {
  // Wide sums, so a position near the int limits cannot overflow. With FTop 100 and FHeight 40,
  // middle is 120: an up arrow 10 high gets top 109 and ends above the middle, and the down arrow
  // starts at 121.
  const long long middle = static_cast<long long>(FTop) + FHeight / 2;
  const long long right = static_cast<long long>(FLeft) + FWidth;
  const TSize up = FUpButton->GetImageSize();
  FUpButton->SetTop(static_cast<int>(middle - up.Height - 1));
  FUpButton->SetLeft(static_cast<int>(right - up.Width));
  const TSize down = FDownButton->GetImageSize();
  FDownButton->SetTop(static_cast<int>(middle + 1));
  FDownButton->SetLeft(static_cast<int>(right - down.Width));
  FButtonsWidth = std::max(up.Width, down.Width);
  UpdateArrows();
}

void TSefraUpDown::SetValue(int value) {
  // Example: with FMin 0 and FMax 10, 15 becomes 10 and -3 becomes 0.
  FValue = std::min(std::max(value, FMin), FMax);
  Changed = true;
  UpdateArrows();
}

void TSefraUpDown::SetMax(int value) {
  FMax = value;
  // Only a value above the new bound moves; the arrows follow.
  FValue = std::min(FValue, FMax);
  UpdateArrows();
}

void TSefraUpDown::SetMin(int value) {
  FMin = value;
  FValue = std::max(FValue, FMin);
  UpdateArrows();
}

void TSefraUpDown::UpdateArrows() {
  SetButtonEnabled(*FUpButton, FValue < FMax);
  SetButtonEnabled(*FDownButton, FValue > FMin);
}

bool TSefraUpDown::MouseDown(int x, int y) {
  // Each button tests the point itself, so only the one under it is pressed; the value changes
  // later, in Update.
  if (FState != TWidgetState::wsNormal || !FVisible) return false;
  for (TSefraDXButton* button : {FUpButton.get(), FDownButton.get()})
    if (button->MouseDown(x, y)) button->Press(PressedLookTicks);
  return false;
}

void TSefraUpDown::ApplyClicks(TSefraDXButton& button, long long change) {
  // Ticked every update, so the button's timing advances even when no click results.
  button.Tick();
  if (!button.Clicked()) return;
  // Wide sum, so a huge step cannot overflow; SetValue brings it into range.
  const long long wanted = std::clamp<long long>(FValue + change, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max());
  SetValue(static_cast<int>(wanted));
}

void TSefraUpDown::Update() {
  ApplyClicks(*FUpButton, Step);
  // Negated as long long, because negating the int minimum would overflow.
  ApplyClicks(*FDownButton, -static_cast<long long>(Step));
}

void TSefraUpDown::Draw(TSurface& target, int offsetX, int offsetY) const {
  if (!FVisible) return;
  if (Letters) {
    const std::string prefix = FontPrefix(FState);
    const int y = offsetY + FTop + FHeight / 2;
    Letters->DrawLine(target, FLeft + offsetX, y, prefix + Caption, TLetterAlign::laLeft, TLetterAlign::laCenter);
    // The value ends FButtonsWidth + 2 pixels left of the right edge, clear of the wider arrow.
    Letters->DrawLine(target, FLeft + offsetX + FWidth - FButtonsWidth - 2, y, prefix + std::to_string(FValue),
                      TLetterAlign::laRight, TLetterAlign::laCenter);
  }
  // The buttons hold positions in the same coordinates as FLeft, so they take the same offsets.
  FUpButton->Draw(target, offsetX, offsetY);
  FDownButton->Draw(target, offsetX, offsetY);
}
