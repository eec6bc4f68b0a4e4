/*
 * Tests the die sprite cache. WriteDieSpriteCache stores a whole sheet of die sprites in a file
 * under a key. ReadDieSpriteCache fills a collection from that file only when the key matches and
 * the file is intact. Before each test the fixture fills Sheet with pixels that differ everywhere,
 * so a read that swaps or shifts sprites fails SameDieSheet. The tests cover the round trip, files
 * damaged in several ways, partial sheets and writes that cannot be made.
 */
#include "dice/die_sprite_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/image.h"
#include "dice/dice_scene.h"
#include "dice/die_sprites.h"
#include "gfx/surface_collection.h"
#include "tests/support/die_sheet.h"
#include "tests/support/scratch_dir.h"

namespace {

// A whole sheet whose every sprite differs from every other.
void FillSheet(TSurfaceSortCollection& sprites) {
  // The counter runs on across every face and frame rather than restarting, so sprites differ from
  // one another and not only pixel from pixel. The mask keeps the low 24 bits of each product.
  std::uint32_t seed = 1;
  for (int face = 1; face <= 6; ++face)
    for (int frame = 0; frame < DieSpriteFrames; ++frame) {
      TImage image{DieSpriteWidth, DieSpriteHeight, {}};
      for (int i = 0; i < DieSpriteWidth * DieSpriteHeight; ++i)
        image.Pixels.push_back((seed++ * 2654435761u) & 0xFFFFFF);
      sprites.AddSurface(DieSpriteName(face, frame), image);
    }
}

class DieSpriteCache : public ::testing::Test {
protected:
  void SetUp() override { FillSheet(Sheet); }

  TScratchDir Dir;
  // File is built from Dir, so Dir must stay declared above it: members are initialised in
  // declaration order.
  const std::string File = Dir.File("cache/thousand/die_sprites.cache");
  const std::string Key = "1.2.3.4\nMesa\nllvmpipe\n4.5 Mesa";
  TSurfaceSortCollection Sheet;
};

TEST_F(DieSpriteCache, GivesBackTheSheetPixelForPixelUnderItsOwnKeyOnly) {
  ASSERT_TRUE(WriteDieSpriteCache(File, Key, Sheet)) << "the folder is made when missing";
  TSurfaceSortCollection read;
  ASSERT_TRUE(ReadDieSpriteCache(File, Key, read));
  EXPECT_TRUE(SameDieSheet(read, Sheet));
  // The sprites show the file's pixels in place: another program's new sheet must not reach them.
  TSurfaceSortCollection other;
  for (int face = 1; face <= 6; ++face)
    for (int frame = 0; frame < DieSpriteFrames; ++frame)
      other.AddSurface(
          DieSpriteName(face, frame),
          TImage{DieSpriteWidth, DieSpriteHeight, std::vector<std::uint32_t>(DieSpriteWidth * DieSpriteHeight)});
  // The same path is rewritten with an all-zero sheet. The next check shows that the collection
  // read earlier does not change when the file under it is replaced.
  ASSERT_TRUE(WriteDieSpriteCache(File, Key, other));
  EXPECT_TRUE(SameDieSheet(read, Sheet));
  // A folder at the path is refused even though a cache file exists inside it.
  EXPECT_FALSE(ReadDieSpriteCache(Dir.File("cache/thousand"), Key, other)) << "a folder";
  // A key that differs by one trailing character is refused. The count check after it shows that a
  // refused read also empties a collection that held a full sheet before.
  EXPECT_FALSE(ReadDieSpriteCache(File, Key + "1", read)) << "another renderer";
  EXPECT_EQ(read.Count(), 0);
  EXPECT_FALSE(ReadDieSpriteCache(Dir.File("absent"), Key, read));
}

TEST_F(DieSpriteCache, ADamagedFileIsRefusedWhole) {
  ASSERT_TRUE(WriteDieSpriteCache(File, Key, Sheet));
  const std::string good = Dir.Read("cache/thousand/die_sprites.cache");
  struct TCase {
    const char* Name;
    std::function<std::string(std::string)> Damage;
  };
  // Each case builds its damaged bytes from a copy of the good file, so the cases never stack.
  // Cut, lengthened, re-headed and foreign files must all be refused.
  const TCase cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut in the header", [](std::string bytes) { return bytes.substr(0, 10); }},
      {"cut in a sprite", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"last byte missing", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
      {"a byte too many", [](std::string bytes) { return bytes + "x"; }},
      {"another magic", [](std::string bytes) { return bytes.replace(0, 8, "THOUSANX"); }},
      {"a key length past the end", [](std::string bytes) { return bytes.replace(23, 4, "\xFF\xFF\xFF\x7F"); }},
      {"not a cache at all", [](std::string) { return std::string(5000, '\x42'); }},
  };
  // A fresh collection for each case shows that a refused read adds no sprite at all, not even the
  // ones before the damage.
  for (const TCase& c : cases) {
    Dir.Write("cache/thousand/die_sprites.cache", c.Damage(good));
    TSurfaceSortCollection read;
    EXPECT_FALSE(ReadDieSpriteCache(File, Key, read)) << c.Name;
    EXPECT_EQ(read.Count(), 0) << c.Name;
  }
}

TEST_F(DieSpriteCache, OnlyAWholeSheetIsWrittenAndAFailedWriteLeavesNoFile) {
  TSurfaceSortCollection partial;
  TImage image{DieSpriteWidth, DieSpriteHeight, std::vector<std::uint32_t>(DieSpriteWidth * DieSpriteHeight)};
  partial.AddSurface(DieSpriteName(1, 0), image);
  // A sheet holding only face 1, frame 0 is refused, and no file is created for it.
  EXPECT_FALSE(WriteDieSpriteCache(File, Key, partial));
  EXPECT_FALSE(std::filesystem::exists(File));

  // A plain file named blocked stands where the write needs a folder, so the folder cannot be made
  // and the write fails.
  Dir.Write("blocked", "a file where the folder should be");
  EXPECT_FALSE(WriteDieSpriteCache(Dir.File("blocked/die_sprites.cache"), Key, Sheet));
  ASSERT_TRUE(WriteDieSpriteCache(File, Key, Sheet));
  // After a failed write and a good one, the folder holds exactly one entry: the cache file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path() / "cache/thousand"), {}), 1)
      << "no temporary file left beside it";
}

}  // namespace
