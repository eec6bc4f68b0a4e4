#pragma once

#include <string>
#include <string_view>

#include "base/language.h"

// The data files that carry words (the containers of drawn art, the rules page) exist once per
// language: Russian in the data folder itself, English in its "en" subfolder.
// The file `name` of `language` in `folder`; Russian's when that language's copy is missing,
// so that missing English art shows Russian words rather than no game.
std::string LanguageDataFile(const std::string& folder, std::string_view name, TLanguage language);
// The compiled catalogues below the data folder ("<folder>/locale/en/LC_MESSAGES/thousand.mo").
std::string CatalogueFolder(const std::string& folder);
