#include "platform/net/session_client.h"

#include <algorithm>
#include <utility>

using asio::ip::tcp;
using namespace SessionWire;

void TSessionClient::GiveUpLateJoin() {
  if (FJoinAs && TSessionClock::now() >= FJoinDeadline) EndAttempt();
}

void TSessionClient::KeepAlive(TSessionClock::time_point now, bool due) {
  if (FMode != TMode::Joined) return;
  if (FHostKeepsAlive && !FHostQuiet && now - FHostLink->LastHeard() > FCore.Settings().SilenceLimit)
    return OnHostClosed();
  if (due) FHostLink->Write(KeepAliveFrame());
}

void TSessionClient::HandOutJoinEnd() {
  if (const std::optional<bool> joined = std::exchange(FJoinEnded, std::nullopt)) {
    if (*joined) FCore.AnnounceSelf();
    if (FCore.Events() != nullptr) FCore.Events()->JoinEnded(*joined);
  }
}

// Only a session joined, or lost with events still queued, hands them out.
void TSessionClient::Deliver(TSessionEvent& event) {
  ISessionEvents* events = FCore.Events();
  if ((FMode != TMode::Joined && FMode != TMode::Lost) || events == nullptr) return;
  if (auto* message = std::get_if<TMessageEvent>(&event)) {
    FCore.DeliverLocally(message->From, message->Block);
  } else if (auto* notice = std::get_if<TNoticeEvent>(&event)) {
    events->NoticeReceived(notice->Block);
  } else if (auto* added = std::get_if<TAddedEvent>(&event)) {
    events->PlayerAdded(added->Player);
  }
}

void TSessionClient::AnnounceLoss() {
  if (FMode != TMode::Lost || !FCore.Queue().empty() || FLossAnnounced) return;
  FLossAnnounced = true;
  if (FCore.Events() != nullptr) FCore.Events()->HostLost();
}

void TSessionClient::Send(TSessionPlayerId to, std::string_view block) { FHostLink->Write(MessageFrame(to, block)); }

void TSessionClient::GoQuiet() { FHostLink->Write(QuietFrame()); }

void TSessionClient::Close() {
  FJoinAs.reset();
  DropHostLink(TMode::None);
}

// Ends whatever there is of a connection to a host; the handlers of an attempt under way
// do nothing any more.
void TSessionClient::DropHostLink(TMode mode) {
  ++FAttempt;
  FLookup.reset();
  FLookupCheck.cancel();
  asio::error_code ignored;
  if (FConnecting) FConnecting->close(ignored);
  FConnecting.reset();
  if (FHostLink) FHostLink->Close();
  FHostLink.reset();
  FSessionNames.clear();
  FMembers.clear();
  FHostKeepsAlive = false;
  FHostQuiet = false;
  FMode = mode;
}

// An attempt that failed before joining; a BeginJoin hears of it in the next Poll.
void TSessionClient::EndAttempt() {
  DropHostLink(TMode::None);
  FCore.Self() = {};
  if (FJoinAs) FJoinEnded = false;
  FJoinAs.reset();
}

// Finds the host at the set address (an IPv4 or IPv6 literal, or a name to look up) and
// asks it for its sessions, without waiting: the handlers go on to Listed.
void TSessionClient::StartConnect() {
  DropHostLink(TMode::Connecting);
  FCore.Queue().clear();
  asio::error_code error;
  const asio::ip::address address = asio::ip::make_address(FAddress, error);
  if (!error) return Connect(std::vector{tcp::endpoint(address, FCore.Settings().Port)});
  FLookup.emplace(FAddress, FCore.Settings().LookUp);
  AwaitLookup();
}

// The lookup's thread may end after this session is gone, so it is never handed the
// context: a timer looks in on it.
void TSessionClient::AwaitLookup() {
  FLookupCheck.expires_after(std::chrono::milliseconds(2));
  FLookupCheck.async_wait([this, attempt = FAttempt](asio::error_code error) {
    if (error || attempt != FAttempt || !FLookup) return;
    const std::optional<std::vector<std::string>> addresses = FLookup->Result();
    if (!addresses) return AwaitLookup();
    FLookup.reset();
    std::vector<tcp::endpoint> endpoints;
    for (const std::string& text : *addresses) {
      asio::error_code invalid;
      const asio::ip::address address = asio::ip::make_address(text, invalid);
      if (!invalid) endpoints.emplace_back(address, FCore.Settings().Port);
    }
    if (endpoints.empty()) return EndAttempt();
    Connect(endpoints);
  });
}

// Tries the addresses in turn: a name may give several.
template <typename TEndpoints>
void TSessionClient::Connect(const TEndpoints& endpoints) {
  FConnecting = std::make_shared<tcp::socket>(FCore.Context());
  const auto connected = [this, socket = FConnecting, attempt = FAttempt](asio::error_code error,
                                                                          const tcp::endpoint&) {
    if (attempt != FAttempt) return;
    FConnecting.reset();
    if (error) return EndAttempt();
    FHostLink = std::make_shared<TSessionLink>(std::move(*socket), FCore.Settings().MaxQueuedBytes);
    FHostLink->Start([this](std::string_view payload) { return OnHostPayload(payload); }, [this] { OnHostClosed(); });
    FHostLink->Write(HelloFrame());
  };
  asio::async_connect(*FConnecting, endpoints, connected);
}

