// The words of the art on their way to a picture: which texts are words, how an SVG's texts and
// layout change with the language, and what stops a build in another language.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tools/assetgen/art_words.h"

namespace {

// English for a few words, as a catalogue gives it.
TArtLanguage English() {
  // The second argument is ignored. Any text not listed throws, and the SVG test expects that
  // message behind the file name.
  return {"en", [](const std::string& russian, const std::string&) -> std::string {
            if (russian == "Меню") return "Menu";
            if (russian == "Сказал «да» & ушёл") return "Said <yes> & left";
            // A text of several lines is looked up with its lines joined by a newline.
            if (russian == "Лаборатория\nправил") return "Rules\nlab";
            // This entry gives one line for a two-line text, and the failure test expects that
            // line-count mismatch.
            if (russian == "Две\nстроки") return "One line";
            throw std::runtime_error("\"" + russian + "\" has no translation");
          }};
}

// Wraps a body in an svg root carrying the SVG namespace.
std::string Svg(const std::string& body) { return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>"; }

TEST(ArtWords, OnlyTextsWithARussianLetterAreWords) {
  const struct {
    const char* Text;
    bool Words;
  } cases[] = {{"Меню", true},       {"25 настроек:", true},   {"Ёлка", true},   {"1000", false},
               {"{{LABEL}}", false}, {"thousand-cli_", false}, {"→ · …", false}, {"", false}};
  // Only texts holding a Cyrillic letter count as words. Figures, placeholders, Latin names,
  // symbols and the empty string do not.
  for (const auto& c : cases) EXPECT_EQ(HasRussianLetter(c.Text), c.Words) << c.Text;
  // DrawnText passes non-words through as they are, and with a default language it leaves Russian
  // as written.
  EXPECT_EQ(DrawnText("1000", English(), "x"), "1000");
  EXPECT_EQ(DrawnText("Меню", English(), "x"), "Menu");
  EXPECT_EQ(DrawnText("Меню", {}, "x"), "Меню");
}

TEST(ArtWords, SvgTextsAndLayoutTakeTheLanguage) {
  // The cases cover several rules. Entities are decoded and written back. Figures and placeholders
  // stay as they are. Comments and textPath are skipped. A lines group is translated as one
  // newline-joined text. A data-en attribute replaces or adds its plain attribute, while another
  // language's attributes stay.
  const struct {
    const char* Name;
    std::string Russian, English;
  } cases[] = {
      {"a text", Svg("<text x=\"1\">Меню</text>"), Svg("<text x=\"1\">Menu</text>")},
      {"entities read and written", Svg("<g><text>Сказал «да» &amp; ушёл</text></g>"),
       Svg("<g><text>Said &lt;yes&gt; &amp; left</text></g>")},
      {"figures and placeholders as written", Svg("<text>1000</text><text>{{LABEL}}</text><text/>"),
       Svg("<text>1000</text><text>{{LABEL}}</text><text/>")},
      {"comments and <textPath> are no texts",
       Svg("<!-- <text>Меню</text> --><textPath>Меню</textPath><text>Меню</text>"),
       Svg("<!-- <text>Меню</text> --><textPath>Меню</textPath><text>Menu</text>")},
      {"the lines of one text",
       Svg("<g class=\"lines\"><text y=\"1\">Лаборатория</text>\n<text y=\"2\">правил</text></g><text>Меню</text>"),
       Svg("<g class=\"lines\"><text y=\"1\">Rules</text>\n<text y=\"2\">lab</text></g><text>Menu</text>")},
      {"a place of its own", Svg("<text x=\"280\" data-en-x=\"260\" y=\"49\">Меню</text>"),
       Svg("<text x=\"260\" y=\"49\">Menu</text>")},
      {"a size where it had none", Svg("<text\ndata-en-font-size=\"32\" x=\"1\">1000</text>"),
       Svg("<text font-size=\"32\" x=\"1\">1000</text>")},
      {"another language's layout left alone", Svg("<text data-de-x=\"5\" x=\"1\">1000</text>"),
       Svg("<text data-de-x=\"5\" x=\"1\">1000</text>")},
  };
  // Each case is drawn twice: in English it must give the expected SVG, and with no language it
  // must come back unchanged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DrawnSvg(c.Russian, English(), "a.svg"), c.English);
    EXPECT_EQ(DrawnSvg(c.Russian, {}, "a.svg"), c.Russian) << "Russian is drawn as written";
  }
}

TEST(ArtWords, SvgTheLanguageCannotDrawStopsNamingTheFileAndTheText) {
  const struct {
    std::string Svg;
    const char* Reason;
  } cases[] = {
      {Svg("<text>Выход</text>"), "a.svg: \"Выход\" has no translation"},
      {Svg("<g class=\"lines\"><text>Две</text><text>строки</text></g>"),
       "a.svg: \"One line\" has 1 lines where \"Две\nстроки\" has 2"},
      {Svg("<text>Меню <tspan>Игры</tspan></text>"), "a.svg: a <text> holds markup"},
      {Svg("<text>Меню &nbsp;</text>"), "a.svg: unknown entity"},
      {Svg("<text>Меню"), "a.svg: <text> without </text>"},
      {Svg("<!-- <text>Меню</text>"), "a.svg: unclosed comment"},
      {Svg("<text data-en-x=5>1</text>"), "a.svg: malformed attribute"},
  };
  // Each bad SVG must throw a runtime_error whose message begins with the file name and the
  // reason; rfind at position 0 checks that prefix.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Svg);
    try {
      DrawnSvg(c.Svg, English(), "a.svg");
      // Reached only when DrawnSvg returned without throwing.
      ADD_FAILURE() << "drawn without complaint";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.Reason, 0), 0u) << e.what();
    }
  }
}

