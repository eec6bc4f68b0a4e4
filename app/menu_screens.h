#pragma once

#include <array>
#include <utility>

#include "app/main_menu_screen.h"
#include "app/menu_screen.h"
#include "app/network_screen.h"
#include "app/options_screen.h"
#include "app/players_screen.h"
#include "app/statistics_screen.h"

// The menu screens of the main window, each keeping its state between openings.
struct TMenuScreens {
  explicit TMenuScreens(const TScreenContext& context)
      : MainMenu(context), Players(context), Options(context), Network(context), Statistics(context) {}

  // The screen of a kind; skTable has none.
  IMenuScreen* Of(TScreenKind kind) { return const_cast<IMenuScreen*>(std::as_const(*this).Of(kind)); }
  const IMenuScreen* Of(TScreenKind kind) const {
    for (const IMenuScreen* screen : All())
      if (screen->Kind() == kind) return screen;
    return nullptr;
  }
  std::array<const IMenuScreen*, 5> All() const { return {&MainMenu, &Players, &Options, &Network, &Statistics}; }

  TMainMenuScreen MainMenu;
  TPlayersScreen Players;
  TOptionsScreen Options;
  TNetworkScreen Network;
  TStatisticsScreen Statistics;
};
