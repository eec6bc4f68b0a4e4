#include "game/strong_models_builder.h"

#include <utility>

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
  }
}
