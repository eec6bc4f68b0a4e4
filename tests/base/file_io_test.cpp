/*
 * Exercises the base file helpers in a fresh scratch folder per test: reading a file whole or up
 * to a limit, reading it as blocks of up to 4,096 bytes, and writing a file so that it is replaced
 * whole. A failure returns false or an empty result and puts a CP1251 message naming the path into
 * failure, while a missing file on reading gives no message. A file-size limit makes a write fail
 * part way, showing that the old content survives and nothing else is left in the folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

namespace {

// Byte i is i*7 + i/251 cut to a char; the i/251 term shifts the 256-byte cycle of i*7, so a block
// read from the wrong place shows. Byte 251 is 1758, whose low byte is 222.
std::string PatternBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

}  // namespace

TEST(ReadFileToString, StopsAfterTheBlockThatReachesTheLimit) {
  TScratchDir dir;
  const std::string bytes = PatternBytes(20000);
  dir.Write("big.bin", bytes);
  std::string failure;

  const auto limited = ReadFileToString(dir.File("big.bin"), 10000, &failure);
  ASSERT_TRUE(limited);
  // Reading goes in 4,096-byte blocks and stops after the one that reaches the limit: 8,192 is
  // still under 10,000, and the third block brings the total to 12,288.
  EXPECT_EQ(*limited, bytes.substr(0, 12288));

  // A limit of 0 reads the whole file.
  const auto whole = ReadFileToString(dir.File("big.bin"), 0, &failure);
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, bytes);
  EXPECT_EQ(failure, "");
}

TEST(ReadFileToString, MissingFileGivesNothingWithoutAMessage) {
  TScratchDir dir;
  std::string failure;
  EXPECT_FALSE(ReadFileToString(dir.File("absent.sav"), 10000, &failure));
  EXPECT_FALSE(ReadFileToBlocks(dir.File("absent.col"), &failure));
  EXPECT_EQ(failure, "");
}

TEST(ReadFileToString, UnreadableFileGivesTheReadMessage) {
  TScratchDir dir;
  // A folder at the path makes both reads fail with the read message, whose path is in CP1251.
  std::filesystem::create_directory(dir.File("папка"));
  const std::string expected = Cp1251("Ошибка чтения файла " + dir.File("папка"));
  std::string failure;
  EXPECT_FALSE(ReadFileToString(dir.File("папка"), 0, &failure));
  EXPECT_EQ(failure, expected);
  failure.clear();
  EXPECT_FALSE(ReadFileToBlocks(dir.File("папка"), &failure));
  EXPECT_EQ(failure, expected);
}

TEST(ReadFileToBlocks, GivesEveryNonEmptyBlockOfAtMost4096Bytes) {
  TScratchDir dir;
  const std::string bytes = PatternBytes(9000);
  dir.Write("rekl.col", bytes);
  dir.Write("empty.col", "");

  const auto blocks = ReadFileToBlocks(dir.File("rekl.col"));
  ASSERT_TRUE(blocks);
  // 9,000 bytes split into 4,096, 4,096 and 808.
  EXPECT_EQ(*blocks, (std::vector<std::string>{bytes.substr(0, 4096), bytes.substr(4096, 4096), bytes.substr(8192)}));
  const auto none = ReadFileToBlocks(dir.File("empty.col"));
  ASSERT_TRUE(none);
  // An empty file gives an empty list, not the missing-file result.
  EXPECT_TRUE(none->empty());
}

TEST(WriteStringToFile, WritesAndReplacesWholeFiles) {
  TScratchDir dir;
  std::string failure;
  const std::string bytes = PatternBytes(10000);
  ASSERT_TRUE(WriteStringToFile(dir.File("game.sav"), bytes, &failure));
  EXPECT_EQ(dir.Read("game.sav"), bytes);

  ASSERT_TRUE(WriteStringToFile(dir.File("game.sav"), "short"));
  EXPECT_EQ(dir.Read("game.sav"), "short");

  // Writing nothing leaves an empty file instead of removing it.
  ASSERT_TRUE(WriteStringToFile(dir.File("game.sav"), ""));
  EXPECT_TRUE(std::filesystem::exists(dir.File("game.sav")));
  EXPECT_EQ(std::filesystem::file_size(dir.File("game.sav")), 0u);

  // Nothing but the target is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  EXPECT_EQ(failure, "");
}

TEST(WriteStringToFile, ReplacesTheTargetOfALinkAndKeepsItsPermissions) {
  TScratchDir dir;
  dir.Write("real.st", "old");
  std::filesystem::permissions(dir.File("real.st"), std::filesystem::perms(0640));
  std::filesystem::create_symlink("real.st", dir.File("link.st"));

  // Writing through the link changes the file it points to, leaves the link a link, and keeps mode
  // 0640.
  ASSERT_TRUE(WriteStringToFile(dir.File("link.st"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.st")));
  EXPECT_EQ(dir.Read("real.st"), "new");
  EXPECT_EQ(std::filesystem::status(dir.File("real.st")).permissions(), std::filesystem::perms(0640));
}

TEST(WriteStringToFile, FailureGivesTheWriteMessageAndKeepsTheOldFile) {
  TScratchDir dir;
  dir.Write("game.sav", "previous game");
  std::string failure;
  {
    // The write fails part way, after the first 4,096-byte piece.
    TFileSizeLimit limit(5000);
    EXPECT_FALSE(WriteStringToFile(dir.File("game.sav"), PatternBytes(20000), &failure));
  }
  EXPECT_EQ(failure, Cp1251("Ошибка записи в файл " + dir.File("game.sav")));
  EXPECT_EQ(dir.Read("game.sav"), "previous game");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

  const std::string missingFolder = dir.File("нет/game.sav");
  EXPECT_FALSE(WriteStringToFile(missingFolder, "x", &failure));
  // Utf8 turns the CP1251 message back so it compares with the UTF-8 path.
  EXPECT_EQ(Utf8(failure), "Ошибка записи в файл " + missingFolder);
  EXPECT_FALSE(WriteStringToFile(dir.Path().string(), "x", &failure));  // a folder is no file
  EXPECT_EQ(Utf8(failure), "Ошибка записи в файл " + dir.Path().string());
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}
