#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/language.h"

// What the command line of `thousand` asks for: the game, or a line of text and an exit.
enum class TLaunch { Play, PrintVersion, PrintHelp, Refuse };

struct TLaunchRequest {
  TLaunch What = TLaunch::Play;
  std::string Text;                   // what to print (standard output, or standard error on Refuse)
  std::optional<TLanguage> Language;  // --lang: this run's language, over the setting and the desktop's
};

// Reads the arguments after the program's name; --version and --help win over the rest.
TLaunchRequest ReadCommandLine(std::span<const std::string> arguments);
