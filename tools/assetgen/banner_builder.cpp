/*
 * Turns each banner manifest line into one record. The picture is read relative to the manifest
 * and drawn in the language once, then each DELAY selects the next #frameN element to render,
 * flatten and optionally preview, and all frames are encoded into one animated GIF. An error on
 * any line is rethrown with the manifest path and line number, so the first bad line stops the
 * build.
 */
#include "tools/assetgen/banner_builder.h"

#include <stdexcept>

#include "base/cp1251.h"
#include "tools/assetgen/gif_file.h"
#include "tools/assetgen/graph_builder.h"
#include "tools/assetgen/image_files.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/sprite_flatten.h"
#include "tools/assetgen/svg_render.h"

namespace {

TColRecord Banner(const TManifestLine& line, const std::string& sourceDir, const TArtLanguage& language,
                  const std::string& previewDir) {
  const auto& w = line.Words;
  if (w.size() < 5 || w[0] != "banner")
    throw std::runtime_error("expected: banner REPEAT LINK FILE DELAY...");
  const std::string path = sourceDir + "/" + w[3];
  const std::string svg = DrawnSvg(ReadSvgFile(path), language, path);
  // With N delays frames 0..N-1 are rendered, so an element #frameN means frames left unused.
  // Example: "banner 0 LINK a.svg 50 30" has six words, so #frame2 must not exist.
  if (SvgHasElement(svg, "frame" + std::to_string(w.size() - 4)))
    throw std::runtime_error(w[3] + " has more frames than delays");
  std::vector<TGifFrameSource> frames;
  for (size_t i = 4; i < w.size(); ++i) {
    const int number = static_cast<int>(i - 4);
    TGifFrameSource frame;
    frame.Picture = FlattenOpaque(RenderSvg(svg, "frame" + std::to_string(number)));
    // A delay that is not a number makes std::stoi throw, and the error is reported with the
    // manifest line.
    frame.Delay = std::stoi(w[i]);
    if (!previewDir.empty())
      WriteFileBytes(previewDir + "/" + w[3] + "-" + std::to_string(number) + ".png",
                     EncodePng(frame.Picture));
    frames.push_back(std::move(frame));
  }
  // REPEAT is read as unsigned, and LINK is converted to CP1251 for the record.
  return BannerRecord(static_cast<std::uint32_t>(std::stoul(w[1])), Cp1251(w[2]),
                      EncodeAnimatedGif(frames));
}

}  // namespace

std::vector<TColRecord> BuildBannerRecords(const std::string& manifestPath, const TArtLanguage& language,
                                           const std::string& previewDir) {
  std::vector<TColRecord> records;
  for (const TManifestLine& line : ParseManifest(ReadFileBytes(manifestPath))) {
    try {
      records.push_back(Banner(line, DirectoryOf(manifestPath), language, previewDir));
    } catch (const std::exception& e) {
      throw std::runtime_error(manifestPath + ":" + std::to_string(line.Number) + ": " + e.what());
    }
  }
  return records;
}
