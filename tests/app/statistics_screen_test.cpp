// The statistics screen over a small records file, the score sheet from the table.
#include <chrono>
#include <thread>

#include "records/records_store.h"
#include "tests/app/menu_fixture.h"
#include "tests/records/records_fixture.h"

namespace {

using enum TScreenKind;
using enum TWidgetState;

// Player names in the order the reading holds them, for comparing sort orders.
std::vector<std::string> Names(const std::vector<TPlayerStats>& players) {
  std::vector<std::string> names;
  for (const TPlayerStats& player : players) names.push_back(player.Name);
  return names;
}

// Menu fixture with its own window, built over a user folder that already holds records.
class StatisticsScreenTest : public TMenuTest {
protected:
  // The window over a user folder whose records hold the fixture's games.
  void SetUp() override {
    {
      // The store goes out of scope at the end of the block, before the window is created over the
      // same file.
      TRecordsStore store((User.Path() / "records.sqlite3").string());
      WriteFixture(store);
    }
    // The runtime folder supplies the containers; the scratch folder is where records.sqlite3 was
    // written.
    Form = std::make_unique<TfmMain>(
        TDesktopServices{Messages, Sound, Links, Clock, THOUSAND_RUNTIME_DIR, {}, User.Path().string()});
    Form->FormShow();
    // A load error here is fatal in SetUp, so no screen is used without its pictures.
    ASSERT_EQ(Form->LoadError(), 0);
    // Keeps each composed frame, so that PagePicture can read pixels from LastFrame.
    Form->CaptureFrames(true);
  }

  const TStatisticsScreen& Screen() const { return Form->Screens().Statistics; }

