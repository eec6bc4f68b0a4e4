/*
 * Tests the file dialogs at several levels. It covers the helpers for default extensions, program
 * lookup and desktop dialog arguments, and the child-process dialog driven by sh scripts. It also
 * covers the drawn in-game dialog by clicks, by its keyboard focus ring and by typing. The last
 * group runs that dialog modally inside a real window fed by queued SDL events. Pointer positions
 * rely on list rows starting at y 34 and being 20 high, with the scroll buttons near x 305.
 */
#include "platform/dialogs/file_dialog_ingame.h"

#include <SDL.h>

#include <cstdio>

#include "platform/api/quit_signals.h"
#include "tests/app/menu_fixture.h"

namespace {

// The extension is looked for only in the last path part: "/a.b/game" still gets ".sav", while
// ".txt" is kept and an empty path stays empty.
TEST(FileDialogHelpers, TheDefaultExtensionIsAddedOnlyWhenTheNameHasNone) {
  struct TCase {
    const char* Path;
    const char* Expected;
  };
  for (const TCase& c : {TCase{"/a/game", "/a/game.sav"}, TCase{"/a/game.sav", "/a/game.sav"},
                         TCase{"/a/game.txt", "/a/game.txt"}, TCase{"/a.b/game", "/a.b/game.sav"}, TCase{"", ""}})
    EXPECT_EQ(WithDefaultExtension(c.Path, "sav"), c.Expected) << c.Path;
}

TEST(FileDialogHelpers, ProgramsAreFoundOnTheSearchPath) {
  // Empty and missing entries in the search path are passed over, and an empty search path finds
  // nothing.
  EXPECT_EQ(FindProgram("sh", "/nonexistent::/bin"), "/bin/sh");
  EXPECT_EQ(FindProgram("no-such-program-here", "/bin:/usr/bin"), "");
  EXPECT_EQ(FindProgram("sh", ""), "");
}

// Zenity's arguments are checked by membership, kdialog's by exact order.
TEST(FileDialogHelpers, TheDesktopDialogsAreAskedForTitleFilterFolderAndOverwrite) {
  const TFileDialogRequest save{true, "Запись игры", "Файлы записи", "sav", "/games"};
  // The folder gets a trailing slash, and the two tools take the filter in different forms: "name
  // | *.ext" against "*.ext|name".
  const std::vector<std::string> zenity = ZenityArguments(save);
  for (const char* argument : {"--save", "--confirm-overwrite", "--title=Запись игры", "--filename=/games/",
                               "--file-filter=Файлы записи | *.sav"})
    EXPECT_NE(std::find(zenity.begin(), zenity.end(), argument), zenity.end()) << argument;
  const std::vector<std::string> kdialog = KDialogArguments({false, "T", "Файлы настроек", "st", "/r"});
  EXPECT_EQ(kdialog, (std::vector<std::string>{"kdialog", "--title", "T", "--getopenfilename", "/r/",
                                               "*.st|Файлы настроек"}));
}

// A stand-in for zenity: a shell that prints a path and ends with a status.
std::vector<std::string> ShellAnswer(const TFileDialogRequest& request) {
  // The request's title is run as the shell script, so each case below carries its script in the
  // Title field.
  return {"sh", "-c", request.Title};
}

// These answer the overwrite question by exit status: 0 agrees, 1 declines.
std::vector<std::string> AnswerYes(const std::string&, const std::string&) { return {"sh", "-c", "exit 0"}; }
std::vector<std::string> AnswerNo(const std::string&, const std::string&) { return {"sh", "-c", "exit 1"}; }

TEST(ChildProcessFileDialog, StatusZeroGivesThePathAndAnythingElseCancels) {
  struct TCase {
    const char* Script;
    bool Save;
    std::optional<std::string> Expected;
  };
  // Only status 0 with printed output gives a path; a save gets ".sav" appended, an open does not,
  // and exit 1 cancels even after printing a path.
  const TCase cases[] = {
      {"echo /tmp/game; sleep 0.05", true, "/tmp/game.sav"},
      {"echo /tmp/game", false, "/tmp/game"},
      {"echo /tmp/x.sav; exit 1", true, std::nullopt},
      {"exit 0", true, std::nullopt},
  };
  for (const TCase& c : cases) {
    TChildProcessFileDialog dialog("sh", ShellAnswer, AnswerNo);
    int paints = 0;
    // The paint callback is counted but not checked here; the sleep only keeps the child running
    // for a while.
    const auto answer = dialog.Run({c.Save, c.Script, "F", "sav", "/tmp"}, [&paints](const TDrawOver&) { ++paints; });
    EXPECT_EQ(answer, c.Expected) << c.Script;
  }
  // A dialog program that cannot be started cancels, even with the overwrite answered yes.
  TChildProcessFileDialog missing("/nonexistent/zenity", ShellAnswer, AnswerYes);
  EXPECT_EQ(missing.Run({true, "echo x", "F", "sav", "/tmp"}, {}), std::nullopt);
}

TEST(ChildProcessFileDialog, AnExistingFileNamedOnlyByTheAddedExtensionIsAskedAbout) {
  TScratchDir dir;
  dir.Write("game.sav", "x");
  // The typed name "game" becomes game.sav, which already exists, so the overwrite question
  // decides.
  const std::string script = "echo " + dir.File("game");
  const TFileDialogRequest request{true, script, "F", "sav", dir.Path().string()};
  // A declined overwrite cancels; an agreed one returns the name with the extension added.
  EXPECT_EQ(TChildProcessFileDialog("sh", ShellAnswer, AnswerNo).Run(request, {}), std::nullopt);
  EXPECT_EQ(TChildProcessFileDialog("sh", ShellAnswer, AnswerYes).Run(request, {}), dir.File("game.sav"));
}

TEST(ChildProcessFileDialog, TheWindowIsPaintedWhileTheChildRuns) {
  int paints = 0;
  // While the child sleeps 0.2 s the callback runs repeatedly, at least three times, and the
  // child's output and status come back intact.
  const TChildResult result = RunChildProcess({"sh", "-c", "sleep 0.2; echo done"}, [&paints] { ++paints; });
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Output, "done\n");
  EXPECT_GE(paints, 3);
}

