// The English art as built: the Russian containers' twins, record for record, with every
// label inside its button.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/container_records.h"
#include "gfx/gif_decoder.h"
#include "gfx/graph_collection.h"
#include "tests/assets/built_containers.h"
#include "tools/assetgen/art_words.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/svg_render.h"

namespace {

// Built by joining string literals with the assets folder given at build time; the button list
// below and the label lookup in the last test both read this one file.
const std::string kManifest = THOUSAND_ASSETS_DIR "/graph/graph.manifest";

// The labelled `states` lines of the sprite manifest.
std::vector<TManifestLine> LabelledButtons() {
  std::vector<TManifestLine> buttons;
  // Keeps only lines whose first word is states and that have more than four words; the tests take
  // word 1 as the state names split by '|', word 3 as the button's SVG file, and the words from 4
  // on as its label.
  for (const TManifestLine& line : ParseManifest(ReadFileBytes(kManifest)))
    if (line.Words[0] == "states" && line.Words.size() > 4) buttons.push_back(line);
  return buttons;
}

// Checks that the built English graph collection holds the same records as the Russian one, in the
// same order and with the same names, kinds, colour keys and sizes, and that the labelled buttons
// differ in their pixels.
TEST(EnglishArt, GraphColIsTheRussianOnesTwinWithEveryLabelInEnglish) {
  const TGraphCollection russian = LoadBuiltContainer("graph.col");
  const TGraphCollection english = LoadBuiltContainer("en/graph.col");
  // Asserted rather than expected, so the loop below never indexes past the end of the English
  // collection.
  ASSERT_EQ(english.Count(), russian.Count());
  for (int i = 0; i < russian.Count(); ++i) {
    SCOPED_TRACE(russian.GetName(i));
    EXPECT_EQ(english.GetName(i), russian.GetName(i));
    EXPECT_EQ(english.GetKind(i), russian.GetKind(i));
    EXPECT_EQ(english.GetColorKey(i), russian.GetColorKey(i));
    EXPECT_EQ(english.GetGraphic(i).Width, russian.GetGraphic(i).Width);
    EXPECT_EQ(english.GetGraphic(i).Height, russian.GetGraphic(i).Height);
  }
  for (const TManifestLine& button : LabelledButtons()) {
    // The normal state's name is word 1 up to its first '|'; for a word a|b|c that is a, and with
    // no '|' find gives npos and the whole word is kept.
    const std::string normal = button.Words[1].substr(0, button.Words[1].find('|'));
    SCOPED_TRACE(normal);
    // One index serves both collections because the loop above found the same name at each
    // position.
    const int index = russian.IndexOfName(normal);
    ASSERT_GE(index, 0);
    EXPECT_NE(english.GetGraphic(index).Pixels, russian.GetGraphic(index).Pixels);
  }
  // Art without words is the same in both.
  EXPECT_EQ(english.GetGraphic(english.IndexOfName("STAT")).Pixels,
            russian.GetGraphic(russian.IndexOfName("STAT")).Pixels);
}

// Splits the two banner containers in the runtime folder into records and decodes each record's
// GIF, requiring the same keys, frame counts, delays and frame sizes while the encoded bytes
// differ.
TEST(EnglishArt, ReklColIsTheRussianOnesTwinFrameForFrame) {
  const auto read = [](const std::string& name) {
    std::ifstream in(std::string(THOUSAND_RUNTIME_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string russianBytes = read("rekl.col"), englishBytes = read("en/rekl.col");
  const std::vector<TContainerRecord> russian = SplitContainer(russianBytes, "rekl.col");
  const std::vector<TContainerRecord> english = SplitContainer(englishBytes, "en/rekl.col");
  ASSERT_EQ(english.size(), russian.size());
  for (size_t i = 0; i < russian.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(english[i].Key, russian[i].Key) << "the same repeats and link";
    const TGifImage russianGif = DecodeGif(russian[i].Data), englishGif = DecodeGif(english[i].Data);
    ASSERT_EQ(englishGif.Frames.size(), russianGif.Frames.size());
    for (size_t frame = 0; frame < russianGif.Frames.size(); ++frame) {
      EXPECT_EQ(englishGif.Frames[frame].Delay, russianGif.Frames[frame].Delay);
      EXPECT_EQ(englishGif.Frames[frame].Width, russianGif.Frames[frame].Width);
      EXPECT_EQ(englishGif.Frames[frame].Height, russianGif.Frames[frame].Height);
    }
    EXPECT_NE(english[i].Data, russian[i].Data) << "every banner has words";
  }
}

// The columns where drawing the label changed the button (its ink, shadow and all), and the
// button's width.
struct TLabelColumns {
  int First, Last, Width;
};

TLabelColumns LabelColumns(const std::string& svg, const std::string& label, const std::string& state) {
  const TRaster bare = RenderSvg(FillTemplate(svg, {{"LABEL", ""}}), state);
  const TRaster labelled = RenderSvg(FillTemplate(svg, {{"LABEL", label}}), state);
  // First starts at the width and Last at -1, so a label that changed nothing leaves First above
  // Last; changes in columns 10 and 40 of a 100-wide button give {10, 40, 100}.
  TLabelColumns columns{labelled.Width, -1, labelled.Width};
  for (int y = 0; y < labelled.Height; ++y)
    for (int x = 0; x < labelled.Width; ++x)
      if (labelled.Pixel(x, y) != bare.Pixel(x, y)) {
        columns.First = std::min(columns.First, x);
        columns.Last = std::max(columns.Last, x);
      }
  return columns;
}

TEST(EnglishArt, EveryLabelStaysInsideItsButtonsFaceInEachLanguage) {
  // Clear of the rounded rim: the corners' radius is 6.5 pixels.
  constexpr int kMargin = 6;
  // The default-constructed language and the one read from the English catalogue, so each button
  // is checked with both labels.
  const TArtLanguage languages[] = {{}, CatalogueLanguage(THOUSAND_ENGLISH_CATALOGUE)};
  for (const TManifestLine& button : LabelledButtons()) {
    const std::string file = THOUSAND_ASSETS_DIR "/graph/" + button.Words[3];
    for (const TArtLanguage& language : languages) {
      const std::string label = DrawnText(button.Tail(4), language, kManifest);
      const std::string svg = DrawnSvg(ReadSvgFile(file), language, file);
      for (const char* state : {"normal", "pressed", "disabled"}) {
        SCOPED_TRACE(label + " " + state);
        const TLabelColumns columns = LabelColumns(svg, label, state);
        EXPECT_LE(columns.First, columns.Last) << "the label is drawn";
        EXPECT_GE(columns.First, kMargin);
        // With a button 100 pixels wide the changed columns may run from 6 to 93.
        EXPECT_LT(columns.Last, columns.Width - kMargin);
      }
    }
  }
}

}  // namespace
