/*
 * Checks that the present gate passes a frame only when its key differs from the last admitted
 * one, and that Forget clears that memory. The TFrameKey tests fix how booleans, negative numbers
 * and texts become words, so different frames cannot end up with the same key.
 */
#include "platform/api/present_gate.h"

#include <gtest/gtest.h>

namespace {

// Builds a key the way a frame does: a fixed 600, then the die angle, then room from Extend filled
// with the pixel values.
TFrameKey KeyOf(std::initializer_list<std::uint32_t> pixels, float dieAngle) {
  TFrameKey key;
  key.Add(600);
  key.Add(dieAngle);
  const auto room = key.Extend(pixels.size());
  std::copy(pixels.begin(), pixels.end(), room.begin());
  return key;
}

TEST(PresentGate, LetsThroughTheFirstFrameAndThenOnlyChangedOnes) {
  TPresentGate gate;
  EXPECT_TRUE(gate.Admit(KeyOf({1, 2, 3}, 90.0f)));
  EXPECT_FALSE(gate.Admit(KeyOf({1, 2, 3}, 90.0f)));
  EXPECT_TRUE(gate.Admit(KeyOf({1, 2, 4}, 90.0f))) << "one pixel";
  // A change in the float alone must count as a new frame.
  EXPECT_TRUE(gate.Admit(KeyOf({1, 2, 4}, 90.5f))) << "a die turned";
  EXPECT_TRUE(gate.Admit(KeyOf({1, 2, 4, 0}, 90.5f))) << "a longer key, as when an overlay opens";
  EXPECT_TRUE(gate.Admit(KeyOf({1, 2, 4}, 90.5f))) << "and closes again";
  EXPECT_FALSE(gate.Admit(KeyOf({1, 2, 4}, 90.5f)));
}

TEST(PresentGate, AFrameAfterForgetGoesThroughOnce) {
  TPresentGate gate;
  const TFrameKey key = KeyOf({7, 7}, 0.0f);
  ASSERT_TRUE(gate.Admit(key));
  gate.Forget();
  EXPECT_TRUE(gate.Admit(key));
  EXPECT_FALSE(gate.Admit(key));
}

TEST(FrameKey, ClearStartsAnEmptyKeyAndExtendAppendsRoom) {
  TFrameKey key;
  key.Add(true);
  key.Add(-1);
  key.Extend(2)[1] = 5;
  // true becomes 1 and -1 becomes 0xFFFFFFFF. Extend(2) appends two zero words, and the write
  // through index 1 sets only the second of them.
  EXPECT_EQ(key.Words(), (std::vector<std::uint32_t>{1, 0xFFFFFFFFu, 0, 5}));
  key.Clear();
  EXPECT_TRUE(key.Words().empty());
}

TEST(FrameKey, TextsKeepTheirBoundsAndEveryByte) {
  const auto keyOf = [](std::initializer_list<std::string_view> texts) {
    TFrameKey key;
    for (const std::string_view text : texts) key.Add(text);
    return key.Words();
  };
  EXPECT_EQ(keyOf({"abcde"}), keyOf({"abcde"}));
  // ab then c must differ from a then bc, so each text keeps its own bounds; likewise an added
  // empty text still changes the key.
  EXPECT_NE(keyOf({"ab", "c"}), keyOf({"a", "bc"}));
  EXPECT_NE(keyOf({"abcd"}), keyOf({"abcd", ""}));
  EXPECT_NE(keyOf({"abcde"}), keyOf({"abcdf"})) << "the byte past a full word";
  EXPECT_NE(keyOf({std::string_view("a\0", 2)}), keyOf({"a"}));
  EXPECT_NE(keyOf({"\xFF"}), keyOf({"\x7F"})) << "high bytes, as in Windows-1251 texts";
}

}  // namespace
