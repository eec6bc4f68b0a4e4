/*
 * Shows a message in the in-game box once FDrawn is Ready. Otherwise it uses SDL's own box with
 * UTF-8 text inside a TModalScope, and if that box fails the message goes to stderr.
 */
#include "platform/dialogs/sdl_message_box.h"

#include <SDL.h>

#include <cstdio>

#include "base/cp1251.h"
#include "platform/dialogs/message_box_ingame.h"
#include "platform/api/quit_signals.h"

void TSdlMessageBox::Show(const std::string& text) {
  if (FDrawn != nullptr && FDrawn->Ready()) return FDrawn->Show(text);
  const std::string message = Utf8(text);
  const TModalScope modal;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, FTitle.c_str(), message.c_str(), FParent) != 0)
    std::fprintf(stderr, "%s\n", message.c_str());
}
