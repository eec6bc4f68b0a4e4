/*
 * Checks ReadCommandLine against a table of argument lists, comparing the launch it chooses and
 * the language it takes. For refused lists it also checks that the returned text carries the usage
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// One row of the table: the arguments as typed, the launch expected, and the language expected, or
// nullopt when none should be taken.
struct TCommandLineCase {
  std::vector<std::string> Arguments;
  TLaunch What;
  std::optional<TLanguage> Language;
};

TEST(CommandLine, TheLanguageIsTakenOnlyAsRuOrEnAndAnythingElseIsRefused) {
  using enum TLaunch;
  // The rows show that the last of two valid --lang options wins, that a missing, empty, unknown
  // or trailing value refuses, and that --help or --version win even over a refused language.
  const TCommandLineCase cases[] = {
      {{}, Play, std::nullopt},
      {{"--lang", "en"}, Play, TLanguage::English},
      {{"--lang=ru"}, Play, TLanguage::Russian},
      {{"--lang", "ru", "--lang", "en"}, Play, TLanguage::English},
      {{"--lang"}, Refuse, std::nullopt},
      {{"--lang", "de"}, Refuse, std::nullopt},
      {{"--lang="}, Refuse, std::nullopt},
      {{"--lang", "en", "extra"}, Refuse, std::nullopt},
      {{"--language=en"}, Refuse, std::nullopt},
      {{"--lang", "de", "--help"}, PrintHelp, std::nullopt},
      {{"--version", "--lang", "en"}, PrintVersion, std::nullopt},
  };
  for (const TCommandLineCase& c : cases) {
    const TLaunchRequest request = ReadCommandLine(c.Arguments);
    // The argument list printed as text labels each failing row, since the table alone gives no
    // name per case.
    const std::string said = testing::PrintToString(c.Arguments);
    EXPECT_EQ(request.What, c.What) << said;
    EXPECT_EQ(request.Language, c.Language) << said;
    if (c.What == Refuse) {
      EXPECT_NE(request.Text.find("Usage: thousand"), std::string::npos) << said;
    }
  }
}

}  // namespace
