// The keyboard on the menu screens: the order the focus ring takes on each, and Enter or Space
// on a stop doing what a click there does.
#include <algorithm>
#include <functional>
#include <utility>

#include "app/menu_buttons.h"
#include "app/settings.h"
#include "gfx/check_box.h"
#include "gfx/selector.h"
#include "gfx/up_down.h"
#include "tests/app/menu_fixture.h"

namespace {

using enum TScreenKind;
using enum TWidgetState;

// A place on every screen where nothing takes a press.
constexpr TRect kNowhere{5, 200, 1, 1};

// Places of a screen by name, told apart by the top left corner of their stop.
using TNamedPlaces = std::vector<std::pair<std::string, TPlace>>;

// Checks how the keyboard focus ring moves over the menu screens and what Enter or Space does on
// each stop. The fixture's helpers work together: Open hides any ring left from the previous
// screen before switching, so each screen starts with no ring. Places names the top-left corner of
// every stop the open screen may offer. Focused looks up the ring's index among the screen's
// current focus stops and turns that stop's box into a name through Places, and Visits presses one
// key repeatedly and records where the ring lands after each press. Table-driven tests call SetUp
// again for every case so that each case starts from a fresh form.
class MenuFocusTest : public TMenuTest {
protected:
  // Opens a screen as a fresh keyboard player finds it, with no ring: a press where nothing is
  // hides the ring of the screen open before.
  void Open(TScreenKind screen) {
    // The press at kNowhere comes before the switch so that the ring of the screen left behind is
    // hidden; without it, Focused could report a leftover stop instead of "none".
    ClickZone(*Form, kNowhere);
    Form->SetScreen(screen);
    // One tick passes after the switch so the new screen has been stepped once before any key
    // reaches it.
    Ticks(1);
  }

  // Only the key-down is sent, so no character reaches a text field; TypingKey is the one that
  // also types.
  void Key(int key) { Form->FormKeyDown(key); }
  // A key that types as well, as the window hands both on.
  void TypingKey(int key) {
    Form->FormKeyDown(key);
    // The key code is narrowed to a single byte and handed on as the typed character.
    Form->FormKeyPress(static_cast<std::uint8_t>(key));
  }

  // The stops are read again on every call, so they always follow what the screen shows at that
  // moment, such as the options page that is open or the players that are listed.
  std::vector<TFocusStop> Stops() { return Form->Screens().Of(Form->CurrentScreen())->FocusStops(); }

  TSefraDXClass& Control(const std::string& key) {
    const TSefraControlCollection& controls = Form->Screens().Options.OptionControls();
    return *controls.GetControl(controls.IndexOfName(key));
  }

