/*
 * Reads a gettext catalogue into a map from msgid (or context\4msgid) to msgstr, and writes a
 * template of gathered texts. TPoReader works as a small state machine: each keyword line opens or
 * replaces a string of the TReading in hand, quoted lines append to whichever string Continued
 * points at, and EndEntry files the finished entry. An entry is therefore stored only when the
 * next one begins or Take is called. ParsePo feeds the lines in order and rewraps any failure with
 * its line number. TPotEntries and PotText work the other way, collecting texts and printing them
 * with empty translations.
 */
#include "tools/assetgen/po_file.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// -1 marks a character that is not hex, which ends the \x loop.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of a C string literal, the quotes included in `quoted`.
std::string Unquoted(const std::string& quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
    throw std::runtime_error("expected a string in double quotes");
  std::string out;
  // The bounds leave out both quotes: i runs from 1 to size-2.
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '"') throw std::runtime_error("unescaped \" inside a string");
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash just before the closing quote would escape that quote, so at least one character
    // must stand between them.
    if (i + 2 >= quoted.size()) throw std::runtime_error("string ends in a lone backslash");
    c = quoted[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '"':
      case '\\':
      case '\'':
      case '?': out += c; break;
      case 'x': {
        int value = 0, digits = 0;
        // Hex digits are taken as long as they come, keeping only the low byte: "\x41" gives 0x41,
        // and "\x141" also gives 0x41, since 321 & 0xFF is 65.
        for (; i + 2 < quoted.size() && HexDigit(quoted[i + 1]) >= 0; ++digits)
          value = (value * 16 + HexDigit(quoted[++i])) & 0xFF;
        if (digits == 0) throw std::runtime_error("\\x without hex digits");
        out += static_cast<char>(value);
        break;
      }
      default: {
        if (c < '0' || c > '7') throw std::runtime_error(std::string("unknown escape \\") + c);
        int value = c - '0';
        // Up to three octal digits, the first one already read: "\101" gives 65, and "\1012" stops
        // after 101, leaving '2' as a plain character.
        for (int digits = 1; digits < 3 && i + 2 < quoted.size() && quoted[i + 1] >= '0' && quoted[i + 1] <= '7';
             ++digits)
          value = value * 8 + (quoted[++i] - '0');
        out += static_cast<char>(value & 0xFF);
      }
    }
  }
  return out;
}

std::string Trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// One entry as it is read; its strings grow by the continuation lines.
struct TReading {
  // Ignored takes the text of msgid_plural and of msgstr[1] onwards, so their continuation lines
  // have somewhere to go.
  std::string Context, Id, Translation, Ignored;
  bool HasContext = false, HasId = false, HasTranslation = false, Fuzzy = false;
  // Points into this same reading's strings; Entry = {} resets it to null, so a quoted line
  // straight after a reset throws.
  std::string* Continued = nullptr;
};

