#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing the player's own files (saved games, rule sets, the kept game) as
// base/file_io.h does, a failure shown in the installed message box as it happens.
std::optional<std::string> ReadFileReported(const std::string& fileName, std::size_t limit = 0);
bool WriteFileReported(const std::string& fileName, std::string_view bytes);
