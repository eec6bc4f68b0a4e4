#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and writing.
//
// File names are the system's own (UTF-8 on Linux) and are used unchanged: relative names
// resolve against the current directory. A function that fails gives nothing/false and, when
// given `failure`, puts there the game's message for it (Windows-1251), for the caller that
// owns a message box to show.

// Reads the file in blocks of 4,096 bytes. With a limit other than 0 it stops once at least
// `limit` bytes are read; the last block is kept whole, so up to 4,095 bytes more may come.
// A missing file gives nothing and no message; a read error gives nothing and the message
// "Ошибка чтения файла <name>".
std::optional<std::string> ReadFileToString(const std::string& fileName, std::size_t limit = 0,
                                            std::string* failure = nullptr);

// The same reading without a limit; every non-empty block is one entry (callers join them).
std::optional<std::vector<std::string>> ReadFileToBlocks(const std::string& fileName, std::string* failure = nullptr);

// Replaces the file with `bytes` (an empty input leaves an empty file). The bytes go to a
// temporary file in the same folder, which is flushed and renamed over the target, so a
// failed write never loses the previous file. A failure gives false and the message
// "Ошибка записи в файл <name>".
bool WriteStringToFile(const std::string& fileName, std::string_view bytes, std::string* failure = nullptr);
