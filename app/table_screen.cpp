// The table screen of the main window: its step on every tick, the mouse on the table, the
// sounds of the game and the paint of the table with its banner.
#include "app/main_form.h"
#include "app/table_zones.h"
#include "records/records_messages.h"
#include "game/table_view.h"
#include "platform/api/clock.h"
#include "platform/desktop/link_opener.h"
#include "platform/desktop/sound.h"

namespace {

enum TEffect { kLanding = 0, kScoreless = 1, kNewGame = 2, kWin = 3 };

}  // namespace

void TfmMain::LocalTableStep() { TableStep(); }

// The network game differs in the table buttons only, and those are the loop's.
void TfmMain::NetTableStep() { TableStep(); }

void TfmMain::TableStep() {
  // The open menu screen steps first; the game under it goes on whatever is open.
  MenuStep();
  const TStepEvents events = FLoop->TableStep();
  if (events.MenuRequested) SetScreen(TScreenKind::skMainMenu);
  StepHappened(events);
  FServices.Sound.Tick();
  TellRecords();
  FAdvice.Step(*FGame, FPlay.ShowChances);
  FInvalidated = true;
}

void TfmMain::StepHappened(const TStepEvents& events) {
  PlayStepSounds(events);
  if (ChangesSavedGame(events)) FAutosave.Keep(*FGame);
  FRecorder->Observe(*FGame, events);
  if (events.GameStarted || events.GameLoaded) FRecordsNewsDelay = 0;
  FAdvice.Happened(*FGame, events);
  // The dice at rest: what drawing them in the air took for a while (the driver's shaders
  // compiled, its scratch) is freed now, and goes back.
  if (events.Settled) FFreedMemory.Wake();
}

// A broken record is told once the win's congratulation has been read.
void TfmMain::TellRecords() {
  if (const auto notice = FRecords->TakeNotice()) FGame->SetMessage(RecordsNoticeText(notice->Notice));
  if (const auto broken = FRecords->TakeBroken()) {
    FRecordsNews = *broken;
    FRecordsNewsDelay = RecordsNewsDelayTicks;
  }
  if (FRecordsNewsDelay > 0 && --FRecordsNewsDelay == 0) FGame->SetMessage(RecordsBrokenText(FRecordsNews));
}

// Several dice touching down on one step give one sound.
void TfmMain::PlayStepSounds(const TStepEvents& events) {
  if (events.Landing) FServices.Sound.Play(kLanding);
  if (events.Settled && events.Outcome == TThrowOutcome::Zero) FServices.Sound.Play(kScoreless);
  if (events.GameStarted) FServices.Sound.Play(kNewGame);
  if (events.GameWon) FServices.Sound.Play(kWin);
}

// A press only marks a button as pressed; its action runs in the step in which the pressed
// look ends.
void TfmMain::DXDrawMouseDown(TMouseButton, int x, int y) {
  // An open menu screen keeps the table from presses.
  if (FOpenScreen) return;
  if (Contains(TTableZones::BannerStrip, x, y)) {
    const std::string link = FReklama->LinkOf(FReklama->Index());
    if (!link.empty()) FServices.Links.Open(link);
    return;
  }
  if (Contains(TTableView::AdviceControl, x, y) && FAdvice.Ask(*FGame)) return;
  // The loop refuses presses while a computer's press is pending and the turn buttons
  // during a computer's turn.
  if (const auto button = FTableButtons.ButtonAt(FGame->Buttons(), x, y)) FLoop->PressButton(*button);
}

void TfmMain::DicePanelMouseDown() {
  if (!FOpenScreen) FLoop->SettleComputerThrow();
}

void TfmMain::PaintTable() {
  const TTableView view(*FGame, {FSprites, FDieSprites, FLetters, FTableButtons.Show(FGame->Buttons())},
                        &FAdvice.View());
  const std::uint32_t now = FServices.Clock.Milliseconds();
  const TImage& banner = FReklama->CurrentImage(now);
  FTableKey.Clear();
  view.AddToKey(FTableKey);
  // The banner's size too: only a banner that covers the last one exactly may be drawn alone.
  for (const int word : {FReklama->Index(), banner.Width, banner.Height}) FTableKey.Add(word);
  // The same game and banner frame draw the same table: the surface keeps it. A new frame of
  // the same banner, the usual change while nobody plays, is drawn over the last one alone.
  const bool tableChanged = FTableDraws == 0 || FTableKey.Words() != FDrawnTableKey.Words();
  if (tableChanged || FReklama->Frame() != FDrawnBannerFrame) {
    if (tableChanged) {
      view.Draw(DXDraw, DXDraw.FullRect());
      FPictureStale = DXDraw.FullRect();
    }
    const TRect& strip = TTableZones::BannerStrip;
    const TRect place{strip.Left, MiddleOf(strip).Y - banner.Height / 2, banner.Width, banner.Height};
    TSurface picture;
    if (picture.LoadImage(banner)) DXDraw.Draw(place.Left, place.Top, picture, false);
    FPictureStale = BoundingRect(FPictureStale, Intersection(place, DXDraw.FullRect()));
    FDrawnTableKey = FTableKey;
    FDrawnBannerFrame = FReklama->Frame();
    ++FTableDraws;
  }
  FReklama->Tick(now);
}
