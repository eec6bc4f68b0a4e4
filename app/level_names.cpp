/*
 * Gives a computer level's menu name, in full or short; every level except normal and strong gets
 * the risky name.
 */
#include "app/level_names.h"

#include "base/catalogue.h"
#include "base/cp1251.h"
#include "game/computer_player.h"

std::string ComputerLevelName(std::uint8_t level, bool full) {
  if (level == ComputerLevelNormal) return full ? Tr("НОРМАЛЬНЫЙ") : Tr("норм");
  if (level == ComputerLevelStrong) return full ? Tr("СИЛЬНЫЙ") : Tr("сила");
  return full ? Tr("РИСКОВЫЙ") : Tr("риск");
}
