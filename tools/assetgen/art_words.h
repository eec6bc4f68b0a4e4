#pragma once

#include <functional>
#include <string>
#include <vector>

// The words drawn in the art (button labels, the texts of the pictures) are written in Russian;
// on their way to a picture each passes through a TArtWords, which gives the text to draw for
// a Russian one found at `place` ("file" or "file:line").
using TArtWords = std::function<std::string(const std::string& russian, const std::string& place)>;

// The language the art is drawn in. The default one is the Russian of the sources, as written.
struct TArtLanguage {
  // A code such as "en": where a picture's element has an attribute data-en-NAME, its value
  // stands for the element's NAME in this language (a text moved or made smaller to fit).
  std::string Code;
  TArtWords Words;  // empty: the texts as written
};

// The language of a gettext catalogue: its header's code, its translations. A text it does not
// translate throws std::runtime_error naming the text and the catalogue.
TArtLanguage CatalogueLanguage(const std::string& poPath);

// Takes "--catalogue PO" off the front of a generator's arguments: that catalogue's language,
// or the Russian as written when the option is not there.
TArtLanguage LanguageOption(std::vector<std::string>& args);

// Only a text with a Russian letter is a word of a language: figures, a command line or a
// template's placeholder are drawn the same in every one.
bool HasRussianLetter(const std::string& text);

// The text to draw for `text`.
std::string DrawnText(const std::string& text, const TArtLanguage& language, const std::string& place);

// The SVG document in the language: the words of its <text> elements passed through its words,
// its data-CODE-NAME attributes put in place of NAME. The <text> elements of a <g class="lines">
// are the lines of one text, joined by "\n", and its translation must have as many lines. Throws
// std::runtime_error starting with `place`.
std::string DrawnSvg(const std::string& svg, const TArtLanguage& language, const std::string& place);