TEST(ArtWords, ACatalogueGivesItsLanguageAndNamesItselfForAMissingText) {
  TScratchDir dir;
  // The header entry gives the Language code, and the entry marked fuzzy must count as
  // untranslated.
  dir.Write("en.po",
            "msgid \"\"\nmsgstr \"Language: en\\n\"\n\n"
            "msgid \"Меню\"\nmsgstr \"Menu\"\n\n#, fuzzy\nmsgid \"Сеть\"\nmsgstr \"Net\"\n");
  std::vector<std::string> args = {"--catalogue", dir.File("en.po"), "graph.manifest", "out.col"};
  // LanguageOption removes --catalogue and its path from the arguments and keeps the rest in
  // order.
  const TArtLanguage english = LanguageOption(args);
  EXPECT_EQ(args, (std::vector<std::string>{"graph.manifest", "out.col"}));
  EXPECT_EQ(english.Code, "en");
  EXPECT_EQ(DrawnText("Меню", english, "x"), "Menu");
  try {
    DrawnText("Сеть", english, "x");
    ADD_FAILURE() << "a fuzzy translation was drawn";
  } catch (const std::runtime_error& e) {
    // The error names the catalogue's path, not the text's file.
    EXPECT_EQ(std::string(e.what()), "\"Сеть\" has no translation in " + dir.File("en.po"));
  }

  std::vector<std::string> plain = {"graph.manifest", "out.col"};
  // Without --catalogue the arguments stay as they are and the language has no Words, so Russian
  // is drawn as written.
  EXPECT_FALSE(LanguageOption(plain).Words);
  EXPECT_EQ(plain.size(), 2u);

  dir.Write("nameless.po", "msgid \"Меню\"\nmsgstr \"Menu\"\n");
  // A catalogue without a Language header, and one whose msgstr is unquoted, are both refused.
  EXPECT_THROW(CatalogueLanguage(dir.File("nameless.po")), std::runtime_error);
  dir.Write("broken.po", "msgid \"Меню\"\nmsgstr Menu\n");
  EXPECT_THROW(CatalogueLanguage(dir.File("broken.po")), std::runtime_error);
}

}  // namespace
