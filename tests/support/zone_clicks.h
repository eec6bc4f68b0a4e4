#pragma once

#include "app/main_form.h"

// A press in the middle of a zone of the open menu screen, as the mouse would make it.
inline void ClickZone(TfmMain& form, const TRect& zone) {
  const TPlace middle = MiddleOf(zone);
  form.DXDrawMenuMouseDown(TMouseButton::mbLeft, middle.X, middle.Y);
}

// The last row and column of a zone, the edges a test probes from inside.
constexpr int Right(const TRect& zone) { return zone.Left + zone.Width - 1; }
constexpr int Bottom(const TRect& zone) { return zone.Top + zone.Height - 1; }

// The screen whose buttons an enumeration names.
constexpr TScreenKind ScreenOf(TMainMenuButton) { return TScreenKind::skMainMenu; }
constexpr TScreenKind ScreenOf(TPlayersButton) { return TScreenKind::skPlayers; }
constexpr TScreenKind ScreenOf(TOptionsButton) { return TScreenKind::skOptions; }
constexpr TScreenKind ScreenOf(TNetworkButton) { return TScreenKind::skNetwork; }
constexpr TScreenKind ScreenOf(TStatisticsButton) { return TScreenKind::skStatistics; }

// The open screen's button of an enumerator, as the player sees it; null while another
// screen is open.
template <class TButton>
const TSefraDXButton* MenuButtonOf(const TfmMain& form, TButton button) {
  if (form.CurrentScreen() != ScreenOf(button)) return nullptr;
  return form.MenuButtons().GetButton(static_cast<int>(button));
}

// A press in the middle of the open screen's button, as the mouse would make it; true when the
// button took it.
template <class TButton>
bool PressMenuButton(TfmMain& form, TButton button) {
  const TSefraDXButton* shown = MenuButtonOf(form, button);
  if (shown == nullptr) return false;
  const TPlace middle = MiddleOf(ButtonBox(*shown));
  form.DXDrawMenuMouseDown(TMouseButton::mbLeft, middle.X, middle.Y);
  return shown->State() == TWidgetState::wsPressed;
}