class TPoReader {
public:
  void Line(const std::string& raw) {
    const std::string line = Trimmed(raw);
    if (line.empty()) return;
    if (line.front() == '#') {
      // Flags and comments come before their entry: whatever was read is whole.
      if (Entry.HasTranslation) EndEntry();
      if (line.rfind("#~", 0) == 0) Entry.Fuzzy = false;  // the flag was the obsolete entry's
      // Fuzzy stays set until EndEntry resets the reading, and the entry is then left out of the
      // catalogue.
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) Entry.Fuzzy = true;
      return;
    }
    if (line.front() == '"') {
      if (!Entry.Continued) throw std::runtime_error("a string continues no keyword");
      *Entry.Continued += Unquoted(line);
      return;
    }
    const size_t space = line.find_first_of(" \t");
    if (space == std::string::npos) throw std::runtime_error("a keyword without its string");
    const std::string keyword = line.substr(0, space);
    const std::string value = Unquoted(Trimmed(line.substr(space)));
    if (keyword == "msgctxt" || keyword == "msgid") {
      // After a msgstr, a msgctxt or msgid starts a new entry; a second msgid, a msgctxt after a
      // msgid, or a second msgctxt throws.
      if (Entry.HasTranslation) EndEntry();
      const bool context = keyword == "msgctxt";
      if (Entry.HasId || (context && Entry.HasContext))
        throw std::runtime_error(keyword + " where a msgstr was expected");
      (context ? Entry.HasContext : Entry.HasId) = true;
      Entry.Continued = context ? &Entry.Context : &Entry.Id;
    } else if (keyword == "msgid_plural" && Entry.HasId && !Entry.HasTranslation) {
      Entry.Continued = &Entry.Ignored;
    } else if ((keyword == "msgstr" || keyword == "msgstr[0]") && Entry.HasId && !Entry.HasTranslation) {
      Entry.HasTranslation = true;
      Entry.Continued = &Entry.Translation;
    } else if (keyword.rfind("msgstr[", 0) == 0 && Entry.HasTranslation) {
      Entry.Continued = &Entry.Ignored;
    } else {
      throw std::runtime_error("unexpected " + keyword);
    }
    *Entry.Continued = value;
  }

  void EndEntry() {
    // A msgid without a msgstr reaches this only through Take, at the end of the text, since the
    // other calls come after a msgstr.
    if (Entry.HasId && !Entry.HasTranslation) throw std::runtime_error("msgid without a msgstr");
    // Fuzzy entries and empty translations are dropped here; the header has an empty msgid and a
    // nonempty msgstr, so it is stored under "".
    if (Entry.HasTranslation && !Entry.Fuzzy && !Entry.Translation.empty()) {
      const std::string key = Entry.HasContext ? Entry.Context + '\4' + Entry.Id : Entry.Id;
      if (!Catalogue.emplace(key, Entry.Translation).second)
        throw std::runtime_error("msgid \"" + Entry.Id + "\" is translated twice");
    }
    Entry = {};
  }

  TPoCatalogue Take() {
    // The last entry has no later keyword or flag to close it.
    EndEntry();
    return std::move(Catalogue);
  }

private:
  TReading Entry;
  TPoCatalogue Catalogue;
};

// A string of the template in C's quotes.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + '"';
}

}  // namespace

TPoCatalogue ParsePo(const std::string& text) {
  TPoReader reader;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  try {
    while (std::getline(in, line)) {
      ++number;
      reader.Line(line);
    }
    return reader.Take();
  } catch (const std::exception& e) {
    throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
  }
}

std::string PoLanguage(const TPoCatalogue& catalogue) {
  const auto header = catalogue.find("");
  if (header == catalogue.end()) return {};
  const std::string field = "Language:";
  // Walks the header one line at a time; a last line without \n ends at size. For "Project-Id:
  // x\nLanguage: de\n" the second line matches, and " de" trims to "de".
  for (size_t start = 0; start < header->second.size();) {
    const size_t end = std::min(header->second.find('\n', start), header->second.size());
    if (header->second.compare(start, field.size(), field) == 0)
      return Trimmed(header->second.substr(start + field.size(), end - start - field.size()));
    start = end + 1;
  }
  return {};
}

void TPotEntries::Add(const std::string& text, const std::string& place) {
  // A linear search keeps the order of first sight; texts are compared exactly, byte for byte.
  auto entry = std::find_if(FEntries.begin(), FEntries.end(), [&](const TPotEntry& e) { return e.Text == text; });
  if (entry == FEntries.end()) entry = FEntries.insert(FEntries.end(), TPotEntry{text, {}});
  if (std::find(entry->Places.begin(), entry->Places.end(), place) == entry->Places.end())
    entry->Places.push_back(place);
}

std::string PotText(const std::vector<TPotEntry>& entries) {
  std::string out =
      "# The texts drawn in the game's art. Made by thousand_art_pot; not kept in the repository.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const TPotEntry& entry : entries) {
    // Quoted escapes only quotes, backslashes, newlines and tabs; other bytes, UTF-8 included, are
    // written as they are.
    out += "\n#:";
    for (const std::string& place : entry.Places) out += " " + place;
    out += "\nmsgid " + Quoted(entry.Text) + "\nmsgstr \"\"\n";
  }
  return out;
}
