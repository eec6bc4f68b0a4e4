#pragma once

#include <string>
#include <string_view>

#include "base/language.h"

// The interface texts in the language in use, from the gettext catalogue "thousand".
// The keys are the Russian texts of the sources (UTF-8); Russian looks nothing up.
inline constexpr const char* CatalogueDomain = "thousand";

// Chooses the language of every text from now on. English reads the catalogue below
// `localeFolder` ("<folder>/en/LC_MESSAGES/thousand.mo"), whether or not the desktop has an
// English locale installed. Call it before the program starts threads: the first English
// choice sets the process's LANGUAGE, which gettext reads.
void UseLanguage(TLanguage language, const std::string& localeFolder);
TLanguage LanguageInUse();

// The text of a Russian key in the language in use (UTF-8); the key itself when the catalogue
// has no entry.
const char* TrUtf8(const char* russian);
// The same in the game's code page, as the drawn texts and the panel take it.
std::string Tr(const char* russian);

// Marks a key for the catalogue where the text is looked up later (tables, constants).
#define N_(russian) russian
