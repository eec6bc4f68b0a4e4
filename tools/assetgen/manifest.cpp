/*
 * Reads a manifest's text into numbered lines of words, and fills the {{NAME}} placeholders of SVG
 * templates with XML-escaped values. ParseManifest keeps each nonblank, noncomment line with its
 * number in the file, so later messages can point at it. FillTemplate escapes each value through
 * XmlEscaped, so a value holding & or < cannot break the markup it lands in.
 */
#include "tools/assetgen/manifest.h"

#include <sstream>
#include <stdexcept>

std::string TManifestLine::Tail(size_t first) const {
  std::string out;
  for (size_t i = first; i < Words.size(); ++i) {
    // A space goes only between words: for the words {"a","b","c"}, Tail(1) gives "b c", and a
    // first index past the end gives an empty string.
    if (!out.empty()) out += ' ';
    out += Words[i];
  }
  return out;
}

std::vector<TManifestLine> ParseManifest(const std::string& text) {
  std::vector<TManifestLine> lines;
  std::istringstream in(text);
  std::string raw;
  // number counts every line read, skipped ones too, so it matches the line in the file.
  for (int number = 1; std::getline(in, raw); ++number) {
    TManifestLine line;
    line.Number = number;
    std::istringstream words(raw);
    for (std::string word; words >> word;) line.Words.push_back(word);
    // front() cannot fail here, because >> never yields an empty word; a first word starting with
    // '#' drops the line even when it is indented.
    if (line.Words.empty() || line.Words.front().front() == '#') continue;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string FillTemplate(const std::string& text,
                         const std::vector<std::pair<std::string, std::string>>& values) {
  std::string out;
  size_t pos = 0;
  for (;;) {
    const size_t open = text.find("{{", pos);
    if (open == std::string::npos) break;
    // close is searched from open, so in "a{{x}}b" open is 1, close is 4, the name is "x" and pos
    // moves on to 6.
    const size_t close = text.find("}}", open);
    if (close == std::string::npos) throw std::runtime_error("template has an unclosed {{");
    const std::string name = text.substr(open + 2, close - open - 2);
    const std::string* value = nullptr;
    // The loop does not stop at a match, so on a duplicate key the last pair wins.
    for (const auto& [key, filled] : values)
      if (key == name) value = &filled;
    if (!value) throw std::runtime_error("template placeholder {{" + name + "}} has no value");
    // The template text between placeholders is copied as it is, not escaped, since it is already
    // markup.
    out.append(text, pos, open - pos);
    out += XmlEscaped(*value);
    pos = close + 2;
  }
  // The rest after the last placeholder; with no placeholders this is the whole text.
  out.append(text, pos);
  return out;
}
