#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "base/file_io.h"

// The harness itself could not go on: said plainly, so it is not taken for the parser's fault.
[[noreturn]] inline void HarnessFailure(const char* what) {
  std::fprintf(stderr, "fuzz harness: %s\n", what);
  std::abort();
}

// The fuzzer's bytes, taken piece by piece: a choice from the front, the rest as a text.
// Running out gives zeros and empty texts, never a read past the end.
class TFuzzInput {
public:
  TFuzzInput(const std::uint8_t* data, std::size_t size)
      : FRest(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (FRest.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(FRest.front());
    FRest.remove_prefix(1);
    return value;
  }
  // Up to `count` bytes.
  std::string_view Take(std::size_t count) {
    const std::string_view piece = FRest.substr(0, count);
    FRest.remove_prefix(piece.size());
    return piece;
  }
  // A piece whose length is the next byte.
  std::string_view Piece() { return Take(Byte()); }
  std::string_view Rest() { return Take(FRest.size()); }
  bool Empty() const { return FRest.empty(); }

private:
  std::string_view FRest;
};

// A folder of this process's own, in memory where the machine has it, so that no other
// process, nor a file left by an earlier one, can change what a parser reads.
class TScratchFolder {
public:
  TScratchFolder() : FPath(std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/thousand-fuzz-XXXXXX") {
    if (::mkdtemp(FPath.data()) == nullptr) HarnessFailure("cannot make a scratch folder");
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  const std::string& Path() const { return FPath; }

private:
  std::string FPath;
};

// A file for the parsers that read files by name; each run overwrites it. A write that fails
// stops the run, because a check over what was read would then blame the parser.
inline std::string FuzzFile(std::string_view bytes, std::string_view extension) {
  static const TScratchFolder folder;
  const std::string name = folder.Path() + "/input" + std::string(extension);
  if (!WriteStringToFile(name, bytes)) HarnessFailure("cannot write the scratch file");
  return name;
}

// A fault the sanitizers cannot see: the harness's own check of a parser's promise.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) __builtin_trap(); \
  } while (false)
