#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/reklama.h"
#include "app/advice_panel.h"
#include "app/frame_log.h"
#include "app/loading_window.h"
#include "app/menu_screens.h"
#include "app/screen_kind.h"
#include "app/table_button_views.h"
#include "base/freed_memory.h"
#include "base/image.h"
#include "base/worker_thread.h"
#include "dice/dice_view.h"
#include "game/autosave.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/strong_models_builder.h"
#include "gfx/button_collection.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "net/net_table_loop.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box_ingame.h"
#include "platform/api/present_gate.h"
#include "platform/net/session_tcp.h"
#include "platform/sdl/surface.h"
#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_events.h"
#include "records/game_recorder.h"
#include "records/records_keeper.h"

class IClock;
class ILinkOpener;
class IMessageBox;
class ISound;
union SDL_Event;

// What the main window uses of the desktop, handed in so that tests can put fakes in place.
struct TDesktopServices {
  IMessageBox& Messages;
  ISound& Sound;
  ILinkOpener& Links;
  const IClock& Clock;
  std::string Folder;  // the game's data: settings, rule sets and containers
  // The network session's port and waits; tests run hosts on ports of their own.
  TTcpSessionSettings Network = {};
  // Where the game in progress is kept and the file dialogs start; empty: nothing is kept and
  // the dialogs start in Folder.
  std::string UserDataFolder = {};
  // Where the window's size is remembered; empty: it is not.
  std::string UserSettingsFolder = {};
  // Where what can be made again is kept to start faster (the die sprites); empty: nothing is.
  std::string UserCacheFolder = {};
  // The address the network screen shows for the players who join this machine; empty: the
  // machine's own, looked up.
  std::string NetworkAddress = {};
  // Where each tick's start and work are written (see TFrameLog); empty: nowhere, at no cost.
  std::string FrameLogFile = {};
};

// The game's main window: owns the game controller, the banner list, the sprite lists, the
// menu screens with the overlay they draw on, and the desktop objects; drives everything from
// a 15 ms tick with one paint per tick.
class TfmMain : private IWindowEvents, private IScreenHost {
public:
  static constexpr int ClientWidth = 600;
  static constexpr int ClientHeight = 420;
  static constexpr TRect ShowPanel{4, 96, 330, 165};  // pnShow: the 3D view of the throw
  static constexpr std::uint32_t TickMs = 15;
  static constexpr int DisplayBitsPerPixel = 32;

  // Creates the window (hidden) and runs FormCreate.
  explicit TfmMain(TDesktopServices services);
  // FormDestroy.
  ~TfmMain() override;
  TfmMain(const TfmMain&) = delete;
  TfmMain& operator=(const TfmMain&) = delete;

  bool WindowReady() const { return FWindow.Valid(); }

  void FormCreate();
  // Loads the containers behind the loading window (the die sprites from the cache, or drawn on
  // the canvas), reports a failure, shows the window and starts the tick.
  void FormShow();
  // The tick: closes after a failed load, else one table step.
  void DXTimerTimer();
  void FormPaint();
  void FormKeyDown(int key);
  void FormKeyPress(std::uint8_t key);
  void DXDrawMouseDown(TMouseButton button, int x, int y);
  // A press on the 3D view: a computer's throw in the air settles at once.
  void DicePanelMouseDown();
  void DXDrawMenuMouseDown(TMouseButton button, int x, int y);
  void DXDrawMenuMouseMove(int x, int y);
  // Tab, Shift+Tab, the arrows, Enter and Space on the open menu screen.
  void MenuKeyDown(int key);
  void FormDestroy();

  // Opens a menu screen on the overlay; skTable closes it.
  void SetScreen(TScreenKind screen) override;
  // The open menu screen's kind; skTable while the overlay is closed.
  TScreenKind CurrentScreen() const;

  // The table screen's step (app/table_screen.cpp): the open menu screen's step, then the
  // game's (Loop: GameStep, ScheduleComputerMove, AutoPressTick, FinishRolling), sounds.
  void LocalTableStep();
  // The same step during a network game: the loop's table buttons then only ask the host.
  void NetTableStep();

