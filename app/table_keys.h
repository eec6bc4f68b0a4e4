#pragma once

#include <optional>

#include "game/table_buttons.h"
#include "platform/desktop/window_events.h"

// The keys of the table's buttons: a press of one acts exactly as a click on its button.
struct TTableKey {
  int VirtualKey;
  TTableButtons::TIndex Button;
};

inline constexpr TTableKey TableKeys[] = {
    {VkSpace, TTableButtons::Throw},      // «Бросить»
    {VkEnter, TTableButtons::Record},  // «Записать»
    {VkF2, TTableButtons::Start},      // «Начать»
    {VkF10, TTableButtons::Menu},      // «Меню»
};

inline std::optional<TTableButtons::TIndex> TableButtonOfKey(int virtualKey) {
  for (const TTableKey& key : TableKeys)
    if (key.VirtualKey == virtualKey) return key.Button;
  return std::nullopt;
}

// F1 opens the rules page, as the main menu's link does.
inline constexpr int RulesPageKey = VkF1;

// H asks level 2 for advice on a person's turn; C shows or hides every player's chance to win.
inline constexpr int AdviceKey = VkH;
inline constexpr int ChancesKey = VkC;

// S opens the score sheet of the game, and its «Готово» comes back to the table.
inline constexpr int ScoreSheetKey = VkS;
