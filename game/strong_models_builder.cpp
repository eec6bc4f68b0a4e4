#include "game/strong_models_builder.h"

#include <utility>

#include "base/freed_memory.h"

#include "game/strong_player.h"

TStrongModelsBuilder::TStrongModelsBuilder() : FThread([this] { Run(); }) {}

TStrongModelsBuilder::~TStrongModelsBuilder() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FWake.notify_one();
  FThread.join();
}

void TStrongModelsBuilder::Request(const TGameOptions& rules, int others) {
  // Asked again and again by the same game: a made model costs nothing to ask for.
  if (StrongPlayerPrepared(rules, others)) return;
  {
    std::lock_guard lock(FMutex);
    FNext = TRequest{rules, others};
  }
  FWake.notify_one();
}

void TStrongModelsBuilder::Run() {
  for (;;) {
    TRequest request;
    {
      std::unique_lock lock(FMutex);
      FWake.wait(lock, [this] { return FStopping || FNext.has_value(); });
      if (FStopping) return;
      request = *std::exchange(FNext, std::nullopt);
    }
    PrepareStrongPlayer(request.Rules, request.Others);
    // The build's scratch tables, freed by now, would stay with this thread's arena for the
    // rest of the run: about 15 MB that nothing uses again.
    ReturnFreedMemory();
  }
}
