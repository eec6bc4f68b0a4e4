#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/push_button.h"
#include "base/rect.h"
#include "gfx/widget.h"

struct TSize {
  int Width = 0;
  int Height = 0;
};

static_assert(static_cast<int>(TButtonState::Normal) == static_cast<int>(TWidgetState::wsNormal) &&
              static_cast<int>(TButtonState::Pressed) == static_cast<int>(TWidgetState::wsPressed) &&
              static_cast<int>(TButtonState::Disabled) == static_cast<int>(TWidgetState::wsDisabled));

// The look a drawn widget takes for a push button's state: both number the three alike.
inline TWidgetState LookOf(TButtonState state) { return static_cast<TWidgetState>(state); }

// A push button drawn from three sprites (normal, pressed, disabled) whose clickable pixels
// are the non-zero pixels of a mask sprite. Its state, the pressed look's ticks and the click
// are those of a TPushButton; the widget's State shows it.
class TSefraDXButton : public TSefraDXClass {
public:
  static constexpr int PressedLookTicks = ButtonPressTicks;

  TSefraDXButton() : TSefraDXClass(TWidgetKind::wkButton) {}

  void SetState(TWidgetState state) override;
  // Hit where the normal look's mask, placed at (Left, Top), has a non-zero pixel; only in
  // wsNormal. Visible plays no part for buttons.
  bool MouseDown(int x, int y) override;
  void Draw(TSurface& target, int offsetX, int offsetY) const override;

  // "A|B|C": the names for wsNormal, wsPressed and wsDisabled.
  void SetImageNames(std::string_view names);
  void SetMaskNames(std::string_view names);
  // Empty for a state outside the three.
  const std::string& GetImageName(TWidgetState state) const;
  const std::string& GetMaskName(TWidgetState state) const;
  // The size of the current state's sprite; (0, 0) without images or sprite.
  TSize GetImageSize() const;

  // TPushButton's Press, Tick and Clicked.
  void Press(int ticks = PressedLookTicks);
  bool Tick();
  bool Clicked() { return FPush.Clicked(); }

private:
  friend void SetButtonEnabled(TSefraDXButton& button, bool enabled);
  static const std::string& NameFor(const std::array<std::string, WidgetStateCount>& names, TWidgetState state);
  // The widget's state follows the push button's after every change.
  void ShowPushState() { FState = LookOf(FPush.State()); }

  std::array<std::string, WidgetStateCount> FImageNames;
  std::array<std::string, WidgetStateCount> FMaskNames;
  TPushButton FPush;
};

// The box of a button's current picture.
TRect ButtonBox(const TSefraDXButton& button);

// SetButtonEnabled of its push button; Enabled tells the last call.
void SetButtonEnabled(TSefraDXButton& button, bool enabled);
