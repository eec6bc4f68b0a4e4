#pragma once

#include <cstdint>

// The looks of a push button; the drawn widgets number their states alike.
enum class TButtonState : std::uint8_t { Normal = 0, Pressed = 1, Disabled = 2 };

// Ticks a pressed button shows its pressed look before its click is told.
inline constexpr int ButtonPressTicks = 5;

// The count of quiet ticks ahead when nothing runs down: only a press ends them.
inline constexpr int QuietForever = 1 << 30;

// The state of a push button, the table's and the menus' alike: a press shows the pressed look
// for some ticks, and the click is told once when the look ends.
class TPushButton {
public:
  explicit TPushButton(TButtonState initial = TButtonState::Normal) : FState(initial), FPrevState(initial) {}

  TButtonState State() const { return FState; }
  // Remembers the state it leaves, so that Clicked can tell a press that ran out.
  void SetState(TButtonState state) {
    FPrevState = FState;
    FState = state;
  }
  // The pressed look for `ticks` ticks, whatever the state was: the callers decide which
  // presses a button takes.
  void Press(int ticks = ButtonPressTicks);
  // Runs the pressed look down; true in the tick in which it ends (the button is then normal).
  // Every tick asks every button, so these few are inline.
  bool Tick() {
    if (FPressTicks <= 0 || --FPressTicks > 0) return false;
    // A button disabled during its pressed look stays disabled: the press lapses unclicked.
    if (FState != TButtonState::Pressed) return false;
    SetState(TButtonState::Normal);
    return true;
  }
  // True once after a press has run out.
  bool Clicked() {
    const bool clicked = FPrevState == TButtonState::Pressed && FState == TButtonState::Normal;
    FPrevState = FState;
    return clicked;
  }
  // Ticks ahead in which the pressed look runs without ending (none: QuietForever).
  int QuietTicks() const { return FPressTicks > 0 ? FPressTicks - 1 : QuietForever; }
  // Runs the pressed look down by ticks within QuietTicks.
  void RunDown(int ticks) {
    if (FPressTicks > 0) FPressTicks -= ticks;
  }

private:
  TButtonState FState;
  TButtonState FPrevState;
  int FPressTicks = 0;
};

// Enabling leaves a normal or pressed button as it is and makes a disabled one normal;
// disabling makes any button disabled.
void SetButtonEnabled(TPushButton& button, bool enabled);
