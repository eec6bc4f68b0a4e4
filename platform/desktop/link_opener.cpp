#include "platform/desktop/link_opener.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>

#include "base/catalogue.h"
#include "base/cp1251.h"
#include "base/language_files.h"

namespace {

// A URI scheme: a letter, then letters, digits, "+", "-" or ".", then ":". One letter alone
// is not taken for a scheme, so "C:..." stays a file name.
bool HasScheme(std::string_view link) {
  const std::size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(link[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(link[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

std::string ResolveLink(std::string_view link, const std::string& executableFolder, TLanguage language) {
  const std::string text = Utf8(link);
  if (text.empty() || HasScheme(text)) return text;
  // A page of the game's data is opened in the language the game speaks.
  return std::filesystem::path(LanguageDataFile(executableFolder, text, language)).lexically_normal().string();
}

void TSdlLinkOpener::Open(const std::string& link) {
  const std::string target = ResolveLink(link, FFolder, LanguageInUse());
  if (!target.empty()) SDL_OpenURL(target.c_str());
}
