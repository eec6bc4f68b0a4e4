// Renders the advertising banners of "rekl.col" from SVG: each frame of a banner is the
// element #frame0, #frame1, ... of its picture.
//
//   thousand_banner_gen [--catalogue PO] MANIFEST OUT.col [PREVIEW_DIR]
//
// Manifest entries, in rotation order (files relative to the manifest):
//   banner REPEAT LINK FILE DELAY...    one delay (hundredths of a second) per frame
// With --catalogue, every label and text is drawn in the catalogue's language (art_words.h).
// With PREVIEW_DIR, every frame is also written there as FILE-N.png.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/assetgen/banner_builder.h"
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
    WriteFileBytes(args[1], BuildContainer(BuildBannerRecords(args[0], language, args.size() == 3 ? args[2] : "")));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
