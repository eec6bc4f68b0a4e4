// The session's two sides share one network context; only the session's own files include
// asio: it is slow to compile.
#include "platform/net/session_tcp.h"

#include "platform/net/session_client.h"
#include "platform/net/session_core.h"
#include "platform/net/session_host.h"

// A session is at any time hosting, or a client's attempt or session, or neither.
class TTcpSession::TImpl {
public:
  explicit TImpl(TTcpSessionSettings settings) : FCore(std::move(settings)) {}
  // Both sides are shut down here, while the core they use still exists.
  ~TImpl() { Close(); }

  // Declared first, so the sides (their sockets and timers) go before the context.
  TSessionCore FCore;
  TSessionHost FHost{FCore};
  TSessionClient FClient{FCore};

  bool Active() const { return FHost.Hosting() || FClient.Joined(); }

  bool Host(std::string_view sessionName, std::string_view playerName) {
    // Hosting needs a client that is neither joined nor attempting a join, and a second Host while
    // hosting fails.
    if (FHost.Hosting() || !FClient.Idle()) return false;
    return FHost.Host(sessionName, playerName);
  }

  void Poll() {
    // Network handlers run first, so what they queued or changed is seen by every step below in
    // the same Poll.
    FCore.RunHandlers();
    if (FHost.Hosting()) FHost.DropSlowHandshakes();
    FClient.GiveUpLateJoin();
    const TSessionClock::time_point now = TSessionClock::now();
    // Computed once per Poll and handed only to the active side.
    const bool due = FCore.KeepAliveDue(now);
    if (FHost.Hosting()) {
      FHost.KeepAlive(now, due);
    } else {
      FClient.KeepAlive(now, due);
    }
    FClient.HandOutJoinEnd();
    // At most EventBudget events (64 by default) go out per Poll; the rest stay queued, in order,
    // for the next Poll.
    for (int i = 0; i < FCore.Settings().EventBudget && !FCore.Queue().empty(); ++i) {
      TSessionEvent event = std::move(FCore.Queue().front());
      FCore.Queue().pop_front();
      if (FHost.Hosting()) {
        FHost.Deliver(event);
      } else {
        FClient.Deliver(event);
      }
    }
    // Runs after the event loop, so any announcement comes behind the events handed out in this
    // Poll.
    FClient.AnnounceLoss();
  }

  void Send(TSessionPlayerId to, std::string_view block) {
    // Empty blocks and blocks over MaxBlock are dropped without a word, as is anything sent while
    // neither hosting nor joined.
    if (!Active() || block.empty() || block.size() > SessionWire::MaxBlock) return;
    // A block addressed to this machine's own id never goes to the network.
    if (to == FCore.Self().Id) return FCore.DeliverLocally(FCore.Self().Id, block);
    if (FClient.Joined()) {
      FClient.Send(to, block);
    } else {
      // Active but not joined means hosting, so the host relays with its own id as the sender.
      FHost.Relay(FCore.Self().Id, to, block);
    }
  }

  void SendNotice(TSessionPlayerId to, std::string_view block) {
    // Only a host sends notices; on a client or an idle session the call does nothing.
    if (!FHost.Hosting() || block.empty() || block.size() > SessionWire::MaxBlock) return;
    FHost.SendNotice(to, block);
  }

  // Said to every machine that counts this one's silence, and pushed out now: the wait that
  // follows polls nothing.
  void GoQuiet() {
    if (FHost.Hosting()) {
      FHost.GoQuiet();
    } else if (FClient.Joined()) {
      FClient.GoQuiet();
    } else {
      // Idle: there is no one to tell and no write to push.
      return;
    }
    // RunHandlers rather than Poll lets the pending write go out without handing any event to the
    // game.
    FCore.RunHandlers();
  }

  void Close() {
    FHost.Close();
    FClient.Close();
    // Events left from the closed session are dropped, and Self is reset, so a later session
    // starts with no id and nothing pending.
    FCore.Queue().clear();
    FCore.Self() = {};
  }
};

TTcpSession::TTcpSession(TTcpSessionSettings settings) : FImpl(std::make_unique<TImpl>(std::move(settings))) {}

TTcpSession::~TTcpSession() = default;

void TTcpSession::SetEvents(ISessionEvents* events) { FImpl->FCore.SetEvents(events); }

std::vector<std::string> TTcpSession::Providers() const { return {std::string(ProviderName)}; }

// Only the one provider name is accepted, and accepting it changes no state.
bool TTcpSession::SelectProvider(std::string_view name) { return name == ProviderName; }

void TTcpSession::SetAddress(std::string address) { FImpl->FClient.SetAddress(std::move(address)); }

bool TTcpSession::Host(std::string_view sessionName, std::string_view playerName) {
  return FImpl->Host(sessionName, playerName);
}

std::vector<std::string> TTcpSession::EnumSessions() {
  // A host lists nothing; only a machine that is not hosting asks a host for its sessions.
  if (FImpl->FHost.Hosting()) return {};
  return FImpl->FClient.EnumSessions();
}

bool TTcpSession::Join(std::string_view sessionName, std::string_view playerName) {
  // Refused while hosting, before the client sees the call.
  return !FImpl->FHost.Hosting() && FImpl->FClient.Join(sessionName, playerName);
}

bool TTcpSession::BeginJoin(std::string_view playerName) {
  return !FImpl->FHost.Hosting() && FImpl->FClient.BeginJoin(playerName);
}

void TTcpSession::CancelJoin() { FImpl->FClient.CancelJoin(); }

bool TTcpSession::Active() const { return FImpl->Active(); }

std::vector<TSessionPlayer> TTcpSession::Players() const {
  if (FImpl->FHost.Hosting()) return FImpl->FHost.Players();
  if (FImpl->FClient.Joined()) return FImpl->FClient.Members();
  return {};
}

void TTcpSession::Send(TSessionPlayerId to, std::string_view block) { FImpl->Send(to, block); }

void TTcpSession::SetIdentity(std::uint64_t identity) { FImpl->FClient.SetIdentity(identity); }

void TTcpSession::SendNotice(TSessionPlayerId to, std::string_view block) { FImpl->SendNotice(to, block); }

void TTcpSession::GoQuiet() { FImpl->GoQuiet(); }

void TTcpSession::Poll() { FImpl->Poll(); }

void TTcpSession::Close() { FImpl->Close(); }

std::uint16_t TTcpSession::HostPort() const { return FImpl->FHost.Port(); }
