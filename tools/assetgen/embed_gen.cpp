// Writes the C++ source of the data built into the executable: the four sound effects,
// the loading window's picture in Russian and in English (its words from the English
// catalogue) and the window icon.
//
//   thousand_embed_gen OUT.cpp EN.po LOADING.svg ICON.svg [PREVIEW_DIR]
//
// With PREVIEW_DIR the pictures are also written there as PNG and the sounds as WAV.

#include <cstdio>
#include <exception>
#include <string>

#include "tools/assetgen/art_words.h"
#include "tools/assetgen/image_files.h"
#include "tools/assetgen/sound_synth.h"
#include "tools/assetgen/sprite_flatten.h"
#include "tools/assetgen/svg_render.h"

namespace {

// Writes each byte as a decimal literal followed by a comma, 24 to a line. The cast to unsigned
// char keeps bytes above 127 positive, so the byte 0xFF is written as 255 rather than -1.
std::string ByteArray(const std::string& name, const std::string& bytes) {
  std::string out = "const unsigned char " + name + "[] = {";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 24 == 0) out += "\n   ";
    out += " " + std::to_string(static_cast<unsigned char>(bytes[i])) + ",";
  }
  return out + "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's name, so four or five arguments are accepted.
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: %s OUT.cpp EN.po LOADING.svg ICON.svg [PREVIEW_DIR]\n", argv[0]);
    return 2;
  }
  try {
    const std::string preview = argc == 6 ? argv[5] : "";
    const std::string loadingSvg = ReadSvgFile(argv[3]);
    const TImage loading = FlattenOpaque(RenderSvg(loadingSvg));
    // The same source is rendered twice: as written for the Russian picture, and through the
    // English catalogue with its code so its data-CODE- overrides also apply. Any Russian text
    // without a translation throws, and the generator fails.
    const TImage loadingEnglish = FlattenOpaque(RenderSvg(DrawnSvg(loadingSvg, CatalogueLanguage(argv[2]), argv[3])));
    // The icon keeps its alpha for EncodeBmpWithAlpha; only its preview below is flattened.
    const TRaster icon = RenderSvg(ReadSvgFile(argv[4]));
    std::string source =
        "// Made by thousand_embed_gen at build time; not kept in the repository.\n"
        "#include \"assets/embedded.h\"\n\nnamespace {\n\n";
    // Sound i goes into the array Sound i, and the switch below gives it case i; both loops count
    // SoundFormats(), so each array has its case.
    for (int i = 0; i < static_cast<int>(SoundFormats().size()); ++i) {
      const std::string wav = SynthesiseSound(i);
      source += ByteArray("Sound" + std::to_string(i), wav);
      if (!preview.empty()) WriteFileBytes(preview + "/sound" + std::to_string(i) + ".wav", wav);
    }
    source += ByteArray("LoadingPicture", EncodeJpeg(loading, 92));
    source += ByteArray("LoadingPictureEnglish", EncodeJpeg(loadingEnglish, 92));
    source += ByteArray("WindowIcon", EncodeBmpWithAlpha(icon));
    source +=
        "}  // namespace\n\n"
        "std::span<const unsigned char> EmbeddedSound(int index) {\n"
        "  switch (index) {\n";
    for (int i = 0; i < static_cast<int>(SoundFormats().size()); ++i)
      source += "    case " + std::to_string(i) + ": return Sound" + std::to_string(i) + ";\n";
    source +=
        "    default: return {};\n"
        "  }\n"
        "}\n\n"
        "std::span<const unsigned char> EmbeddedLoadingPicture(TLanguage language) {\n"
        "  if (language == TLanguage::English) return LoadingPictureEnglish;\n"
        "  return LoadingPicture;\n"
        "}\n\n"
        "std::span<const unsigned char> EmbeddedWindowIcon() { return WindowIcon; }\n";
    // The source is written before the previews, so a failing preview write returns 1 with OUT.cpp
    // already written.
    WriteFileBytes(argv[1], source);
    if (!preview.empty()) {
      WriteFileBytes(preview + "/loading.png", EncodePng(loading));
      WriteFileBytes(preview + "/loading-en.png", EncodePng(loadingEnglish));
      WriteFileBytes(preview + "/icon.png", EncodePng(FlattenKeyed(icon, 0x005A3119)));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
