#include "dice/die_sprite_cache.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "dice/dice_scene.h"
#include "dice/die_sprites.h"
#include "gfx/surface_collection.h"
#include "platform/api/mapped_file.h"
#include "platform/sdl/surface.h"

namespace {

constexpr std::string_view kMagic = "THOUSAND DIE SPRITES 2\n";
constexpr std::size_t kSpritePixels = static_cast<std::size_t>(DieSpriteWidth) * DieSpriteHeight;
constexpr std::size_t kSpriteBytes = kSpritePixels * sizeof(std::uint32_t);
constexpr std::size_t kSheetBytes = kSpriteBytes * 6 * DieSpriteFrames;
// The sprites are shown straight from the mapped file, so their pixels start on a boundary
// that suits any load.
constexpr std::size_t kPixelAlignment = 64;

// The header: the magic, then the key with its length in front, padded with zeros to the
// pixels' alignment.
std::string Header(const std::string& key) {
  std::string header(kMagic);
  const auto length = static_cast<std::uint32_t>(key.size());
  for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<char>((length >> shift) & 0xFF));
  header += key;
  header.resize((header.size() + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment, '\0');
  return header;
}

// Every sprite of the sheet in file order: faces 1 to 6, each in all its frames.
template <typename TVisit>
void ForEachSprite(TVisit visit) {
  for (int face = 1; face <= 6; ++face)
    for (int frame = 0; frame < DieSpriteFrames; ++frame) visit(DieSpriteName(face, frame));
}

}  // namespace

bool ReadDieSpriteCache(const std::string& fileName, const std::string& key, TSurfaceSortCollection& sprites) {
  sprites.Clear();
  const std::shared_ptr<TMappedFile> file = TMappedFile::Open(fileName);
  if (!file) return false;
  const std::string header = Header(key);
  const std::span<std::byte> bytes = file->Bytes();
  // Nothing may follow the sheet: a longer file is not one this program wrote.
  if (bytes.size() != header.size() + kSheetBytes || std::memcmp(bytes.data(), header.data(), header.size()) != 0)
    return false;
  // Mapped rather than read: only the frames the dice turn to are ever brought in.
  auto* pixels = reinterpret_cast<std::uint32_t*>(bytes.data() + header.size());
  bool whole = true;
  ForEachSprite([&](const std::string& name) {
    auto sprite = std::make_unique<TSurface>();
    whole = whole && sprite->ShowPixels(file, pixels, DieSpriteWidth, DieSpriteHeight) &&
            sprites.AddSurface(name, std::move(sprite)) >= 0;
    pixels += kSpritePixels;
  });
  if (!whole) sprites.Clear();
  return whole;
}

bool WriteDieSpriteCache(const std::string& fileName, const std::string& key, const TSurfaceSortCollection& sprites) {
  std::string bytes = Header(key);
  std::vector<std::uint32_t> pixels(kSpritePixels);
  bool whole = true;
  ForEachSprite([&](const std::string& name) {
    const TSurface* sprite = sprites.FindSurface(name);
    whole = whole && sprite && sprite->Width() == DieSpriteWidth && sprite->Height() == DieSpriteHeight;
    if (!whole) return;
    sprite->ReadPixels(pixels.data());
    bytes.append(reinterpret_cast<const char*>(pixels.data()), kSpriteBytes);
  });
  if (!whole) return false;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), ignored);
  return WriteStringToFile(fileName, bytes);
}
