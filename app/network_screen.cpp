/*
 * Runs the network screen. Open finds a TCP/IP provider or falls back to the main menu, builds
 * four buttons and fills this machine's address once. Each Step ticks the buttons, settles a join
 * the table loop has ended, acts on clicked buttons and moves the caret's blink on. StartJoin,
 * FinishJoin and GiveUpJoin keep FConnecting and the host button's disabled state in step with
 * each other. Typing reaches the host's address only while the field has the caret and no join
 * runs.
 */
#include "app/network_screen.h"

#include <array>
#include <string_view>

#include "app/menu_buttons.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "game/game.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "net/net_table_loop.h"
#include "platform/api/message_box.h"
#include "platform/net/local_address.h"

namespace {

using enum TNetworkButton;

// Row i becomes button i. CloseBoxPlace gives the close box its own looks and masks.
constexpr TMenuButtonTable<TNetworkButton, 4> kNetworkButtons{{
    {HostGame, "BT_SERVER", "BT_SERV1|BT_SERV2|BT_SERV3", 273, 34},
    {JoinGame, "BT_CLIENT", "BT_CL1|BT_CL2|BT_CL3", 273, 66},
    {Cancel, "BT_CANCEL", "BT_CANCEL1|BT_CANCEL2|BT_CANCEL3", 273, 98},
    CloseBoxPlace(Close, 355, 6),
}};
static_assert(InEnumeratorOrder(kNetworkButtons));
constexpr const char* kBackground = "CL_SERVER";

// A provider is taken when this text appears anywhere in its name.
constexpr std::string_view kProviderMark = "TCP/IP";
// The caret shows for phases 0 to 20 of each 30-step cycle and is hidden for 21 to 29.
constexpr int kCaretCycle = 30;
constexpr int kCaretShownUpTo = 20;
constexpr std::uint8_t kBackspace = 8;
// Characters typed beyond 20 are dropped.
constexpr std::size_t kAddressLength = 20;

}  // namespace

bool TNetworkScreen::FindNetProvider() {
  // The provider is found once and kept, so later openings skip the search.
  if (!FNetProvider.empty()) return true;
  ISession& session = Host.NetSession();
  for (const std::string& provider : session.Providers()) {
    if (provider.find(kProviderMark) == std::string::npos) continue;
    FNetProvider = provider;
    session.SelectProvider(FNetProvider);
    return true;
  }
  return false;
}

void TNetworkScreen::Open() {
  // The main menu is opened before the message. Returning here keeps BuildMenuButtons from
  // overwriting the buttons that the main menu's Open has just filled.
  if (!FindNetProvider()) {
    Host.SetScreen(TScreenKind::skMainMenu);
    Messages.Show(Tr("Отсутствует необходимый протокол TCP/IP"));
    return;
  }
  // Every opening starts with no caret in the field.
  FCaretPhase = -1;
  BuildMenuButtons(Buttons, kNetworkButtons, &Sprites);
  // A machine in a session stays in it: joining elsewhere would first wipe its players, and
  // the other machines would go on with a game this one no longer has.
  if (Game.NetGame())
    for (const TNetworkButton button : {HostGame, JoinGame})
      MenuButton(Buttons, button).SetState(TWidgetState::wsDisabled);
  // Filled once: the given address when there is one, otherwise looked up.
  if (FLocalAddress.empty()) FLocalAddress = NetworkAddress.empty() ? GetLocalAddress() : NetworkAddress;
}

void TNetworkScreen::Step() {
  Buttons.Tick();
  bool close = false;
  // A join that ended since the last step outweighs a press on «Клиент» meant to give it up.
  const bool joinEnded = Connecting() && !Host.TableLoop().Joining();
  if (joinEnded) close = FinishJoin();
  ForEachClicked<TNetworkButton>(Buttons, [&](TNetworkButton button) {
    switch (button) {
      case Cancel:
      case Close: close = true; break;
      case HostGame:
        // While a join is under way, a press on the host button is ignored, even one made before
        // the button was disabled.
        if (Connecting()) break;
        if (Host.TableLoop().HostGame(FLocalAddress))
          close = true;
        else
          Messages.Show(Tr("Ошибка создания сервера!"));
        break;
      case JoinGame:
        // A second press while connecting gives the join up. A machine already in a network game
        // does not join another.
        if (joinEnded || Game.NetGame()) break;
        if (Connecting())
          GiveUpJoin();
        else
          StartJoin();
        break;
    }
  });
  // Closing in the middle of a join cancels it, so the table loop does not carry on with it after
  // the screen is gone.
  if (close && Connecting()) GiveUpJoin();
  // A phase below zero means no caret and is left alone; any other phase wraps through 0..29.
  if (FCaretPhase >= 0) FCaretPhase = (FCaretPhase + 1) % kCaretCycle;
  if (close) Host.SetScreen(TScreenKind::skMainMenu);
}

