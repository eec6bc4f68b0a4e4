/*
 * Lays out and runs the in-game message box. Open wraps the text with WrapForLetters to the box's
 * width less both side margins, then adds up the line advances. It places OK centred under the
 * text and sizes the panel to fit. Show then runs the box through RunInGameModal. Enter, Space,
 * Escape, a click on OK seen by Step, a close request or a quit signal sets FFinished and ends the
 * loop.
 */
#include "platform/dialogs/message_box_ingame.h"

#include <SDL.h>

#include "gfx/letters.h"
#include "platform/dialogs/ingame_modal.h"
#include "platform/api/quit_signals.h"
#include "platform/desktop/window.h"

namespace {

constexpr int kSide = 14;
constexpr int kTop = 16;
constexpr int kLineSpacing = 3;
constexpr int kGap = 12;  // between the text and OK
constexpr int kBottom = 12;
constexpr std::string_view kCut = "...";

// One character as the font reads it: "&&" is a literal "&".
std::size_t UnitLength(std::string_view text, std::size_t at) {
  // "&&" counts as one unit, so breaking inside a word never splits it.
  return text.compare(at, 2, "&&") == 0 ? 2 : 1;
}

std::string Escaped(std::string_view word) {
  std::string escaped;
  for (const char c : word) escaped += c == '&' ? "&&" : std::string(1, c);
  return escaped;
}

void DropLastUnit(std::string& line) {
  // The caller must pass a non-empty line; a trailing "&&" is removed whole.
  line.resize(line.size() >= 2 && line.ends_with("&&") ? line.size() - 2 : line.size() - 1);
}

}  // namespace

std::vector<std::string> WrapForLetters(const TLettersCollection& letters, std::string_view text, int width,
                                        int maxLines) {
  const auto fits = [&](const std::string& line) { return letters.TextWidth(line) <= width; };
  std::vector<std::string> lines;
  for (const std::string_view paragraph : TLettersCollection::SplitLines(text)) {
    std::string line;
    std::size_t start = 0;
    // `<=` lets the text after the last space count as a word. Setting start to end + 1 then
    // passes the end of the paragraph and stops the loop. Double spaces give empty words, which
    // are skipped.
    while (start <= paragraph.size()) {
      const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
      const std::string word = Escaped(paragraph.substr(start, end - start));
      start = end + 1;
      if (word.empty()) continue;
      if (fits(line.empty() ? word : line + " " + word)) {
        line = line.empty() ? word : line + " " + word;
        continue;
      }
      if (!line.empty()) lines.push_back(std::exchange(line, {}));
      // A word wider than a line (a file's path) goes on in pieces.
      for (std::size_t at = 0; at < word.size();) {
        const std::size_t length = UnitLength(word, at);
        // A unit goes onto an empty line even when it alone is too wide. This way even a glyph
        // wider than the box still moves the loop forward.
        if (!line.empty() && !fits(line + word.substr(at, length))) lines.push_back(std::exchange(line, {}));
        line += word.substr(at, length);
        at += length;
      }
    }
    // Each paragraph gives at least one line, so an empty paragraph keeps its blank line.
    lines.push_back(line);
  }
  if (static_cast<int>(lines.size()) > maxLines) {
    // A maxLines below 1 still keeps one line.
    lines.resize(static_cast<std::size_t>(std::max(maxLines, 1)));
    std::string& last = lines.back();
    while (!last.empty() && !fits(last + std::string(kCut))) DropLastUnit(last);
    last += kCut;
  }
  return lines;
}

TInGameMessageBox::TInGameMessageBox(TGameWindow& window, const TSurfaceSortCollection& sprites,
                                     const TLettersCollection& letters, TKeepPainted keepPainted)
    : FWindow(window), FLetters(letters), FKeepPainted(std::move(keepPainted)) {
  AddSkinButton(FButtons, "BT_OK", "BT_OK|BT1_OK|BT2_OK", "BT_MASK|BT_MASK|BT_MASK", 0, 0, sprites);
}

bool TInGameMessageBox::Ready() const {
  const bool shown = FWindow.Valid() && (SDL_GetWindowFlags(FWindow.Handle()) & SDL_WINDOW_SHOWN) != 0;
  // Glyph 'A' of set 0 and a non-zero image width show that the font and OK's sprite are loaded.
  return shown && FLetters.GlyphIndex(0, 'A') >= 0 && FButtons.GetButton(0)->GetImageSize().Width > 0;
}

void TInGameMessageBox::Open(std::string_view text) {
  FLines = WrapForLetters(FLetters, text, Width - 2 * kSide, MaxLines);
  int textHeight = 0;
  for (const std::string& line : FLines) textHeight += LineAdvance(line);
  TSefraDXButton& ok = *FButtons.GetButton(0);
  const TSize okSize = ok.GetImageSize();
  // OK is centred: a 100-wide image in the 360-wide box gets a left of 130.
  ok.SetLeft((Width - okSize.Width) / 2);
  ok.SetTop(kTop + textHeight + kGap);
  // Clears a pressed look left over from the previous Show.
  ok.SetState(TWidgetState::wsNormal);
  // The height is 16 on top, the text, 12, OK's height, and 12 at the bottom.
  FHeight = kTop + textHeight + kGap + okSize.Height + kBottom;
  FPanel.SetSize(Width, FHeight);
  FFinished = false;
}

// An empty line keeps a letter's height.
int TInGameMessageBox::LineAdvance(const std::string& line) const {
  return FLetters.LineHeight(line.empty() ? "A" : line) + kLineSpacing;
}

void TInGameMessageBox::Press(int x, int y) {
  if (TSefraDXButton* button = FButtons.GetButton(FButtons.MouseDown(x, y, 0, 0))) button->Press();
}

void TInGameMessageBox::Key(int virtualKey) {
  // These keys finish at once, with no button press or tick in between.
  if (virtualKey == VkEnter || virtualKey == VkSpace || virtualKey == VkEscape) FFinished = true;
}

void TInGameMessageBox::Step() {
  if (FButtons.Tick() && FButtons.GetButton(0)->Clicked()) FFinished = true;
}

void TInGameMessageBox::Draw(TSurface& target) const {
  DrawModalFrame(target);
  int y = kTop;
  for (const std::string& line : FLines) {
    // Lines are centred on the box's middle and drawn from the top of each advance.
    FLetters.DrawLine(target, Width / 2, y, line, TLetterAlign::laCenter, TLetterAlign::laTop);
    y += LineAdvance(line);
  }
  FButtons.Draw(target, 0, 0);
}

void TInGameMessageBox::MouseDown(TMouseButton button, int x, int y) {
  if (button != TMouseButton::mbLeft) return;
  const TRect area = ModalPanelArea(FWindow, FPanel);
  Press(x - area.Left, y - area.Top);
}

void TInGameMessageBox::CloseRequested() {
  FCloseRequested = true;
  FFinished = true;
}

void TInGameMessageBox::Show(const std::string& text) {
  Open(text);
  FCloseRequested = false;
  RunInGameModal(FWindow,
                 {*this, [this] { return FFinished; },
                  [this] {
                    Step();
                    if (QuitSignalled()) FFinished = true;
                  },
                  [this](TSurface& panel) { Draw(panel); }, FPanel},
                 FKeepPainted);
  // The window's close goes back to the main loop only once the box is gone.
  if (FCloseRequested) RequestQuitAfterModal();
}
