/*
 * Holds the state both session sides share.
 */
#include "platform/net/session_core.h"

#include <utility>

TSessionCore::TSessionCore(TTcpSessionSettings settings)
    : FSettings(std::move(settings)), FWork(asio::make_work_guard(FContext)) {}

void TSessionCore::AnnounceSelf() {
  if (FEvents != nullptr) FEvents->PlayerAdded(FSelf);
}

void TSessionCore::DeliverLocally(TSessionPlayerId from, std::string_view block) {
  if (FEvents != nullptr) FEvents->MessageReceived(from, block);
}

void TSessionCore::RunHandlers() {
  // The loop stops at the budget or at the first poll that finds no ready handler.
  for (int i = 0; i < FSettings.PollBudget && FContext.poll_one() > 0; ++i) {
  }
}

bool TSessionCore::KeepAliveDue(TSessionClock::time_point now) {
  // A default time point is the clock's epoch, so the first check, and the first after
  // KeepAliveNow, is always due.
  const bool due = now >= FNextKeepAlive;
  if (due) FNextKeepAlive = now + FSettings.KeepAliveInterval;
  return due;
}
