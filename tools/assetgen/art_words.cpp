/*
 * Renders an SVG document in a chosen language by searching its markup as text rather than parsing
 * it. NextText and LinesAt find each text's runs, Translated unescapes and joins them into one
 * Russian string, passes it through the language's Words and escapes the result back into the same
 * runs, leaving every other byte as it was. LaidOut then puts each data-CODE-NAME value in place
 * of NAME. CatalogueLanguage builds Words from a gettext catalogue, LanguageOption takes it from a
 * generator's arguments, and HasRussianLetter keeps texts without a letter in U+0400..U+04FF out
 * of translation.
 */
#include "tools/assetgen/art_words.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "tools/assetgen/manifest.h"
#include "tools/assetgen/po_file.h"
#include "tools/assetgen/svg_render.h"

namespace {

// Decodes only the five predefined XML entities; any other '&' sequence, numeric references
// included, throws, so a text never reaches the catalogue half decoded. Example: "a &amp; b" gives
// "a & b".
std::string XmlUnescaped(const std::string& text) {
  static constexpr std::pair<const char*, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    bool known = false;
    for (const auto& [name, c] : kEntities) {
      // A name running past the end of the text only fails to match, since compare clamps the
      // length it reads.
      if (text.compare(i, std::strlen(name), name) != 0) continue;
      out += c;
      i += std::strlen(name);
      known = true;
      break;
    }
    if (!known) throw std::runtime_error("unknown entity in \"" + text + "\"");
  }
  return out;
}

// Splits on '\n' and keeps empty pieces, so the count is always the newlines plus one: "a\n" gives
// {"a", ""} and "" gives {""}, the same counting Translated uses when it joins runs.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Where the words of one line stand in the document: [Begin, End).
struct TRun {
  size_t Begin, End;
};

// A group holding the lines of one text, each a <text> element of its own.
constexpr std::string_view kLines = "<g class=\"lines\"";

// The next "<text" start tag at or after `at` (not <textPath>).
size_t FindTextTag(const std::string& svg, size_t at) {
  // The byte after "<text" must end the tag name, so "<textPath" is passed over and the search
  // resumes five bytes on.
  at = svg.find("<text", at);
  while (at != std::string::npos && !std::strchr(" \t\r\n/>", svg[at + 5])) at = svg.find("<text", at + 5);
  return at;
}

// The next text at or after `at`, past comments: a <text> element or a group of lines; npos when
// there is none.
size_t NextText(const std::string& svg, size_t at) {
  for (;;) {
    // When neither is found both are npos, and so is their minimum.
    const size_t text = std::min(FindTextTag(svg, at), svg.find(kLines, at));
    const size_t comment = svg.find("<!--", at);
    // A text before the next comment is real; otherwise the search restarts at the comment's end,
    // so text inside a comment is never translated.
    if (comment >= text) return text;
    at = svg.find("-->", comment);
    if (at == std::string::npos) throw std::runtime_error("unclosed comment");
  }
}

// Appends the run of the words of the <text> element at `at`; returns where the element ends.
size_t AddTextRun(const std::string& svg, size_t at, std::vector<TRun>& runs) {
  const size_t open = svg.find('>', at);
  if (open == std::string::npos) throw std::runtime_error("unclosed <text");
  // A self-closing <text/> adds no run; a text made only of such elements is skipped by
  // Translated.
  if (svg[open - 1] == '/') return open + 1;
  const size_t close = svg.find("</text>", open);
  if (close == std::string::npos) throw std::runtime_error("<text> without </text>");
  // The first '<' after the start tag must be the closing tag, so a <tspan> or any other element
  // inside throws instead of its markup reaching the catalogue as words.
  if (svg.find('<', open + 1) != close)
    throw std::runtime_error("a <text> holds markup: the lines of one text are <text> elements in a " +
                             std::string(kLines) + "> group");
  runs.push_back({open + 1, close});
  return close + std::strlen("</text>");
}

// The lines of the text at `at`; `end` is set past it.
std::vector<TRun> LinesAt(const std::string& svg, size_t at, size_t& end) {
  std::vector<TRun> runs;
  if (svg.compare(at, kLines.size(), kLines) != 0) {
    end = AddTextRun(svg, at, runs);
    return runs;
  }
  // The group ends at the first "</g>" after it, so a group nested inside would cut the lines
  // short at its own end.
  end = svg.find("</g>", at);
  if (end == std::string::npos) throw std::runtime_error("a group of lines without </g>");
  // Each run's element end is where the search for the next <text> resumes.
  for (size_t tag = FindTextTag(svg, at); tag < end; tag = FindTextTag(svg, tag)) tag = AddTextRun(svg, tag, runs);
  return runs;
}

