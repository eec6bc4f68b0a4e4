#pragma once

#include <functional>

#include "base/rect.h"
#include "gfx/button_collection.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/sdl/surface.h"

class IWindowEvents;
class TSurfaceSortCollection;

// What the dialogs drawn in the game's window share: their frame, their buttons from the
// table's sprites, and the loop that holds the program while one is open.

// The frame and the panel inside it, over the whole of `target`.
void DrawModalFrame(TSurface& target);

// A button of the table's art: "A|B|C" images for normal, pressed and disabled, and their masks.
void AddSkinButton(TSefraButtonCollection& buttons, const char* name, const char* images, const char* masks,
                   int left, int top, const TSurfaceSortCollection& sprites);

// Where a dialog's panel stands in the window: in its middle.
TRect ModalPanelArea(const TGameWindow& window, const TSurface& panel);

struct TInGameModal {
  IWindowEvents& Events;         // the window's input, while the dialog is open
  std::function<bool()> Finished;
  std::function<void()> Step;    // a tick's work, about every 15 ms; a quit signal is its to heed
  std::function<void(TSurface& panel)> Draw;
  TSurface& Panel;
};

// Runs the dialog until it is finished; the window is kept painted with the dialog's panel in
// its middle. The game's own ticks and its session wait meanwhile.
void RunInGameModal(TGameWindow& window, const TInGameModal& modal, const TKeepPainted& keepPainted);

// A close asked for while a dialog was open goes back to the window once the dialog is gone.
void RequestQuitAfterModal();
