/*
 * Tests the two surface lists and the helpers around them. TSurfaceSortCollection keeps surfaces
 * ordered by the raw bytes of their names: Find returns either the matching entry or the index
 * where the name would go, adds with an existing name replace that entry, and images whose pixels
 * don't fill their size are refused. TSurfaceCollection appends unnamed surfaces by index. The
 * file also covers SplitStateNames and LoadSprites, which fills a sorted list from a graphics
 * container. SortedOf and NamesOf build a list of one-pixel surfaces from names and read the
 * stored order back.
 */
#include "gfx/surface_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gfx/graph_collection.h"
#include "gfx/sprite_loading.h"
#include "gfx/state_names.h"
#include "tests/gfx/fixtures.h"

namespace {

TSurfaceSortCollection SortedOf(const std::vector<std::string>& names) {
  TSurfaceSortCollection list;
  // Names are added in the given order, and the collection itself sorts them.
  for (const std::string& name : names) list.AddSurface(name, fixtures::Filled(1, 1, 1));
  return list;
}

std::vector<std::string> NamesOf(const TSurfaceCollection& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetName(i));
  return names;
}

struct TFindCase {
  std::vector<std::string> Names;
  std::string Sought;
  bool Found;
  int Index;
};

TEST(SurfaceSortCollection, FindGivesTheEntryOrTheInsertionPoint) {
  // When the name is absent, Index is the insertion point. "D" falls between C and E, so 2.
  // Lowercase "a" (0x61) sorts after "E", so 3. "B45" sorts after "B4" as a longer string with the
  // same start, and before "B5", so 4.
  const TFindCase cases[] = {
      {{}, "A", false, 0},
      {{"A", "C", "E"}, "D", false, 2},
      {{"A", "C", "E"}, "F", false, 3},
      {{"A", "C", "E"}, "A", true, 0},
      {{"A", "C", "E"}, "E", true, 2},
      {{"A", "C", "E"}, "0", false, 0},
      {{"A", "C", "E"}, "a", false, 3},
      {{"A"}, "A", true, 0},
      {{"A"}, "B", false, 1},
      {{"B1", "B2", "B3", "B4", "B5", "B6", "B7"}, "B45", false, 4},
      {{"B1", "B2", "B3", "B4", "B5", "B6", "B7"}, "B6", true, 5},
  };
  for (const TFindCase& c : cases) {
    const TFindResult result = SortedOf(c.Names).Find(c.Sought);
    EXPECT_EQ(result.Found, c.Found) << c.Sought;
    EXPECT_EQ(result.Index, c.Index) << c.Sought;
  }
}

TEST(SurfaceSortCollection, KeepsByteOrderNotLocaleOrder) {
  // '1' is 0x31 and '_' 0x5F; a byte above 0x7F sorts after every ASCII byte.
  const TSurfaceSortCollection list = SortedOf({"BT_OK", "bt_ok", "BT1_OK", "\xC0", "BT", "BT_O"});
  // A prefix comes first ("BT" before "BT1_OK"), '1' comes before '_', and uppercase comes before
  // lowercase.
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"BT", "BT1_OK", "BT_O", "BT_OK", "bt_ok", "\xC0"}));
}

TEST(SurfaceSortCollection, AddSurfaceReplacesByName) {
  TSurfaceSortCollection list = SortedOf({"A", "B"});
  // Replacing returns the existing index, 1, and adds no entry. The lookup that follows also shows
  // names are case-sensitive.
  EXPECT_EQ(list.AddSurface("B", fixtures::Filled(4, 2, 7)), 1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindSurface("B")->Width(), 4);
  EXPECT_EQ(list.FindSurface("b"), nullptr);
}

TEST(SurfaceSortCollection, RefusesUnusableImagesAndUnnamedSurfaces) {
  TSurfaceSortCollection list = SortedOf({"A"});
  TImage broken = fixtures::Filled(2, 2, 1);
  // A 2×2 image needs 4 pixels, so one pixel makes it unusable. A failed replace of "A" leaves the
  // old one-pixel-wide surface in place.
  broken.Pixels.resize(1);
  EXPECT_EQ(list.AddSurface("B", broken), -1);
  EXPECT_EQ(list.AddSurface("A", broken), -1);
  EXPECT_EQ(list.FindSurface("A")->Width(), 1);
  // The sorted list only takes named surfaces, so an unnamed add gives -1 or adds nothing.
  EXPECT_EQ(list.AddFromDIB(fixtures::Filled(1, 1, 1)), -1);
  list.AddFromBitmap(fixtures::Filled(1, 1, 1));
  EXPECT_EQ(list.Count(), 1);
}

TEST(SurfaceCollection, AppendsUnnamedSurfacesAndFreesOnDelete) {
  TSurfaceCollection list;
  EXPECT_EQ(list.AddFromDIB(fixtures::Filled(2, 1, 1)), 0);
  list.AddFromBitmap(fixtures::Filled(3, 1, 1));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetName(1), "");
  EXPECT_EQ(list.GetSurface(1)->Width(), 3);
  // Indexes outside 0..Count()-1 give nullptr rather than failing.
  EXPECT_EQ(list.GetSurface(2), nullptr);
  EXPECT_EQ(list.GetSurface(-1), nullptr);
  list.Delete(0);
  // Deleting an absent index changes nothing. Deleting 0 moves the three-pixel-wide surface down
  // to index 0.
  list.Delete(5);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetSurface(0)->Width(), 3);
}

TEST(StateNames, SplitsIntoThreeNames) {
  using TNames = std::array<std::string, 3>;
  // Missing parts become empty strings, and anything after a third '|' is dropped.
  const std::pair<const char*, TNames> cases[] = {
      {"A", {"A", "", ""}},
      {"A|B", {"A", "B", ""}},
      {"A|B|C", {"A", "B", "C"}},
      {"A|B|C|D", {"A", "B", "C"}},
      {"", {"", "", ""}},
      {"|B|", {"", "B", ""}},
      {"BT_DO|BT1_DO|BT2_DO", {"BT_DO", "BT1_DO", "BT2_DO"}},
  };
  for (const auto& [text, names] : cases) EXPECT_EQ(SplitStateNames(text), names) << text;
}

TEST(LoadSprites, TakesEveryEntryWithItsNameAndColourKey) {
  TGraphCollection container;
  container.AddGraphic(gkBitmap, "BT_OK", fixtures::Bmp(fixtures::Pattern({"#m"})));
  container.AddGraphic(gkBitmap, "BACK", fixtures::Bmp(fixtures::Filled(3, 2, 0x0000FF)));
  // Entry 0 is BT_OK, the first graphic added, so only it gets the key. BACK keeps key 0.
  container.SetColorKey(0, 0xFFFFFF);
  // The list starts with "OLD". Its absence afterwards shows that LoadSprites replaces the list's
  // contents rather than adding to them.
  TSurfaceSortCollection sprites = SortedOf({"OLD"});
  int pumped = 0;
  // The callback runs once per container entry, which is why the count is 2.
  LoadSprites(std::move(container), sprites, [&] { ++pumped; });

  // The names come back sorted, not in the container's order.
  EXPECT_EQ(NamesOf(sprites), (std::vector<std::string>{"BACK", "BT_OK"}));
  EXPECT_EQ(pumped, 2);
  EXPECT_EQ(sprites.FindSurface("BT_OK")->ColorKey(), 0xFFFFFFu);
  EXPECT_EQ(sprites.FindSurface("BACK")->ColorKey(), 0u);
  EXPECT_EQ(sprites.FindSurface("BACK")->Pixel(2, 1), 0x0000FFu);
}

}  // namespace
