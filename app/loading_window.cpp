/*
 * Runs the loading window. The constructor shows it, resets the game's dice, gives each row die
 * random spins, tries the die sprite cache and paints a first preview. LoadAll then loads
 * graphics, fonts, die sprites and banners in that order; the loaders call ProcessMessages as they
 * go, so events are handled and the preview repaints on the caller's busy thread. The preview
 * comes from the sprites once the sheet is whole, and otherwise from the dice drawn in 3D on the
 * GL canvas.
 */
#include "app/loading_window.h"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <utility>

#include "ads/reklama.h"
#include "assets/embedded.h"
#include "base/catalogue.h"
#include "base/file_version.h"
#include "base/language_files.h"
#include "dice/dice_scene.h"
#include "dice/die_sprite_cache.h"
#include "dice/die_sprites.h"
#include "dice/gl_headers.h"
#include "game/game.h"
#include "game/random.h"
#include "gfx/graph_collection.h"
#include "gfx/jpeg_decoder.h"
#include "gfx/letters.h"
#include "gfx/sprite_loading.h"
#include "platform/api/clock.h"
#include "platform/api/message_box.h"

namespace {

constexpr std::uint32_t kPreviewInterval = 15;

TImage LoadingPicture() {
  const auto jpeg = EmbeddedLoadingPicture(LanguageInUse());
  try {
    return DecodeJpeg(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
  } catch (const std::exception&) {
    return {};  // the window shows its black panel on black
  }
}

float RandomSpin() { return 2.0f + 5.0f * static_cast<float>(Rng().RandomReal()); }

// A container there but unreadable is told of as it fails, before the failed load's own word.
bool ShownIfFailed(bool loaded, const std::string& failure) {
  // With an empty failure nothing is shown here, and only the caller's own report follows.
  if (!loaded && !failure.empty()) MessageBox().Show(failure);
  return loaded;
}

}  // namespace

TfmLoading::TfmLoading(TLoadTargets targets, std::string dataFolder, const IClock& clock, TGlCanvas& canvas,
                       std::string dieSpriteCacheFile)
    : FTargets(targets),
      FDataFolder(std::move(dataFolder)),
      FClock(clock),
      FCanvas(canvas),
      FDieSpriteCacheFile(std::move(dieSpriteCacheFile)),
      FWindow(TrUtf8("Загрузка..."), Width, Height, TWindowFrame::wfBorderless),
      FPicture(LoadingPicture()) {
  FWindow.Show();
  TGame& game = FTargets.Game;
  game.ResetDice(true);
  for (TZarnik& die : game.RowDiceForLoading()) {
    // The spins are drawn into locals first so that the draws happen in x, y, z order; the
    // evaluation order of arguments within a single call is unspecified.
    const float sx = RandomSpin();
    const float sy = RandomSpin();
    die.SetSpin(sx, sy, RandomSpin());
  }
  const std::uint32_t start = FClock.Milliseconds();
  FSpritesReady = ReadCachedDieSprites();
  // This is the cache read's time; LoadAll adds the rendering time to the same total.
  LoadTimes.DieSprites = ElapsedMs(start, FClock.Milliseconds());
  PaintPreview();
}

std::string TfmLoading::PathOf(const char* fileName) const {
  return (std::filesystem::path(FDataFolder) / fileName).string();
}

std::string TfmLoading::PathInLanguage(const char* fileName) const {
  return LanguageDataFile(FDataFolder, fileName, LanguageInUse());
}

void TfmLoading::PaintPreview() {
  // FLastPaint is set even when composing fails, so ProcessMessages waits another 15 ms before
  // trying again.
  FLastPaint = FClock.Milliseconds();
  if (!FWindow.BeginComposing()) return;
  FWindow.DrawImage(FPicture, 0, 0);
  FWindow.DrawImage(PreviewDice(), PreviewPanel.Left, PreviewPanel.Top);
  FWindow.Present();
  // Only presented previews are counted, and this count turns the sprite frames in
  // PreviewFromSprites.
  ++FPreviewPaints;
}

TImage TfmLoading::PreviewDice() {
  if (FSpritesReady) return PreviewFromSprites();
  // Without a canvas target, the panel gets an image of its size with all pixels zero.
  if (!FCanvas.BeginTarget(PreviewPanel.Width, PreviewPanel.Height))
    return {PreviewPanel.Width, PreviewPanel.Height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(PreviewPanel.Width) * PreviewPanel.Height)};
  SetDiceState();
  LoadSpriteCamera();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawPreviewDice(FTargets.Game.RowDiceForLoading(), 0, 0);
  return FCanvas.ReadTarget();
}

