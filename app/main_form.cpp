#include "app/main_form.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/loading_window.h"
#include "app/mouse_routing.h"
#include "app/settings.h"
#include "app/table_keys.h"
#include "app/tick_timer.h"
#include "assets/embedded.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "base/text_fill.h"
#include "dice/die_sprite_cache.h"
#include "game/message_texts.h"
#include "game/random.h"
#include "platform/api/clock.h"
#include "platform/dialogs/file_dialog_ingame.h"
#include "platform/desktop/link_opener.h"
#include "platform/api/message_box.h"
#include "platform/api/quit_signals.h"
#include "platform/desktop/sound.h"

namespace {

// The caption of the window and of the message boxes.
constexpr const char* kTitle = N_("Тысяча");

struct TLoadFailure {
  const char* Message;
  const char* FileName;
};

// By LoadError 1, 2, 3.
constexpr TLoadFailure kLoadFailures[] = {
    {N_("Ошибка загрузки графики!\r\nОтстутствует файл %s"), "graph.col"},
    {N_("Ошибка загрузки шрифтов!\r\nОтстутствует файл %s"), "font.col"},
    {N_("Ошибка загрузки рекламы!\r\nОтстутствует файл %s"), "rekl.col"},
};

}  // namespace

TfmMain::TfmMain(TDesktopServices services)
    : FDiceView(ShowPanel, ClientHeight),
      FServices(std::move(services)),
      FWindow(TrUtf8(kTitle), ClientWidth, ClientHeight, TWindowFrame::wfResizable) {
  if (!FServices.UserSettingsFolder.empty()) {
    FWindow.Restore(ReadWindowPlacement(FServices.UserSettingsFolder));
    FPlay = ReadPlaySettings(FServices.UserSettingsFolder);
  }
  FormCreate();
}

TfmMain::~TfmMain() { FormDestroy(); }

void TfmMain::FormCreate() {
  SeedRandomFromClock();
  FGame = std::make_unique<TGame>();
  FGame->BuildModelsElsewhere(true);
  UseSession(std::make_unique<TTcpSession>(FServices.Network));
  FGame->ResetDice(true);
  FGame->SetMessage(StartMessage());
  FUseOpenGL = true;
  FReklama = std::make_unique<TReklama>();
  FLoadError = 0;
  FOptionsFile = OptionsFilePath(FServices.Folder);
  std::error_code error;
  if (std::filesystem::is_regular_file(FOptionsFile, error)) FGame->LoadOptions(FOptionsFile);
  FMenuButtons = std::make_unique<TSefraButtonCollection>();
  FFileDialogs = MakeDesktopFileDialog(FWindow, FSprites, FLetters);
  FInGameMessages = std::make_unique<TInGameMessageBox>(FWindow, FSprites, FLetters,
                                                        [this](const TDrawOver& drawOver) { PaintUnder(drawOver); });
  FDialogFolder = FServices.UserDataFolder.empty() ? FServices.Folder : FServices.UserDataFolder;
  if (!FServices.UserDataFolder.empty()) FAutosave = TAutosave(FServices.UserDataFolder + "/" + AutosaveFileName);
  FRecords = std::make_unique<TRecordsKeeper>(
      FServices.UserDataFolder.empty() ? std::string(":memory:") : FServices.UserDataFolder + "/" + RecordsFileName);
  FRecorder = std::make_unique<TGameRecorder>(*FRecords);
  FRecorder->SetRulesFile(std::filesystem::path(FOptionsFile).filename().string());
  // A message box or dialog holds the thread: a signal can no longer end the program cleanly,
  // so the game is kept first, and nothing is polled, so the other machines of a network game
  // are told not to take the silence for leaving. The window is painted as it stands now, so
  // the box does not stand over a frame its cause has already changed.
  SetBeforeModal([this] {
    if (FSession) FSession->GoQuiet();
    if (FGame) FAutosave.Keep(*FGame);
    if (FTimerEnabled && !FClosed) FormPaint();
  });
  FScreens = std::make_unique<TMenuScreens>(ScreenContext());
  SetScreen(TScreenKind::skTable);
  FWindow.SetIcon(EmbeddedWindowIcon());
}

// The one place the screens' services are handed over: a service added to TScreenContext is
// named here, and the screens that use it reach it by its name.
TScreenContext TfmMain::ScreenContext() {
  return {.Game = *FGame,
          .Host = *this,
          .Messages = FServices.Messages,
          .Links = FServices.Links,
          .Sprites = FSprites,
          .Letters = FLetters,
          .Buttons = *FMenuButtons,
          .DialogFolder = FDialogFolder,
          .NetworkAddress = FServices.NetworkAddress,
          .Records = *FRecords,
          .ScoreSheet = FRecorder->Sheet()};
}

