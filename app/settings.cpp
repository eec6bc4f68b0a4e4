/*
 * Reads and writes the program's INI files through SimpleIni. The start-up file yields only the
 * rule-set path. The window settings file in the user's folder holds a WINDOW section and a PLAY
 * section. Every writer loads the whole file, sets its own keys and saves everything back, so the
 * other section survives; readers fall back to defaults for a missing file or key.
 */
#include "app/settings.h"

#include <filesystem>

#define SI_NO_CONVERSION   // the texts are bytes; nothing to convert
#define SI_IMPLEMENTATION  // the templates are defined where they are used
#include <SimpleIni.h>

std::string OptionsFilePath(const std::string& folder) {
  const std::filesystem::path base(folder);
  CSimpleIniA ini;
  // A missing or unreadable file reads as empty.
  ini.LoadFile((base / SettingsFileName).c_str());
  const std::string value = ini.GetValue("MAIN", "OPTIONSFILE", DefaultOptionsFile);
  const std::filesystem::path named(value);
  // "sets/house.st" is returned as it stands, while "house.st" becomes `folder`/house.st.
  if (named.has_parent_path()) return value;
  return (base / named.filename()).string();
}

namespace {

constexpr const char* kWindowSection = "WINDOW";
constexpr const char* kPlaySection = "PLAY";

std::string SettingsFile(const std::string& folder) {
  return (std::filesystem::path(folder) / WindowSettingsFileName).string();
}

// The file as it is, so that a writer of one section keeps the others.
void LoadSettings(CSimpleIniA& ini, const std::string& folder) { ini.LoadFile(SettingsFile(folder).c_str()); }

bool SaveSettings(CSimpleIniA& ini, const std::string& folder) {
  // Only SI_OK counts as written.
  return ini.SaveFile(SettingsFile(folder).c_str()) == SI_OK;
}

}  // namespace

TWindowPlacement ReadWindowPlacement(const std::string& folder) {
  CSimpleIniA ini;
  LoadSettings(ini, folder);
  const long width = ini.GetLongValue(kWindowSection, "WIDTH", 0);
  const long height = ini.GetLongValue(kWindowSection, "HEIGHT", 0);
  // Beyond any screen: a damaged file, not a size.
  constexpr long kLargest = 1 << 16;
  const bool usable = width > 0 && height > 0 && width <= kLargest && height <= kLargest;
  return {usable ? static_cast<int>(width) : 0, usable ? static_cast<int>(height) : 0,
          ini.GetBoolValue(kWindowSection, "FULLSCREEN", false)};
}

bool WriteWindowPlacement(const std::string& folder, const TWindowPlacement& placement) {
  CSimpleIniA ini;
  LoadSettings(ini, folder);
  ini.SetLongValue(kWindowSection, "WIDTH", placement.Width);
  ini.SetLongValue(kWindowSection, "HEIGHT", placement.Height);
  ini.SetBoolValue(kWindowSection, "FULLSCREEN", placement.Fullscreen);
  return SaveSettings(ini, folder);
}

TPlaySettings ReadPlaySettings(const std::string& folder) {
  CSimpleIniA ini;
  LoadSettings(ini, folder);
  const long pace = ini.GetLongValue(kPlaySection, "PACE", 0);
  TPlaySettings settings;
  // A pace outside 0 to ComputerPaceCount - 1 keeps the default.
  if (pace >= 0 && pace < ComputerPaceCount) settings.Pace = static_cast<TComputerPace>(pace);
  settings.ShowChances = ini.GetBoolValue(kPlaySection, "CHANCES", false);
  settings.Language = LanguageOfCode(ini.GetValue(kPlaySection, "LANGUAGE", ""));
  return settings;
}

bool WritePlaySettings(const std::string& folder, const TPlaySettings& settings) {
  CSimpleIniA ini;
  LoadSettings(ini, folder);
  ini.SetLongValue(kPlaySection, "PACE", static_cast<long>(settings.Pace));
  ini.SetBoolValue(kPlaySection, "CHANCES", settings.ShowChances);
  // A language never chosen removes the key, so the file keeps no language.
  if (settings.Language)
    ini.SetValue(kPlaySection, "LANGUAGE", std::string(LanguageCode(*settings.Language)).c_str());
  else
    ini.Delete(kPlaySection, "LANGUAGE");
  return SaveSettings(ini, folder);
}
