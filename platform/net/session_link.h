#pragma once

#include <array>
#include <asio.hpp>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/session_wire.h"

using TSessionClock = std::chrono::steady_clock;

// One TCP connection: reads frames one after another and writes whatever is queued, in
// order. Handlers keep it alive; once closed it calls nothing any more.
class TSessionLink : public std::enable_shared_from_this<TSessionLink> {
public:
  // Answers false for a payload that breaks the protocol: the link then closes.
  using TOnPayload = std::function<bool(std::string_view payload)>;
  using TOnClosed = std::function<void()>;

  TSessionLink(asio::ip::tcp::socket socket, std::size_t maxQueued);

  void Start(TOnPayload onPayload, TOnClosed onClosed);
  void Write(std::string_view frame);
  // Closes without telling the owner (it asked for it).
  void Close();

  bool Closed() const { return FClosed; }
  TSessionClock::time_point LastHeard() const { return FLastHeard; }

private:
  void Fail();
  // For a failure found while the owner is writing: it may be walking its connections.
  void FailLater();
  void ReadHeader();
  void ReadBody(std::uint32_t size);
  void Flush();

  asio::ip::tcp::socket FSocket;
  std::size_t FMaxQueued;
  std::array<char, SessionWire::HeaderSize> FHeader{};
  std::string FBody;
  std::string FQueued;   // waiting for the write in progress
  std::string FWriting;  // the write in progress
  TOnPayload FOnPayload;
  TOnClosed FOnClosed;
  TSessionClock::time_point FLastHeard = TSessionClock::now();
  bool FClosed = false;
};