class InGameFileDialogTest : public TMenuTest {
protected:
  // The folder holds two saves differing in the extension's case, a file of another extension and
  // a directory named like a save, which must not be listed.
  void SetUp() override {
    TMenuTest::SetUp();
    Dialog = std::make_unique<TInGameFileDialog>(Form->Window(), Form->Sprites(), Form->Letters());
    Dir.Write("b.sav", "x");
    Dir.Write("a.SAV", "x");
    Dir.Write("rules.st", "x");
    std::filesystem::create_directory(Dir.Path() / "folder.sav");
  }

  void Type(const std::string& utf8) {
    // The dialog takes single CP1251 bytes, so UTF-8 text is converted first and fed byte by byte.
    for (char c : Cp1251(utf8)) Dialog->Type(static_cast<std::uint8_t>(c));
  }
  // Code 13 is Enter, passed as a typed character.
  void Confirm() { Dialog->Type(13); }

  TScratchDir Dir;
  std::unique_ptr<TInGameFileDialog> Dialog;
};

TEST_F(InGameFileDialogTest, ListsTheFolderFilesOfTheExtensionAndPicksOneByClick) {
  Dialog->Open({false, "Чтение игры", "Файлы записи", "sav", Dir.Path().string()});
  // The extension match ignores case, the directory is left out, and the names come sorted with
  // "a.SAV" first.
  EXPECT_EQ(Dialog->Files(), (std::vector<std::string>{"a.SAV", "b.sav"}));
  // y = 34 + 20 + 5 falls inside the second row, which is b.sav.
  Dialog->Press(40, 34 + 20 + 5);
  EXPECT_EQ(Dialog->Name(), "b.sav");
  Confirm();
  ASSERT_TRUE(Dialog->Finished());
  EXPECT_EQ(Dialog->Result(), Dir.File("b.sav"));
}

