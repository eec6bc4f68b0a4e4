/*
 * Paint builds a key from the real panel size and every die's pose and colours, then compares it
 * with the key of what was shown last. If they match and the panel is uncovered, nothing happens.
 * If they match and it is covered, the saved pixels are laid again. With no dice the panel is
 * filled black. Otherwise the dice are rendered off screen and their pixels are kept.
 */
#include "dice/dice_view.h"

#include "dice/dice_scene.h"
#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/window.h"

TDiceView::TDiceView(TRect panel, int windowHeight) : FPanel(panel) {
  FBox.PictureHeight = FBox.DrawableHeight = windowHeight;
}

TRect TDiceView::RealPanel() const {
  const int k = FBox.Factor;
  // Example: Factor 2, FBox.Left 10 and FPanel.Left 5 give a real left of 20.
  return {FBox.Left + FPanel.Left * k, FBox.Top + FPanel.Top * k, FPanel.Width * k, FPanel.Height * k};
}

bool TDiceView::Paint(std::span<const TZarnik> dice, TGlCanvas& canvas, TGameWindow& window, bool covered) {
  TFrameKey key = KeyOf(dice);
  const bool same = key.Words() == FShownKey.Words();
  if (same && !covered) return true;
  const TRect panel = RealPanel();
  if (dice.empty()) {
    window.FillReal(panel, 0);
  } else if (same) {
    window.DrawRealPixels(FShown, panel.Left, panel.Top);
  } else {
    // The key is cleared before drawing, so a failed BeginTarget leaves no match and the next
    // Paint draws again.
    FShownKey.Clear();
    if (!canvas.BeginTarget(panel.Width, panel.Height)) return false;
    SetDiceState();
    LoadMainCamera();
    DrawDiceScene(dice);
    FShown = canvas.ReadTarget();
    window.DrawRealPixels(FShown, panel.Left, panel.Top);
  }
  FShownKey = std::move(key);
  return true;
}

TFrameKey TDiceView::KeyOf(std::span<const TZarnik> dice) const {
  TFrameKey key;
  const TRect panel = RealPanel();
  key.Add(panel.Width);
  key.Add(panel.Height);
  AddToKey(dice, key);
  return key;
}

void TDiceView::AddToKey(std::span<const TZarnik> dice, TFrameKey& key) const {
  for (const TZarnik& die : dice) {
    for (const float value : {die.PosX, die.Height, die.PosZ, die.AngleX, die.AngleY, die.AngleZ}) key.Add(value);
    const TDieLook& look = die.Look;
    for (const TDieLook::TColor* color :
         {&look.LightPosition, &look.LightAmbient, &look.BodyColor, &look.FloorColor, &look.EdgeColor, &look.PipColor})
      for (const float value : *color) key.Add(value);
  }
}