void TfmMain::UseSession(std::unique_ptr<ISession> session) {
  FLoop.reset();
  FSession = std::move(session);
  FLoop = std::make_unique<TNetTableLoop>(*FGame, *FSession);
  // What the session's messages bring about between ticks sounds as it would in a step.
  FLoop->SetEventSink([this](const TStepEvents& events) {
    StepHappened(events);
    FInvalidated = true;
  });
  FLoop->SetAlertSink([this](const std::string& text) { FServices.Messages.Show(text); });
  FLoop->SetComputerPace(FPlay.Pace);
}

void TfmMain::ChangePlaySettings(const TPlaySettings& settings) {
  FPlay = settings;
  FLoop->SetComputerPace(FPlay.Pace);
  if (!FServices.UserSettingsFolder.empty()) WritePlaySettings(FServices.UserSettingsFolder, FPlay);
}

void TfmMain::FormShow() {
  DXDraw.SetSize(ClientWidth, ClientHeight);
  {
    const std::string cacheFile =
        FServices.UserCacheFolder.empty() ? std::string() : FServices.UserCacheFolder + "/" + DieSpriteCacheFileName;
    TfmLoading loading({*FGame, FSprites, FLetters, FDieSprites, *FReklama, DisplayBitsPerPixel}, FServices.Folder,
                       FServices.Clock, FCanvas, cacheFile);
    loading.LoadAll();
    FLoadError = loading.LoadError;
    FLoadTimes = loading.LoadTimes;
    if (loading.QuitRequested()) Close();
  }
  if (FLoadError != 0) ReportLoadError();
  if (FLoadError == 0 && FAutosave.Restore(*FGame)) FRecorder->ExpectKeptGame();
  FGame->ResetDice(true);
  FGame->UpdateButtons();
  // After a failed load nothing is painted before the first tick closes the window.
  if (FLoadError == 0) FWindow.Show();
  FTimerEnabled = true;
  FShownAt = FServices.Clock.Milliseconds();
}

void TfmMain::ReportLoadError() const {
  if (FLoadError < 1 || FLoadError > 3) return;
  const TLoadFailure& failure = kLoadFailures[FLoadError - 1];
  FServices.Messages.Show(FillText(Tr(failure.Message), {failure.FileName}));
}

void TfmMain::DXTimerTimer() {
  if (!FTimerEnabled) return;
  if (FLoadError != 0) {
    Close();
    return;
  }
  if (FGame->NetGame())
    NetTableStep();
  else
    LocalTableStep();
}

void TfmMain::FormPaint() {
  FInvalidated = false;
  if (FLoadError != 0) return;
  PaintTable();
  PaintMenu();
  ++FPaints;
  if (!FrameChanged()) return;
  if (!FWindow.BeginComposing()) {
    // Nothing to draw in: the same frame must go through again.
    FPresentGate.Forget();
    return;
  }
  FDiceView.Place(FWindow.Letterbox());
  // The window keeps the frame between presents: only what changed on it is laid again.
  if (FWindow.PictureMadeAnew()) FPictureStale = DXDraw.FullRect();
  FWindow.DrawSurfacePart(DXDraw, FPictureStale, 0, 0);
  const bool panelCovered = !IsEmpty(Intersection(FPictureStale, ShowPanel));
  FPictureStale = {};
  // A lost context, made anew, drew nothing: the dice go through again with the next frame.
  if (FUseOpenGL && !FDiceView.Paint(FGame->DiceInAir(), FCanvas, FWindow, panelCovered)) FPresentGate.Forget();
  if (FMenuVisible) {
    FWindow.DrawSurface(DXDrawMenu, FMenuBounds.Left, FMenuBounds.Top);
    FPictureStale = {FMenuBounds.Left, FMenuBounds.Top, DXDrawMenu.Width(), DXDrawMenu.Height()};
  }
  if (FDrawOver) {
    FDrawOver(FWindow);
    FPictureStale = DXDraw.FullRect();
  }
  if (FCaptureFrames) FLastFrame = FWindow.ReadFrame();
  FWindow.Present();
  ++FPresents;
}

bool TfmMain::FrameChanged() {
  // An open dialog draws straight onto the frame, out of the key: those frames are all shown,
  // and so is the first one after the dialog. The table stands in the key by its drawings
  // (PaintTable draws only what changed); the open menu screen, drawn every tick, by its pixels.
  if (FDrawOver) {
    FPresentGate.Forget();
    return true;
  }
  FFrameKey.Clear();
  const TLetterbox box = FWindow.CurrentLetterbox();
  for (const int size : {box.DrawableWidth, box.DrawableHeight, box.Factor}) FFrameKey.Add(size);
  FDiceView.AddToKey(FGame->DiceInAir(), FFrameKey);
  FFrameKey.Add(FTableDraws);
  FFrameKey.Add(FMenuVisible);
  if (FMenuVisible) {
    for (const int edge : {FMenuBounds.Left, FMenuBounds.Top}) FFrameKey.Add(edge);
    DXDrawMenu.ReadPixels(
        FFrameKey.Extend(static_cast<std::size_t>(DXDrawMenu.Width()) * DXDrawMenu.Height()).data());
  }
  return FPresentGate.Admit(FFrameKey);
}

