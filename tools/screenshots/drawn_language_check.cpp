/*
 * Watches every drawn line while it lives, and records a line that holds a Cyrillic letter or,
 * with a font set, a character the font has no glyph for, keeping each fault text once.
 */
#include "tools/screenshots/drawn_language_check.h"

#include <algorithm>

#include "base/cp1251.h"
#include "gfx/letters.h"

namespace {

// Windows-1251 puts every Cyrillic letter in 0x80..0xBF's scattered places or in 0xC0..0xFF.
bool HasRussianLetter(std::string_view line) {
  // Recoding to UTF-8 makes each Cyrillic letter start with a lead byte in 0xD0..0xD3.
  const std::string utf8 = Utf8(line);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xD0 && lead <= 0xD3) return true;  // U+0400..U+04FF
  }
  return false;
}

}  // namespace

TDrawnLanguageCheck::TDrawnLanguageCheck() {
  TLettersCollection::WatchDrawnLines([this](std::string_view line) { Read(line); });
}

// Clearing the watcher keeps lines drawn later from calling Read on a destroyed object.
TDrawnLanguageCheck::~TDrawnLanguageCheck() { TLettersCollection::WatchDrawnLines({}); }

void TDrawnLanguageCheck::Read(std::string_view line) {
  std::string fault;
  if (HasRussianLetter(line)) {
    fault = "Russian text on an English screen: " + Utf8(line);
  } else if (FLetters != nullptr) {
    const std::vector<int> glyphs = FLetters->TextToGlyphs(line);
    // A glyph of -1 marks a character the font lacks.
    if (std::find(glyphs.begin(), glyphs.end(), -1) != glyphs.end())
      fault = "a character without a glyph in the font: " + Utf8(line);
  }
  if (!fault.empty() && std::find(FFaults.begin(), FFaults.end(), fault) == FFaults.end())
    FFaults.push_back(std::move(fault));
}
