/*
 * Implements the in-game open and save dialog, and picks between it and the desktop dialogs. Run
 * resets the state with Open, then hands the window to RunInGameModal. That loop's events reach
 * MouseDown, KeyDown and KeyPress, and so Press, Key and Type; each tick runs Step for button
 * clicks and checks the quit signal. FName is the one selection, shared by typing, list clicks and
 * the arrow keys. Every answer goes through Finish, from Confirm or from a cancel. Finish sets
 * FFinished and so ends the loop.
 */
#include "platform/dialogs/file_dialog_ingame.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/catalogue.h"
#include "base/cp1251.h"
#include "gfx/letters.h"
#include "platform/api/quit_signals.h"
#include "platform/desktop/window.h"
#include "platform/dialogs/ingame_modal.h"

namespace {

constexpr std::uint32_t kListColour = 0x00101820;
// The list is VisibleRows rows of 20, so 9 × 20 = 180 high, from y 34 to 214. That 20 must stay
// equal to kRowHeight, or the row hit-test in Press and the rows drawn in Draw drift apart.
constexpr TRect kList{10, 34, 280, TInGameFileDialog::VisibleRows * 20};
constexpr int kRowHeight = 20;
constexpr int kNameTop = 222;
constexpr int kNameLeft = 60;

constexpr int kNameBoxHeight = 16;
constexpr int kNameBoxRight = 264;  // short of BT_OK's ring

// The focus ring's stops: the two of the dialog's own, then its buttons in the order they are made.
enum TStop { kNameStop, kListStop, kFirstButtonStop };

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;

// The folder's regular files ending in ".extension" (any case), as Windows-1251 names, sorted.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  std::error_code error;
  const std::string wanted = "." + extension;
  // Every call here uses the error_code overloads. A missing or unreadable folder therefore ends
  // the walk with an empty or partial list instead of throwing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    // `<=` skips a name that is only the extension, such as ".sav" itself, so each listed file has
    // a stem.
    if (name.size() <= wanted.size()) continue;
    const std::string tail = name.substr(name.size() - wanted.size());
    // Only the file name's side is lowered, so the match assumes a lower-case `extension`:
    // "GAME.SAV" matches "sav".
    if (!std::equal(tail.begin(), tail.end(), wanted.begin(), wanted.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
      continue;
    // Names are kept in Windows-1251, the encoding the font draws and Type produces. Confirm turns
    // FName back with Utf8 before it builds a path.
    files.push_back(Cp1251(name));
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

TInGameFileDialog::TInGameFileDialog(TGameWindow& window, const TSurfaceSortCollection& sprites,
                                     const TLettersCollection& letters)
    : FWindow(window), FLetters(letters) {
  // The order of the buttons is the focus ring's order: stop kFirstButtonStop + i is button i.
  // PressStop and FocusStops depend on UP, DOWN, BT_OK, BT_CANCEL staying in this order.
  AddSkinButton(FButtons, "UP", "UP1|UP2|UP3", "UPM|UPM|UPM", 300, kList.Top, sprites);
  // DOWN sits level with the list's last row: 34 + 180 − 20 = 194.
  AddSkinButton(FButtons, "DOWN", "DOWN1|DOWN2|DOWN3", "DOWNM|DOWNM|DOWNM", 300, kList.Top + kList.Height - 20, sprites);
  AddSkinButton(FButtons, "BT_OK", "BT_OK|BT1_OK|BT2_OK", "BT_MASK|BT_MASK|BT_MASK", 270, 214, sprites);
  AddSkinButton(FButtons, "BT_CANCEL", "BT_CANCEL1|BT_CANCEL2|BT_CANCEL3", "BT_MASK|BT_MASK|BT_MASK", 270, 254, sprites);
  FPanel.SetSize(Width, Height);
}

void TInGameFileDialog::Open(const TFileDialogRequest& request) {
  FRequest = request;
  // The folder is read once per Open; files that appear later are not listed.
  FFiles = ListFiles(request.Folder, request.Extension);
  FName.clear();
  FFirstRow = 0;
  FOverwriteAsked = false;
  FFinished = false;
  FResult.reset();
  // A fresh ring, so no focus from an earlier run carries over.
  FFocus = TFocusRing{};
}

void TInGameFileDialog::Press(int x, int y) {
  // The ring sees the click first, so clicking a stop also moves the focus there.
  FFocus.MouseDown(x, y, FocusStops());
  if (TSefraDXButton* button = FButtons.GetButton(FButtons.MouseDown(x, y, 0, 0))) {
    // Here the button only takes its pressed look. Its action comes later from Step, once Tick
    // reports the click.
    button->Press();
    return;
  }
  if (!Contains(kList, x, y)) return;
  // Panel y maps to a list row. For example, with FFirstRow 3 and y = 75: 3 + (75 − 34) / 20 = 3 +
  // 2 = 5.
  const std::size_t row = static_cast<std::size_t>(FFirstRow + (y - kList.Top) / kRowHeight);
  if (row < FFiles.size()) {
    FName = FFiles[row];
    // Picking a name drops a pending overwrite warning, so the next OK asks again.
    FOverwriteAsked = false;
  }
}

void TInGameFileDialog::Type(std::uint8_t code) {
  // Esc cancels wherever the focus is; the other keys below count only while the name field takes
  // typing.
  if (code == kEscape) return Finish(std::nullopt);
  if (!NameHasTyping()) return;
  if (code == kEnter) return Confirm();
  // Any key other than Enter clears the overwrite warning, even a character that is then refused.
  FOverwriteAsked = false;
  if (code == kBackspace) {
    if (!FName.empty()) FName.pop_back();
    return;
  }
  // A name, not a path: no folder separators, no control characters.
  if (code < 32 || code == '/' || FName.size() >= MaxNameLength) return;
  FName.push_back(static_cast<char>(code));
}

bool TInGameFileDialog::NameHasTyping() const { return !FFocus.Shown() || FFocus.Index() == kNameStop; }

void TInGameFileDialog::Key(int virtualKey) {
  if (virtualKey == VkEscape) return Finish(std::nullopt);
  // A list is walked with Up and Down as in any file dialog; Tab and Left/Right leave it.
  if (FFocus.Shown() && FFocus.Index() == kListStop && (virtualKey == VkUp || virtualKey == VkDown))
    return MoveSelection(virtualKey == VkDown ? 1 : -1);
  // Only a press result acts here. Enter or Space on a stop is routed to PressStop; other keys
  // just move the ring.
  if (FFocus.KeyDown(virtualKey, FocusStops()) == TFocusRing::TKeyAction::Press) PressStop(FFocus.Index());
}

std::vector<TFocusStop> TInGameFileDialog::FocusStops() const {
  // The name stop grows with the text plus its "_" cursor and 4 px of margin, but it never runs
  // past kNameBoxRight: at most 264 − 58 = 206 px wide.
  const int nameWidth = std::min(FLetters.TextWidth(FName + "_") + 4, kNameBoxRight - (kNameLeft - 2));
  std::vector<TFocusStop> stops{{{kNameLeft - 2, kNameTop, nameWidth, kNameBoxHeight}, true, true}, {kList}};
  for (int i = 0; i < FButtons.Count(); ++i) stops.push_back({ButtonBox(*FButtons.GetButton(i))});
  return stops;
}

void TInGameFileDialog::PressStop(int index) {
  // On the list, Enter or Space confirms the name already selected by Up and Down.
  if (index == kListStop) return Confirm();
  // Button stops start at index 2, so stop 4 maps to button 2, BT_OK.
  if (TSefraDXButton* button = FButtons.GetButton(index - kFirstButtonStop)) button->Press();
}

void TInGameFileDialog::MoveSelection(int step) {
  const int count = static_cast<int>(FFiles.size());
  if (count == 0) return;
  // A typed name that is not in the list has no row. In that case Down starts at the first file
  // and Up at the last.
  const auto selected = std::find(FFiles.begin(), FFiles.end(), FName);
  const int row = selected == FFiles.end()
                      ? (step > 0 ? 0 : count - 1)
                      : std::clamp(static_cast<int>(selected - FFiles.begin()) + step, 0, count - 1);
  FName = FFiles[row];
  FOverwriteAsked = false;
  // Scrolls only as far as needed to bring the row into view. With FFirstRow 0 and row 12:
  // clamp(0, 4, 12) = 4, so rows 4 to 12 show and row 12 is the bottom one.
  FFirstRow = std::clamp(FFirstRow, row - VisibleRows + 1, row);
}

void TInGameFileDialog::Step() {
  // A false Tick means no click has completed, so no button is checked.
  if (!FButtons.Tick()) return;
  for (int i = 0; i < FButtons.Count(); ++i) {
    if (!FButtons.GetButton(i)->Clicked()) continue;
    const std::string& name = FButtons.GetName(i);
    // UP and DOWN scroll by a whole page of VisibleRows.
    if (name == "UP") Scroll(-VisibleRows);
    if (name == "DOWN") Scroll(VisibleRows);
    if (name == "BT_OK") Confirm();
    if (name == "BT_CANCEL") Finish(std::nullopt);
  }
}

void TInGameFileDialog::Scroll(int rows) {
  // The last first row leaves a full page showing. With 20 files: max(0, 20 − 9) = 11, which shows
  // rows 11 to 19. With fewer than 9 files the list stays at 0.
  const int last = std::max(0, static_cast<int>(FFiles.size()) - VisibleRows);
  FFirstRow = std::clamp(FFirstRow + rows, 0, last);
}

void TInGameFileDialog::Confirm() {
  // Empty, "." and ".." would name the folder itself, not a file.
  if (FName.empty() || FName == "." || FName == "..") return;
  // Only a save gains the default extension; opening needs the file's exact name.
  const std::string name = FRequest.Save ? WithDefaultExtension(Utf8(FName), FRequest.Extension) : Utf8(FName);
  const std::string path = (std::filesystem::path(FRequest.Folder) / name).string();
  std::error_code error;
  // A failed check counts as no file, and so does a folder of that name.
  const bool exists = std::filesystem::is_regular_file(path, error);
  if (!FRequest.Save && !exists) return;
  // The first OK on an existing file only sets the warning. A second OK, with the name unchanged,
  // reaches Finish.
  if (FRequest.Save && exists && !FOverwriteAsked) {
    FOverwriteAsked = true;
    return;
  }
  Finish(path);
}

void TInGameFileDialog::Finish(std::optional<std::string> result) {
  FResult = std::move(result);
  FFinished = true;
}

void TInGameFileDialog::Draw(TSurface& target) const {
  DrawModalFrame(target);
  target.FillRect(kList, kListColour);
  const auto line = [&](int x, int y, const std::string& text) {
    FLetters.DrawLine(target, x, y, text, TLetterAlign::laLeft, TLetterAlign::laCenter);
  };
  // The title is UTF-8 and converted here. The list names and FName are already in Windows-1251.
  line(12, 17, "&1" + Cp1251(FRequest.Title + " (*." + FRequest.Extension + ")"));
  for (int i = 0; i < VisibleRows; ++i) {
    const std::size_t row = static_cast<std::size_t>(FFirstRow + i);
    if (row >= FFiles.size()) break;
    // The row equal to FName gets the "&2" markup instead of "&0", so typing an existing name also
    // marks it in the list.
    line(kList.Left + 4, kList.Top + i * kRowHeight + kRowHeight / 2, (FFiles[row] == FName ? "&2" : "&0") + FFiles[row]);
  }
  line(12, kNameTop + 8, "&1" + Tr("Имя:"));
  line(kNameLeft, kNameTop + 8, "&0" + FName + "_");
  if (FOverwriteAsked) line(12, kNameTop + 40, "&2" + Tr("Файл есть. ОК - заменить"));
  FButtons.Draw(target, 0, 0);
  // The ring is painted last, over the buttons and the name field.
  FFocus.Paint(target, FocusStops());
}

void TInGameFileDialog::CloseRequested() {
  // Only remembered here; Run passes it on once the modal loop has ended.
  FCloseRequested = true;
  Finish(std::nullopt);
}

void TInGameFileDialog::MouseDown(TMouseButton button, int x, int y) {
  if (button != TMouseButton::mbLeft) return;
  // Window coordinates become panel coordinates by subtracting the panel's centred origin.
  const TRect area = ModalPanelArea(FWindow, FPanel);
  Press(x - area.Left, y - area.Top);
}

std::optional<std::string> TInGameFileDialog::Run(const TFileDialogRequest& request, const TKeepPainted& keepPainted) {
  Open(request);
  // Reset here, not in Open, so a test driving Open directly never sees it.
  FCloseRequested = false;
  RunInGameModal(FWindow,
                 {*this, [this] { return FFinished; },
                  [this] {
                    Step();
                    // The `!FFinished` test keeps a quit signal from overwriting a result chosen
                    // in this same tick.
                    if (QuitSignalled() && !FFinished) Finish(std::nullopt);
                  },
                  [this](TSurface& panel) { Draw(panel); }, FPanel},
                 keepPainted);
  // Re-posts the window's close only after the dialog is gone, so the main loop sees it.
  if (FCloseRequested) RequestQuitAfterModal();
  return FResult;
}

std::unique_ptr<IFileDialog> MakeDesktopFileDialog(TGameWindow& window, const TSurfaceSortCollection& sprites,
                                                   const TLettersCollection& letters) {
  const char* path = std::getenv("PATH");
  // With PATH unset, the lookup falls back to the usual system folders.
  const std::string searchPath = path ? path : "/usr/bin:/bin";
  // zenity wins when both are installed.
  if (!FindProgram("zenity", searchPath).empty())
    return std::make_unique<TChildProcessFileDialog>("zenity", ZenityArguments, ZenityQuestion);
  if (!FindProgram("kdialog", searchPath).empty())
    return std::make_unique<TChildProcessFileDialog>("kdialog", KDialogArguments, KDialogQuestion);
  return std::make_unique<TInGameFileDialog>(window, sprites, letters);
}
