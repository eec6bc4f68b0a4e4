/*
 * Builds the records of a sprite manifest through one TGraphBuilder, whose Run picks each entry by
 * its first word and word count and appends records in manifest order. Backgrounds from
 * "background" lines are kept in a map, so a line naming one must come after its declaration. Each
 * SVG file is read and drawn in the language once and cached, then filled with a label and
 * rendered per element. Add is where every image leaves: it writes the optional preview and
 * appends the record with its name in CP1251, and Records hands the output over at the end.
 */
#include "tools/assetgen/graph_builder.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "base/cp1251.h"
#include "tools/assetgen/image_files.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/sprite_flatten.h"
#include "tools/assetgen/svg_render.h"

namespace {

// In the order of the N|P|D names of a states entry.
constexpr const char* kStateIds[3] = {"normal", "pressed", "disabled"};

class TGraphBuilder {
 public:
  // The language is kept by reference and must outlive the builder, which it does inside
  // BuildGraphRecords.
  TGraphBuilder(std::string manifestPath, const TArtLanguage& language, std::string previewDir)
      : ManifestPath(std::move(manifestPath)),
        SourceDir(DirectoryOf(ManifestPath)),
        Language(language),
        PreviewDir(std::move(previewDir)) {}

  void Run(const TManifestLine& line) {
    const auto& w = line.Words;
    const std::string& what = w[0];
    if (what == "background" && w.size() == 3) {
      // The colour is read in hexadecimal: "00ff00" gives 0x0000FF00.
      Backgrounds[w[1]] = static_cast<std::uint32_t>(std::stoul(w[2], nullptr, 16));
    } else if (what == "picture" && w.size() == 4) {
      const TImage image = FlattenOpaque(Render(w[3], {}));
      Add(gkJPEG, 0, w[1], image, EncodeJpeg(image, std::stoi(w[2])));
    } else if (what == "sprite" && w.size() == 4) {
      const TImage image = FlattenKeyed(Render(w[3], {}), Background(w[2]));
      Add(gkBitmap, SpriteColorKey, w[1], image, EncodeBmp(image));
    } else if (what == "states" && w.size() >= 4) {
      // The label is every word from the fifth on, translated with "manifest:line" as its place.
      AddStates(w[1], Background(w[2]), w[3],
                DrawnText(line.Tail(4), Language, ManifestPath + ":" + std::to_string(line.Number)));
    } else if (what == "mask" && w.size() == 3) {
      const TImage image = MaskOf(Render(w[2], {}));
      Add(gkBitmap, 0, w[1], image, EncodeBmp(image));
    } else {
      throw std::runtime_error("unknown or malformed entry");
    }
  }

  // Moves the records out, so a second call would return nothing.
  std::vector<TColRecord> Records() { return std::move(Output); }

 private:
  std::string ManifestPath, SourceDir;
  const TArtLanguage& Language;
  std::string PreviewDir;
  std::map<std::string, std::uint32_t> Backgrounds;
  // Keyed by file name without #ID, and already translated, so one file serves every element and
  // label drawn from it.
  std::map<std::string, std::string> Sources;  // file name -> text, read once
  std::vector<TColRecord> Output;

  std::uint32_t Background(const std::string& name) const {
    const auto found = Backgrounds.find(name);
    if (found == Backgrounds.end()) throw std::runtime_error("unknown background " + name);
    return found->second;
  }

  // FILE or FILE#ID, with the label (if any) filled into the file's placeholders.
  TRaster Render(const std::string& source, const std::string& label,
                 const std::string& forcedId = {}) {
    const size_t hash = source.find('#');
    const std::string file = source.substr(0, hash);
    // A forced id wins over the source's #ID, so a states entry always renders its normal, pressed
    // and disabled elements.
    const std::string id = !forcedId.empty()           ? forcedId
                           : hash == std::string::npos ? ""
                                                       : source.substr(hash + 1);
    auto cached = Sources.find(file);
    if (cached == Sources.end()) {
      const std::string path = SourceDir + "/" + file;
      cached = Sources.emplace(file, DrawnSvg(ReadSvgFile(path), Language, path)).first;
    }
    // The label is filled in after the file's texts are translated; it was translated on its own
    // in Run.
    const std::string svg = FillTemplate(cached->second, {{"LABEL", label}});
    return RenderSvg(svg, id);
  }

  void AddStates(const std::string& names, std::uint32_t background, const std::string& source,
                 const std::string& label) {
    std::vector<std::string> split;
    for (size_t start = 0;;) {
      const size_t bar = names.find('|', start);
      split.push_back(names.substr(start, bar == std::string::npos ? bar : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    // Empty names are counted: "a||b" gives three names, the middle one empty, while "a|b" throws.
    if (split.size() != 3) throw std::runtime_error("states need exactly three names N|P|D");
    for (int state = 0; state < 3; ++state) {
      const TImage image = FlattenKeyed(Render(source, label, kStateIds[state]), background);
      Add(gkBitmap, SpriteColorKey, split[state], image, EncodeBmp(image));
    }
  }

  void Add(TGraphKind kind, std::uint32_t colorKey, const std::string& name, const TImage& image,
           std::string data) {
    if (!PreviewDir.empty()) WriteFileBytes(PreviewDir + "/" + name + ".png", EncodePng(image));
    Output.push_back(ImageRecord(kind, colorKey, Cp1251(name), std::move(data)));
  }
};

}  // namespace

// Example: "art/graph.txt" gives "art", "graph.txt" gives ".".
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::vector<TColRecord> BuildGraphRecords(const std::string& manifestPath, const TArtLanguage& language,
                                          const std::string& previewDir) {
  TGraphBuilder builder(manifestPath, language, previewDir);
  for (const TManifestLine& line : ParseManifest(ReadFileBytes(manifestPath))) {
    try {
      builder.Run(line);
    } catch (const std::exception& e) {
      throw std::runtime_error(manifestPath + ":" + std::to_string(line.Number) + ": " + e.what());
    }
  }
  return builder.Records();
}