  // Ticks until the records' thread has answered the screen's last request.
  const TRecordsReading& Reading() {
    // The reading comes from the records' thread and is taken in on ticks, so this sleeps 1 ms and
    // ticks, up to 5000 times.
    for (int wait = 0; wait < 5000 && !Screen().Reading(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Ticks(1);
    }
    EXPECT_TRUE(Screen().Reading().has_value()) << "no reading in five seconds";
    // When nothing arrived, the failure is recorded above and an empty reading is returned, so
    // callers still get a reference.
    static const TRecordsReading none;
    return Screen().Reading() ? *Screen().Reading() : none;
  }

  void OpenFromMenu() {
    Form->SetScreen(skMainMenu);
    Click(TMainMenuButton::Statistics);
    // Fatal here, because later clicks would otherwise go to the wrong screen.
    ASSERT_EQ(Form->CurrentScreen(), skStatistics);
  }

  TImage PagePicture() {
    // One tick paints the frame after the last click.
    Ticks(1);
    const TRect page = TStatisticsZones::Page;
    const TRect& at = Form->MenuBounds();
    TImage picture{page.Width, page.Height, {}};
    // Copies the page rectangle, shifted by the menu's place on the window, row after row into
    // Pixels.
    for (int y = 0; y < page.Height; ++y)
      for (int x = 0; x < page.Width; ++x)
        picture.Pixels.push_back(Form->LastFrame().Pixel(at.Left + page.Left + x, at.Top + page.Top + y));
    return picture;
  }

  TScratchDir User;
};

TEST_F(StatisticsScreenTest, ThePagesShowTheKeptGamesAndEachHeadingOrdersThePlayers) {
  OpenFromMenu();
  EXPECT_EQ(StateOf(TStatisticsButton::PlayersPage), wsDisabled) << "the first page is open";
  EXPECT_EQ(Reading().Stats.Games, 2);
  EXPECT_EQ(Reading().RuleSets, (std::vector<std::string>{"classic.st", "strict.st"}));
  // Wins is the column the players are sorted by when the screen opens.
  EXPECT_EQ(Screen().SortColumn(), TPlayerColumn::Wins);
  const TImage players = PagePicture();

  struct TCase {
    TPlayerColumn Column;
    std::vector<std::string> Order;
    bool Descending;
  };
  // Anna and Boris finished two games each, the robot none; Boris made the best turn (950),
  // Anna the most a turn (1700 in four).
  const TCase cases[] = {
      {TPlayerColumn::Name, {"Anna", "Boris", "Robot"}, false},
      {TPlayerColumn::Name, {"Robot", "Boris", "Anna"}, true},  // a second click turns it round
      {TPlayerColumn::Games, {"Boris", "Anna", "Robot"}, true},  // the tie keeps the order before
      {TPlayerColumn::BestTurn, {"Boris", "Anna", "Robot"}, true},
      {TPlayerColumn::AveragePoints, {"Anna", "Boris", "Robot"}, true},
  };
  for (const TCase& c : cases) {
    // The heading's box comes from the column's place, indexed by the enum's value.
    const TRect heading = HeadingBox(PlayerColumnPlaces[static_cast<int>(c.Column)]);
    ClickZone(*Form, heading);
    EXPECT_EQ(Screen().SortColumn(), c.Column);
    EXPECT_EQ(Screen().SortDescending(), c.Descending);
    // The order is read straight after the click, without waiting for a new reading.
    EXPECT_EQ(Names(Screen().Reading()->Stats.Players), c.Order) << static_cast<int>(c.Column);
  }

  Click(TStatisticsButton::RecordsPage);
  EXPECT_EQ(Screen().Page(), TStatisticsPage::Records);
  const TImage records = PagePicture();
  Click(TStatisticsButton::DicePage);
  const TImage dice = PagePicture();
  Click(TStatisticsButton::SheetPage);
  const TImage sheet = PagePicture();
  // Only neighbouring pages are compared, and each pair must differ somewhere in the page
  // rectangle.
  EXPECT_NE(players.Pixels, records.Pixels);
  EXPECT_NE(records.Pixels, dice.Pixels);
  EXPECT_NE(dice.Pixels, sheet.Pixels);

  Click(TStatisticsButton::Done);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
}

TEST_F(StatisticsScreenTest, TheRuleSetLineNarrowsTheFiguresToEachRuleSetInTurn) {
  OpenFromMenu();
  Reading();
  // The line cycles from all rule sets to classic.st, then strict.st, then back to all; each
  // narrowed view holds one of the two games.
  for (const char* ruleSet : {"classic.st", "strict.st"}) {
    ClickZone(*Form, TStatisticsZones::RuleSetLine);
    ASSERT_EQ(Screen().RuleSet(), std::optional<std::string>(ruleSet));
    EXPECT_EQ(Reading().Stats.Games, 1) << ruleSet;
  }
  ClickZone(*Form, TStatisticsZones::RuleSetLine);
  EXPECT_EQ(Screen().RuleSet(), std::nullopt);
  EXPECT_EQ(Reading().Stats.Games, 2);
}

TEST_F(StatisticsScreenTest, ClearingTakesASecondPressAndEmptiesTheFile) {
  OpenFromMenu();
  Reading();
  Click(TStatisticsButton::ClearRecords);
  Click(TStatisticsButton::RecordsPage);  // another press: the question is withdrawn
  Click(TStatisticsButton::ClearRecords);
  EXPECT_EQ(Reading().Stats.Games, 2) << "one press asks, it does not clear";
  Click(TStatisticsButton::ClearRecords);
  EXPECT_EQ(Reading().Stats.Games, 0);
  EXPECT_TRUE(Reading().Stats.Players.empty());
  // Destroying the window first lets the test open the file with its own store and read it
  // directly.
  Form.reset();
  TRecordsStore store((User.Path() / "records.sqlite3").string());
  // Status().On must hold before Db() is read.
  ASSERT_TRUE(store.Status().On);
  EXPECT_EQ(ReadRecordsStats(*store.Db()).Games, 0) << "the file itself is empty";
}

TEST_F(StatisticsScreenTest, TheSKeyOpensTheScoreSheetOfTheGameAndLeavesBackToTheTable) {
  for (const char* name : {"A", "B"}) {
    // Two players are added straight into the game, and UpdateButtons refreshes the table buttons
    // after each one.
    ArrangeGame(*Form, [&](TGame& game) {
      TPlayer player;
      player.FName = name;
      game.AddPlayer(player);
      game.UpdateButtons();
    });
  }
  // S on the table opens the statistics screen on the score sheet.
  Form->FormKeyDown(VkS);
  ASSERT_EQ(Form->CurrentScreen(), skStatistics);
  EXPECT_EQ(Screen().Page(), TStatisticsPage::ScoreSheet);
  const TImage before = PagePicture();
  Click(TStatisticsButton::Done);
  EXPECT_EQ(Form->CurrentScreen(), skTable);

  // F2 starts a new game; two ticks past the pressed look let it run.
  Form->FormKeyDown(VkF2);  // a new game: the sheet gets its columns
  Ticks(TSefraDXButton::PressedLookTicks + 2);
  ASSERT_FALSE(Form->Game().GameOver());
  Form->FormKeyDown(VkS);
  EXPECT_NE(PagePicture().Pixels, before.Pixels) << "the players' columns";
  Click(TStatisticsButton::Done);
  EXPECT_EQ(Form->CurrentScreen(), skTable);

  // From the menu the same screen opens where the menu left it, and goes back to the menu.
  OpenFromMenu();
  EXPECT_EQ(Screen().Page(), TStatisticsPage::Players);
  Click(TStatisticsButton::DicePage);
  Click(TStatisticsButton::Done);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
  // Back on the table, S still opens the score sheet, while the menu then reopens on Dice, the
  // page it left.
  Form->SetScreen(skTable);
  Form->FormKeyDown(VkS);
  EXPECT_EQ(Screen().Page(), TStatisticsPage::ScoreSheet);
  Click(TStatisticsButton::Done);
  OpenFromMenu();
  EXPECT_EQ(Screen().Page(), TStatisticsPage::Dice);
  Click(TStatisticsButton::Done);
  EXPECT_EQ(Form->CurrentScreen(), skMainMenu);
}

}  // namespace
