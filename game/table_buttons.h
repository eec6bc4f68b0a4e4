#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "base/push_button.h"

// The four table buttons by name, in the order the table step asks them for clicks.
class TTableButtons {
public:
  static constexpr int Count = 4;
  static constexpr std::array<std::string_view, Count> Names{"BT_DO", "BT_CANCEL", "BT_START",
                                                             "BT_MENU"};
  enum TIndex { Throw = 0, Record = 1, Start = 2, Menu = 3 };  // «Бросить», «Записать», «Начать», «Меню»

  TTableButtons();

  TPushButton& operator[](TIndex index) { return FButtons[index]; }
  const TPushButton& operator[](TIndex index) const { return FButtons[index]; }
  // The button of a name (letter case ignored), or nullptr.
  const TPushButton* Find(std::string_view name) const;

  // Ticks every button; true when at least one pressed look ended.
  bool Tick() {
    bool ended = false;
    for (TPushButton& button : FButtons) ended = button.Tick() || ended;
    return ended;
  }
  // The least of the buttons' QuietTicks, and all of them run down by ticks within it.
  int QuietTicks() const {
    int quiet = QuietForever;
    for (const TPushButton& button : FButtons) quiet = std::min(quiet, button.QuietTicks());
    return quiet;
  }
  void RunDown(int ticks) {
    for (TPushButton& button : FButtons) button.RunDown(ticks);
  }

private:
  std::array<TPushButton, Count> FButtons;
};