// Connects to the set address and lists its sessions, keeping the connection for Join.
bool TSessionClient::ListSessions() {
  if (Busy()) return false;
  StartConnect();
  FCore.WaitFor([&] { return FMode != TMode::Connecting; });
  if (FMode == TMode::Listed) return true;
  EndAttempt();
  return false;
}

// Asks the host that listed its sessions to take this machine into one of them.
bool TSessionClient::RequestJoin(std::string_view sessionName, std::string_view playerName) {
  if (std::find(FSessionNames.begin(), FSessionNames.end(), sessionName) == FSessionNames.end()) return false;
  FCore.Self() = {0, std::string(playerName)};
  FMode = TMode::Joining;
  FHostLink->Write(JoinFrame(sessionName, playerName));
  return true;
}

bool TSessionClient::OnHostPayload(std::string_view payload) {
  const std::optional<TFrame> frame = SplitPayload(payload);
  if (!frame) return false;
  switch (FMode) {
    case TMode::Connecting: {
      if (frame->Type != TFrameType::Sessions) return false;
      std::optional<std::vector<std::string>> names = ParseSessions(frame->Body);
      if (!names) return false;
      FSessionNames = std::move(*names);
      FMode = TMode::Listed;
      // A host with no session to join is as good as none.
      if (FJoinAs) return !FSessionNames.empty() && RequestJoin(FSessionNames.front(), *FJoinAs);
      return true;
    }
    case TMode::Joining: {
      if (frame->Type != TFrameType::Joined) return false;
      std::optional<TJoinedReply> reply = ParseJoined(frame->Body);
      if (!reply) return false;
      FCore.Self().Id = reply->Self;
      FMembers = std::move(reply->Players);
      FMode = TMode::Joined;
      FLossAnnounced = false;
      FCore.KeepAliveNow();  // the host learns early that this one answers
      if (FIdentity != 0) FHostLink->Write(IdentityFrame(FIdentity));
      if (FJoinAs) FJoinEnded = true;
      FJoinAs.reset();
      return true;
    }
    case TMode::Joined: return OnSessionFrame(*frame);
    default: return false;
  }
}

bool TSessionClient::OnSessionFrame(const TFrame& frame) {
  switch (frame.Type) {
    case TFrameType::PlayerAdded: {
      const std::optional<TSessionPlayer> player = ParsePlayerAdded(frame.Body);
      if (!player) return false;
      FMembers.push_back(*player);
      FCore.Queue().push_back(TAddedEvent{*player});
      return true;
    }
    case TFrameType::PlayerRemoved: {
      const std::optional<TSessionPlayerId> id = ParsePlayerRemoved(frame.Body);
      if (!id) return false;
      std::erase_if(FMembers, [&](const TSessionPlayer& member) { return member.Id == *id; });
      return true;
    }
    case TFrameType::Message: {
      std::optional<TMessageFrame> message = ParseMessage(frame.Body);
      if (!message) return false;
      FHostQuiet = message->Peer == KeepAlivePeer && SaysQuiet(message->Block);
      if (message->Peer == KeepAlivePeer) {
        FHostKeepsAlive = true;
        return true;
      }
      if (message->Peer == NoticePeer) {
        FCore.Queue().push_back(TNoticeEvent{std::move(message->Block)});
        return true;
      }
      FCore.Queue().push_back(TMessageEvent{message->Peer, FCore.Self().Id, std::move(message->Block)});
      return true;
    }
    default: return false;
  }
}

// The host is gone: the session ends; what arrived before it went is still handed out.
void TSessionClient::OnHostClosed() {
  if (FMode == TMode::Joined) return DropHostLink(TMode::Lost);
  EndAttempt();
}

std::vector<std::string> TSessionClient::EnumSessions() {
  if (!ListSessions()) return {};
  return FSessionNames;
}

bool TSessionClient::Join(std::string_view sessionName, std::string_view playerName) {
  if (Busy()) return false;
  if (FMode != TMode::Listed && !ListSessions()) return false;
  if (!RequestJoin(sessionName, playerName)) return false;
  FCore.WaitFor([&] { return FMode != TMode::Joining; });
  if (FMode != TMode::Joined) {
    EndAttempt();
    return false;
  }
  FCore.AnnounceSelf();
  return true;
}

bool TSessionClient::BeginJoin(std::string_view playerName) {
  if (Busy()) return false;
  StartConnect();
  FJoinAs = std::string(playerName);
  FJoinDeadline = TSessionClock::now() + FCore.Settings().WaitLimit;
  return true;
}

void TSessionClient::CancelJoin() {
  if (!FJoinAs) return;
  FJoinAs.reset();
  DropHostLink(TMode::None);
  FCore.Self() = {};
}
