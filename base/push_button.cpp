/*
 * Presses a button and switches it on or off without cutting short a press in progress.
 */
#include "base/push_button.h"

void TPushButton::Press(int ticks) {
  SetState(TButtonState::Pressed);
  FPressTicks = ticks;
}

void SetButtonEnabled(TPushButton& button, bool enabled) {
  if (!enabled) {
    button.SetState(TButtonState::Disabled);
  } else if (button.State() == TButtonState::Disabled) {
    button.SetState(TButtonState::Normal);
  }
}