TImage TfmLoading::PreviewFromSprites() const {
  TImage image{PreviewPanel.Width, PreviewPanel.Height,
               std::vector<std::uint32_t>(static_cast<std::size_t>(PreviewPanel.Width) * PreviewPanel.Height)};
  // Each die on its face, a third of a turn from its neighbour, one frame further each paint.
  constexpr int kFirstPreviewDie = 2;
  int left = 0;
  const auto& dice = FTargets.Game.RowDiceForLoading();
  // Dice before index 2 are left out, and the loop stops when another sprite would pass the
  // panel's right edge.
  for (std::size_t i = kFirstPreviewDie; i < dice.size() && left + DieSpriteWidth <= image.Width; ++i) {
    // For dice 2, 3 and 4, i * frames / 3 gives offsets of 2/3, 0 and 1/3 of the cycle, a third
    // apart; the paint count moves all of them on together.
    const int frame = (FPreviewPaints + static_cast<int>(i) * DieSpriteFrames / 3) % DieSpriteFrames;
    const TSurface* surface = FTargets.DieSprites.FindSurface(DieSpriteName(dice[i].Face, frame));
    // A missing or wrongly sized sprite adds nothing and does not move left, so the next die takes
    // its place.
    if (!surface || surface->Width() != DieSpriteWidth || surface->Height() != DieSpriteHeight) continue;
    for (int y = 0; y < DieSpriteHeight; ++y)
      surface->ReadPixels({0, y, DieSpriteWidth, 1},
                          image.Pixels.data() + static_cast<std::ptrdiff_t>(y) * image.Width + left);
    left += DieSpriteWidth;
  }
  return image;
}

void TfmLoading::ProcessMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT)
      FQuitRequested = true;
    else
      DispatchWindowEvent(event, FWindow.Id(), FWindow.Letterbox(), *this);
  }
  // However often the loaders call this, the preview repaints at most once every 15 ms.
  if (ElapsedMs(FLastPaint, FClock.Milliseconds()) >= static_cast<std::int32_t>(kPreviewInterval)) PaintPreview();
}

bool TfmLoading::LoadGraphics() {
  FTargets.Sprites.Clear();
  TGraphCollection container;
  container.FileName = PathInLanguage("graph.col");
  // This runs after each record, so a long container keeps the window responding.
  container.AfterRecord = [this] { ProcessMessages(); };
  try {
    std::string failure;
    if (!ShownIfFailed(container.LoadFromFile(&failure), failure)) return false;
    LoadSprites(std::move(container), FTargets.Sprites, [this] { ProcessMessages(); });
  } catch (const std::exception&) {
    // An exception from reading or building the sprites sets LoadError 1 here, so LoadGraphics
    // called on its own still reports it.
    LoadError = 1;
    return false;
  }
  return true;
}

bool TfmLoading::LoadFonts() {
  TGraphCollection container;
  container.FileName = PathOf("font.col");
  container.AfterRecord = [this] { ProcessMessages(); };
  try {
    std::string failure;
    if (!ShownIfFailed(container.LoadFromFile(&failure), failure)) return false;
    for (int font = 0; font < StandardFontCount; ++font)
      FTargets.Letters.AddFont(container, StandardFontStyle(font, FTargets.DisplayBitsPerPixel), font,
                               [this] { ProcessMessages(); });
  } catch (const std::exception&) {
    LoadError = 2;
    return false;
  }
  return true;
}

bool TfmLoading::LoadAll() {
  std::uint32_t start = FClock.Milliseconds();
  // The time since `start`, and `start` moved on to now.
  const auto lap = [&] {
    const std::uint32_t now = FClock.Milliseconds();
    const std::int32_t elapsed = ElapsedMs(start, now);
    start = now;
    return elapsed;
  };
  const bool graphics = LoadGraphics();
  LoadTimes.Graphics = lap();
  if (!graphics) {
    LoadError = 1;
    return false;
  }
  const bool fonts = LoadFonts();
  LoadTimes.Fonts = lap();
  if (!fonts) {
    LoadError = 2;
    return false;
  }
  LoadDieSprites();
  LoadTimes.DieSprites += lap();
  FTargets.Banners.FileName = PathInLanguage("rekl.col");
  std::string failure;
  // Fewer than two banners counts as a failure too.
  const bool banners = ShownIfFailed(FTargets.Banners.Load(&failure), failure) && FTargets.Banners.Count() > 1;
  LoadTimes.Banners = lap();
  if (!banners) LoadError = 3;
  return banners;
}

bool TfmLoading::ReadCachedDieSprites() {
  if (FDieSpriteCacheFile.empty() || !ReadDieSpriteCache(FDieSpriteCacheFile, FileVersionText(), FTargets.DieSprites))
    return false;
  // Rendering draws a starting turn for each face; the generator moves on as if it had, so that
  // the numbers drawn after loading do not depend on the cache.
  for (int face = 1; face <= 6; ++face) FTargets.Game.RowDiceForLoading()[0].SetPose(face);
  return true;
}

void TfmLoading::LoadDieSprites() {
  if (FSpritesReady) return;
  // Rendering is skipped when the cache gave the sheet; a freshly rendered sheet is written to the
  // cache for the next start.
  FSpritesReady =
      RenderDieSprites(FCanvas, FTargets.Game.RowDiceForLoading(), FTargets.DieSprites, [this] { ProcessMessages(); });
  if (FSpritesReady && !FDieSpriteCacheFile.empty())
    WriteDieSpriteCache(FDieSpriteCacheFile, FileVersionText(), FTargets.DieSprites);
}
