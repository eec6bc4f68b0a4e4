#include "platform/net/session_host.h"

#include <algorithm>
#include <utility>

using asio::ip::tcp;
using namespace SessionWire;

bool TSessionHost::Host(std::string_view sessionName, std::string_view playerName) {
  FAcceptor = Listen();
  if (!FAcceptor) return false;
  FSessionName = sessionName;
  FCore.Self() = {FNextId++, std::string(playerName)};
  Accept();
  FCore.AnnounceSelf();
  return true;
}

// Both address families on one socket where the machine has IPv6, IPv4 alone elsewhere.
std::optional<tcp::acceptor> TSessionHost::Listen() {
  for (const tcp protocol : {tcp::v6(), tcp::v4()}) {
    asio::error_code error;
    tcp::acceptor acceptor(FCore.Context());
    acceptor.open(protocol, error);
    if (!error && protocol == tcp::v6()) acceptor.set_option(asio::ip::v6_only(false), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(tcp::endpoint(protocol, FCore.Settings().Port), error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (!error) return acceptor;
  }
  return std::nullopt;
}

std::uint16_t TSessionHost::Port() const {
  asio::error_code error;
  if (!FAcceptor) return 0;
  const tcp::endpoint endpoint = FAcceptor->local_endpoint(error);
  return error ? 0 : endpoint.port();
}

void TSessionHost::Accept() {
  FAcceptor->async_accept([this](asio::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted || !FAcceptor || !FAcceptor->is_open()) return;
    if (!error) AddPeer(std::move(socket));
    Accept();
  });
}

void TSessionHost::AddPeer(tcp::socket socket) {
  auto link = std::make_shared<TSessionLink>(std::move(socket), FCore.Settings().MaxQueuedBytes);
  const TSessionLink* key = link.get();
  TPeer& peer = FPeers[key];
  peer.Link = link;
  peer.Deadline = TSessionClock::now() + FCore.Settings().HandshakeLimit;
  link->Start([this, key](std::string_view payload) { return OnPeerPayload(key, payload); },
              [this, key] { DropPeer(key); });
}

std::size_t TSessionHost::MemberCount() const {
  std::size_t count = 1;  // the host's own
  for (const auto& [key, peer] : FPeers) count += peer.Stage == TStage::Member ? 1 : 0;
  return count;
}

std::vector<TSessionPlayer> TSessionHost::Players() const {
  std::vector<TSessionPlayer> players{FCore.Self()};
  for (const auto& [key, peer] : FPeers) {
    if (peer.Stage == TStage::Member) players.push_back(peer.Player);
  }
  std::sort(players.begin() + 1, players.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return players;
}

bool TSessionHost::OnPeerPayload(const TSessionLink* key, std::string_view payload) {
  TPeer& peer = FPeers.at(key);
  const std::optional<TFrame> frame = SplitPayload(payload);
  if (!frame) return false;
  switch (peer.Stage) {
    case TStage::Hello:
      if (frame->Type != TFrameType::Hello || !ParseHello(frame->Body)) return false;
      peer.Stage = TStage::Join;
      peer.Link->Write(SessionsFrame({FSessionName}));
      return true;
    case TStage::Join: {
      if (frame->Type != TFrameType::Join) return false;
      const std::optional<TJoinRequest> request = ParseJoin(frame->Body);
      if (!request || request->Session != FSessionName || MemberCount() >= MaxPlayers) return false;
      peer.Stage = TStage::Member;
      peer.Player = {FNextId++, request->Player};
      peer.Link->Write(JoinedFrame(peer.Player.Id, Players()));
      FCore.Queue().push_back(TAddedEvent{peer.Player});
      return true;
    }
    case TStage::Member: {
      if (frame->Type != TFrameType::Message) return false;
      std::optional<TMessageFrame> message = ParseMessage(frame->Body);
      if (!message) return false;
      peer.Quiet = false;
      if (message->Peer == KeepAlivePeer) {
        peer.KeepsAlive = true;
        peer.Quiet = SaysQuiet(message->Block);
        return true;
      }
      if (message->Peer == IdentityPeer) return OnIdentity(peer, message->Block);
      FCore.Queue().push_back(TMessageEvent{peer.Player.Id, message->Peer, std::move(message->Block)});
      return true;
    }
  }
  return false;
}

// Only one of ours sends it, so it is sent notices from now on, even before its first
// keep-alive arrives.
bool TSessionHost::OnIdentity(TPeer& peer, std::string_view block) {
  const std::optional<std::uint64_t> identity = ParseIdentity(block);
  if (!identity || peer.Identified) return false;
  peer.Identified = true;
  peer.KeepsAlive = true;
  FCore.Queue().push_back(TIdentifiedEvent{peer.Player.Id, *identity});
  return true;
}

// A member that leaves is gone from the session. The game and the others hear of it after
// whatever it sent before, in the order of everything else; one never announced was never
// heard of, and its own announcement, still queued, finds it gone.
void TSessionHost::DropPeer(const TSessionLink* key) {
  const auto found = FPeers.find(key);
  if (found == FPeers.end()) return;
  const bool announced = found->second.Announced;
  const TSessionPlayerId id = found->second.Player.Id;
  found->second.Link->Close();
  FPeers.erase(found);
  if (announced) FCore.Queue().push_back(TRemovedEvent{id});
}

void TSessionHost::DropSlowHandshakes() {
  const TSessionClock::time_point now = TSessionClock::now();
  std::vector<const TSessionLink*> late;
  for (const auto& [key, peer] : FPeers) {
    if (peer.Stage != TStage::Member && now >= peer.Deadline) late.push_back(key);
  }
  for (const TSessionLink* key : late) DropPeer(key);
}

// A machine that is suspended or cut off closes nothing: only its silence tells.
void TSessionHost::KeepAlive(TSessionClock::time_point now, bool due) {
  std::vector<const TSessionLink*> silent;
  for (const auto& [key, peer] : FPeers) {
    if (!peer.KeepsAlive) continue;
    if (!peer.Quiet && now - peer.Link->LastHeard() > FCore.Settings().SilenceLimit) silent.push_back(key);
    if (due) peer.Link->Write(KeepAliveFrame());
  }
  for (const TSessionLink* key : silent) DropPeer(key);
}

TSessionHost::TPeer* TSessionHost::FindMember(TSessionPlayerId id) {
  for (auto& [key, peer] : FPeers) {
    if (peer.Stage == TStage::Member && peer.Player.Id == id) return &peer;
  }
  return nullptr;
}

// To every announced member except `except`.
void TSessionHost::Broadcast(std::string_view frame, TSessionPlayerId except) {
  for (auto& [key, peer] : FPeers) {
    if (peer.Announced && peer.Player.Id != except) peer.Link->Write(frame);
  }
}

void TSessionHost::Relay(TSessionPlayerId from, TSessionPlayerId to, std::string_view block) {
  const TSessionPlayerId self = FCore.Self().Id;
  if (to == ISession::ToAll) {
    Broadcast(MessageFrame(from, block), from);
    if (from != self) FCore.DeliverLocally(from, block);
  } else if (to == self) {
    FCore.DeliverLocally(from, block);
  } else if (TPeer* peer = FindMember(to)) {
    peer->Link->Write(MessageFrame(from, block));
  }
}

// Relaying here rather than on arrival keeps one order for all: whatever the host's game
// has seen before a member was announced is in the state the game sends to it.
void TSessionHost::Deliver(TSessionEvent& event) {
  ISessionEvents* events = FCore.Events();
  if (auto* message = std::get_if<TMessageEvent>(&event)) return Relay(message->From, message->To, message->Block);
  if (auto* removed = std::get_if<TRemovedEvent>(&event)) {
    Broadcast(PlayerRemovedFrame(removed->Id), removed->Id);
    if (events != nullptr) events->PlayerRemoved(removed->Id);
    return;
  }
  if (auto* identified = std::get_if<TIdentifiedEvent>(&event)) {
    const TPeer* peer = FindMember(identified->Id);
    if (peer != nullptr && peer->Announced && events != nullptr)
      events->PlayerIdentified(identified->Id, identified->Identity);
    return;
  }
  if (!std::holds_alternative<TAddedEvent>(event)) return;
  const TSessionPlayer& player = std::get<TAddedEvent>(event).Player;
  if (player.Id != FCore.Self().Id) {
    TPeer* peer = FindMember(player.Id);
    if (peer == nullptr) return;  // left before it was announced
    Broadcast(PlayerAddedFrame(player), player.Id);
    peer->Announced = true;
  }
  if (events != nullptr) events->PlayerAdded(player);
}

// Only to members known to be ours: an older machine would take the block for a game
// message from a member that does not exist.
void TSessionHost::SendNotice(TSessionPlayerId to, std::string_view block) {
  const std::string frame = NoticeFrame(block);
  for (auto& [key, peer] : FPeers) {
    if (peer.Announced && peer.KeepsAlive && (to == ISession::ToAll || peer.Player.Id == to)) peer.Link->Write(frame);
  }
}

void TSessionHost::GoQuiet() {
  for (auto& [key, peer] : FPeers)
    if (peer.KeepsAlive) peer.Link->Write(QuietFrame());
}

void TSessionHost::Close() {
  for (auto& [key, peer] : FPeers) peer.Link->Close();
  FPeers.clear();
  if (FAcceptor) {
    asio::error_code ignored;
    FAcceptor->close(ignored);
    FAcceptor.reset();
  }
}
