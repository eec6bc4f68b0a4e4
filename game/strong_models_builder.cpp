#include "game/strong_models_builder.h"

#include <utility>

#include "base/freed_memory.h"
#include "game/strong_player.h"

void TStrongModelsBuilder::Request(const TGameOptions& rules, int others) {
  // Asked again and again by the same game: a made model costs nothing to ask for.
  if (StrongPlayerPrepared(rules, others)) return;
  {
    std::lock_guard lock(FMutex);
    FNext = TRequest{rules, others};
  }
  FWorker.Wake();
}

void TStrongModelsBuilder::BuildNext() {
  std::optional<TRequest> request;
  {
    std::lock_guard lock(FMutex);
    request = std::exchange(FNext, std::nullopt);
  }
  if (!request) return;
  PrepareStrongPlayer(request->Rules, request->Others);
  // The build's scratch tables, freed by now, would stay with this thread's arena for the
  // rest of the run: about 15 MB that nothing uses again.
  ReturnFreedMemory();
}