  // Every place of the open screen the ring may stop at
  TNamedPlaces Places() {
    TNamedPlaces places;
    // The open screen's menu buttons come first, each named as in its collection, such as "BT_OK".
    for (int i = 0; i < Form->MenuButtons().Count(); ++i) {
      const TSefraDXButton& button = *Form->MenuButtons().GetButton(i);
      places.push_back({Form->MenuButtons().GetName(i), {button.Left(), button.Top()}});
    }
    if (Form->CurrentScreen() == skMainMenu) {
      // Each line is placed from its zone point by subtracting half the line's height from Y. For
      // example, a zone Y of 300 with a line height of 16 gives a stop top of 292. The text is the
      // same CP1251 text the menu measures.
      const auto line = [this](TPlace at, const char* utf8) {
        return TPlace{at.X, at.Y - Form->Letters().LineHeight(Cp1251(utf8)) / 2};
      };
      places.push_back({"author", line(TMainMenuZones::AuthorLine, "Проект \"Тысяча\"")});
      places.push_back({"rules page", line(TMainMenuZones::WebLine, "Правила игры: rules.html")});
      places.push_back({"pace", line(TMainMenuZones::PaceLine, "Темп: обычный")});
      places.push_back({"chances", line(TMainMenuZones::ChancesLine, "Шансы: нет")});
      // The language line is given by its right end, so its left edge is that end minus the text
      // width; an end X of 600 with a width of 120 gives a left edge of 480.
      const TPlace languageEnd = TMainMenuZones::LanguageLineEnd;
      const int languageWidth = Form->Letters().TextWidth(Cp1251("Язык: Русский"));
      places.push_back({"language", line({languageEnd.X - languageWidth, languageEnd.Y}, "Язык: Русский")});
    }
    if (Form->CurrentScreen() == skPlayers) {
      using Z = TPlayersZones;
      // A row name is added for every possible player, not only the listed ones; names that match
      // no stop are never returned.
      for (int row = 0; row < TPlayers::MaxPlayers; ++row)
        places.push_back({"row " + std::to_string(row), {Z::Row(row).Left, Z::Row(row).Top}});
      places.push_back({"name", {Z::NameField.Left, Z::NameField.Top}});
      places.push_back({"kind", {Z::KindLine.Left, Z::KindLine.Top}});
      places.push_back({"level", {Z::LevelLine.Left, Z::LevelLine.Top}});
    }
    if (Form->CurrentScreen() == skOptions) {
      const TSefraControlCollection& controls = Form->Screens().Options.OptionControls();
      for (int i = 0; i < controls.Count(); ++i) {
        const TSefraDXClass& control = *controls.GetControl(i);
        const std::string& name = controls.GetName(i);
        // Focused returns the first place whose corner matches, so a hidden control at the same
        // corner would otherwise give its name to the visible one.
        if (!control.Visible()) continue;  // the other pages' share the places
        if (control.Kind() != TWidgetKind::wkUpDown) {
          places.push_back({name, {control.Left(), control.Top()}});
          continue;
        }
        // An up-down gives two stops, its up and down buttons, named with " up" and " down" after
        // the control's name.
        const auto& upDown = static_cast<const TSefraUpDown&>(control);
        places.push_back({name + " up", {upDown.UpButton().Left(), upDown.UpButton().Top()}});
        places.push_back({name + " down", {upDown.DownButton().Left(), upDown.DownButton().Top()}});
      }
    }
    if (Form->CurrentScreen() == skNetwork)
      places.push_back({"address", {TNetworkZones::AddressField.Left, TNetworkZones::AddressField.Top}});
    return places;
  }

  std::string Focused() {
    const int index = Form->MenuFocus().Index();
    const std::vector<TFocusStop> stops = Stops();
    // An index below zero or past the last stop means the ring stands nowhere.
    if (index < 0 || index >= static_cast<int>(stops.size())) return "none";
    const TRect& box = stops[index].Box;
    // The first place whose corner equals the stop box's top-left corner names it; a stop with no
    // such place gives "unknown".
    for (const auto& [name, corner] : Places())
      if (corner.X == box.Left && corner.Y == box.Top) return name;
    return "unknown";
  }

  // A name is read after each press, so the result holds `count` names in the order they were
  // visited.
  std::vector<std::string> Visits(int key, std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
      Key(key);
      names.push_back(Focused());
    }
    return names;
  }

  void AddPlayers(int count) {
    ArrangeGame(*Form, [count](TGame& game) {
      for (int i = 0; i < count; ++i) {
        TPlayer player;
        player.FName = "P" + std::to_string(i);
        game.AddPlayer(std::move(player));
      }
    });
  }
};

