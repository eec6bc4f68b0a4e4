#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "game/option_table.h"

// Builds level 2's models on a thread of its own as soon as a game needs them, so that no tick
// waits for them: the advice and the chances read StrongPlayerPrepared meanwhile, and a strong
// computer's decision finds them made. Only the latest request waits to be built.
class TStrongModelsBuilder {
public:
  TStrongModelsBuilder();
  // Finishes the model in hand; a request not begun is dropped.
  ~TStrongModelsBuilder();
  TStrongModelsBuilder(const TStrongModelsBuilder&) = delete;
  TStrongModelsBuilder& operator=(const TStrongModelsBuilder&) = delete;

  // The models for a game under `rules` with `others` players beside the one deciding.
  void Request(const TGameOptions& rules, int others);

private:
  struct TRequest {
    TGameOptions Rules;
    int Others;
  };
  void Run();

  std::mutex FMutex;
  std::condition_variable FWake;
  std::optional<TRequest> FNext;
  bool FStopping = false;
  std::thread FThread;
};