void TfmMain::FormKeyDown(int key) {
  if (key == VkEscape) {
    Close();
    return;
  }
  if (key == VkF11) {
    FWindow.ToggleFullscreen();
    return;
  }
  if (FLoadError != 0) return;
  // An open menu screen keeps the table's keys, as it keeps the table from presses.
  if (FOpenScreen) {
    MenuKeyDown(key);
    return;
  }
  if (key == RulesPageKey) FServices.Links.Open(RulesPageFile);
  if (key == AdviceKey && FAdvice.Ask(*FGame)) return;
  if (key == ChancesKey) {
    TPlaySettings play = FPlay;
    play.ShowChances = !play.ShowChances;
    ChangePlaySettings(play);
    return;
  }
  // Space has no button to press on a computer's turn: it hurries the computer's throw.
  if (key == VkSpace && FLoop->SettleComputerThrow()) return;
  if (key == ScoreSheetKey) {
    FScreens->Statistics.ShowSheetFromTable();
    SetScreen(TScreenKind::skStatistics);
    return;
  }
  // The loop refuses as for a click: a disabled button, the turn buttons on a computer's turn.
  if (const auto button = TableButtonOfKey(key)) FLoop->PressButton(*button);
}

void TfmMain::MouseDown(TMouseButton button, int x, int y) {
  const TRoutedMouse routed = RouteMouse(x, y, FMenuVisible, FMenuBounds, ShowPanel);
  if (routed.Target == TMouseTarget::mtMenu) DXDrawMenuMouseDown(button, routed.X, routed.Y);
  if (routed.Target == TMouseTarget::mtTable) DXDrawMouseDown(button, routed.X, routed.Y);
  if (routed.Target == TMouseTarget::mtDicePanel) DicePanelMouseDown();
}

// Only the menu screens follow the mouse.
void TfmMain::MouseMove(int x, int y) {
  const TRoutedMouse routed = RouteMouse(x, y, FMenuVisible, FMenuBounds, ShowPanel);
  if (routed.Target == TMouseTarget::mtMenu) DXDrawMenuMouseMove(routed.X, routed.Y);
}

void TfmMain::FormDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  if (!FServices.UserSettingsFolder.empty()) WriteWindowPlacement(FServices.UserSettingsFolder, FWindow.Placement());
  FAutosave.Keep(*FGame);
  FRecorder->Leave();
  SetBeforeModal(nullptr);
  FSession->Close();
  FTimerEnabled = false;
  FLoop.reset();
  FGame.reset();
  FSession.reset();
  FScreens.reset();
  FMenuButtons.reset();
  FReklama.reset();
}

void TfmMain::Dispatch(const SDL_Event& event) { DispatchWindowEvent(event, FWindow.Id(), FWindow.Letterbox(), *this); }

void TfmMain::ProcessEvents() {
  SDL_PumpEvents();
  SDL_Event event;
  // What the pump queued, without asking the desktop again as SDL_PollEvent does per event.
  // Drained to the end even once closed, as the events behind belong to nobody else.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
    if (!FClosed) Dispatch(event);
}

void TfmMain::Tick() {
  TickWithoutPaint();
  if (FInvalidated && !FClosed) FormPaint();
}

void TfmMain::TickWithoutPaint() {
  // Messages and joiners arrive here, between the steps, a bounded amount at a time.
  FSession->Poll();
  DXTimerTimer();
}

void TfmMain::UseFileDialogs(std::unique_ptr<IFileDialog> dialogs) { FFileDialogs = std::move(dialogs); }

void TfmMain::ArrangeGame(const std::function<void(TNetTableLoop&)>& arrange) { arrange(*FLoop); }

void TfmMain::Run() {
  TTickTimer timer(TickMs, FServices.Clock.Milliseconds());
  std::optional<TFrameLog> frameLog;
  if (!FServices.FrameLogFile.empty()) frameLog.emplace(FServices.FrameLogFile);
  std::int32_t eventsMs = 0;  // since the last tick
  while (!FClosed) {
    if (QuitSignalled()) Close();
    const std::uint32_t wait = timer.Remaining(FServices.Clock.Milliseconds());
    // Sleeps until the tick is due or the desktop sends something, then asks it once.
    if (wait > 0) FWindow.WaitForEvents(wait);
    const std::uint32_t asked = FServices.Clock.Milliseconds();
    ProcessEvents();
    const std::uint32_t start = FServices.Clock.Milliseconds();
    eventsMs += ElapsedMs(asked, start);
    if (FClosed || !timer.TakeTick(start)) continue;
    Tick();
    if (frameLog)
      frameLog->Record(ElapsedMs(FShownAt, start), ElapsedMs(start, FServices.Clock.Milliseconds()), eventsMs);
    eventsMs = 0;
  }
}
