/*
 * Turns the program's arguments into one launch request. Help or version, given anywhere, answer
 * at once. Otherwise every argument must be a --lang option with a known code, or the whole line
 * is refused.
 */
#include "app/command_line.h"

#include <algorithm>

#include "base/file_version.h"

namespace {

const char* const kHelp =
    "Usage: thousand [--help | --version] [--lang ru|en]\n"
    "The dice game Thousand («Тысяча») for one to six players, people or computer, at one\n"
    "machine or over a network.\n"
    "\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "  --lang LANG  speak Russian (ru) or English (en) this time, whatever the desktop's\n"
    "               language and the menu's choice\n"
    "\n"
    "Keys, files and environment: man 6 thousand.\n";

// A refusal's text is the reason followed by the full help.
TLaunchRequest Refusal(const std::string& why) { return {TLaunch::Refuse, "thousand: " + why + "\n" + kHelp, std::nullopt}; }

}  // namespace

TLaunchRequest ReadCommandLine(std::span<const std::string> arguments) {
  const auto given = [&](const char* option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  if (given("--help") || given("-h")) return {TLaunch::PrintHelp, kHelp, std::nullopt};
  if (given("--version")) return {TLaunch::PrintVersion, "thousand " + FileVersionText() + "\n", std::nullopt};
  TLaunchRequest request;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string code;
    if (argument == "--lang") {
      // A --lang given as the last argument has no code after it.
      if (i + 1 == arguments.size()) return Refusal("--lang needs ru or en");
      code = arguments[++i];
    } else if (argument.starts_with("--lang=")) {
      // 7 is the length of "--lang=", so "--lang=en" yields "en".
      code = argument.substr(7);
    } else {
      return Refusal("unknown argument '" + argument + "'");
    }
    // A later --lang replaces an earlier one, and an unknown code refuses the whole line.
    request.Language = LanguageOfCode(code);
    if (!request.Language) return Refusal("--lang takes ru or en, not '" + code + "'");
  }
  return request;
}
