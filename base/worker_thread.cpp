/*
 * Runs the work on its own thread each time Wake sets a flag under the mutex.
 */
#include "base/worker_thread.h"

#include <utility>

TWorkerThread::TWorkerThread(std::function<void()> work) : FWork(std::move(work)), FThread([this] { Run(); }) {}

TWorkerThread::~TWorkerThread() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FWake.notify_one();
  FThread.join();
}

void TWorkerThread::Wake() {
  {
    std::lock_guard lock(FMutex);
    FWoken = true;
  }
  FWake.notify_one();
}

void TWorkerThread::Run() {
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this] { return FStopping || FWoken; });
    // Stopping is checked before the flag, so a pending wake is dropped.
    if (FStopping) return;
    // Cleared before unlocking, so a wake during the work sets the flag again and runs the work
    // once more.
    FWoken = false;
    lock.unlock();
    FWork();
    lock.lock();
  }
}