TEST_F(InGameFileDialogTest, OpeningAMissingFileIsNotFinished) {
  Dialog->Open({false, "T", "F", "sav", Dir.Path().string()});
  // Confirming a file that does not exist keeps an open dialog running; Escape (27) then finishes
  // it with no result.
  Type("nothing.sav");
  Confirm();
  EXPECT_FALSE(Dialog->Finished());
  Dialog->Type(27);
  EXPECT_TRUE(Dialog->Finished());
  EXPECT_EQ(Dialog->Result(), std::nullopt);
}

TEST_F(InGameFileDialogTest, SavingAddsTheExtensionAndAsksBeforeOverwriting) {
  Dialog->Open({true, "Запись игры", "Файлы записи", "sav", Dir.Path().string()});
  // The slash is dropped as it is typed, so only a name can be entered.
  Type("new/");
  EXPECT_EQ(Dialog->Name(), "new");  // names only, no folders
  Confirm();
  EXPECT_EQ(Dialog->Result(), Dir.File("new.sav"));

  Dialog->Open({true, "T", "F", "sav", Dir.Path().string()});
  // "b" becomes b.sav, which exists: the first Enter asks, the second confirms.
  Type("b");
  Confirm();
  EXPECT_FALSE(Dialog->Finished());
  Confirm();
  EXPECT_EQ(Dialog->Result(), Dir.File("b.sav"));
}

TEST_F(InGameFileDialogTest, TheButtonsScrollConfirmAndCancel) {
  // Twelve more saves make fourteen listed files, enough to scroll.
  for (int i = 0; i < 12; ++i) Dir.Write("g" + std::to_string(10 + i) + ".sav", "x");
  Dialog->Open({false, "T", "F", "sav", Dir.Path().string()});
  const auto click = [this](int x, int y) {
    Dialog->Press(x, y);
    for (int i = 0; i < TSefraDXButton::PressedLookTicks; ++i) Dialog->Step();
  };
  // A press near the bottom of the scroll column moves the first shown row from 0 to 5.
  click(305, 34 + TInGameFileDialog::VisibleRows * 20 - 15);  // down
  EXPECT_EQ(Dialog->FirstRow(), 5);
  click(305, 39);  // up
  EXPECT_EQ(Dialog->FirstRow(), 0);
  // This point lies on the cancel button, which finishes with no result.
  click(300, 270);  // cancel
  EXPECT_TRUE(Dialog->Finished());
  EXPECT_EQ(Dialog->Result(), std::nullopt);
}

// The keyboard on the drawn dialog: the ring's order, its presses, the list and the typing.
class InGameFileDialogKeysTest : public InGameFileDialogTest {
protected:
  // The stops in ring order; their values match the indices of FocusStops.
  enum TStop { kName, kList, kUp, kDown, kOk, kCancel };

  void SetUp() override {
    InGameFileDialogTest::SetUp();
    for (int i = 0; i < 12; ++i) Dir.Write("g" + std::to_string(10 + i) + ".sav", "x");
  }
  void Keys(std::initializer_list<int> keys) {
    for (const int key : keys) Dialog->Key(key);
  }
  // Tab until the ring stands on `stop`.
  void FocusOn(TStop stop) {
    // At most kCancel + 1 Tabs, one full round, so a stop that is never reached cannot loop
    // forever.
    for (int i = 0; i <= kCancel && FocusIndex() != stop; ++i) Dialog->Key(VkTab);
  }
  void Steps() {
    for (int i = 0; i < TSefraDXButton::PressedLookTicks; ++i) Dialog->Step();
  }
  // -1 stands for a hidden ring.
  int FocusIndex() const { return Dialog->Focus().Shown() ? Dialog->Focus().Index() : -1; }
};

