#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A thread that runs one piece of work whenever woken, so that a tick never waits for it.
// Wakes that come while the work runs are served once, after it; closing finishes the work in
// hand and drops a wake not yet served.
class TWorkerThread {
public:
  explicit TWorkerThread(std::function<void()> work);
  ~TWorkerThread();
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  void Wake();

private:
  void Run();

  std::function<void()> FWork;
  std::mutex FMutex;
  std::condition_variable FWake;
  bool FWoken = false;
  bool FStopping = false;
  std::thread FThread;  // last: it starts once everything it reads is made
};