// Builds the output piecewise: `copied` marks how much of svg has been emitted, and for each
// translated line the bytes up to the run's Begin are copied before the escaped line takes the
// run's place. A text left unchanged is skipped and its bytes are carried by the next append.
// Example: runs "Новая" and "игра" join to "Новая\nигра"; if Words gives "New\ngame", "New" fills
// the first run and "game" the second.
std::string Translated(const std::string& svg, const TArtLanguage& language, const std::string& place) {
  std::string out;
  size_t copied = 0;
  // LinesAt sets `end` before NextText uses it to find the next text.
  for (size_t at = NextText(svg, 0), end = 0; at != std::string::npos; at = NextText(svg, end)) {
    const std::vector<TRun> runs = LinesAt(svg, at, end);
    if (runs.empty()) continue;
    std::string russian;
    for (size_t i = 0; i < runs.size(); ++i)
      russian += (i == 0 ? "" : "\n") + XmlUnescaped(svg.substr(runs[i].Begin, runs[i].End - runs[i].Begin));
    const std::string drawn = DrawnText(russian, language, place);
    // This also covers texts without a Russian letter, which DrawnText returns as given.
    if (drawn == russian) continue;
    const std::vector<std::string> lines = Lines(drawn);
    // Each line needs a run of its own, so a translation adding or dropping a line break throws.
    if (lines.size() != runs.size())
      throw std::runtime_error("\"" + drawn + "\" has " + std::to_string(lines.size()) + " lines where \"" + russian +
                               "\" has " + std::to_string(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i) {
      out.append(svg, copied, runs[i].Begin - copied);
      out += XmlEscaped(lines[i]);
      copied = runs[i].End;
    }
  }
  return out.append(svg, copied);
}

// The next `word` at or after `from` that starts an attribute (whitespace before it).
size_t FindAttribute(const std::string& text, const std::string& word, size_t from) {
  for (size_t at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1))
    if (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) return at;
  return std::string::npos;
}

// A start tag with each attribute `marker`NAME put in place of its NAME, or become NAME where
// the element has none.
std::string WithOverrides(std::string tag, const std::string& marker) {
  for (size_t at; (at = FindAttribute(tag, marker, 0)) != std::string::npos;) {
    const size_t name = at + marker.size();
    const size_t quote = tag.find("=\"", name);
    const size_t end = quote == std::string::npos ? quote : tag.find('"', quote + 2);
    if (end == std::string::npos) throw std::runtime_error("malformed attribute in " + tag);
    const std::string own = tag.substr(name, quote + 2 - name);
    const std::string value = tag.substr(quote + 2, end - quote - 2);
    tag.erase(at - 1, end + 2 - at);  // with the whitespace before it
    const size_t ownAt = FindAttribute(tag, own, 0);
    if (ownAt == std::string::npos) {
      tag.insert(at - 1, " " + own + value + '"');
    } else {
      const size_t from = ownAt + own.size();
      tag.replace(from, tag.find('"', from) - from, value);
    }
  }
  return tag;
}

// Each start tag holding the marker is rewritten as a whole from its '<' to its '>'; resuming the
// search at that '>' keeps a tag with several overrides from being rewritten twice.
std::string LaidOut(const std::string& svg, const std::string& code) {
  const std::string marker = "data-" + code + "-";
  std::string out;
  size_t copied = 0;
  for (size_t at = FindAttribute(svg, marker, 0); at != std::string::npos; at = FindAttribute(svg, marker, at)) {
    const size_t begin = svg.rfind('<', at), end = svg.find('>', at);
    if (begin == std::string::npos || end == std::string::npos) throw std::runtime_error(marker + " outside a tag");
    out.append(svg, copied, begin - copied);
    out += WithOverrides(svg.substr(begin, end - begin), marker);
    copied = at = end;
  }
  return out.append(svg, copied);
}

}  // namespace

// A parse error is rethrown prefixed with the catalogue's path. The returned Words owns the
// catalogue, moved into it, and ignores the place.
TArtLanguage CatalogueLanguage(const std::string& poPath) {
  const std::string text = ReadFileBytes(poPath);
  TPoCatalogue catalogue;
  try {
    catalogue = ParsePo(text);
  } catch (const std::exception& e) {
    throw std::runtime_error(poPath + ": " + e.what());
  }
  const std::string code = PoLanguage(catalogue);
  if (code.empty()) throw std::runtime_error(poPath + ": the header names no Language");
  return {code, [catalogue = std::move(catalogue), poPath](const std::string& russian, const std::string&) {
            const auto found = catalogue.find(russian);
            if (found == catalogue.end())
              throw std::runtime_error("\"" + russian + "\" has no translation in " + poPath);
            return found->second;
          }};
}

// The option is taken only as the first two arguments; otherwise args are left as they were and
// the default language is returned, with no code and no words, under which DrawnSvg returns the
// document unchanged.
TArtLanguage LanguageOption(std::vector<std::string>& args) {
  if (args.size() < 2 || args[0] != "--catalogue") return {};
  TArtLanguage language = CatalogueLanguage(args[1]);
  args.erase(args.begin(), args.begin() + 2);
  return language;
}

bool HasRussianLetter(const std::string& text) {
  // The lead bytes of U+0400..U+04FF in UTF-8; no other byte of UTF-8 takes these values.
  for (const unsigned char c : text)
    if (c >= 0xD0 && c <= 0xD3) return true;
  return false;
}

std::string DrawnText(const std::string& text, const TArtLanguage& language, const std::string& place) {
  // Without Words, or without a Russian letter, the text is drawn as given.
  return language.Words && HasRussianLetter(text) ? language.Words(text, place) : text;
}

std::string DrawnSvg(const std::string& svg, const TArtLanguage& language, const std::string& place) {
  try {
    // Translation comes before layout, so LaidOut works on the translated document. A language
    // with Words but no Code only translates.
    const std::string translated = language.Words ? Translated(svg, language, place) : svg;
    return language.Code.empty() ? translated : LaidOut(translated, language.Code);
  } catch (const std::exception& e) {
    throw std::runtime_error(place + ": " + e.what());
  }
}
