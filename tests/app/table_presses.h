#pragma once

#include <optional>

#include "app/main_form.h"
#include "app/table_zones.h"

// The top left corner of a table button's picture, in the window.
inline TPlace TableButtonCorner(TTableButtons::TIndex button) {
  constexpr TPlace kCorners[TTableButtons::Count] = {TTableZones::ThrowButton, TTableZones::RecordButton,
                                                     TTableZones::StartButton, TTableZones::MenuButton};
  return kCorners[button];
}

// A point of a table button where its mask "BT_MASK" has a visible pixel: where the mouse
// presses it. None without the mask.
inline std::optional<TPlace> PointOnTableButton(const TfmMain& form, TTableButtons::TIndex button) {
  const TSurface* mask = form.Sprites().FindSurface("BT_MASK");
  if (!mask) return std::nullopt;
  const TPlace corner = TableButtonCorner(button);
  for (int y = mask->Height() / 2; y < mask->Height(); ++y)
    for (int x = mask->Width() / 2; x < mask->Width(); ++x)
      if (mask->Pixel(x, y) != 0) return TPlace{corner.X + x, corner.Y + y};
  return std::nullopt;
}

// Presses a table button of the window where its mask has a visible pixel, as the mouse
// would; false when the mask is missing or the button not in its normal state.
inline bool PressTableButton(TfmMain& form, TTableButtons::TIndex button) {
  const TPushButton& state = form.Game().Buttons()[button];
  const std::optional<TPlace> point = PointOnTableButton(form, button);
  if (!point || state.State() != TButtonState::Normal) return false;
  form.DXDrawMouseDown(TMouseButton::mbLeft, point->X, point->Y);
  return state.State() == TButtonState::Pressed;
}

// Nothing rolls, no turn is passing and the score table shows every score.
inline bool GameAtRest(const TfmMain& form) {
  const TGame& game = form.Game();
  if (game.ThrowPending() || game.PassDelay() != 0 || game.DiceMoving()) return false;
  for (int i = 0; i < game.Players().Count(); ++i)
    if (game.Players().Player(i).FScoreDelta != 0) return false;
  return true;
}

// The current player's move by a simple rule: bank as soon as the rules let, else throw.
// Only on the machine where that player was added; false when nothing could be pressed.
inline bool PressForLocalPlayer(TfmMain& form) {
  const TGame& game = form.Game();
  if (game.CurrentPlayerIndex() < 0 || game.CurrentPlayerIndex() >= game.Players().Count()) return false;
  if (!game.Players().Player(game.CurrentPlayerIndex()).FLocal) return false;
  if (game.TurnScore() > 0 && PressTableButton(form, TTableButtons::Record)) return true;
  return PressTableButton(form, TTableButtons::Throw);
}

// The score table's rows of the last composed frame.
inline TImage ScoreRows(const TImage& frame) {
  constexpr int kLeft = 336, kTop = 52, kWidth = 256, kHeight = 29 * 6;
  TImage rows;
  rows.Width = kWidth;
  rows.Height = kHeight;
  for (int y = kTop; y < kTop + kHeight; ++y)
    for (int x = kLeft; x < kLeft + kWidth; ++x) rows.Pixels.push_back(frame.Pixel(x, y));
  return rows;
}
