// The game "Тысяча": the main window with its loading window, run until it closes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/settings.h"
#include "assets/embedded.h"
#include "base/catalogue.h"
#include "base/language_files.h"
#include "platform/api/clock.h"
#include "platform/desktop/executable_folder.h"
#include "platform/desktop/link_opener.h"
#include "platform/api/quit_signals.h"
#include "platform/dialogs/sdl_message_box.h"
#include "platform/desktop/sound.h"
#include "platform/api/user_folders.h"

namespace {

constexpr const char* kTitle = N_("Тысяча");

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const TLaunchRequest request = ReadCommandLine(arguments);
  if (request.What != TLaunch::Play) {
    std::fputs(request.Text.c_str(), request.What == TLaunch::Refuse ? stderr : stdout);
    return request.What == TLaunch::Refuse ? 2 : 0;
  }
  const std::string executableFolder = ExecutableFolder();
  const std::string folder = GameDataFolder(executableFolder);
  const TUserFolders user = UserFoldersOf(executableFolder, folder);
  // Chosen before any thread starts: the catalogue's lookup reads the process's environment.
  const TLanguage language =
      request.Language.value_or(ReadPlaySettings(user.Settings).Language.value_or(DesktopLanguage()));
  UseLanguage(language, CatalogueFolder(folder));
  SDL_SetHint(SDL_HINT_APP_NAME, TrUtf8(kTitle));
  // Our own handlers end the game by its close path, SIGHUP (a logout) included.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "thousand: %s\n", SDL_GetError());
    return 1;
  }
  InstallQuitSignals();
  TSdlMessageBox messages(TrUtf8(kTitle));
  TMessageBoxScope messageScope(messages);
  TSdlSound sound({EmbeddedSound(0), EmbeddedSound(1), EmbeddedSound(2), EmbeddedSound(3)});
  TSdlLinkOpener links(folder);
  TSdlClock clock;
  int status = 0;
  {
    const char* frameLog = std::getenv("THOUSAND_FRAME_LOG");
    TfmMain form({messages, sound, links, clock, folder, {}, user.Data, user.Settings, user.Cache, {},
                  frameLog != nullptr ? frameLog : ""});
    if (form.WindowReady()) {
      messages.SetParent(form.Window().Handle());
      messages.DrawWith(&form.InGameMessages());
      form.FormShow();
      form.Run();
      // The window and the drawn box go with the form.
      messages.DrawWith(nullptr);
      messages.SetParent(nullptr);
    } else {
      std::fprintf(stderr, "thousand: no window: %s\n", SDL_GetError());
      status = 1;
    }
  }
  SDL_Quit();
  return status;
}
