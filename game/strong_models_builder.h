#pragma once

#include <mutex>
#include <optional>

#include "base/worker_thread.h"
#include "game/option_table.h"

// Builds level 2's models on a thread of its own as soon as a game needs them, so that no tick
// waits for them: the advice and the chances read StrongPlayerPrepared meanwhile, and a strong
// computer's decision finds them made. Only the latest request waits to be built; closing
// finishes the model in hand and drops a request not begun.
class TStrongModelsBuilder {
public:
  // The models for a game under `rules` with `others` players beside the one deciding.
  void Request(const TGameOptions& rules, int others);

private:
  struct TRequest {
    TGameOptions Rules;
    int Others;
  };
  void BuildNext();

  std::mutex FMutex;
  std::optional<TRequest> FNext;
  TWorkerThread FWorker{[this] { BuildNext(); }};  // last: it reads the request
};
