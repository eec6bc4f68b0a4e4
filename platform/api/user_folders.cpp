/*
 * Decides where the user's settings, data and cache go: a portable run puts all three in the data
 * folder, an installed one puts each in a thousand subfolder of an XDG base. The environment is
 * read through a passed-in function, so the choice can be tested without the process environment;
 * UserFoldersOf passes getenv.
 */
#include "platform/api/user_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// An XDG base folder: the variable when it holds an absolute path, else HOME's default.
std::string XdgFolder(const char* variable, const char* homeDefault,
                      const std::function<std::string(const char*)>& environment) {
  const std::string value = environment(variable);
  // An unset variable arrives as an empty string and falls through too; XDG_CONFIG_HOME=cfg is
  // relative, so HOME/.config is used.
  if (!value.empty() && fs::path(value).is_absolute()) return value;
  return (fs::path(environment("HOME")) / homeDefault).string();
}

}  // namespace

TUserFolders ChooseUserFolders(const std::string& dataFolder, bool portable,
                               const std::function<std::string(const char*)>& environment) {
  if (portable) return {dataFolder, dataFolder, dataFolder};
  return {(fs::path(XdgFolder("XDG_CONFIG_HOME", ".config", environment)) / "thousand").string(),
          (fs::path(XdgFolder("XDG_DATA_HOME", ".local/share", environment)) / "thousand").string(),
          (fs::path(XdgFolder("XDG_CACHE_HOME", ".cache", environment)) / "thousand").string()};
}

TUserFolders UserFoldersOf(const std::string& executableFolder, const std::string& dataFolder) {
  const bool portable = dataFolder == executableFolder && ::access(dataFolder.c_str(), W_OK) == 0;
  const TUserFolders folders = ChooseUserFolders(dataFolder, portable, [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
  // Failures to create are ignored, and the cache folder is not created here.
  std::error_code error;
  fs::create_directories(folders.Settings, error);
  fs::create_directories(folders.Data, error);
  return folders;
}
