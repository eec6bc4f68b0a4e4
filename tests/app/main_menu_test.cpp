/*
 * Drives the main menu overlay of a shown main window through the TMenuTest fixture: its buttons'
 * states and targets, its credit lines and its play lines. Tests arrange the game first, open
 * skMainMenu with SetScreen, then Click a button, which presses it and waits out its pressed look.
 * They check the current screen, the fake Messages, Links and Dialogs, and the form's play
 * settings. Messages are compared as UTF-8. Settings are checked again on a fresh form that keeps
 * them in its own scratch folder.
 */
#include "base/catalogue.h"
#include "tests/app/menu_fixture.h"
#include "tests/support/fake_session.h"
#include "tests/support/scratch_dir.h"

namespace {

using enum TScreenKind;
using enum TWidgetState;

class MainMenuTest : public TMenuTest {};

TEST_F(MainMenuTest, OpensCentredWithItsButtonsAndShowsOverTheTable) {
  Form->SetScreen(skMainMenu);
  EXPECT_TRUE(Form->MenuVisible());
  // Fixed bounds: 145 on each side of the 310-pixel width makes 600.
  EXPECT_EQ(Form->MenuBounds().Left, 145);
  EXPECT_EQ(Form->MenuBounds().Top, 5);
  EXPECT_EQ(Form->MenuBounds().Width, 310);
  EXPECT_EQ(Form->MenuBounds().Height, 363);
  ASSERT_EQ(Form->MenuButtons().Count(), 8);
  // Buttons are indexed by their TMainMenuButton value.
  EXPECT_EQ(Form->MenuButtons().GetName(static_cast<int>(TMainMenuButton::Network)), "BT_NET");
  Ticks(1);
  const TSurface* menu = Form->Sprites().FindSurface("MENU2");
  ASSERT_NE(menu, nullptr);
  // A corner of the menu picture, away from buttons and texts, lands at the overlay's place.
  EXPECT_EQ(Form->LastFrame().Pixel(145 + 3, 5 + 300), menu->Pixel(3, 300));
}

TEST_F(MainMenuTest, SaveAndLoadAreOfferedByGameAndNetworkState) {
  struct TCase {
    bool GameOver;
    bool NetGame;
    TWidgetState Save;
    TWidgetState Load;
  };
  // A network game, once started, is never left: it comes last.
  for (const TCase& c : {TCase{false, false, wsNormal, wsNormal}, TCase{true, false, wsDisabled, wsNormal},
                         TCase{false, true, wsDisabled, wsDisabled}}) {
    // GameOver picks FinishGame or StartGame; a network game is then started on top of either.
    ArrangeGame(*Form, [&](TGame& game) {
      if (c.GameOver) {
        game.FinishGame();
      } else {
        game.StartGame();
      }
      if (c.NetGame) game.StartNetGame();
    });
    // The menu is opened anew for each case, after the game is arranged.
    Form->SetScreen(skMainMenu);
    EXPECT_EQ(StateOf(TMainMenuButton::SaveGame), c.Save) << c.GameOver << c.NetGame;
    EXPECT_EQ(StateOf(TMainMenuButton::LoadGame), c.Load) << c.GameOver << c.NetGame;
    // Players and Options stay usable in every case.
    EXPECT_EQ(StateOf(TMainMenuButton::Players), wsNormal);
    EXPECT_EQ(StateOf(TMainMenuButton::Options), wsNormal);
  }
}

TEST_F(MainMenuTest, ButtonsLeadToTheirScreens) {
  struct TCase {
    TMainMenuButton Button;
    TScreenKind Screen;
  };
  using enum TMainMenuButton;
  // Each case opens the menu afresh, since a button such as Players leaves it.
  for (const TCase& c :
       {TCase{BackToTable, skTable}, TCase{Close, skTable}, TCase{Players, skPlayers}, TCase{Options, skOptions},
        TCase{Statistics, skStatistics}}) {
    Form->SetScreen(skMainMenu);
    Click(c.Button);
    EXPECT_EQ(Form->CurrentScreen(), c.Screen) << static_cast<int>(c.Button);
  }
}

TEST_F(MainMenuTest, TheNetworkButtonWithoutATcpProviderStaysOnTheMenuWithTheMessage) {
  auto session = std::make_unique<TFakeSession>();
  // The only provider offered is not TCP, so the network screen must not open.
  session->ProviderNames = {"IPX"};
  Form->UseSession(std::move(session));
  Form->SetScreen(skMainMenu);
  Click(TMainMenuButton::Network);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
  ASSERT_EQ(Messages.Texts.size(), 1u);
  EXPECT_EQ(Utf8(Messages.Texts[0]), "Отсутствует необходимый протокол TCP/IP");
}

TEST_F(MainMenuTest, CreditLinesLightUpUnderTheMouseAndOpenTheirLinks) {
  Form->SetScreen(skMainMenu);
  using Z = TMainMenuZones;
  const auto hoverLink = [this] { return Form->Screens().MainMenu.HoverLink(); };
  constexpr std::uint8_t kNone = TMainMenuScreen::HoverNone, kWeb = TMainMenuScreen::HoverWeb,
                         kAuthor = TMainMenuScreen::HoverAuthor;
  // Each line's edge rows: one row above Top is off, Top and Bottom are on, one row below Bottom
  // is off, so Bottom counts as the last row inside.
  for (const auto& [y, hover] : {std::pair{Z::AuthorLink.Top - 1, kNone}, {Z::AuthorLink.Top, kAuthor},
                                 {Bottom(Z::AuthorLink), kAuthor}, {Bottom(Z::AuthorLink) + 1, kNone},
                                 {Z::WebLink.Top, kWeb}, {Bottom(Z::WebLink), kWeb}, {Bottom(Z::WebLink) + 1, kNone}}) {
    Form->DXDrawMenuMouseMove(40, y);
    EXPECT_EQ(hoverLink(), hover) << y;
  }
  // Web first, then author, in the order that Links.Opened is checked below.
  for (const TRect& link : {Z::WebLink, Z::AuthorLink}) {
    const TPlace middle = MiddleOf(link);
    Form->DXDrawMenuMouseMove(middle.X, middle.Y);
    ClickZone(*Form, link);
  }
  ASSERT_EQ(Links.Opened.size(), 2u);
  EXPECT_EQ(Links.Opened[0], "rules.html");
  // The author line opens an address starting with mailto:.
  EXPECT_EQ(Links.Opened[1].rfind("mailto:", 0), 0u);
  // Hovering on another screen changes nothing.
  Form->SetScreen(skPlayers);
  Form->DXDrawMenuMouseMove(10, Z::WebLink.Top);
  // Still the author line, the last one hovered before switching screens.
  EXPECT_EQ(hoverLink(), kAuthor);
}

TEST_F(MainMenuTest, ThePlayLinesMoveThePaceOnShowTheChancesChooseTheLanguageAndAreKeptForTheNextStart) {
  TScratchDir settings;
  // Builds a form that keeps its settings in the scratch folder, so a second call reads what the
  // first one saved.
  const auto started = [&] {
    auto form = std::make_unique<TfmMain>(TDesktopServices{.Messages = Messages,
                                                           .Sound = Sound,
                                                           .Links = Links,
                                                           .Clock = Clock,
                                                           .Folder = THOUSAND_RUNTIME_DIR,
                                                           .UserSettingsFolder = settings.Path().string()});
    form->FormShow();
    form->SetScreen(skMainMenu);
    return form;
  };
  const auto press = [this](const TRect& line) {
    const TPlace middle = MiddleOf(line);
    Form->DXDrawMenuMouseMove(middle.X, middle.Y);
    ClickZone(*Form, line);
  };
  Form = started();
  EXPECT_EQ(Form->PlaySettings(), TPlaySettings{}) << "the normal pace, no chances, until chosen";
  using enum TComputerPace;
  // Each press moves the pace one step: Normal to Fast, Instant, Normal, then Fast again.
  for (const TComputerPace pace : {Fast, Instant, Normal, Fast}) {
    press(TMainMenuZones::PaceLink);
    EXPECT_EQ(Form->PlaySettings().Pace, pace);
    EXPECT_EQ(Form->Loop().ComputerPace(), pace) << "the loop plays at it at once";
  }
  press(TMainMenuZones::ChancesLink);
  EXPECT_TRUE(Form->PlaySettings().ShowChances);
  // The language is the art's too, loaded at start: a change waits for the next one, and says so.
  press(TMainMenuZones::LanguageLink);
  EXPECT_EQ(Form->PlaySettings().Language, TLanguage::English);
  ASSERT_EQ(Messages.Texts.size(), 1u);
  EXPECT_EQ(Utf8(Messages.Texts[0]), "Язык сменится\r\nпри следующем запуске");
  // The language in use stays Russian until the next start.
  EXPECT_EQ(LanguageInUse(), TLanguage::Russian);
  Form = started();
  // The fresh form reads back Fast pace, chances shown and English.
  EXPECT_EQ(Form->PlaySettings(), (TPlaySettings{Fast, true, TLanguage::English}));
  EXPECT_EQ(Form->Loop().ComputerPace(), Fast);
  press(TMainMenuZones::LanguageLink);
  EXPECT_EQ(Form->PlaySettings().Language, TLanguage::Russian);
  EXPECT_EQ(Messages.Texts.size(), 1u) << "back to the language in use: nothing to wait for";
}

TEST_F(MainMenuTest, SavingAndLoadingReportTheirOutcome) {
  TScratchDir dir;
  TPlayer player;
  player.FName = "A";
  ArrangeGame(*Form, [&](TGame& game) {
    game.AddPlayer(player);
    game.StartGame();
  });
  Form->SetScreen(skMainMenu);
  // One answer per dialog, taken in order: a good save, a save into a folder that doesn't exist, a
  // cancelled dialog, loading the saved file, and a file never written.
  Dialogs->Answers = {dir.File("game.sav"), dir.File("no/such/folder/game.sav"), std::nullopt,
                      dir.File("game.sav"), dir.File("missing.sav")};
  Click(TMainMenuButton::SaveGame);
  Click(TMainMenuButton::SaveGame);
  Click(TMainMenuButton::SaveGame);  // cancelled: nothing to say
  Click(TMainMenuButton::LoadGame);
  Click(TMainMenuButton::LoadGame);
  // The failed write names its file first (the file utilities' own message).
  ASSERT_EQ(Messages.Texts.size(), 5u);
  EXPECT_EQ(Utf8(Messages.Texts[0]), "Игра успешно сохранена!");
  // Only the start of the message is checked, since the file name follows it.
  EXPECT_EQ(Utf8(Messages.Texts[1]).rfind("Ошибка записи в файл ", 0), 0u);
  EXPECT_EQ(Utf8(Messages.Texts[2]), "Ошибка сохранения игры!");
  EXPECT_EQ(Utf8(Messages.Texts[3]), "Игра успешно загружена!");
  EXPECT_EQ(Utf8(Messages.Texts[4]), "Ошибка чтения игры!");
  // No outcome, good or failed, leaves the menu.
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
  ASSERT_EQ(Dialogs->Requests.size(), 5u);
  EXPECT_TRUE(Dialogs->Requests[0].Save);
  EXPECT_EQ(Dialogs->Requests[0].Title, "Запись игры");
  EXPECT_EQ(Dialogs->Requests[0].Extension, "sav");
  EXPECT_EQ(Dialogs->Requests[0].FilterName, "Файлы записи");
  // Both kinds of dialog open in the runtime folder.
  EXPECT_EQ(Dialogs->Requests[0].Folder, THOUSAND_RUNTIME_DIR);
  EXPECT_FALSE(Dialogs->Requests[3].Save);
  EXPECT_EQ(Dialogs->Requests[3].Title, "Чтение игры");
}

}  // namespace
