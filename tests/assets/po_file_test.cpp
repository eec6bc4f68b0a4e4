// The asset generators' own reading of a gettext catalogue and writing of a template: what
// gettext would translate is what the art draws, and a template gettext's tools can read.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/assetgen/po_file.h"

namespace {

// A header entry with an empty msgid that declares the language; it is put in front of every case
// so PoLanguage can be checked each time.
constexpr const char* kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: en\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

TEST(PoFile, ReadsWhatGettextWouldTranslate) {
  const struct {
    const char* Name;
    const char* Entries;
    const char* Key;
    const char* Translation;  // nullptr: not translated
  } cases[] = {
      {"plain", "msgid \"Бросить\"\nmsgstr \"Roll\"\n", "Бросить", "Roll"},
      {"strings joined over lines", "msgid \"\"\n\"Лаборатория\\n\"\n\"правил\"\nmsgstr \"Rules\\n\" \n\"lab\"\n",
       "Лаборатория\nправил", "Rules\nlab"},
      {"C escapes", "msgid \"a\"\nmsgstr \"\\\"q\\\" \\\\ \\t \\101\\x42\"\n", "a", "\"q\" \\ \t AB"},
      {"comments and references around it", "# translator\n#: a.svg:3\n#. note\nmsgid \"a\"\nmsgstr \"b\"\n# next\n",
       "a", "b"},
      {"no blank line between entries", "msgid \"x\"\nmsgstr \"y\"\nmsgid \"a\"\nmsgstr \"b\"\n", "a", "b"},
      {"fuzzy", "#, fuzzy, c-format\nmsgid \"a\"\nmsgstr \"b\"\n", "a", nullptr},
      {"untranslated", "msgid \"a\"\nmsgstr \"\"\n", "a", nullptr},
      {"obsolete", "#~ msgid \"a\"\n#~ msgstr \"b\"\n", "a", nullptr},
      {"a fuzzy obsolete entry leaves the next one alone",
       "#, fuzzy\n#~ msgid \"x\"\n#~ msgstr \"y\"\n\nmsgid \"a\"\nmsgstr \"b\"\n", "a", "b"},
      {"context", "msgctxt \"menu\"\nmsgid \"a\"\nmsgstr \"b\"\n", "menu\004a", "b"},
      {"context is not the bare key", "msgctxt \"menu\"\nmsgid \"a\"\nmsgstr \"b\"\n", "a", nullptr},
      {"plural", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\nmsgstr[1] \"bs\"\n", "a", "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case is read with the header in front, so the catalogue also holds the header under the
    // empty key.
    const TPoCatalogue catalogue = ParsePo(std::string(kHeader) + c.Entries);
    // Keys are searched for as given: a context entry is filed under the context, the \004
    // separator and the msgid, so the bare msgid is absent, and a plural entry is filed under its
    // singular msgid with msgstr[0].
    const auto found = catalogue.find(c.Key);
    if (c.Translation) {
      ASSERT_NE(found, catalogue.end());
      EXPECT_EQ(found->second, c.Translation);
    } else {
      EXPECT_EQ(found, catalogue.end());
    }
    EXPECT_EQ(PoLanguage(catalogue), "en");
  }
  // Without a header there is no language, and PoLanguage gives an empty string.
  EXPECT_EQ(PoLanguage(ParsePo("msgid \"a\"\nmsgstr \"b\"\n")), "");
}

// Each bad text must throw std::runtime_error whose message contains the reason, with lines
// counted from 1; the case with a dangling backslash checks only the line, and a msgid left open
// at the end names no line.
TEST(PoFile, RefusesWhatItCannotReadNamingTheLine) {
  const struct {
    const char* Text;
    const char* Reason;
  } cases[] = {
      {"msgid \"a\"\nmsgstr \"b\"\nmsgid \"a\"\nmsgstr \"c\"\n", "line 4: msgid \"a\" is translated twice"},
      {"msgid \"a\"\nmsgstr b\n", "line 2: expected a string"},
      {"msgid \"a\" x\n", "line 1: expected a string"},
      {"msgid \"a\"\nmsgstr \"\\q\"\n", "line 2: unknown escape \\q"},
      {"msgid \"a\"\nmsgstr \"\\\"\n", "line 2:"},
      {"\"orphan\"\n", "line 1: a string continues no keyword"},
      {"msgstr \"b\"\n", "line 1: unexpected msgstr"},
      {"msgid \"a\"\nmsgid \"b\"\n", "line 2: msgid where a msgstr was expected"},
      {"msgid \"a\"\n", "msgid without a msgstr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      ParsePo(c.Text);
      // Reached only when ParsePo returns; an exception of another type is not caught here and
      // fails the test on its own.
      ADD_FAILURE() << "read without complaint";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
    }
  }
}

// Adding a text again merges its places in the order first seen and drops a repeated place, so the
// three Бросить calls make one entry whose reference line lists the manifest and then the banner.
TEST(PoFile, TemplateListsEachTextOnceWithItsPlacesAndReadsBackUntranslated) {
  TPotEntries entries;
  entries.Add("Бросить", "assets/graph/graph.manifest:10");
  entries.Add("Сказал \"да\"\\", "assets/a.svg");
  entries.Add("Бросить", "assets/banners/b.svg");
  entries.Add("Бросить", "assets/graph/graph.manifest:10");
  entries.Add("две\nстроки", "assets/a.svg");
  const std::string pot = PotText(entries.Entries());

  EXPECT_NE(pot.find("charset=UTF-8"), std::string::npos);
  EXPECT_NE(pot.find("#: assets/graph/graph.manifest:10 assets/banners/b.svg\nmsgid \"Бросить\"\nmsgstr \"\"\n"),
            std::string::npos)
      << pot;
  // The quotes and the backslash in the text are written escaped inside the msgid.
  EXPECT_NE(pot.find("msgid \"Сказал \\\"да\\\"\\\\\""), std::string::npos) << pot;
  // A newline in a text is written as the two characters \n.
  EXPECT_NE(pot.find("msgid \"две\\nстроки\""), std::string::npos) << pot;
  // Five additions of three distinct texts leave three entries, kept in the order each text first
  // came.
  ASSERT_EQ(entries.Entries().size(), 3u);
  EXPECT_EQ(entries.Entries()[0].Text, "Бросить");

  // Every entry reads back; none has a translation, so only the header stays.
  const TPoCatalogue back = ParsePo(pot);
  EXPECT_EQ(back.size(), 1u);
  EXPECT_EQ(back.count(""), 1u);
}

}  // namespace
