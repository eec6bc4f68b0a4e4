/*
 * Maps language codes and environment variables to a TLanguage. DesktopLanguage takes the first
 * non-empty of LC_ALL, LC_MESSAGES and LANG. When that is empty, C or POSIX, the answer is
 * Russian. Otherwise a set LANGUAGE list decides, and the locale name decides only when LANGUAGE
 * is empty. The reader is passed in, so any set of variables can be judged; the overload without
 * arguments reads the process's own.
 */
#include "base/language.h"

#include <cstdlib>
#include <string>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A locale or LANGUAGE entry: "en", "en_GB", "en_US.UTF-8@euro" are English.
std::optional<TLanguage> LanguageOfLocaleName(std::string_view name) {
  // The third-character check rejects longer words: "en_GB" is English, but "enx" matches nothing.
  if (StartsWith(name, "en") && (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@'))
    return TLanguage::English;
  if (StartsWith(name, "ru") && (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@'))
    return TLanguage::Russian;
  return std::nullopt;
}

std::string_view Value(const TEnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  // An unset variable reads as empty, the same as one set to "".
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string_view LanguageCode(TLanguage language) { return language == TLanguage::English ? "en" : "ru"; }

std::optional<TLanguage> LanguageOfCode(std::string_view code) {
  if (code == "ru") return TLanguage::Russian;
  if (code == "en") return TLanguage::English;
  return std::nullopt;
}

TLanguage DesktopLanguage(const TEnvironmentReader& environment) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Value(environment, name);
    if (!locale.empty()) break;
  }
  if (locale.empty() || locale == "C" || locale == "POSIX") return TLanguage::Russian;
  // gettext walks LANGUAGE's list until a catalogue answers, Russian answering as the
  // sources, and shows the sources' texts when none does.
  std::string_view list = Value(environment, "LANGUAGE");
  // A LANGUAGE that is set but names no known language settles on Russian rather than falling back
  // to the locale: "de:fr" with LANG=en_US gives Russian, while "de:en" gives English.
  if (!list.empty()) {
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (const auto language = LanguageOfLocaleName(list.substr(0, colon))) return *language;
      // For the last entry, colon is npos, so the substr above took the whole rest and the list
      // now empties.
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return TLanguage::Russian;
  }
  return LanguageOfLocaleName(locale).value_or(TLanguage::Russian);
}

TLanguage DesktopLanguage() {
  return DesktopLanguage([](const char* name) { return std::getenv(name); });
}
