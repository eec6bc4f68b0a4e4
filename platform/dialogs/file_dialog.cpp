/*
 * Asks the desktop for a file to open or save by running zenity or kdialog as a child process, and
 * reads the chosen path from its standard output. The argument builders give each program's
 * command line; RunChildProcess runs it while pumping the game window.
 * TChildProcessFileDialog::Run adds the filter's extension to a save name that has none, and asks
 * again before that changed name replaces an existing file.
 */
#include "platform/dialogs/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/catalogue.h"
#include "base/text_fill.h"
#include "platform/api/quit_signals.h"

extern char** environ;

// For example, "/home/a/game" with "sav" gives "/home/a/game.sav". A path that already has any
// extension, or an empty path or extension, comes back unchanged.
std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  if (path.empty() || extension.empty()) return path;
  if (std::filesystem::path(path).has_extension()) return path;
  return path + "." + std::string(extension);
}

// Tries the colon-separated folders in order and returns the first executable candidate, or an
// empty string when none is found. Empty folders in the list are skipped.
std::string FindProgram(std::string_view name, std::string_view searchPath) {
  while (!searchPath.empty()) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, colon);
    if (!folder.empty()) {
      const std::string candidate = std::string(folder) + "/" + std::string(name);
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string_view::npos) break;
    searchPath.remove_prefix(colon + 1);
  }
  return {};
}

namespace {

// The folder with a trailing slash, so that the dialogs open inside it.
std::string FolderArgument(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

}  // namespace

std::vector<std::string> ZenityArguments(const TFileDialogRequest& request) {
  std::vector<std::string> arguments{"zenity", "--file-selection", "--title=" + request.Title,
                                     "--filename=" + FolderArgument(request.Folder),
                                     "--file-filter=" + request.FilterName + " | *." + request.Extension};
  if (request.Save) {
    arguments.push_back("--save");
    arguments.push_back("--confirm-overwrite");
  }
  return arguments;
}

std::vector<std::string> KDialogArguments(const TFileDialogRequest& request) {
  // kdialog asks before overwriting on its own.
  return {"kdialog", "--title", request.Title, request.Save ? "--getsavefilename" : "--getopenfilename",
          FolderArgument(request.Folder), "*." + request.Extension + "|" + request.FilterName};
}

std::vector<std::string> ZenityQuestion(const std::string& title, const std::string& text) {
  return {"zenity", "--question", "--title=" + title, "--text=" + text};
}

std::vector<std::string> KDialogQuestion(const std::string& title, const std::string& text) {
  return {"kdialog", "--title", title, "--warningyesno", text};
}

TChildResult RunChildProcess(const std::vector<std::string>& arguments, const std::function<void()>& whileWaiting) {
  TChildResult result;
  if (arguments.empty()) return result;
  int pipeEnds[2];
  // With O_CLOEXEC the pipe ends do not leak into the child. Only the copy made on the child's
  // standard output survives the exec.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end is closed, so that once the child has ended, reading
  // reaches end of file.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return result;
  }
  // Reads that do not block let the loop drain the output and keep watching the child. Draining
  // each tick also stops a full pipe from stalling the child.
  fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  char buffer[4096];
  int status = 0;
  bool ended = false;
  while (!ended) {
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.Output.append(buffer, static_cast<std::size_t>(got));
    const pid_t waited = waitpid(child, &status, WNOHANG);
    // The child has been reaped, or waiting failed for some reason other than an interrupt. Either
    // way, no further ticks are run.
    if (waited == child || (waited < 0 && errno != EINTR)) {
      ended = true;
      break;
    }
    // The program is asked to end: the dialog goes with it, as if cancelled.
    if (QuitSignalled()) kill(child, SIGTERM);
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  // Output written just before the child ended is read here.
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.Output.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  // A child ended by a signal, such as the SIGTERM sent on a quit request, gets -1. Callers treat
  // that as a cancel.
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TChildResult TChildProcessFileDialog::RunProgram(std::vector<std::string> arguments,
                                                 const TKeepPainted& keepPainted) const {
  // The first argument of each builder only fills the slot: the program that runs is FProgram.
  arguments.front() = FProgram;
  BeforeLongWait();
  return RunChildProcess(arguments, [&keepPainted] {
    // The desktop dialog is modal: the game window's input meanwhile is dropped; a request
    // to close waits in the queue until the dialog is gone.
    SDL_PumpEvents();
    // This event range starts at key presses, so quit and window events, which SDL numbers lower,
    // stay in the queue.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    if (keepPainted) keepPainted({});
  });
}

std::optional<std::string> TChildProcessFileDialog::Run(const TFileDialogRequest& request,
                                                        const TKeepPainted& keepPainted) {
  TChildResult result = RunProgram(FArguments(request), keepPainted);
  // A non-zero status, whether from a cancel, a failure or a kill, gives no path.
  if (result.Status != 0) return std::nullopt;
  // The dialogs end their answer with a line break, which is not part of the path.
  while (!result.Output.empty() && (result.Output.back() == '\n' || result.Output.back() == '\r'))
    result.Output.pop_back();
  if (result.Output.empty()) return std::nullopt;
  if (!request.Save) return result.Output;
  // zenity adds no extension; a save without one gets the filter's.
  const std::string path = WithDefaultExtension(result.Output, request.Extension);
  std::error_code error;
  // The dialog's own overwrite check saw only the name without the extension. So a question is
  // asked only when the extension changed the name and that file exists; any answer but yes
  // cancels the save.
  if (path != result.Output && std::filesystem::exists(path, error)) {
    const std::string text =
        FillText(TrUtf8("Файл %s уже существует. Заменить?"), {std::filesystem::path(path).filename().string()});
    if (RunProgram(FQuestion(request.Title, text), keepPainted).Status != 0) return std::nullopt;
  }
  return path;
}
