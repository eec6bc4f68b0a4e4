/*
 * A button whose state, pressed look and click all live in an inner TPushButton. Each call that
 * changes the push button (SetState, Press, Tick, SetButtonEnabled) then copies its state into the
 * widget's FState through ShowPushState. Per-state image and mask names sit in arrays indexed by
 * widget state. Drawing and hit testing look those names up in the shared image collection.
 */
#include "gfx/dx_button.h"

#include "gfx/state_names.h"
#include "gfx/surface_collection.h"
#include "platform/sdl/surface.h"

void TSefraDXButton::SetState(TWidgetState state) {
  // The cast is valid only because the static_assert in the header pins both enums to the same
  // numbering.
  FPush.SetState(static_cast<TButtonState>(state));
  ShowPushState();
}

const std::string& TSefraDXButton::NameFor(const std::array<std::string, WidgetStateCount>& names,
                                           TWidgetState state) {
  static const std::string kNone;
  const auto index = static_cast<size_t>(state);
  // A state past the array gets a static empty string, so the returned reference always stays
  // valid.
  return index < names.size() ? names[index] : kNone;
}

void TSefraDXButton::SetImageNames(std::string_view names) { FImageNames = SplitStateNames(names); }

void TSefraDXButton::SetMaskNames(std::string_view names) { FMaskNames = SplitStateNames(names); }

const std::string& TSefraDXButton::GetImageName(TWidgetState state) const { return NameFor(FImageNames, state); }

const std::string& TSefraDXButton::GetMaskName(TWidgetState state) const { return NameFor(FMaskNames, state); }

TSize TSefraDXButton::GetImageSize() const {
  const TSurface* image = FImages ? FImages->FindSurface(GetImageName(FState)) : nullptr;
  return image ? TSize{image->Width(), image->Height()} : TSize{};
}

TRect ButtonBox(const TSefraDXButton& button) {
  const TSize size = button.GetImageSize();
  return {button.Left(), button.Top(), size.Width, size.Height};
}

bool TSefraDXButton::MouseDown(int x, int y) {
  if (FState != TWidgetState::wsNormal || !FImages) return false;
  // Only wsNormal gets this far, so the normal look's mask is the only one ever tested.
  const TSurface* mask = FImages->FindSurface(GetMaskName(TWidgetState::wsNormal));
  if (!mask) return false;
  // The subtraction is done in long long so extreme x or FLeft values cannot overflow int.
  const long long maskX = static_cast<long long>(x) - FLeft;
  const long long maskY = static_cast<long long>(y) - FTop;
  if (maskX < 0 || maskY < 0 || maskX >= mask->Width() || maskY >= mask->Height()) return false;
  // For a button at (100, 50), a click at (110, 60) tests mask pixel (10, 10).
  return mask->Pixel(static_cast<int>(maskX), static_cast<int>(maskY)) != 0;
}

void TSefraDXButton::Draw(TSurface& target, int offsetX, int offsetY) const {
  if (!FImages) return;
  if (const TSurface* image = FImages->FindSurface(GetImageName(FState)))
    target.Draw(offsetX + FLeft, offsetY + FTop, *image, true);
}

void TSefraDXButton::Press(int ticks) {
  FPush.Press(ticks);
  ShowPushState();
}

bool TSefraDXButton::Tick() {
  const bool ended = FPush.Tick();
  ShowPushState();
  return ended;
}

void SetButtonEnabled(TSefraDXButton& button, bool enabled) {
  // The push button is enabled after the widget, and its resulting state is then copied back, so
  // FState shows the disabled look.
  button.SetEnabled(enabled);
  SetButtonEnabled(button.FPush, enabled);
  button.ShowPushState();
}