TEST_F(InGameFileDialogKeysTest, TheRingGoesFromTheNameOverTheListAndItsArrowsToOkAndCancel) {
  struct TCase {
    const char* Name;
    std::vector<int> Keys;
    int Index;  // -1: no ring shown
  };
  // The ring is hidden until the first key; Tab walks the six stops and wraps round, Shift+Tab
  // from hidden goes to the last stop, and Up and Down inside the list stay in it.
  const std::vector<TCase> cases{
      {"hidden at first", {}, -1},
      {"Tab: the name field, where the typing goes", {VkTab}, kName},
      {"the list", {VkTab, VkTab}, kList},
      {"UP", {VkTab, VkTab, VkTab}, kUp},
      {"DOWN", {VkTab, VkTab, VkTab, VkTab}, kDown},
      {"BT_OK", {VkTab, VkTab, VkTab, VkTab, VkTab}, kOk},
      {"BT_CANCEL", {VkTab, VkTab, VkTab, VkTab, VkTab, VkTab}, kCancel},
      {"round to the name", {VkTab, VkTab, VkTab, VkTab, VkTab, VkTab, VkTab}, kName},
      {"Shift+Tab first: the last", {VkShiftTab}, kCancel},
      {"Right and Down go on from the name", {VkRight, VkDown}, kList},
      {"Left leaves the list", {VkTab, VkTab, VkLeft}, kName},
      {"Up and Down in the list stay in it", {VkTab, VkTab, VkDown, VkUp}, kList},
  };
  for (const TCase& c : cases) {
    Dialog->Open({false, "T", "F", "sav", Dir.Path().string()});
    for (const int key : c.Keys) Dialog->Key(key);
    EXPECT_EQ(FocusIndex(), c.Index) << c.Name;
    const std::vector<TFocusStop> stops = Dialog->FocusStops();
    ASSERT_EQ(stops.size(), 6u);
    // Each of the six stops is enabled and has a box, and only the name stop is checked to take
    // typing.
    for (const TFocusStop& stop : stops) EXPECT_TRUE(stop.Enabled && stop.Box.Width > 0) << c.Name;
    EXPECT_TRUE(stops[kName].TakesTyping);
  }
}

TEST_F(InGameFileDialogKeysTest, EnterOrSpaceOnAStopDoesWhatAClickThereDoes) {
  struct TCase {
    const char* Name;
    TStop Stop;
    int Key;
    bool Save;
    const char* Typed;
  };
  const std::vector<TCase> cases{
      {"DOWN scrolls a page", kDown, VkEnter, false, ""},
      {"UP after DOWN scrolls back", kUp, VkSpace, false, ""},
      {"BT_OK opens the named file", kOk, VkEnter, false, "g12.sav"},
      {"BT_OK refuses a missing file", kOk, VkSpace, false, "none.sav"},
      {"BT_OK asks before saving over a file", kOk, VkEnter, true, "g13"},
      {"BT_CANCEL cancels", kCancel, VkSpace, true, "new"},
  };
  // Each run opens afresh and types the case's name; for UP the list is first scrolled down so
  // that UP has something to undo.
  const auto prepare = [this](const TCase& c) {
    Dialog->Open({c.Save, "T", "F", "sav", Dir.Path().string()});
    for (const char letter : std::string(c.Typed)) Dialog->Type(static_cast<std::uint8_t>(letter));
    if (c.Stop == kUp) {
      Dialog->Press(305, 34 + TInGameFileDialog::VisibleRows * 20 - 15);
      Steps();
    }
  };
  // Each case runs twice, once clicked at the middle of the stop's box and once by key, and the
  // two outcomes must match.
  for (const TCase& c : cases) {
    prepare(c);
    const TRect box = Dialog->FocusStops()[c.Stop].Box;
    Dialog->Press(box.Left + box.Width / 2, box.Top + box.Height / 2);
    Steps();
    const bool clickFinished = Dialog->Finished();
    const std::optional<std::string> clickResult = Dialog->Result();
    const int clickFirstRow = Dialog->FirstRow();

    prepare(c);
    FocusOn(c.Stop);
    Dialog->Key(c.Key);
    // The key first shows the pressed look, as a click does; the action runs only after the look's
    // ticks.
    EXPECT_FALSE(Dialog->Finished()) << c.Name << ": a pressed look first, as for a click";
    Steps();
    EXPECT_EQ(Dialog->Finished(), clickFinished) << c.Name;
    EXPECT_EQ(Dialog->Result(), clickResult) << c.Name;
    EXPECT_EQ(Dialog->FirstRow(), clickFirstRow) << c.Name;
    EXPECT_EQ(FocusIndex(), c.Stop) << c.Name << ": the ring stays";
  }
}

