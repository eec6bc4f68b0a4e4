/*
 * Tests the loading window, which fills the game, sprite, letter, die sprite and banner
 * collections before play and shows tumbling dice in a preview panel while it works. Each test
 * builds a TfmLoading from collections, the runtime folder, a clock and a canvas, sometimes with a
 * cache file for die sprites, and then calls LoadAll. The cache tests check that a rendered die
 * sheet is written, read back unchanged on the next start, rebuilt when the file is cut short, and
 * that reading it loads no OpenGL and leaves the random generator where rendering would. Other
 * tests cover the English art, how the preview is drawn and the refusal of close requests.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "ads/reklama.h"
#include "app/loading_window.h"
#include "base/catalogue.h"
#include "base/language_files.h"
#include "dice/die_sprites.h"
#include "game/game.h"
#include "game/random.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "platform/api/clock.h"
#include "tests/app/window_fixture.h"
#include "tests/support/die_sheet.h"
#include "tests/support/scratch_dir.h"

namespace {

class LoadingWindowTest : public TWindowTest {
protected:
  // Bundles the fixture's collections so every load fills the same members; tests that need a
  // fresh die collection build the list by hand.
  TLoadTargets Targets() { return {Game, Sprites, Letters, DieSprites, Banners, 32}; }

  TGame Game;
  TSurfaceSortCollection Sprites;
  TLettersCollection Letters;
  TSurfaceSortCollection DieSprites;
  TReklama Banners;
  // Shared by a test's loads; its Loaded flag tells whether an OpenGL driver was loaded through
  // it.
  TGlCanvas Canvas;
};

TEST_F(LoadingWindowTest, ShowsTumblingDiceAndRepaintsThemWhileLoading) {
  TSdlClock clock;
  TfmLoading loading(Targets(), THOUSAND_RUNTIME_DIR, clock, Canvas);
  // The constructor already paints the preview once, before any loading.
  EXPECT_EQ(loading.PreviewPaints(), 1);
  for (const TZarnik& die : Game.RowDice()) {
    EXPECT_TRUE(die.Shown);
    EXPECT_FALSE(die.Kept);
    // Each die starts spinning on all three axes at a rate in [2, 7).
    for (float spin : {die.SpinX, die.SpinY, die.SpinZ}) {
      EXPECT_GE(spin, 2.0f);
      EXPECT_LT(spin, 7.0f);
    }
  }
  EXPECT_TRUE(loading.LoadAll());
  EXPECT_EQ(loading.LoadError, 0);
  // Loading repaints the preview, so the count rises above the constructor's single paint.
  EXPECT_GT(loading.PreviewPaints(), 1);
}

TEST_F(LoadingWindowTest, TheDieSpritesAreKeptForTheNextStartAndADamagedCacheIsMadeAgain) {
  TScratchDir cache;
  TFakeClock clock;
  const auto load = [&](TSurfaceSortCollection& sprites) {
    TfmLoading loading({Game, Sprites, Letters, sprites, Banners, 32}, THOUSAND_RUNTIME_DIR, clock, Canvas,
                       cache.File("die_sprites.cache"));
    EXPECT_TRUE(loading.LoadAll());
  };
  TSurfaceSortCollection rendered;
  // The first load finds no file, renders the sheet and writes the cache.
  load(rendered);
  const std::string kept = cache.Read("die_sprites.cache");
  ASSERT_FALSE(kept.empty());

  TSurfaceSortCollection again;
  load(again);
  EXPECT_TRUE(SameDieSheet(again, rendered)) << "the next start shows the kept sprites";
  EXPECT_TRUE(cache.Read("die_sprites.cache") == kept) << "and leaves the file alone";

  // A cut file is rendered anew (each sheet starts its dice at angles of its own) and kept whole.
  cache.Write("die_sprites.cache", kept.substr(0, kept.size() / 3));
  TSurfaceSortCollection remade;
  load(remade);
  // A full sheet of 6 * DieSpriteFrames sprites, even though the file read was cut short.
  EXPECT_EQ(remade.Count(), 6 * DieSpriteFrames);
  // The file is rewritten at full size, the same size as the first one.
  EXPECT_EQ(cache.Read("die_sprites.cache").size(), kept.size());
  TSurfaceSortCollection third;
  load(third);
  // The remade file reads back as the sheet just rendered.
  EXPECT_TRUE(SameDieSheet(third, remade));
}

TEST_F(LoadingWindowTest, TheGeneratorMovesOnAlikeWhetherTheSpritesAreRenderedOrRead) {
  TScratchDir cache;
  TFakeClock clock;
  // The number a seeded generator gives right after a load.
  const auto drawAfterLoad = [&] {
    // A fresh generator seeded with 77 on each call, installed by TRandomScope for the whole load,
    // so any draw made while loading shifts the number returned.
    TSeededRandom random(77);
    TRandomScope scope(random);
    TSurfaceSortCollection sprites;
    TfmLoading loading({Game, Sprites, Letters, sprites, Banners, 32}, THOUSAND_RUNTIME_DIR, clock, Canvas,
                       cache.File("die_sprites.cache"));
    EXPECT_TRUE(loading.LoadAll());
    return Rng().Random(1000000);
  };
  // The first call renders the sheet and writes the cache; the second reads it and must leave the
  // generator at the same point.
  const int rendered = drawAfterLoad();
  ASSERT_TRUE(std::filesystem::exists(cache.File("die_sprites.cache")));
  EXPECT_EQ(drawAfterLoad(), rendered);
}

TEST_F(LoadingWindowTest, InEnglishTheArtWithWordsIsTheEnglishOneAndTheRestIsShared) {
  TFakeClock clock;
  // Copies a sprite's pixels; a missing sprite gives an empty vector.
  const auto pixelsOf = [this](const char* name) {
    const TSurface* surface = Sprites.FindSurface(name);
    std::vector<std::uint32_t> pixels(surface ? static_cast<std::size_t>(surface->Width()) * surface->Height() : 0);
    if (surface) surface->ReadPixels(pixels.data());
    return pixels;
  };
  ASSERT_TRUE(TfmLoading(Targets(), THOUSAND_RUNTIME_DIR, clock, Canvas).LoadAll());
  const std::vector<std::uint32_t> russianRoll = pixelsOf("BT_DO"), russianIcon = pixelsOf("STAT");

  // English is set only around the second load and Russian restored before any assertion, so a
  // failing check can't leave later tests in English.
  UseLanguage(TLanguage::English, CatalogueFolder(THOUSAND_RUNTIME_DIR));
  const bool loaded = TfmLoading(Targets(), THOUSAND_RUNTIME_DIR, clock, Canvas).LoadAll();
  UseLanguage(TLanguage::Russian, CatalogueFolder(THOUSAND_RUNTIME_DIR));
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(pixelsOf("BT_DO").empty());
  EXPECT_NE(pixelsOf("BT_DO"), russianRoll) << "the label in English";
  EXPECT_EQ(pixelsOf("STAT"), russianIcon);
  // The English banners are read from the en subfolder of the runtime folder.
  EXPECT_EQ(Banners.FileName, std::string(THOUSAND_RUNTIME_DIR) + "/en/rekl.col");
}

TEST_F(LoadingWindowTest, ThePreviewPanelIsDrawnOverThePicture) {
  TFakeClock clock;
  TfmLoading loading(Targets(), THOUSAND_RUNTIME_DIR, clock, Canvas);
  const TImage frame = loading.Window().ReadFrame();
  const TRect panel = TfmLoading::PreviewPanel;
  // Checks a 10-pixel strip right below the panel across the full width, and the second 66-pixel
  // cell, the middle one, inside the panel.
  EXPECT_TRUE(AnyLit(frame, 0, panel.Top + panel.Height, TfmLoading::Width, 10)) << "the picture below the panel";
  EXPECT_TRUE(AnyLit(frame, panel.Left + 66, panel.Top, 66, panel.Height)) << "a die in the middle cell";
}

TEST_F(LoadingWindowTest, AKeptSheetStartsWithoutOpenGLAndTurnsItsSpritesInThePreview) {
  TScratchDir cache;
  TFakeClock clock;
  {
    TSurfaceSortCollection sprites;
    TfmLoading loading({Game, Sprites, Letters, sprites, Banners, 32}, THOUSAND_RUNTIME_DIR, clock, Canvas,
                       cache.File("die_sprites.cache"));
    EXPECT_TRUE(loading.LoadAll());
    // The shared canvas reports the OpenGL load used to render the sheet.
    EXPECT_TRUE(Canvas.Loaded()) << "the first start renders the sheet";
  }
  // A canvas that must still report unloaded after a start that reads the kept sheet.
  TGlCanvas unused;
  TSurfaceSortCollection sprites;
  TfmLoading loading({Game, Sprites, Letters, sprites, Banners, 32}, THOUSAND_RUNTIME_DIR, clock, unused,
                     cache.File("die_sprites.cache"));
  const TRect panel = TfmLoading::PreviewPanel;
  const TImage first = loading.Window().ReadFrame();
  EXPECT_TRUE(AnyLit(first, panel.Left + 66, panel.Top, 66, panel.Height)) << "a die in the middle cell";
  EXPECT_TRUE(loading.LoadAll());
  // An explicit paint after loading, so the panel can be compared with the first frame.
  loading.PaintPreview();
  const TImage later = loading.Window().ReadFrame();
  int differing = 0;
  for (int y = panel.Top; y < panel.Top + panel.Height; ++y)
    for (int x = panel.Left; x < panel.Left + panel.Width; ++x) differing += first.Pixel(x, y) != later.Pixel(x, y);
  EXPECT_GT(differing, 0) << "the dice turn";
  EXPECT_FALSE(unused.Loaded()) << "no OpenGL driver loaded";
}

// A close request while loading is counted and ignored, while SDL_QUIT is kept as a request;
// LoadAll still succeeds afterwards.
TEST_F(LoadingWindowTest, RefusesToCloseAndKeepsAQuitForLater) {
  TFakeClock clock;
  TfmLoading loading(Targets(), THOUSAND_RUNTIME_DIR, clock, Canvas);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = loading.Window().Id();
  SDL_PushEvent(&close);
  loading.ProcessMessages();
  EXPECT_EQ(loading.RefusedCloses(), 1);
  EXPECT_FALSE(loading.QuitRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  loading.ProcessMessages();
  EXPECT_TRUE(loading.QuitRequested());
  EXPECT_TRUE(loading.LoadAll());
}

}  // namespace