TEST_F(MenuFocusTest, EachScreenHasItsOrderWhichTabWrapsAndShiftTabAndTheArrowsFollow) {
  struct TCase {
    const char* Name;
    std::function<void()> Setup;
    std::vector<std::string> Order;
    const char* Start = "none";  // where the ring stands, hidden, before the first key
  };
  const std::vector<TCase> cases{
      {"main menu, no game to save",
       [this] { Open(skMainMenu); },
       {"BT_OK", "BT_PLAYERS", "BT_OPTIONS", "BT_LOAD", "BT_NET", "BT_STATS", "author", "rules page", "pace", "chances",
        "language", "BT_CLOSE"}},
      {"main menu, a game running",
       [this] {
         // Two players and a started game make BT_SAVE appear, between BT_OPTIONS and BT_LOAD.
         AddPlayers(2);
         ArrangeGame(*Form, [](TGame& game) { game.StartGame(); });
         Open(skMainMenu);
       },
       {"BT_OK", "BT_PLAYERS", "BT_OPTIONS", "BT_SAVE", "BT_LOAD", "BT_NET", "BT_STATS", "author", "rules page", "pace", "chances",
        "language", "BT_CLOSE"}},
      {"players, none yet", [this] { Open(skPlayers); }, {"name", "kind", "BT_OK", "BT_ADD", "BT_CLOSE"}},
      {"players, two listed, a computer to add",
       [this] {
         AddPlayers(2);
         Open(skPlayers);
         // The click turns the new player into a computer, which is why "level" joins the order
         // once the screen reopens.
         ClickZone(*Form, TPlayersZones::KindLine);  // the screen keeps it for its next opening
         Open(skPlayers);
       },
       {"row 0", "row 1", "name", "kind", "level", "BT_OK", "BT_DELETE", "BT_ADD", "BT_CLOSE"}},
      {"options, an arrow at each end of its range",
       [this] {
         TGameOptions options;
         // At 990 only BARRELSSCORE's down arrow is a stop, and at 0 only BARRELSDOWNSCORE's up
         // arrow is: an arrow that can go no further is left out of the order.
         options.BARRELSSCORE = 990;
         options.BARRELSDOWNSCORE = 0;
         ArrangeGame(*Form, [&](TGame& game) { game.SetOptions(options); });
         Open(skOptions);
       },
       {"BARRELSTYPE", "BARRELSSCORE down", "BARRELSATTEMPT up", "BARRELSATTEMPT down", "BARRELSCOUNT up",
        "BARRELSCOUNT down", "BARRELSDOWNSCORE up", "ISONLYONEONBARREL", "OPENBARRELLIMIT", "BT_OK", "BT_CANCEL",
        "BT_SAVE", "BT_LOAD", "BT_RESET", "BT_BOLTS", "BT_YAMAS", "BT_RAZNOE", "BT_CLOSE"}},
      {"options, the bolts page, clicked",
       [this] {
         Open(skOptions);
         // The hidden ring stands on the clicked page button, as Start says, so the first Tab goes
         // on from it to BT_YAMAS.
         Click(TOptionsButton::BoltsPage);
       },
       {"BT_YAMAS", "BT_RAZNOE", "BT_CLOSE", "ISBOLTS", "BOLTSTOGODOWN up", "BOLTSTOGODOWN down", "BOLTSDOWNSCORE up",
        "BOLTSDOWNSCORE down", "ISBOLTSINHOLES", "ISBOLTSBEFOREENTER", "ISBOLTSONBARREL", "BT_OK", "BT_CANCEL",
        "BT_SAVE", "BT_LOAD", "BT_RESET", "BT_BARRELS"},
       "BT_BOLTS"},
      {"options on a network client: the rules are the host's",
       [this] {
         // As a network client, the order keeps no option control and no BT_OK, BT_LOAD or
         // BT_RESET.
         ArrangeGame(*Form, [](TGame& game) { game.StartNetGame(); });
         Open(skOptions);
       },
       {"BT_CANCEL", "BT_SAVE", "BT_BOLTS", "BT_YAMAS", "BT_RAZNOE", "BT_CLOSE"}},
      {"network", [this] { Open(skNetwork); }, {"address", "BT_SERVER", "BT_CLIENT", "BT_CANCEL", "BT_CLOSE"}},
  };
  for (const TCase& c : cases) {
    // Each case starts from SetUp again, so that one case's players, options or screen cannot
    // reach the next case.
    SetUp();
    c.Setup();
    const std::size_t count = c.Order.size();
    EXPECT_EQ(Focused(), c.Start) << c.Name;
    // With stops A, B and C, three Tabs visit A, B, C; a fourth Tab wraps to A. Three Shift+Tabs
    // from A give C, B, A, and three Ups give the same. Three Downs then give B, C, A. Right goes
    // to B, and Left goes back to A.
    EXPECT_EQ(Visits(VkTab, count), c.Order) << c.Name;
    EXPECT_EQ(Visits(VkTab, 1).front(), c.Order.front()) << c.Name << ": Tab wraps";
    std::vector<std::string> back(c.Order.rbegin(), c.Order.rend());
    EXPECT_EQ(Visits(VkShiftTab, count), back) << c.Name;
    EXPECT_EQ(Visits(VkUp, count), back) << c.Name;
    std::vector<std::string> on(c.Order);
    // Rotating by one puts the first stop last, because Down starts from the first stop, where the
    // Ups left the ring.
    std::rotate(on.begin(), on.begin() + 1, on.end());
    EXPECT_EQ(Visits(VkDown, count), on) << c.Name;
    EXPECT_EQ(Visits(VkRight, 1).front(), on.front()) << c.Name;
    EXPECT_EQ(Visits(VkLeft, 1).front(), c.Order.front()) << c.Name;
  }
}

