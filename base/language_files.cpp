/*
 * Builds paths below the data folder for per-language data files and for the compiled catalogues.
 */
#include "base/language_files.h"

#include <filesystem>
#include <system_error>

namespace {

std::string Join(const std::string& folder, std::string_view name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::string LanguageDataFile(const std::string& folder, std::string_view name, TLanguage language) {
  if (language != TLanguage::Russian) {
    const std::string own = Join(Join(folder, LanguageCode(language)), name);
    std::error_code error;
    // The error code keeps a failed check from throwing; any failure counts as no file.
    if (std::filesystem::is_regular_file(own, error)) return own;
  }
  return Join(folder, name);
}

std::string CatalogueFolder(const std::string& folder) { return Join(folder, "locale"); }
