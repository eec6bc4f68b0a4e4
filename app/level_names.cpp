#include "app/level_names.h"

#include "base/cp1251.h"
#include "game/computer_player.h"

std::string ComputerLevelName(std::uint8_t level, bool full) {
  if (level == ComputerLevelNormal) return Cp1251(full ? "НОРМАЛЬНЫЙ" : "норм");
  if (level == ComputerLevelStrong) return Cp1251(full ? "СИЛЬНЫЙ" : "сила");
  return Cp1251(full ? "РИСКОВЫЙ" : "риск");
}
