#include "base/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

TFreedMemoryReturner::TFreedMemoryReturner() : FThread([this] { Run(); }) {}

TFreedMemoryReturner::~TFreedMemoryReturner() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FWake.notify_one();
  FThread.join();
}

void TFreedMemoryReturner::Request() {
  {
    std::lock_guard lock(FMutex);
    FRequested = true;
  }
  FWake.notify_one();
}

void TFreedMemoryReturner::Run() {
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this] { return FStopping || FRequested; });
    if (FStopping) return;
    FRequested = false;
    lock.unlock();
    ReturnFreedMemory();
    lock.lock();
  }
}
