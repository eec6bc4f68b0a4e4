#pragma once

#include <asio.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/session_core.h"
#include "platform/net/session_link.h"

// The host's side of a TCP session: it accepts the joiners, takes them through the
// handshake and relays every message, so all machines see one order.
class TSessionHost {
public:
  explicit TSessionHost(TSessionCore& core) : FCore(core) {}

  bool Hosting() const { return FAcceptor.has_value(); }
  // Listens and announces this machine's own member; false when it cannot listen.
  bool Host(std::string_view sessionName, std::string_view playerName);
  std::uint16_t Port() const;
  // In joining order: identifiers are handed out counting up.
  std::vector<TSessionPlayer> Players() const;

  // A block from `from` (this machine or a member) addressed to `to`.
  void Relay(TSessionPlayerId from, TSessionPlayerId to, std::string_view block);
  void SendNotice(TSessionPlayerId to, std::string_view block);
  void GoQuiet();

  // What a Poll does on the host: it drops joiners that took too long and members gone
  // silent, sends keep-alives when due, and hands out a queued event.
  void DropSlowHandshakes();
  void KeepAlive(TSessionClock::time_point now, bool due);
  void Deliver(TSessionEvent& event);

  void Close();

private:
  enum class TStage { Hello, Join, Member };
  struct TPeer {
    std::shared_ptr<TSessionLink> Link;
    TStage Stage = TStage::Hello;
    TSessionClock::time_point Deadline;
    TSessionPlayer Player;
    bool Announced = false;   // its PlayerAdded was handed to the game: it now gets broadcasts
    bool KeepsAlive = false;  // one of ours: it is sent keep-alives and notices, and must answer
    bool Quiet = false;       // it said it waits: its silence does not count until it speaks
    bool Identified = false;
  };

  std::optional<asio::ip::tcp::acceptor> Listen();
  void Accept();
  void AddPeer(asio::ip::tcp::socket socket);
  std::size_t MemberCount() const;
  bool OnPeerPayload(const TSessionLink* key, std::string_view payload);
  bool OnIdentity(TPeer& peer, std::string_view block);
  void DropPeer(const TSessionLink* key);
  TPeer* FindMember(TSessionPlayerId id);
  void Broadcast(std::string_view frame, TSessionPlayerId except);

  TSessionCore& FCore;
  std::optional<asio::ip::tcp::acceptor> FAcceptor;
  std::string FSessionName;
  std::map<const TSessionLink*, TPeer> FPeers;
  TSessionPlayerId FNextId = 1;
};
