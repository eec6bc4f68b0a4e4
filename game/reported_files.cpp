/*
 * Wraps the base file read and write so that any failure text they report is shown at once in a
 * message box, while callers still get the bytes or the success flag.
 */
#include "game/reported_files.h"

#include "base/file_io.h"
#include "platform/api/message_box.h"

std::optional<std::string> ReadFileReported(const std::string& fileName, std::size_t limit) {
  std::string failure;
  std::optional<std::string> bytes = ReadFileToString(fileName, limit, &failure);
  if (!failure.empty()) MessageBox().Show(failure);
  return bytes;
}

bool WriteFileReported(const std::string& fileName, std::string_view bytes) {
  std::string failure;
  if (WriteStringToFile(fileName, bytes, &failure)) return true;
  MessageBox().Show(failure);
  return false;
}
