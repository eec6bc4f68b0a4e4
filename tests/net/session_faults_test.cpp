// Strangers and failures on the session's port: each closes its own connection only, and the
// game goes on for everyone else.
#include <gtest/gtest.h>

#include <thread>

#include "base/cp1251.h"
#include "platform/net/session_wire.h"
#include "tests/support/fake_message_box.h"
#include "tests/net/net_machines.h"
#include "tests/support/raw_tcp.h"

namespace {

using namespace std::chrono_literals;

// Each test starts from a hosted session with one player on the host and one joined client. The
// ASSERTs in SetUp end the test before its body if hosting or joining fails.
class SessionFaults : public ::testing::Test {
protected:
  void SetUp() override {
    Table.Host().AddPlayer("Host");
    ASSERT_TRUE(Table.StartHost());
    Client = Table.Join();
    ASSERT_TRUE(Client);
  }

  // Serves the session until the stranger's connection is closed by the host (bounded).
  bool HostCloses(TRawTcp& stranger) {
    // Polls at most 2000 times with a 1 ms sleep each, so a host that never closes the stranger
    // fails the check after two seconds or more instead of hanging. Table.Tick runs before each
    // check, so the host gets a turn to read the stranger's bytes.
    for (int tick = 0; tick < 2000; ++tick) {
      Table.Tick();
      if (stranger.PeerClosed()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  // The joined client still hears the host, and a newcomer can still join.
  void ExpectSessionGoesOn() {
    // The count is taken first, so the wait below only succeeds on a message sent after this
    // point.
    const std::size_t before = Client->Recorder.Received.size();
    Table.Host().Loop.SendGameMessage(gmStart, {}, ISession::ToAll);
    EXPECT_TRUE(Table.RunUntil([&] { return Client->Recorder.Received.size() > before; }, 500));
    // A newcomer grows Table.Machines by one, so the host's member list must grow with it, one
    // member per machine.
    EXPECT_TRUE(Table.Join());
    EXPECT_EQ(Table.Host().Session.Players().size(), Table.Machines.size());
  }

  TNetTable Table;
  TNetMachine* Client = nullptr;
};

// Counts only the gmThrow messages a machine has recorded, so a test can compare the count before
// and after a throw.
std::size_t ThrowsReceived(const TNetMachine& machine) {
  std::size_t count = 0;
  for (const auto& received : machine.Recorder.Received) count += received.Message.Kind == gmThrow ? 1 : 0;
  return count;
}

// Encodes a frame length as four bytes, least significant first. Header(100) gives 100, 0, 0, 0,
// and Header(0x01020304) gives 4, 3, 2, 1.
std::string Header(std::uint32_t size) {
  std::string header;
  for (int i = 0; i < 4; ++i) header += static_cast<char>(size >> (8 * i));
  return header;
}

// Every case opens a new raw connection, sends its bytes and expects the host to close that
// connection. After all of them, the original client must still hear the host and a newcomer must
// still join.
TEST_F(SessionFaults, WhateverIsNotOurProtocolIsShutOut) {
  const std::string hello = SessionWire::HelloFrame();
  std::string wrongMagic = hello;
  // Overwrites offset 5, where this test takes the magic to begin. The version case changes the
  // byte just after the magic.
  wrongMagic[5] = 'X';
  std::string wrongVersion = hello;
  wrongVersion[5 + SessionWire::Magic.size()] = 9;
  // The oversized frame declares one byte more than MaxPayload, and the empty frame declares zero.
  // The last four cases send a join, a message or a second hello in a state where the session must
  // not accept it.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"http request", "GET / HTTP/1.1\r\nHost: 127.0.0.1:5348\r\n\r\n"},
      {"garbage", std::string("\x13\x37\x00\x01\xFF\xFE\xFD\xFC", 8)},
      {"oversized frame", Header(SessionWire::MaxPayload + 1) + "x"},
      {"empty frame", Header(0)},
      {"wrong magic", wrongMagic},
      {"wrong version", wrongVersion},
      {"join before hello", SessionWire::JoinFrame("FFF", "1")},
      {"unknown session", hello + SessionWire::JoinFrame("GGG", "1")},
      {"message before joining", hello + SessionWire::MessageFrame(0, "boo")},
      {"hello twice", hello + hello},
  };
  // Each assertion streams the case name, so a failure names the input that caused it.
  for (const auto& [name, bytes] : cases) {
    TRawTcp stranger;
    ASSERT_TRUE(stranger.Connect(Table.Host().Session.HostPort())) << name;
    ASSERT_TRUE(stranger.Send(bytes)) << name;
    EXPECT_TRUE(HostCloses(stranger)) << name;
  }
  ExpectSessionGoesOn();
}

// Uses its own host with a 100 ms handshake limit, so stalled handshakes end quickly. Port 0 lets
// the system choose a free port, which is read back through HostPort.
TEST_F(SessionFaults, CutFramesPortScansAndSilentGuestsAreDropped) {
  TTcpSessionSettings settings;
  settings.Port = 0;
  settings.HandshakeLimit = 100ms;
  TNetMachine host(settings, {});
  ASSERT_TRUE(host.Loop.HostGame("127.0.0.1"));
  const std::uint16_t port = host.Session.HostPort();
  // The same bounded loop as HostCloses, but it ticks only this host, which the fixture's table
  // does not serve.
  const auto serve = [&](TRawTcp& stranger) {
    for (int tick = 0; tick < 2000; ++tick) {
      host.Tick();
      if (stranger.PeerClosed()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  };
  // Each stall leaves the host waiting for more. The cases are nothing at all, two of the four
  // length bytes, a header announcing 100 bytes followed by fewer, or a hello that is never
  // followed by a join.
  const std::vector<std::pair<const char*, std::string>> stalls{
      {"silent", ""},
      {"half a header", Header(100).substr(0, 2)},
      {"cut frame", Header(100) + "only part"},
      {"hello and no join", SessionWire::HelloFrame()},
  };
  for (const auto& [name, bytes] : stalls) {
    TRawTcp stranger;
    ASSERT_TRUE(stranger.Connect(port)) << name;
    if (!bytes.empty()) {
      ASSERT_TRUE(stranger.Send(bytes));
    }
    EXPECT_TRUE(serve(stranger)) << name;
  }
  // A scanner that connects and leaves at once, and a frame cut by the sender leaving.
  for (const std::string& bytes : {std::string(), Header(50) + "abc"}) {
    TRawTcp stranger;
    ASSERT_TRUE(stranger.Connect(port));
    if (!bytes.empty()) {
      ASSERT_TRUE(stranger.Send(bytes));
    }
    stranger.Close();
    // Here the stranger closes its own side, so nothing is awaited. Twenty ticks give the host a
    // chance to see the close while reading.
    for (int tick = 0; tick < 20; ++tick) host.Tick();
  }
  // One member, the host's own, shows that no stranger was ever counted as a member.
  EXPECT_TRUE(host.Session.Active());
  EXPECT_EQ(host.Session.Players().size(), 1u);
}

// A second client stays in the game while the first dies with its dice moving. The host and the
// survivor must drop the dead member, and a later throw must still reach the survivor.
TEST_F(SessionFaults, AClientKilledMidGameLeavesTheOthersPlaying) {
  TNetMachine* other = Table.Join();
  ASSERT_TRUE(other);
  Table.Tick();
  TNetMachine& host = Table.Host();
  host.Game.UpdateButtons();
  ASSERT_TRUE(host.Loop.PressButton(TTableButtons::Start));
  ASSERT_TRUE(Table.RunUntil([&] { return !host.Game.GameOver(); }));
  ASSERT_TRUE(host.Loop.PressButton(TTableButtons::Throw));
  ASSERT_TRUE(Table.RunUntil([&] { return Client->Game.DiceMoving(); }));

  Table.Machines[1].reset();  // the client dies with its dice in the air
  for (int i = 0; i < 50; ++i) {  // and the host writes on before it notices
    // Fifty sends, each followed by a Poll, make the host write to the dead connection repeatedly
    // before the loss is seen.
    host.Loop.SendGameMessage(gmStart + 100, {}, ISession::ToAll);
    host.Session.Poll();
  }
  // Two members remain on each side once the dead client is dropped: the host and the other
  // client.
  const auto gone = [&] { return host.Session.Players().size() == 2 && other->Session.Players().size() == 2; };
  ASSERT_TRUE(Table.RunUntil(gone, 1000));
  // Waiting for the table to settle makes the throw counted below a new one, not the interrupted
  // one.
  ASSERT_TRUE(Table.RunUntil([&] { return Table.Settled(); }));
  const std::size_t before = ThrowsReceived(*other);
  ASSERT_TRUE(host.Loop.PressButton(TTableButtons::Throw));
  EXPECT_TRUE(Table.RunUntil([&] { return ThrowsReceived(*other) > before && Table.Settled(); }));
}

// Killing the host mid-throw must leave the client on its own with a single alert and a closed
// session. The host's player must be taken over locally by the computer.
TEST_F(SessionFaults, AClientWhoseHostDiesMidThrowPlaysOnAlone) {
  // box.Texts is checked below to stay empty, because the alert must reach the sink set on the
  // loop instead.
  TFakeMessageBox box;
  TNetMachine& client = *Client;
  std::vector<std::string> alerts;
  client.Loop.SetAlertSink([&](const std::string& text) { alerts.push_back(text); });
  client.AddPlayer("Guest");
  // Waiting for two players means player 0, read below, is the host's player and player 1 is the
  // guest.
  ASSERT_TRUE(Table.RunUntil([&] { return client.Game.Players().Count() == 2; }));
  TNetMachine& host = Table.Host();
  host.Game.UpdateButtons();
  ASSERT_TRUE(host.Loop.PressButton(TTableButtons::Start));
  ASSERT_TRUE(Table.RunUntil([&] { return !client.Game.GameOver(); }));
  ASSERT_TRUE(host.Loop.PressButton(TTableButtons::Throw));
  ASSERT_TRUE(Table.RunUntil([&] { return client.Game.DiceMoving(); }));

  Table.Machines[0].reset();
  // Stops at the first alert or after 200 ticks. The count is checked again at the end, so a
  // repeated alert is still caught.
  for (int tick = 0; tick < 200 && alerts.empty(); ++tick) {
    client.Tick();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(alerts, std::vector<std::string>{Cp1251("Сервер отключился")});
  EXPECT_TRUE(box.Texts.empty()) << "the window shows the alert, not the loop";
  EXPECT_FALSE(client.Session.Active());
  EXPECT_FALSE(client.Game.NetGame());
  // Player 0, added on the host, becomes a local computer player of level 0 once the host is gone.
  const TPlayer& hostsPlayer = client.Game.Players().Player(0);
  EXPECT_TRUE(hostsPlayer.FLocal);
  EXPECT_EQ(hostsPlayer.FKind, PlayerKindComputer);
  EXPECT_EQ(hostsPlayer.FLevel, 0);
  EXPECT_EQ(client.Game.Players().Player(1).FKind, PlayerKindHuman);

  // The computer finishes the host's player's turn and hands it to the guest.
  for (int tick = 0; tick < 20000 && !client.LocalHumanToMove(); ++tick) client.Tick();
  // The alert count is checked again after the computer's turn, so the disconnect is reported only
  // once while the client keeps ticking.
  EXPECT_TRUE(client.LocalHumanToMove());
  EXPECT_EQ(alerts.size(), 1u);
}

// One port has a listener that accepts but never answers. The other had a listener that has since
// closed. Against both, enumeration and join fail and the session stays inactive.
TEST(SessionJoin, FailsCleanlyWhenNobodyOrNobodyUsefulListens) {
  TRawTcp silent;
  const std::uint16_t silentPort = silent.Listen();
  ASSERT_NE(silentPort, 0);
  TRawTcp closed;
  const std::uint16_t closedPort = closed.Listen();
  closed.Close();  // nothing listens there any more
  for (const std::uint16_t port : {silentPort, closedPort}) {
    TTcpSessionSettings settings;
    settings.Port = port;
    // The silent listener never answers, so this limit is what ends EnumSessions and Join there.
    settings.WaitLimit = 200ms;
    TTcpSession session(settings);
    session.SetAddress("127.0.0.1");
    EXPECT_TRUE(session.EnumSessions().empty()) << port;
    EXPECT_FALSE(session.Join("FFF", "1")) << port;
    EXPECT_FALSE(session.Active());
    session.Send(ISession::ToAll, "nothing");  // does nothing
    session.Poll();
  }
}

// The host plus nineteen clients make twenty members, so the twentieth client's join is refused.
// Every member must carry a distinct nonzero Id.
TEST(SessionJoin, TwentyMembersAtMost) {
  TTcpSessionSettings hostSettings;
  hostSettings.Port = 0;
  TTcpSession host(hostSettings);
  ASSERT_TRUE(host.Host("FFF", "SERVER"));
  TTcpSessionSettings settings;
  settings.Port = host.HostPort();
  settings.WaitLimit = 2000ms;
  // Join blocks in this thread, so WhileWaiting polls the host during the wait; otherwise the host
  // would never answer.
  settings.WhileWaiting = [&] { host.Poll(); };
  std::vector<std::unique_ptr<TTcpSession>> clients;
  for (int i = 1; i <= 20; ++i) {
    auto client = std::make_unique<TTcpSession>(settings);
    client->SetAddress("127.0.0.1");
    const bool joined = client->Join("FFF", std::to_string(i));
    // i < 20 holds for clients 1 to 19, so only the twentieth is expected to fail.
    EXPECT_EQ(joined, i < 20) << i;
    clients.push_back(std::move(client));
  }
  host.Poll();
  std::vector<TSessionPlayer> members = host.Players();
  ASSERT_EQ(members.size(), 20u);
  // Sorting by Id puts equal Ids side by side, so adjacent_find finding none proves all Ids
  // differ. The front is then the smallest Id, so a nonzero front covers every member.
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  EXPECT_NE(members.front().Id, 0u);
  const auto sameId = [](const auto& a, const auto& b) { return a.Id == b.Id; };
  EXPECT_EQ(std::adjacent_find(members.begin(), members.end(), sameId), members.end());
}

}  // namespace
