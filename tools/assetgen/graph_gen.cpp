// Renders the SVG sources listed in a manifest into "graph.col".
//
//   thousand_graph_gen [--catalogue PO] MANIFEST OUT.col [PREVIEW_DIR]
//
// Manifest entries, in container order (files are relative to the manifest):
//   background NAME RRGGBB                 a colour that sprites stand on
//   picture NAME QUALITY FILE              an opaque background, stored as JPEG
//   sprite NAME BACKGROUND FILE[#ID]       a colour-keyed sprite, stored as BMP
//   states N|P|D BACKGROUND FILE [LABEL]   three looks from the elements #normal, #pressed,
//                                          #disabled, with {{LABEL}} filled in
//   mask NAME FILE[#ID]                    a hit mask (white = clickable)
// With --catalogue, every label and text is drawn in the catalogue's language (art_words.h).
// With PREVIEW_DIR, every image is also written there as NAME.png.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/assetgen/graph_builder.h"
#include "tools/assetgen/svg_render.h"
#include "tools/col_writer.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    const TArtLanguage language = LanguageOption(args);
    if (args.size() != 2 && args.size() != 3) {
      std::fprintf(stderr, "usage: %s [--catalogue PO] MANIFEST OUT.col [PREVIEW_DIR]\n", argv[0]);
      return 2;
    }
    WriteFileBytes(args[1], BuildContainer(BuildGraphRecords(args[0], language, args.size() == 3 ? args[2] : "")));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