  // The open menu screen's step (run first in every table step) and its paint into the overlay.
  void MenuStep();
  void PaintMenu();
  void Close() { FClosed = true; }
  bool Closed() const { return FClosed; }

  // The message loop: events as they come, a tick (and its paint) once 15 ms have passed
  // since the last one, never more than one per turn. Returns when the window closes.
  void Run();
  // Asks the desktop for its events and hands them to the handlers.
  void ProcessEvents();
  // One tick as the loop runs it: the timer's step, then the paint it asked for.
  void Tick();
  // The tick without its paint, for runs that paint now and then: the game's steps do not
  // depend on the paint.
  void TickWithoutPaint();

  // Puts a session in place with a new loop to handle its events: the window's own TCP one
  // from FormCreate; tests hand in others before any network game.
  void UseSession(std::unique_ptr<ISession> session);

  // Open and save dialogs; the desktop's own unless tests put a fake in place.
  void UseFileDialogs(std::unique_ptr<IFileDialog> dialogs);
  // Message boxes drawn in the window, for the desktop's box to hand its texts to once the
  // window is shown.
  TInGameMessageBox& InGameMessages() { return *FInGameMessages; }

  // For tests of the window and the pictures of tools/screenshots only: sets up a game through
  // its loop between ticks, as a loaded saved game or the network would. A player changes the
  // game only through the window's events.
  void ArrangeGame(const std::function<void(TNetTableLoop&)>& arrange);

  // What the window shows and holds, to be read.
  const TGame& Game() const { return *FGame; }
  const TNetTableLoop& Loop() const { return *FLoop; }
  const ISession& Session() const { return *FSession; }
  std::uint8_t LoadError() const { return FLoadError; }
  const TLoadTimes& LoadTimes() const { return FLoadTimes; }  // how long the loading steps took
  const TSurfaceSortCollection& Sprites() const { return FSprites; }
  const TLettersCollection& Letters() const { return FLetters; }
  const TSurfaceSortCollection& DieSprites() const { return FDieSprites; }
  const TReklama& Reklama() const { return *FReklama; }
  const TAutosave& Autosave() const { return FAutosave; }
  const std::string& DialogFolder() const { return FDialogFolder; }  // where the file dialogs open
  const TPlaySettings& PlaySettings() const override { return FPlay; }
  // Level 2's advice and chances as the table shows them.
  const TTableAdvice& Advice() const { return FAdvice.View(); }
  // The menu screens, the open one's buttons (by its buttons' enumerators), the keyboard's
  // place on it, and the overlay's place in the window.
  const TMenuScreens& Screens() const { return *FScreens; }
  const TSefraButtonCollection& MenuButtons() const { return *FMenuButtons; }
  const TFocusRing& MenuFocus() const { return FMenuFocus; }
  const TRect& MenuBounds() const { return FMenuBounds; }
  bool MenuVisible() const { return FMenuVisible; }
  // The table as last drawn, before the overlay and the dice are laid over it; the open menu
  // screen as last drawn, laid at MenuBounds.
  const TSurface& TableSurface() const { return DXDraw; }
  const TSurface& MenuSurface() const { return DXDrawMenu; }

  // Tests read back each composed frame while this is on.
  void CaptureFrames(bool on) { FCaptureFrames = on; }
  const TImage& LastFrame() const { return FLastFrame; }
  int Paints() const { return FPaints; }
  // Paints whose frame differed from the one on the screen and was shown.
  int Presents() const { return FPresents; }
  // Paints whose table differed from the one on the table surface and was drawn again.
  int TableDraws() const { return FTableDraws; }
  bool TimerEnabled() const { return FTimerEnabled; }
  TGameWindow& Window() { return FWindow; }

private:
  void KeyDown(int virtualKey) override { FormKeyDown(virtualKey); }
  void KeyPress(std::uint8_t code) override { FormKeyPress(code); }
  void MouseDown(TMouseButton button, int x, int y) override;
  void MouseMove(int x, int y) override;
  void CloseRequested() override { Close(); }
  void PictureLost() override {
    FWindow.Exposed();
    FPresentGate.Forget();
  }

