#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

// A file's bytes mapped into memory, copy-on-write: pages are read from the page cache only
// when first touched, and writes stay private to the process. A file cut shorter by another
// program while mapped would fault on the lost pages; the game's own writers replace files by
// renaming, which leaves a mapping whole.
class TMappedFile {
public:
  // Nothing for a missing, unreadable or empty file.
  static std::shared_ptr<TMappedFile> Open(const std::string& fileName);
  ~TMappedFile();
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;

  std::span<std::byte> Bytes() const { return {FData, FSize}; }

private:
  TMappedFile(std::byte* data, std::size_t size) : FData(data), FSize(size) {}

  std::byte* FData;
  std::size_t FSize;
};