TEST_F(InGameFileDialogKeysTest, UpAndDownInTheListPickTheFilesAndEnterTakesThePickedOne) {
  Dialog->Open({false, "T", "F", "sav", Dir.Path().string()});
  FocusOn(kList);
  // With nothing picked, the first Down picks the first file.
  Keys({VkDown});
  EXPECT_EQ(Dialog->Name(), "a.SAV") << "the first file, none being picked";
  Keys({VkDown, VkDown, VkUp});
  EXPECT_EQ(Dialog->Name(), "b.sav");
  EXPECT_EQ(Dialog->FirstRow(), 0);
  // The list runs a.SAV, b.sav, g10…g21, so index 10 is g18.sav.
  for (int i = 0; i < 9; ++i) Dialog->Key(VkDown);  // the 11th of 14: g18.sav
  EXPECT_EQ(Dialog->Name(), "g18.sav");
  // The first shown row becomes 10 - VisibleRows + 1, which puts the picked row at the bottom of
  // the view.
  EXPECT_EQ(Dialog->FirstRow(), 10 - TInGameFileDialog::VisibleRows + 1) << "scrolled to show it at the bottom";
  // Down stops at the last file, g21.sav.
  for (int i = 0; i < 20; ++i) Dialog->Key(VkDown);
  EXPECT_EQ(Dialog->Name(), "g21.sav") << "held at the last";
  // Thirteen Ups from index 13 reach index 0 and scroll back to the top.
  for (int i = 0; i < 13; ++i) Dialog->Key(VkUp);
  EXPECT_EQ(Dialog->Name(), "a.SAV");
  EXPECT_EQ(Dialog->FirstRow(), 0);
  Keys({VkEnter});
  ASSERT_TRUE(Dialog->Finished());
  EXPECT_EQ(Dialog->Result(), Dir.File("a.SAV"));
}

TEST_F(InGameFileDialogKeysTest, TheNameTakesTheTypingUnlessTheRingStandsElsewhere) {
  Dialog->Open({true, "T", "F", "sav", Dir.Path().string()});
  Type("ab c");
  EXPECT_EQ(Dialog->Name(), "ab c") << "no ring: typing as before";
  FocusOn(kName);
  // The key alone adds nothing; the space comes from the typed character, so "ab c" plus " d" and
  // one Backspace gives "ab c ".
  Dialog->Key(VkSpace);  // the window hands on the key, then the typed character
  Type(" d");
  Dialog->Type(8);
  EXPECT_EQ(Dialog->Name(), "ab c ") << "the ring on the name: Space and Backspace type";

  // Two Tabs from the name pass the list and stop on UP.
  Keys({VkTab, VkTab});  // UP
  Type("xy");
  Dialog->Type(8);
  Confirm();
  // Typing and Backspace are ignored, and the Enter sent as a character does not confirm while the
  // ring is on UP.
  EXPECT_EQ(Dialog->Name(), "ab c ") << "the ring on a button: no typing";
  EXPECT_FALSE(Dialog->Finished()) << "and Enter is the button's";

  // A click hides the ring and gives the typing back to the name.
  Dialog->Press(40, 34 + 5);
  EXPECT_FALSE(Dialog->Focus().Shown());
  // The click picks the first row, whose name replaces the typed one.
  EXPECT_EQ(Dialog->Name(), "a.SAV");
  Dialog->Type(8);
  Type("Z");
  EXPECT_EQ(Dialog->Name(), "a.SAZ");

  Keys({VkTab});  // from the list to UP: Escape still cancels
  Dialog->Key(VkEscape);
  EXPECT_TRUE(Dialog->Finished());
  EXPECT_EQ(Dialog->Result(), std::nullopt);
}