  void Dispatch(const SDL_Event& event);
  void ReportLoadError() const;
  // What a step brought about, from the table's step or from the network between ticks:
  // sounds, the kept game, the records.
  void StepHappened(const TStepEvents& events);
  void PlayStepSounds(const TStepEvents& events);
  // The records' notices and the records a win broke, into the panel.
  void TellRecords();
  // The table screen and the banner into DXDraw, then the banner's animation (table_screen.cpp).
  void PaintTable();
  // Whether the painted surfaces and the dice make a frame other than the one on the screen.
  bool FrameChanged();

  // What both table steps run; the loop's button actions tell a network game from a local one.
  void TableStep();
  std::string RunFileDialog(const TFileDialogRequest& request) override;
  // Paints the window once with an open in-game dialog over it.
  void PaintUnder(const TDrawOver& drawOver);
  TNetTableLoop& TableLoop() override { return *FLoop; }
  ISession& NetSession() override { return *FSession; }
  void ChangePlaySettings(const TPlaySettings& settings) override;
  TScreenContext ScreenContext();
  IMenuScreen* FOpenScreen = nullptr;  // one of Screens; none while the table has the window
  TDrawOver FDrawOver;  // an open in-game dialog, drawn over the composed frame

  // Owned state. The session outlives the loop that handles its events.
  std::unique_ptr<ISession> FSession;
  std::unique_ptr<TGame> FGame;
  std::unique_ptr<TNetTableLoop> FLoop;
  std::unique_ptr<TReklama> FReklama;
  std::unique_ptr<TSefraButtonCollection> FMenuButtons;  // the open menu screen's
  std::unique_ptr<TMenuScreens> FScreens;
  TFocusRing FMenuFocus;  // the keyboard's place on the open menu screen
  TSurfaceSortCollection FSprites;
  TLettersCollection FLetters;
  TSurfaceSortCollection FDieSprites;
  TTableButtonViews FTableButtons{&FSprites};
  std::uint8_t FLoadError = 0;
  bool FUseOpenGL = true;              // the 3D view draws the throw
  std::string FDialogFolder;           // where the file dialogs open
  std::string FOptionsFile;            // the rule set named by the settings file
  TPlaySettings FPlay;                 // the computer's pace, the chances shown
  TAutosave FAutosave{std::string()};  // the local game in progress, kept on every change
  // Every game played here, in records.sqlite3 beside the kept game (in memory when nothing
  // is kept), and the recorder that feeds it and keeps the score sheet.
  std::unique_ptr<TRecordsKeeper> FRecords;
  std::unique_ptr<TGameRecorder> FRecorder;
  // Level 2's models built off the tick, and its advice and chances shown from them.
  TStrongModelsBuilder FStrongModels;
  TAdvicePanel FAdvice{FStrongModels};
  TWorkerThread FFreedMemory{ReturnFreedMemory};  // after each throw, what drawing it freed goes back
  int FRecordsNewsDelay = 0;  // ticks the win's congratulation stays before the records' news
  TRecordsBroken FRecordsNews;
  std::unique_ptr<IFileDialog> FFileDialogs;
  std::unique_ptr<TInGameMessageBox> FInGameMessages;
  TLoadTimes FLoadTimes;

  // The table surface, the menu overlay with its place, and the 3D view of the throw.
  TSurface DXDraw;
  TSurface DXDrawMenu;
  TRect FMenuBounds;
  bool FMenuVisible = false;
  TDiceView FDiceView;
  TGlCanvas FCanvas;  // OpenGL, loaded for the first throw or the die sprites' first rendering
  bool FCaptureFrames = false;
  TImage FLastFrame;

  TDesktopServices FServices;
  TGameWindow FWindow;
  bool FTimerEnabled = false;
  std::uint32_t FShownAt = 0;  // the clock when the window was shown
  bool FInvalidated = false;
  bool FClosed = false;
  bool FDestroyed = false;
  int FPaints = 0;
  int FPresents = 0;
  int FTableDraws = 0;
  TFrameKey FTableKey;       // what the table is drawn from, this paint
  TFrameKey FDrawnTableKey;  // and as it was for the picture on DXDraw
  int FDrawnBannerFrame = -1;
  // The part of the window's picture that does not hold DXDraw as it is now.
  TRect FPictureStale;
  TFrameKey FFrameKey;
  TPresentGate FPresentGate;
};
