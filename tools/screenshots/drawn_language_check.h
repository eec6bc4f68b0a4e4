#pragma once

#include <string>
#include <string_view>
#include <vector>

class TLettersCollection;

// While it lives, reads every line the screens draw and keeps what a screen in English must not
// show: a Russian letter, or a character the game's font has no glyph for.
class TDrawnLanguageCheck {
public:
  TDrawnLanguageCheck();
  ~TDrawnLanguageCheck();
  TDrawnLanguageCheck(const TDrawnLanguageCheck&) = delete;
  TDrawnLanguageCheck& operator=(const TDrawnLanguageCheck&) = delete;

  // The font the lines drawn from now on are measured against; none checks letters only.
  void ReadWith(const TLettersCollection* letters) { FLetters = letters; }
  // Each fault once, in UTF-8, in the order first drawn.
  const std::vector<std::string>& Faults() const { return FFaults; }

private:
  void Read(std::string_view line);

  const TLettersCollection* FLetters = nullptr;
  std::vector<std::string> FFaults;
};