TEST_F(InGameFileDialogKeysTest, TheRingIsDrawnRoundTheFocusedStopOnlyOnceTheKeyboardMovesIt) {
  Dialog->Open({false, "T", "F", "sav", Dir.Path().string()});
  TSurface picture;
  ASSERT_TRUE(picture.SetSize(TInGameFileDialog::Width, TInGameFileDialog::Height));
  // The ring counts as drawn when two opposite corners, Gap + 1 pixels outside the stop's box,
  // have the ring's colour.
  const auto ringAt = [&](TStop stop) {
    Dialog->Draw(picture);
    const TRect box = Dialog->FocusStops()[stop].Box;
    const int gap = TFocusRing::Gap + 1;
    return picture.Pixel(box.Left - gap, box.Top - gap) == TFocusRing::Color &&
           picture.Pixel(box.Left + box.Width + gap - 1, box.Top + box.Height + gap - 1) == TFocusRing::Color;
  };
  // Before any key the ring is not drawn, even round a stop.
  EXPECT_FALSE(ringAt(kOk));
  FocusOn(kOk);
  EXPECT_TRUE(ringAt(kOk));
  EXPECT_FALSE(ringAt(kCancel));
}

}  // namespace

namespace {

// The in-game dialog as the window runs it: modal, fed by the window's own events, drawn over
// the composed frame.
class InGameDialogOnTheWindowTest : public TMenuTest {
protected:
  // The dialogs open in the user's data folder, here a scratch one.
  void SetUp() override {
    // The window's user folder is a scratch directory, so the dialog lists and saves there.
    Form = std::make_unique<TfmMain>(
        TDesktopServices{Messages, Sound, Links, Clock, THOUSAND_RUNTIME_DIR, {}, Dir.Path().string()});
    Form->FormShow();
    ASSERT_EQ(Form->LoadError(), 0);
    Form->CaptureFrames(true);
    // The window takes ownership of the dialog, and the raw pointer is kept so the tests can run
    // it directly.
    auto dialog = std::make_unique<TInGameFileDialog>(Form->Window(), Form->Sprites(), Form->Letters());
    Dialog = dialog.get();
    Form->UseFileDialogs(std::move(dialog));
    TPlayer player;
    player.FName = "A";
    ArrangeGame(*Form, [&](TGame& game) {
      game.AddPlayer(player);
      game.StartGame();
    });
    Form->SetScreen(TScreenKind::skMainMenu);
    // Events left from setting up are flushed, so only the events each test queues reach the
    // dialog.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = Form->Window().Id();
    // snprintf cuts the text to fit the event's fixed buffer, always ending it.
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    SDL_PushEvent(&event);
  }

