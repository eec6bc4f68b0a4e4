#pragma once

#include <functional>
#include <optional>
#include <string_view>

// The languages the game speaks. Russian is the language of the sources: its texts are the
// catalogue's keys, and nothing is looked up for it.
enum class TLanguage { Russian, English };

// "ru" or "en": what the settings file, --lang and the catalogue's folder say.
std::string_view LanguageCode(TLanguage language);
std::optional<TLanguage> LanguageOfCode(std::string_view code);

// The desktop's language as gettext reads it: LANGUAGE (a list, unless the locale is C or
// POSIX), then LC_ALL, LC_MESSAGES, LANG. English for "en*", Russian for everything else.
// Decided from the variables alone, so that a locale not installed here still counts.
using TEnvironmentReader = std::function<const char*(const char* name)>;
TLanguage DesktopLanguage(const TEnvironmentReader& environment);
TLanguage DesktopLanguage();
