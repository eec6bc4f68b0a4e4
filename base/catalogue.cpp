#include "base/catalogue.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "base/cp1251.h"

namespace {

std::atomic<TLanguage> gLanguage{TLanguage::Russian};

// gettext honours LANGUAGE only outside the C locale; C.UTF-8 is built into the C library,
// so English works where no English locale is installed.
void PrepareEnglishLookup(const std::string& localeFolder) {
  const char* messages = std::setlocale(LC_MESSAGES, "");
  if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  const char* list = std::getenv("LANGUAGE");
  if (list == nullptr || std::strcmp(list, "en") != 0) setenv("LANGUAGE", "en", 1);
  bindtextdomain(CatalogueDomain, localeFolder.c_str());
  bind_textdomain_codeset(CatalogueDomain, "UTF-8");
}

}  // namespace

void UseLanguage(TLanguage language, const std::string& localeFolder) {
  if (language == TLanguage::English) PrepareEnglishLookup(localeFolder);
  gLanguage = language;
}

TLanguage LanguageInUse() { return gLanguage; }

const char* TrUtf8(const char* russian) {
  if (gLanguage == TLanguage::Russian || *russian == '\0') return russian;
  return dgettext(CatalogueDomain, russian);
}

std::string Tr(const char* russian) { return Cp1251(TrUtf8(russian)); }