  TScratchDir Dir;
  TInGameFileDialog* Dialog = nullptr;  // the window's
};

TEST_F(InGameDialogOnTheWindowTest, ATypedNameSavesTheGameWhileTheDialogKeepsTheWindowPainted) {
  // The name and Enter are queued before the click, and the dialog's loop reads them, saving as
  // партия.sav with the extension added.
  PushText("партия");
  PushKey(SDLK_RETURN);
  const int paints = Form->Paints();
  Click(TMainMenuButton::SaveGame);
  ASSERT_FALSE(Messages.Texts.empty());
  EXPECT_EQ(Utf8(Messages.Texts.back()), "Игра успешно сохранена!");
  EXPECT_TRUE(std::filesystem::exists(Dir.Path() / "партия.sav"));
  // One paint per tick, one as the dialog begins and one more from the dialog's own loop.
  EXPECT_EQ(Form->Paints(), paints + TSefraDXButton::PressedLookTicks + 2);
}

TEST_F(InGameDialogOnTheWindowTest, TheDialogIsDrawnInTheMiddleOfTheFrame) {
  // A queued Escape ends the dialog after its first drawing.
  PushKey(SDLK_ESCAPE);
  TImage frame;
  // The callback composes a frame, lets the dialog draw over it, and keeps that frame for
  // checking.
  Dialog->Run({false, "T", "F", "sav", Dir.Path().string()}, [&](const TDrawOver& drawOver) {
    ASSERT_TRUE(drawOver);
    ASSERT_TRUE(Form->Window().BeginComposing());
    drawOver(Form->Window());
    frame = Form->Window().ReadFrame();
    Form->Window().Present();
  });
  // The dialog is centred: left = (ClientWidth - Width) / 2, and top likewise.
  const int left = (TfmMain::ClientWidth - TInGameFileDialog::Width) / 2;
  const int top = (TfmMain::ClientHeight - TInGameFileDialog::Height) / 2;
  ASSERT_EQ(frame.Width, TfmMain::ClientWidth);
  // The dialog's top-left and bottom-right pixels must both have the same colour, placing it
  // exactly in the frame.
  EXPECT_EQ(frame.Pixel(left, top), 0x00A0A8B8u);
  EXPECT_EQ(frame.Pixel(left + TInGameFileDialog::Width - 1, top + TInGameFileDialog::Height - 1), 0x00A0A8B8u);
}

// Either dialog holds the thread for as long as the person likes: the window's hook (keep the
// game, quiet the session) runs as it begins.
TEST_F(InGameDialogOnTheWindowTest, EitherDialogRunsTheHookOfALongWaitAsItBegins) {
  int hooks = 0;
  // The hook counts its calls and is cleared at the end so later tests run without it.
  SetBeforeModal([&hooks] { ++hooks; });
  PushKey(SDLK_ESCAPE);
  Dialog->Run({false, "T", "F", "sav", Dir.Path().string()}, {});
  EXPECT_EQ(hooks, 1) << "the drawn dialog";
  // The child-process dialog runs the same hook, bringing the count to two.
  TChildProcessFileDialog("sh", ShellAnswer, AnswerNo).Run({false, "exit 1", "F", "sav", "/tmp"}, {});
  EXPECT_EQ(hooks, 2) << "the desktop's dialog";
  SetBeforeModal(nullptr);
}

TEST_F(InGameDialogOnTheWindowTest, EscCancelsTheDialogAndLeavesTheProgramOpen) {
  // Escape cancels the load: no message, and the menu stays.
  PushKey(SDLK_ESCAPE);
  Click(TMainMenuButton::LoadGame);
  EXPECT_TRUE(Messages.Texts.empty());
  EXPECT_FALSE(Form->Closed());
  EXPECT_EQ(Form->CurrentScreen(), TScreenKind::skMainMenu);
}

TEST_F(InGameDialogOnTheWindowTest, ClosingTheWindowCancelsTheDialogThenClosesTheProgram) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The quit event cancels the dialog first; the window closes only when the following event pass
  // reads it again.
  SDL_PushEvent(&quit);
  Click(TMainMenuButton::LoadGame);
  EXPECT_TRUE(Messages.Texts.empty());
  EXPECT_FALSE(Form->Closed());
  Form->ProcessEvents();
  EXPECT_TRUE(Form->Closed());
}

}  // namespace
