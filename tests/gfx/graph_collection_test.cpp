/*
 * Tests loading a container of named images into a graph collection. Each test writes records with
 * BuildContainer into a scratch directory and points FileName at the result. LoadFromFile decodes
 * the records in order and runs AfterRecord once per record. It reports a missing or unreadable
 * file through its return value and failure text, and throws TGraphError for bad content. The fake
 * message box checks that the collection shows no dialog of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/cp1251.h"
#include "gfx/graph_collection.h"
#include "gfx/graph_error.h"
#include "tests/support/fake_message_box.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/scratch_dir.h"
#include "tools/col_writer.h"

namespace {

class GraphCollectionTest : public ::testing::Test {
protected:
  // Always writes test.col, so a second call in one test replaces the first file.
  std::string Write(const std::vector<TColRecord>& records) {
    FDir.Write("test.col", BuildContainer(records));
    return FDir.File("test.col");
  }

  // Loads and expects an error whose text names the file and contains `detail`.
  void ExpectLoadError(TGraphCollection& col, const std::string& detail) {
    try {
      col.LoadFromFile();
      // Reaching this line means no TGraphError was thrown, which is itself the failure.
      ADD_FAILURE() << "load succeeded";
    } catch (const TGraphError& e) {
      EXPECT_NE(std::string(e.what()).find(col.FileName), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(detail), std::string::npos) << e.what();
    }
  }

  TScratchDir FDir;
  TFakeMessageBox FBox;
};

// A 3 x 2 image and its 24-bit BMP bytes, reused as a valid record body.
const TImage Small = PatternImage(3, 2);
const std::string SmallBmp = EncodeBmp24(Small);

}  // namespace

TEST_F(GraphCollectionTest, LoadsImagesOfBothKindsWithKeysInFileOrder) {
  TGraphCollection col;
  col.FileName = Write({ImageRecord(gkBitmap, 0x00FF00FF, "BACK", SmallBmp),
                        ImageRecord(gkJPEG, 0x00010203, Cp1251("Фон"), EncodeJpeg(PatternImage(8, 8)))});
  int hooks = 0;
  col.AfterRecord = [&] { ++hooks; };
  ASSERT_TRUE(col.LoadFromFile());
  EXPECT_EQ(hooks, 2);
  ASSERT_EQ(col.Count(), 2);
  EXPECT_EQ(col.GetName(0), "BACK");
  EXPECT_EQ(col.GetKind(0), gkBitmap);
  EXPECT_EQ(col.GetColorKey(0), 0x00FF00FFu);
  // The BMP body is expected to decode back to exactly the source pixels.
  EXPECT_EQ(col.GetGraphic(0).Pixels, Small.Pixels);
  EXPECT_EQ(col.GetName(1), Cp1251("Фон"));
  EXPECT_EQ(col.GetKind(1), gkJPEG);
  EXPECT_EQ(col.GetColorKey(1), 0x00010203u);
  EXPECT_EQ(col.GetGraphic(1).Width, 8);
  EXPECT_TRUE(FBox.Texts.empty());
}

// A missing file gives false with an empty failure text. An empty container loads with no entries.
// A directory opens but cannot be read, so the failure text ends with its path.
TEST_F(GraphCollectionTest, MissingEmptyAndUnreadableFiles) {
  TGraphCollection col;
  std::string failure;
  col.FileName = FDir.File("absent.col");
  EXPECT_FALSE(col.LoadFromFile(&failure));
  EXPECT_EQ(failure, "") << "a missing file is reported by the caller";

  col.FileName = Write({});
  EXPECT_TRUE(col.LoadFromFile(&failure));
  EXPECT_EQ(col.Count(), 0);

  col.FileName = FDir.Path().string();  // a folder opens but cannot be read
  EXPECT_FALSE(col.LoadFromFile(&failure));
  EXPECT_EQ(failure, Cp1251("Ошибка чтения файла ") + col.FileName);
  EXPECT_TRUE(FBox.Texts.empty()) << "the window that loads it shows the failure";
}

// Three records share one name: the entry keeps the first image (3 wide) but the last colour key
// (3). The third body is not an image, yet it raises no error.
TEST_F(GraphCollectionTest, RepeatedNameKeepsFirstImageAndLastColourKey) {
  TGraphCollection col;
  col.FileName = Write({ImageRecord(gkBitmap, 1, "BT_OK", SmallBmp),
                        ImageRecord(gkBitmap, 2, "BT_OK", EncodeBmp24(PatternImage(5, 5))),
                        ImageRecord(gkBitmap, 3, "BT_OK", "not even an image")});
  ASSERT_TRUE(col.LoadFromFile());
  ASSERT_EQ(col.Count(), 1);
  EXPECT_EQ(col.GetGraphic(0).Width, 3);
  EXPECT_EQ(col.GetColorKey(0), 3u);
}

// Lookup matches exactly: neither a different case nor a prefix finds the entry.
TEST_F(GraphCollectionTest, LookupIsExactAndCaseSensitive) {
  TGraphCollection col;
  col.FileName = Write({ImageRecord(gkBitmap, 0, "BT_OK", SmallBmp), ImageRecord(gkBitmap, 0, "BT_OK1", SmallBmp)});
  ASSERT_TRUE(col.LoadFromFile());
  EXPECT_EQ(col.IndexOfName("BT_OK"), 0);
  EXPECT_EQ(col.IndexOfName("BT_OK1"), 1);
  EXPECT_EQ(col.IndexOfName("bt_ok"), -1);
  EXPECT_EQ(col.IndexOfName("BT_O"), -1);
}

// A bad record stops the load with an error naming the file and the entry; the records
// before it stay, the bad one leaves nothing behind.
TEST_F(GraphCollectionTest, BadRecordFailsTheLoadAfterTheEntriesBeforeIt) {
  const std::string jpeg = EncodeJpeg(PatternImage(8, 8));
  // Each bad record sits between FIRST (key 7) and LAST, so the checks show the load stops at the
  // bad record. Kind 3 is not one of the named kinds, and the raw record's key is too short for
  // its own header.
  const struct {
    const char* Name;
    TColRecord Bad;
    const char* Detail;
  } cases[] = {
      {"unknown kind", ImageRecord(static_cast<TGraphKind>(3), 0, "KIND3", SmallBmp), "unknown image kind 3"},
      {"metafile", ImageRecord(gkMetafile, 0, "WMF", "\xD7\xCD\xC6\x9A"), "metafiles"},
      {"corrupt BMP", ImageRecord(gkBitmap, 0, "BMP", SmallBmp.substr(0, 40)), "BMP: "},
      {"truncated JPEG", ImageRecord(gkJPEG, 0, "JPG", jpeg.substr(0, jpeg.size() - 2)), "JPEG: "},
      {"BMP data in a JPEG record", ImageRecord(gkJPEG, 0, "MIX", SmallBmp), "JPEG: "},
      {"key shorter than its header", {"\x01\x00", SmallBmp}, "key shorter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGraphCollection col;
    col.FileName = Write({ImageRecord(gkBitmap, 7, "FIRST", SmallBmp), c.Bad, ImageRecord(gkBitmap, 0, "LAST", SmallBmp)});
    ExpectLoadError(col, c.Detail);
    ASSERT_EQ(col.Count(), 1);
    EXPECT_EQ(col.GetName(0), "FIRST");
    EXPECT_EQ(col.GetColorKey(0), 7u);
  }
}

// Cutting 5 bytes off the container makes the whole file invalid, so no entry survives, unlike a
// bad record.
TEST_F(GraphCollectionTest, ContainerCutShortIsRejectedWhole) {
  TGraphCollection col;
  col.FileName = Write({ImageRecord(gkBitmap, 0, "A", SmallBmp), ImageRecord(gkBitmap, 0, "B", SmallBmp)});
  std::filesystem::resize_file(col.FileName, std::filesystem::file_size(col.FileName) - 5);
  ExpectLoadError(col, "cut short");
  EXPECT_EQ(col.Count(), 0);
}

// Loading drops OLD, the entry added before it. AddGraphic with a known name changes nothing and
// raises no error on its non-image body. SetColorKey changes only the key.
TEST_F(GraphCollectionTest, ReloadReplacesEntriesAndAddGraphicSkipsKnownNames) {
  TGraphCollection col;
  col.AddGraphic(gkBitmap, "OLD", SmallBmp);
  col.FileName = Write({ImageRecord(gkBitmap, 5, "NEW", SmallBmp)});
  ASSERT_TRUE(col.LoadFromFile());
  ASSERT_EQ(col.Count(), 1);
  EXPECT_EQ(col.GetName(0), "NEW");

  col.AddGraphic(gkBitmap, "NEW", "not read at all");
  EXPECT_EQ(col.Count(), 1);
  EXPECT_EQ(col.GetColorKey(0), 5u);
  col.SetColorKey(0, 0x00ABCDEF);
  EXPECT_EQ(col.GetColorKey(0), 0x00ABCDEFu);
  EXPECT_EQ(col.GetName(0), "NEW");
}
