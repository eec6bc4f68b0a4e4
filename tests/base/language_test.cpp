/*
 * Checks how the desktop's language is read from locale variables, the two-way mapping between
 * languages and their codes, translation through the catalogue built into the runtime folder, and
 * the choice between a language's own data file and the shared one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "base/catalogue.h"
#include "base/cp1251.h"
#include "base/language.h"
#include "base/language_files.h"

namespace {

struct TDesktopCase {
  const char* Name;
  // What the lookup handed to DesktopLanguage answers for each variable name; a name that is not
  // in the map reads as unset.
  std::map<std::string, std::string> Environment;
  TLanguage Expected;
};

TEST(Language, TheDesktopsLanguageIsReadAsGettextReadsIt) {
  using enum TLanguage;
  // LANGUAGE, a colon-separated list, comes first unless the locale is C or POSIX, and its first
  // entry with a catalogue wins, so fr:de:en_GB gives English, while one with no known entry gives
  // Russian even over an English LANG. LC_ALL or LC_MESSAGES comes above LANG. A locale counts by
  // its language part, so en and en_US.UTF-8 match and eng does not; nothing known gives Russian.
  const TDesktopCase cases[] = {
      {"nothing set", {}, Russian},
      {"C", {{"LANG", "C"}}, Russian},
      {"POSIX", {{"LC_ALL", "POSIX"}}, Russian},
      {"an English LANG", {{"LANG", "en_US.UTF-8"}}, English},
      {"a bare en", {{"LANG", "en"}}, English},
      {"a Russian LANG", {{"LANG", "ru_RU.UTF-8"}}, Russian},
      {"a language without a catalogue", {{"LANG", "de_DE.UTF-8"}}, Russian},
      {"not a language, only its first letters", {{"LANG", "eng"}}, Russian},
      {"LC_ALL above LANG", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, English},
      {"LC_MESSAGES above LANG", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Russian},
      {"LANGUAGE above them all", {{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}, English},
      {"LANGUAGE's first known entry", {{"LANGUAGE", "fr:ru:en"}, {"LANG", "fr_FR.UTF-8"}}, Russian},
      {"LANGUAGE past unknown entries", {{"LANGUAGE", "fr:de:en_GB"}, {"LANG", "fr_FR.UTF-8"}}, English},
      {"LANGUAGE is ignored in the C locale", {{"LANGUAGE", "en"}, {"LANG", "C"}}, Russian},
      {"LANGUAGE of no known entry shows the sources", {{"LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, Russian},
  };
  for (const TDesktopCase& c : cases) {
    const TLanguage language = DesktopLanguage([&](const char* name) -> const char* {
      const auto found = c.Environment.find(name);
      return found == c.Environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(language, c.Expected) << c.Name;
  }
}

TEST(Language, CodesGoBothWaysAndAnUnknownCodeIsRefused) {
  for (TLanguage language : {TLanguage::Russian, TLanguage::English})
    EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
  // Codes are matched exactly, so the upper-case EN is refused.
  EXPECT_EQ(LanguageOfCode("de"), std::nullopt);
  EXPECT_EQ(LanguageOfCode("EN"), std::nullopt);
  EXPECT_EQ(LanguageOfCode(""), std::nullopt);
}

// The catalogue built into the runtime folder, read whatever locales this machine has.
TEST(Catalogue, EnglishComesFromTheBuiltCatalogueAndRussianIsTheKeyItself) {
  const std::string locale = CatalogueFolder(THOUSAND_RUNTIME_DIR);
  // UseLanguage switches a state shared by the whole process; this test ends with Russian in use.
  UseLanguage(TLanguage::English, locale);
  EXPECT_STREQ(TrUtf8("Загрузка игры..."), "Loading the game...");
  EXPECT_EQ(Tr("Загрузка игры..."), "Loading the game...");
  EXPECT_STREQ(TrUtf8("текст, которого нет в каталоге"), "текст, которого нет в каталоге");
  EXPECT_STREQ(TrUtf8(""), "");  // not the catalogue's header
  UseLanguage(TLanguage::Russian, locale);
  EXPECT_EQ(LanguageInUse(), TLanguage::Russian);
  // In Russian, Tr gives the key itself converted to CP1251.
  EXPECT_EQ(Tr("Загрузка игры..."), Cp1251("Загрузка игры..."));
}

TEST(LanguageFiles, EnglishFilesComeFromTheirFolderAndFallBackToRussian) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "language_files";
  // The folder is cleared first so files left by an earlier run cannot decide the lookup.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "en");
  std::ofstream(folder / "graph.col") << "ru";
  std::ofstream(folder / "rules.html") << "ru";
  std::ofstream(folder / "en" / "rules.html") << "en";
  const std::string base = folder.string();
  EXPECT_EQ(LanguageDataFile(base, "rules.html", TLanguage::English), (folder / "en" / "rules.html").string());
  // English has no graph.col of its own here, so the shared file is given.
  EXPECT_EQ(LanguageDataFile(base, "graph.col", TLanguage::English), (folder / "graph.col").string());
  EXPECT_EQ(LanguageDataFile(base, "rules.html", TLanguage::Russian), (folder / "rules.html").string());
  std::filesystem::remove_all(folder);
}

}  // namespace
