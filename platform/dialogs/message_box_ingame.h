#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gfx/button_collection.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/api/message_box.h"
#include "platform/sdl/surface.h"
#include "platform/desktop/window_events.h"

class TGameWindow;
class TLettersCollection;
class TSurfaceSortCollection;

// A message box drawn in the game's window with the game's font and OK button. It is always
// legible, where the desktop's box draws with the X server's fonts, which may have no
// Cyrillic; and the window goes on answering the desktop while it is open. OK, Enter, Space,
// Escape or the window's close box dismiss it.
class TInGameMessageBox final : public IMessageBox, private IWindowEvents {
public:
  static constexpr int Width = 360;
  static constexpr int MaxLines = 8;

  // `keepPainted` paints the window with the box over it while it is open.
  TInGameMessageBox(TGameWindow& window, const TSurfaceSortCollection& sprites, const TLettersCollection& letters,
                    TKeepPainted keepPainted);

  // The window is shown and the font and OK button are loaded: until then the desktop's box serves.
  bool Ready() const;
  // Holds the program until the box is dismissed. `text` is Windows-1251.
  void Show(const std::string& text) override;

  // The box's state machine, driven by Show and by tests. Coordinates are the box's own.
  void Open(std::string_view text);
  void Press(int x, int y);
  void Key(int virtualKey);
  // Counts OK's pressed look down and acts on its click.
  void Step();
  void Draw(TSurface& target) const;
  bool Finished() const { return FFinished; }
  int Height() const { return FHeight; }
  // The text broken to the box's width, in the font's own markup ("&&" for a literal "&").
  const std::vector<std::string>& Lines() const { return FLines; }

private:
  void KeyDown(int virtualKey) override { Key(virtualKey); }
  void KeyPress(std::uint8_t) override {}
  void MouseDown(TMouseButton button, int x, int y) override;
  void MouseMove(int, int) override {}
  void CloseRequested() override;
  int LineAdvance(const std::string& line) const;

  TGameWindow& FWindow;
  const TLettersCollection& FLetters;
  TKeepPainted FKeepPainted;
  TSefraButtonCollection FButtons;
  std::vector<std::string> FLines;
  int FHeight = 0;
  bool FFinished = true;
  bool FCloseRequested = false;
  TSurface FPanel;
};

// `text` (Windows-1251, lines apart by "\r\n") in lines no wider than `width` in `letters`,
// broken between words, and inside a word only where it is wider than a line; a "&" becomes the
// font's literal "&&". At most `maxLines`, the last cut short with "..." when more would follow.
std::vector<std::string> WrapForLetters(const TLettersCollection& letters, std::string_view text, int width,
                                        int maxLines);
