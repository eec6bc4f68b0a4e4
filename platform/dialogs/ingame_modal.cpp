/*
 * Holds what the dialogs drawn in the game window share: the frame, skinned buttons, centring and
 * the modal loop. RunInGameModal waits up to 15 ms for an event, then dispatches it and everything
 * else queued to the modal's IWindowEvents. It then runs Step and repaints through keepPainted.
 * The drawOver it passes redraws the panel and blits it centred.
 */
#include "platform/dialogs/ingame_modal.h"

#include <SDL.h>

#include <memory>

#include "platform/api/quit_signals.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_events.h"

namespace {

constexpr std::uint32_t kPanelColour = 0x00203048;
constexpr std::uint32_t kFrameColour = 0x00A0A8B8;

}  // namespace

void DrawModalFrame(TSurface& target) {
  target.Fill(kFrameColour);
  // The frame colour shows as a 2 px border around the inset panel.
  target.FillRect({2, 2, target.Width() - 4, target.Height() - 4}, kPanelColour);
}

void AddSkinButton(TSefraButtonCollection& buttons, const char* name, const char* images, const char* masks,
                   int left, int top, const TSurfaceSortCollection& sprites) {
  auto button = std::make_unique<TSefraDXButton>();
  button->SetImages(&sprites);
  button->SetImageNames(images);
  button->SetMaskNames(masks);
  button->SetLeft(left);
  button->SetTop(top);
  buttons.AddButton(name, std::move(button));
}

TRect ModalPanelArea(const TGameWindow& window, const TSurface& panel) {
  // Integer halves: a 640-wide window and a 380-wide panel give a left of 130.
  return {(window.Width() - panel.Width()) / 2, (window.Height() - panel.Height()) / 2, panel.Width(), panel.Height()};
}

void RunInGameModal(TGameWindow& window, const TInGameModal& modal, const TKeepPainted& keepPainted) {
  const TDrawOver drawOver = [&modal](TGameWindow& target) {
    modal.Draw(modal.Panel);
    const TRect area = ModalPanelArea(target, modal.Panel);
    target.DrawSurface(modal.Panel, area.Left, area.Top);
  };
  BeforeLongWait();
  SDL_StartTextInput();
  while (!modal.Finished()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 15)) DispatchWindowEvent(event, window.Id(), window.Letterbox(), modal.Events);
    // Drained to the end: SDL's poll marker left in the queue would hide what follows it.
    while (SDL_PollEvent(&event))
      if (!modal.Finished()) DispatchWindowEvent(event, window.Id(), window.Letterbox(), modal.Events);
    modal.Step();
    if (keepPainted) keepPainted(drawOver);
  }
}

void RequestQuitAfterModal() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}
