#pragma once

#include <cstdint>
#include <string>

// A computer's level as the menus name it, Windows-1251: in full, or cut short to fit a
// column. A level past the strong one (only from a file or another program) plays as the
// risky one.
std::string ComputerLevelName(std::uint8_t level, bool full);
