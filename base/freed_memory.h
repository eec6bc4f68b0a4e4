#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Gives the pages that freed memory left in the allocator's arenas back to the system. A burst
// of short-lived allocations (a model built, the driver's shaders compiled for a throw)
// otherwise stays counted against the program until the arena happens to reuse it. It walks
// every arena: a few milliseconds, tens after a large burst; call it off the tick.
void ReturnFreedMemory();

// Returns freed memory on a thread of its own whenever asked, so that no tick pays for it.
// Requests made while one is being served are served once, after it.
class TFreedMemoryReturner {
public:
  TFreedMemoryReturner();
  ~TFreedMemoryReturner();
  TFreedMemoryReturner(const TFreedMemoryReturner&) = delete;
  TFreedMemoryReturner& operator=(const TFreedMemoryReturner&) = delete;

  void Request();

private:
  void Run();

  std::mutex FMutex;
  std::condition_variable FWake;
  bool FRequested = false;
  bool FStopping = false;
  std::thread FThread;
};
