#pragma once

#include <map>
#include <string>
#include <vector>

// The gettext files of the art's words: a catalogue (.po) read, a template (.pot) written.

// msgid -> msgstr of a catalogue, UTF-8 as written, the header under the empty msgid as
// gettext keeps it. Left out: entries marked fuzzy, obsolete ones ("#~") and those without a
// translation. An entry with a context is keyed "context\4msgid", as gettext keys it; a plural
// one by its singular, with msgstr[0]. Throws std::runtime_error naming the line of anything it
// cannot read.
using TPoCatalogue = std::map<std::string, std::string>;
TPoCatalogue ParsePo(const std::string& text);

// The language code the header gives ("Language: en"); empty when it gives none.
std::string PoLanguage(const TPoCatalogue& catalogue);

// One text of a template and the places it was found ("file" or "file:line").
struct TPotEntry {
  std::string Text;
  std::vector<std::string> Places;
};

// The entries gathered in order of first sight, each place once.
class TPotEntries {
public:
  void Add(const std::string& text, const std::string& place);
  const std::vector<TPotEntry>& Entries() const { return FEntries; }

private:
  std::vector<TPotEntry> FEntries;
};

// The template's text: a UTF-8 header, then each entry with its "#:" places and an empty
// translation.
std::string PotText(const std::vector<TPotEntry>& entries);