TEST_F(MenuFocusTest, EnterOrSpaceOnAStopDoesWhatAClickThereDoes) {
  struct TCase {
    const char* Name;
    TScreenKind Screen;
    std::vector<int> Moves;
    int Press;
    std::function<void()> Check;
  };
  const std::vector<TCase> cases{
      {"«Игроки» is pressed and opens its screen",
       skMainMenu,
       {VkTab, VkTab},
       VkEnter,
       [this] {
         // The button looks pressed at once, but the screen changes only after its pressed look
         // has lasted PressedLookTicks.
         EXPECT_EQ(StateOf(TMainMenuButton::Players), wsPressed);
         Ticks(TSefraDXButton::PressedLookTicks);
         EXPECT_EQ(Form->CurrentScreen(), skPlayers);
       }},
      {"«Правила» opens the options",
       skMainMenu,
       {VkTab, VkTab, VkTab},
       VkSpace,
       [this] {
         Ticks(TSefraDXButton::PressedLookTicks);
         EXPECT_EQ(Form->CurrentScreen(), skOptions);
       }},
      {"the close box closes the overlay",
       skMainMenu,
       {VkShiftTab},
       VkEnter,
       [this] {
         Ticks(TSefraDXButton::PressedLookTicks);
         EXPECT_EQ(Form->CurrentScreen(), skTable);
       }},
      {"the language line chooses the other language for the next start",
       skMainMenu,
       {VkUp, VkUp},
       VkEnter,
       [this] { EXPECT_EQ(Form->PlaySettings().Language, TLanguage::English); }},
      {"the pace line moves the computer's pace on",
       skMainMenu,
       {VkUp, VkUp, VkUp, VkUp},
       VkEnter,
       [this] { EXPECT_EQ(Form->PlaySettings().Pace, TComputerPace::Fast); }},
      {"the rules page line opens the page",
       skMainMenu,
       {VkUp, VkUp, VkUp, VkUp, VkUp},
       VkEnter,
       [this] { EXPECT_EQ(Links.Opened, std::vector<std::string>{RulesPageFile}); }},
      {"the author line opens the mail link",
       skMainMenu,
       {VkUp, VkUp, VkUp, VkUp, VkUp, VkUp},
       VkSpace,
       [this] {
         ASSERT_EQ(Links.Opened.size(), 1u);
         EXPECT_EQ(Links.Opened[0].rfind("mailto:", 0), 0u);
       }},
      {"a row selects its player",
       skPlayers,
       {VkTab, VkTab},
       VkEnter,
       [this] { EXPECT_EQ(Form->Screens().Players.SelectedPlayer(), 1); }},
      {"the kind line turns human into computer", skPlayers, std::vector<int>(5, VkTab), VkSpace,
       [this] { EXPECT_EQ(Form->Screens().Players.NewPlayerKind(), PlayerKindComputer); }},
      {"«Удалить» deletes the selected player",
       skPlayers,
       {VkShiftTab, VkShiftTab, VkShiftTab},
       VkEnter,
       [this] {
         Ticks(TSefraDXButton::PressedLookTicks);
         EXPECT_EQ(Form->Game().Players().Count(), 2);
       }},
      {"the barrel type moves on",
       skOptions,
       {VkTab},
       VkEnter,
       [this] { EXPECT_EQ(static_cast<TSefraSelector&>(Control("BARRELSTYPE")).ItemIndex, 2); }},
      {"an up arrow raises the value when its look ends",
       skOptions,
       {VkTab, VkTab},
       VkSpace,
       [this] {
         auto& upDown = static_cast<TSefraUpDown&>(Control("BARRELSSCORE"));
         EXPECT_EQ(upDown.UpButton().State(), wsPressed);
         Ticks(TSefraUpDown::PressedLookTicks + 1);
         EXPECT_EQ(upDown.Value(), 885);
       }},
      {"a check box flips", skOptions, std::vector<int>(10, VkTab), VkEnter,
       [this] { EXPECT_FALSE(static_cast<TSefraCheckBox&>(Control("ISONLYONEONBARREL")).Checked); }},
      {"a page button shows its page", skOptions, std::vector<int>(4, VkShiftTab), VkEnter,
       [this] {
         Ticks(TSefraDXButton::PressedLookTicks);
         EXPECT_EQ(Form->Screens().Options.OptionsPage(), 1);
         EXPECT_EQ(StateOf(TOptionsButton::BoltsPage), wsDisabled);
       }},
      {"«Отмена» goes back to the main menu",
       skNetwork,
       {VkShiftTab, VkShiftTab},
       VkEnter,
       [this] {
         Ticks(TSefraDXButton::PressedLookTicks);
         EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    // The opened links are cleared so the link cases see only their own opening.
    Links.Opened.clear();
    // Three players give the players screen rows to select and a player to delete.
    AddPlayers(3);
    Open(c.Screen);
    for (const int key : c.Moves) Key(key);
    Key(c.Press);
    c.Check();
  }
}

TEST_F(MenuFocusTest, WithoutTheRingEnterAndSpacePressNothing) {
  Open(skMainMenu);
  Key(VkEnter);
  Key(VkSpace);
  // BackToTable is the first stop, so a hidden ring standing there must not press it.
  EXPECT_EQ(StateOf(TMainMenuButton::BackToTable), wsNormal);
  // Nor after a click put the focus on a button and hid the ring.
  Key(VkTab);
  // Two Tabs put the ring on BT_PLAYERS, so an Enter that pressed it would open the players
  // screen.
  Key(VkTab);
  ClickZone(*Form, kNowhere);
  EXPECT_FALSE(Form->MenuFocus().Shown());
  Key(VkEnter);
  Ticks(TSefraDXButton::PressedLookTicks);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
}

TEST_F(MenuFocusTest, AClickHidesTheRingAndTheNextTabGoesOnFromWhatWasClicked) {
  Open(skMainMenu);
  Key(VkTab);
  Click(TMainMenuButton::Options);
  ASSERT_EQ(Form->CurrentScreen(), skOptions);
  Click(TOptionsButton::Cancel);
  ASSERT_EQ(Form->CurrentScreen(), skMainMenu);
  EXPECT_FALSE(Form->MenuFocus().Shown()) << "a mouse player's next screen shows no ring";
  Click(TMainMenuButton::Close);  // pressed, then the overlay closes
  Form->SetScreen(skMainMenu);
  Click(TMainMenuButton::LoadGame);  // the fake dialog is cancelled: the menu stays
  // LoadGame was the control clicked last, so the next Tab shows the ring on the stop that follows
  // it.
  Key(VkTab);
  EXPECT_TRUE(Form->MenuFocus().Shown());
  EXPECT_EQ(Focused(), "BT_NET");
}

TEST_F(MenuFocusTest, AKeyboardPlayerFindsTheRingOnTheFirstStopOfTheNextScreen) {
  Open(skMainMenu);
  Key(VkTab);
  Key(VkTab);
  Key(VkEnter);
  Ticks(TSefraDXButton::PressedLookTicks);
  ASSERT_EQ(Form->CurrentScreen(), skPlayers);
  // After Enter opened the players screen, the ring already shows on its first stop without a
  // further Tab.
  EXPECT_EQ(Focused(), "name");
  EXPECT_EQ(Form->Screens().Players.CaretPhase(), 0) << "the name field has the caret";
}

TEST_F(MenuFocusTest, TextFieldsKeepTheirTypingUnderTheRing) {
  // The players' name field: no space in a name, Enter adds the player.
  Open(skPlayers);
  const TPlayersScreen& players = Form->Screens().Players;
  Key(VkTab);
  ASSERT_EQ(Focused(), "name");
  EXPECT_EQ(players.CaretPhase(), 0);
  while (!players.NewPlayerName().empty()) TypingKey(VkBackspace);
  Type("Боб");
  TypingKey(VkSpace);
  EXPECT_EQ(players.NewPlayerName(), Cp1251("Боб"));
  EXPECT_EQ(StateOf(TPlayersButton::AddPlayer), wsNormal) << "Space pressed nothing";
  // Enter adds the player only after the button's pressed look, so one tick more than that look
  // must pass.
  TypingKey(VkEnter);
  Ticks(TSefraDXButton::PressedLookTicks + 1);
  ASSERT_EQ(Form->Game().Players().Count(), 1);
  EXPECT_EQ(Form->Game().Players().Player(0).FName, Cp1251("Боб"));
  // Leaving the field takes its caret, and typing goes nowhere.
  Key(VkTab);
  // Tab moves the ring from the name field to the kind line, and a caret phase of -1 means no
  // field has the caret.
  EXPECT_EQ(players.CaretPhase(), -1);
  Type("x");
  EXPECT_TRUE(players.NewPlayerName().empty());

  // The network address takes every character, the space too.
  Open(skNetwork);
  const TNetworkScreen& network = Form->Screens().Network;
  Key(VkTab);
  ASSERT_EQ(Focused(), "address");
  Type("host");
  // Unlike the name field, the address field keeps the typed space.
  TypingKey(VkSpace);
  EXPECT_EQ(network.ServerAddress(), "host ");
  Key(VkShiftTab);
  EXPECT_EQ(network.CaretPhase(), -1);
}

TEST_F(MenuFocusTest, TheRingIsDrawnRoundTheFocusedStopAndNothingElseChanges) {
  Open(skMainMenu);
  const TRect menu = Form->MenuBounds();
  const auto overlay = [this, &menu] {
    std::vector<std::uint32_t> pixels;
    // The overlay's pixels are collected row by row, so the pixel at (x, y) counted from the
    // overlay's corner is at index y * Width + x.
    for (int y = menu.Top; y < menu.Top + menu.Height; ++y)
      for (int x = menu.Left; x < menu.Left + menu.Width; ++x) pixels.push_back(Form->LastFrame().Pixel(x, y));
    return pixels;
  };
  const std::vector<std::uint32_t> before = overlay();
  Key(VkTab);
  Ticks(1);
  const std::vector<std::uint32_t> with = overlay();
  const TRect box = ButtonBox(*MenuButtonOf(*Form, TMainMenuButton::BackToTable));
  // The outline stands Gap + 1 pixels outside the button box. For example, with Gap 2, a box at
  // 10,20 of 100 by 30 gives an outline at 7,17 of 106 by 36.
  const int ring = TFocusRing::Gap + 1;
  const TRect outline{box.Left - ring, box.Top - ring, box.Width + 2 * ring, box.Height + 2 * ring};
  int changed = 0;
  for (int y = 0; y < menu.Height; ++y)
    for (int x = 0; x < menu.Width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * menu.Width + x;
      // Only changed pixels are checked, and each one must lie on the outline's one-pixel edge and
      // take the ring's colour.
      if (before[at] == with[at]) continue;
      ++changed;
      const bool onOutline = Contains(outline, x, y) && (x == outline.Left || y == outline.Top ||
                                                         x == outline.Left + outline.Width - 1 ||
                                                         y == outline.Top + outline.Height - 1);
      EXPECT_TRUE(onOutline) << x << "," << y;
      EXPECT_EQ(with[at], TFocusRing::Color) << x << "," << y;
    }
  // The outline's top and bottom edges alone hold 2 * (Width + 2 * ring) pixels, so more than
  // twice the box width shows that the ring was drawn beyond a few stray pixels.
  EXPECT_GT(changed, 2 * box.Width);
  // A click where nothing is hides it again.
  ClickZone(*Form, kNowhere);
  Ticks(1);
  // After the click and one tick, every pixel of the overlay matches the frame from before the
  // ring was shown.
  EXPECT_EQ(overlay(), before);
}

}  // namespace
