/*
 * Ties the table game to the session: hosting, joining with or without waiting, routing player
 * changes and turn requests through the host, and carrying on alone when the host goes. On a
 * client, actions that change shared state are only sent to the host's id; the host applies them
 * and sends them to all. PlayerAdded, for the first member, decides whether this machine hosts and
 * which member is the host.
 */
#include "net/net_table_loop.h"

#include "base/catalogue.h"
#include "base/cp1251.h"
#include "game/random.h"

TNetTableLoop::TNetTableLoop(TGame& game, ISession& session, TLoopPacing pacing)
    : TGameLoop(game, pacing), FSession(session) {
  // Set here and cleared in the destructor, so the session is not left pointing at a destroyed
  // loop.
  FSession.SetEvents(this);
}

TNetTableLoop::~TNetTableLoop() { FSession.SetEvents(nullptr); }

bool TNetTableLoop::HostGame(const std::string& localAddress) {
  // The old role is dropped even when hosting then fails.
  Game().ForgetNetRole();
  FSession.SetAddress(localAddress);
  if (!FSession.Host(SessionName, HostPlayerName)) return false;
  Game().StartNetGame();
  return true;
}

namespace {

std::string JoinName() { return std::to_string(Rng().Random(TNetTableLoop::JoinNameRange)); }

}  // namespace

void TNetTableLoop::LeaveForHost(const std::string& serverAddress) {
  Game().ClearPlayers();
  Game().ForgetNetRole();
  FSession.SetAddress(serverAddress);
  // The identity goes with the join, so the host can hand this machine's players back after a
  // drop.
  FSession.SetIdentity(Identity());
}

bool TNetTableLoop::BeginJoin(const std::string& serverAddress) {
  // A second join while one is under way is refused before anything is cleared.
  if (FJoining) return false;
  LeaveForHost(serverAddress);
  if (!FSession.BeginJoin(JoinName())) return false;
  // Set only once the session has accepted the start; JoinEnded or CancelJoin clear it.
  FJoining = true;
  return true;
}

void TNetTableLoop::CancelJoin() {
  FSession.CancelJoin();
  FJoining = false;
}

void TNetTableLoop::JoinEnded(bool joined) {
  FJoining = false;
  if (joined) Game().StartNetGame();
}

bool TNetTableLoop::JoinGame(const std::string& serverAddress) {
  LeaveForHost(serverAddress);
  const std::vector<std::string> sessions = FSession.EnumSessions();
  // With no session found this gives false, the players already deleted by LeaveForHost. Otherwise
  // the first session listed is the one joined.
  if (sessions.empty()) return false;
  if (!FSession.Join(sessions.front(), JoinName())) return false;
  Game().StartNetGame();
  return true;
}

int TNetTableLoop::AddPlayer(TPlayer player) {
  // Marked local and reset before the checks, so the copy sent to the host carries both.
  player.FLocal = true;
  player.ResetScore();
  TGame& game = Game();
  if (game.Players().Full()) return -1;
  if (game.NetGame() && !game.NetHost()) {
    // Kept as packed, so the copy the host sends back can be recognised as this machine's own.
    FOwnPlayersAsked.push_back(player.SaveToString());
    SendGameMessage(gmPlayerAdded, FOwnPlayersAsked.back(), game.ServerId());
    return -1;
  }
  // The host, or a local game, adds first and then sends the stored player, so every machine gets
  // its saved form.
  const int index = game.AddPlayer(std::move(player));
  if (game.NetGame()) SendGameMessage(gmPlayerAdded, game.Players().Player(index).SaveToString(), ISession::ToAll);
  return index;
}

void TNetTableLoop::DeletePlayer(int index) {
  TGame& game = Game();
  // Out-of-range indexes are ignored, on the host and on a client alike.
  if (index < 0 || index >= game.Players().Count()) return;
  if (game.NetGame() && !game.NetHost()) return SendGameMessage(gmPlayerDeleted, std::to_string(index), game.ServerId());
  game.DeletePlayer(index);
  if (game.NetGame()) SendGameMessage(gmPlayerDeleted, std::to_string(index), ISession::ToAll);
}

void TNetTableLoop::SendGameMessage(std::int32_t kind, std::string_view text, TSessionPlayerId to) {
  FSession.Send(to, PackGameMessage(kind, text));
}

void TNetTableLoop::SendJoinState(TSessionPlayerId to) {
  const TGame& game = Game();
  // Sent in this order: the rules, then every player, then the state.
  SendGameMessage(gmRules, game.OptionsToString(), to);
  for (int i = 0; i < game.Players().Count(); ++i)
    SendGameMessage(gmPlayerAdded, game.Players().Player(i).SaveToString(), to);
  SendGameMessage(gmState, game.StateToString(), to);
}

void TNetTableLoop::PlayerAdded(const TSessionPlayer& player) {
  TGame& game = Game();
  if (game.NetHost()) return SendJoinState(player.Id);
  // Only this machine's own member, the first, tells whether it hosts: a later joiner that
  // calls itself "SERVER" must not turn a client into a second host.
  if (game.ServerId() != 0) return;
  // The first member is this machine's own: if it is named HostPlayerName, this machine hosts. The
  // host's id is then taken from the member of that name, which on the host is itself.
  if (player.Name == HostPlayerName) game.BecomeNetHost();
  for (const TSessionPlayer& member : FSession.Players()) {
    if (member.Name != HostPlayerName) continue;
    game.SetServerId(member.Id);
    break;
  }
}

// The two turn buttons only ask the host; they stay disabled until its answer comes back, so
// that a second press cannot send a second request meant for the same turn.
void TNetTableLoop::OnThrowClicked(TStepEvents& events) {
  if (!Game().NetGame()) return TGameLoop::OnThrowClicked(events);
  Game().DisableTurnButtons();
  SendGameMessage(gmThrow, {}, Game().ServerId());
}

void TNetTableLoop::OnRecordClicked(TStepEvents& events) {
  if (!Game().NetGame()) return TGameLoop::OnRecordClicked(events);
  Game().DisableTurnButtons();
  SendGameMessage(gmBank, {}, Game().ServerId());
}

void TNetTableLoop::OnStartClicked(TStepEvents& events) {
  // The local start runs first; then every machine is told.
  TGameLoop::OnStartClicked(events);
  if (Game().NetGame()) SendGameMessage(gmStart, {}, ISession::ToAll);
}

void TNetTableLoop::HostLost() {
  TGame& game = Game();
  game.ContinueLocally();
  // The buttons follow the game that now runs only here.
  RefreshButtons();
  // A throw or a pass under way schedules the computer when it ends.
  if (!game.ThrowPending() && game.PassDelay() == 0) ScheduleComputerMove();
  if (FAlertSink) FAlertSink(Tr("Сервер отключился"));
}

void TNetTableLoop::RefreshButtons() {
  const TGame& game = Game();
  // While a throw or a pass is running, the buttons are left to the step that ends it.
  if (!game.ThrowPending() && game.PassDelay() == 0) Game().UpdateButtons();
}

void TNetTableLoop::Report(const TStepEvents& events) {
  // With no sink set, the events are dropped.
  if (FEventSink) FEventSink(events);
}
