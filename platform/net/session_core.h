#pragma once

#include <asio.hpp>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>

#include "platform/api/session.h"
#include "platform/net/session_link.h"
#include "platform/net/session_tcp.h"

// What arrived from the network, queued until a Poll hands it to the game in one order.
struct TAddedEvent {
  TSessionPlayer Player;
};

struct TMessageEvent {
  TSessionPlayerId From = 0;
  TSessionPlayerId To = 0;  // what the sender addressed; the host relays by it
  std::string Block;
};

struct TRemovedEvent {
  TSessionPlayerId Id = 0;
};

struct TIdentifiedEvent {
  TSessionPlayerId Id = 0;
  std::uint64_t Identity = 0;
};

struct TNoticeEvent {
  std::string Block;
};

using TSessionEvent = std::variant<TAddedEvent, TMessageEvent, TRemovedEvent, TIdentifiedEvent, TNoticeEvent>;

// What the host and the client sides of a session share: the network's context, this
// machine's own member, the game's events and the queue of what waits for them.
class TSessionCore {
public:
  explicit TSessionCore(TTcpSessionSettings settings);

  const TTcpSessionSettings& Settings() const { return FSettings; }
  asio::io_context& Context() { return FContext; }
  void SetEvents(ISessionEvents* events) { FEvents = events; }
  ISessionEvents* Events() const { return FEvents; }

  TSessionPlayer& Self() { return FSelf; }
  std::deque<TSessionEvent>& Queue() { return FQueue; }

  // This machine's own member is announced as part of hosting or joining, before anything
  // that arrives later.
  void AnnounceSelf();
  void DeliverLocally(TSessionPlayerId from, std::string_view block);

  // Runs a bounded number of network handlers.
  void RunHandlers();

  // Whether a keep-alive is due at `now`; when it is, the next falls due an interval later.
  bool KeepAliveDue(TSessionClock::time_point now);
  // The next keep-alive goes out at the next chance.
  void KeepAliveNow() { FNextKeepAlive = {}; }

  // Runs the network until `done` holds or the wait limit passes.
  template <typename TDone>
  bool WaitFor(TDone done) {
    const TSessionClock::time_point deadline = TSessionClock::now() + FSettings.WaitLimit;
    while (!done()) {
      if (TSessionClock::now() >= deadline) return false;
      FContext.run_one_for(std::chrono::milliseconds(1));
      if (FSettings.WhileWaiting) FSettings.WhileWaiting();
    }
    return true;
  }

private:
  TTcpSessionSettings FSettings;
  ISessionEvents* FEvents = nullptr;
  // The context outlives both sides: handlers it still holds are destroyed with it.
  asio::io_context FContext;
  asio::executor_work_guard<asio::io_context::executor_type> FWork;
  TSessionPlayer FSelf;
  std::deque<TSessionEvent> FQueue;
  TSessionClock::time_point FNextKeepAlive;
};
