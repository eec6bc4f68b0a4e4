// Writes the template of the words drawn in the art: every button label of the sprite
// manifest and every text of the pictures, each with the places it comes from, for the
// catalogue's check that each has its translation.
//
//   thousand_art_pot OUT.pot GRAPH_MANIFEST BANNER_MANIFEST [PICTURE.svg...]
//
// The places are written as the paths are given: run it from the project's folder with
// paths relative to it. The art is rendered on the way, so what is listed is what is drawn.

#include <cstdio>
#include <exception>
#include <string>

#include "tools/assetgen/art_words.h"
#include "tools/assetgen/banner_builder.h"
#include "tools/assetgen/graph_builder.h"
#include "tools/assetgen/po_file.h"
#include "tools/assetgen/svg_render.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUT.pot GRAPH_MANIFEST BANNER_MANIFEST [PICTURE.svg...]\n", argv[0]);
    return 2;
  }
  try {
    TPotEntries entries;
    TArtLanguage gather;
    gather.Words = [&entries](const std::string& russian, const std::string& place) {
      entries.Add(russian, place);
      return russian;
    };
    BuildGraphRecords(argv[2], gather);
    BuildBannerRecords(argv[3], gather);
    for (int i = 4; i < argc; ++i) DrawnSvg(ReadSvgFile(argv[i]), gather, argv[i]);
    WriteFileBytes(argv[1], PotText(entries.Entries()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
