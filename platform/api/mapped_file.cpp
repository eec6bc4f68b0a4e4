/*
 * Maps a whole regular file, read from disk but privately writable, and hands it out shared, so
 * the mapping lives as long as any holder.
 */
#include "platform/api/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::shared_ptr<TMappedFile> TMappedFile::Open(const std::string& fileName) {
  const int descriptor = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  void* data = MAP_FAILED;
  // Directories, devices and empty files leave data as MAP_FAILED and give nothing.
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
  close(descriptor);  // the mapping keeps the file
  if (data == MAP_FAILED) return nullptr;
  return std::shared_ptr<TMappedFile>(
      new TMappedFile(static_cast<std::byte*>(data), static_cast<std::size_t>(status.st_size)));
}

// Open makes the object only for a successful mapping, so there is always one to release.
TMappedFile::~TMappedFile() { munmap(FData, FSize); }