void TNetworkScreen::StartJoin() {
  Host.NetSession().SelectProvider(FNetProvider);
  FConnecting = true;
  // Joining discards this machine's players even when it fails.
  if (!Host.TableLoop().BeginJoin(FServerAddress)) {
    FinishJoin();
    return;
  }
  // A press on «Сервер» still in its pressed look comes to nothing.
  MenuButton(Buttons, HostGame).SetState(TWidgetState::wsDisabled);
}

bool TNetworkScreen::FinishJoin() {
  FConnecting = false;
  // On success the host button stays as it is, and returning true lets Step close the screen.
  if (Game.NetGame()) return true;
  MenuButton(Buttons, HostGame).SetState(TWidgetState::wsNormal);
  Messages.Show(Tr("Ошибка подключения к серверу!"));
  return false;
}

void TNetworkScreen::GiveUpJoin() {
  // The join is cancelled in the table loop first; then the flag is cleared and hosting is allowed
  // again.
  Host.TableLoop().CancelJoin();
  FConnecting = false;
  MenuButton(Buttons, HostGame).SetState(TWidgetState::wsNormal);
}

void TNetworkScreen::MouseDown(int x, int y) {
  // A press on a button takes the caret away from the field.
  if (PressButtonAt(Buttons, x, y)) {
    FCaretPhase = -1;
    return;
  }
  // A press on the field gives it the caret only while no join runs. Presses elsewhere leave the
  // caret as it is.
  if (Contains(TNetworkZones::AddressField, x, y) && !Connecting()) FCaretPhase = 0;
}

void TNetworkScreen::KeyPress(std::uint8_t key) {
  // With no caret, or with a join under way, the key is dropped.
  if (FCaretPhase < 0 || Connecting()) return;
  if (key == kBackspace) {
    if (!FServerAddress.empty()) FServerAddress.pop_back();
  } else if (FServerAddress.size() < kAddressLength) {
    // Any other byte is appended as typed, up to kAddressLength characters.
    FServerAddress.push_back(static_cast<char>(key));
  }
}

std::vector<TFocusStop> TNetworkScreen::FocusStops() const {
  // The address waits while a join is under way, so the field is passed over then.
  std::vector<TFocusStop> stops{{TNetworkZones::AddressField, !Connecting(), true}};
  AddButtonStops(stops, Buttons, kNetworkButtons);
  return stops;
}

// The address field is the first stop.
void TNetworkScreen::FocusMoved(int index) { FCaretPhase = index == 0 ? 0 : -1; }

std::vector<std::string> TNetworkScreen::ArtNames() const {
  std::vector<std::string> names{kBackground};
  AddArtNames(names, kNetworkButtons);
  return names;
}

void TNetworkScreen::Paint(TSurface& overlay) {
  // A missing background sprite leaves the overlay as it was, and the rest is still drawn.
  if (const TSurface* back = Sprites.FindSurface(kBackground)) overlay.Draw(0, 0, *back, false);
  const auto line = [this, &overlay](TPlace place, const std::string& text) {
    Letters.DrawLine(overlay, place.X, place.Y, text, TLetterAlign::laLeft, TLetterAlign::laCenter);
  };
  line(TNetworkZones::LocalAddressText, "&2" + FLocalAddress);
  const bool caretShown = FCaretPhase >= 0 && FCaretPhase <= kCaretShownUpTo;
  // The caret is an underscore drawn after the typed text.
  line(TNetworkZones::AddressText, "&0" + FServerAddress + (caretShown ? "_" : ""));
  if (Connecting()) line(TNetworkZones::ConnectingText, Tr("&1Подключение…"));
  // The buttons are drawn last so they lie over the texts.
  Buttons.Draw(overlay, 0, 0);
}
