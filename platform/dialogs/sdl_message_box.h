#pragma once

#include <string>

#include "platform/api/message_box.h"

struct SDL_Window;
class TInGameMessageBox;

// A modal SDL message box over the game window; texts arrive in Windows-1251 and are shown
// in UTF-8. Where no box can be shown (no display) the text goes to the standard error. Once
// a box drawn in the game's window is given and ready, that one is shown instead.
class TSdlMessageBox final : public IMessageBox {
public:
  // `title` is UTF-8.
  explicit TSdlMessageBox(std::string title) : FTitle(std::move(title)) {}
  void SetParent(SDL_Window* parent) { FParent = parent; }
  void DrawWith(TInGameMessageBox* drawn) { FDrawn = drawn; }
  void Show(const std::string& text) override;

private:
  std::string FTitle;
  SDL_Window* FParent = nullptr;
  TInGameMessageBox* FDrawn = nullptr;
};
