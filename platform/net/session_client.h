#pragma once

#include <asio.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/name_lookup.h"
#include "platform/net/session_core.h"
#include "platform/net/session_link.h"

// A joining machine's side of a TCP session: it finds the host, lists its sessions, joins
// one and then speaks to the host alone over that one connection.
class TSessionClient {
public:
  explicit TSessionClient(TSessionCore& core) : FCore(core) {}

  void SetAddress(std::string address) { FAddress = std::move(address); }
  void SetIdentity(std::uint64_t identity) { FIdentity = identity; }

  // Nothing under way, nothing joined and no lost host still to tell of.
  bool Idle() const { return FMode == TMode::None; }
  bool Joined() const { return FMode == TMode::Joined; }
  const std::vector<TSessionPlayer>& Members() const { return FMembers; }

  std::vector<std::string> EnumSessions();
  bool Join(std::string_view sessionName, std::string_view playerName);
  bool BeginJoin(std::string_view playerName);
  void CancelJoin();

  // To a member, or to all with ToAll: the host relays it.
  void Send(TSessionPlayerId to, std::string_view block);
  void GoQuiet();

  // What a Poll does on a client, in this order around the host's part: it gives up a
  // BeginJoin past its deadline, keeps the host's silence in check and sends keep-alives
  // when due, tells how a BeginJoin ended, hands out a queued event, and finally tells of a
  // lost host once everything before the loss is out.
  void GiveUpLateJoin();
  void KeepAlive(TSessionClock::time_point now, bool due);
  void HandOutJoinEnd();
  void Deliver(TSessionEvent& event);
  void AnnounceLoss();

  void Close();

private:
  // Connecting: resolving the host's name, connecting, or waiting for its list of sessions.
  // Lost: the host went away; what arrived before is still handed out, nothing is sent.
  enum class TMode { None, Connecting, Listed, Joining, Joined, Lost };

  bool Busy() const { return FMode == TMode::Joined || FJoinAs; }
  void DropHostLink(TMode mode);
  void EndAttempt();
  void StartConnect();
  void AwaitLookup();
  template <typename TEndpoints>
  void Connect(const TEndpoints& endpoints);
  bool ListSessions();
  bool RequestJoin(std::string_view sessionName, std::string_view playerName);
  bool OnHostPayload(std::string_view payload);
  bool OnSessionFrame(const SessionWire::TFrame& frame);
  void OnHostClosed();

  TSessionCore& FCore;
  std::string FAddress;
  std::uint64_t FIdentity = 0;
  TMode FMode = TMode::None;
  std::optional<TNameLookup> FLookup;
  asio::steady_timer FLookupCheck{FCore.Context()};    // looks in on the lookup while it runs
  std::shared_ptr<asio::ip::tcp::socket> FConnecting;  // a connect under way
  // Counts the attempts: the handlers of one given up find it changed and do nothing.
  unsigned FAttempt = 0;
  std::shared_ptr<TSessionLink> FHostLink;
  std::vector<std::string> FSessionNames;
  std::vector<TSessionPlayer> FMembers;
  bool FHostKeepsAlive = false;
  bool FHostQuiet = false;
  bool FLossAnnounced = false;
  // A BeginJoin under way joins the first session listed as this player, by the deadline.
  std::optional<std::string> FJoinAs;
  TSessionClock::time_point FJoinDeadline;
  std::optional<bool> FJoinEnded;  // how it ended, for the Poll that ran its end to hand out
};
