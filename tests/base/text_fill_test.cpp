/*
 * Checks FillText, which fills %s and %d in order or by a numbered %1$s form; a place with no
 * value, a number beyond the values and any other % are kept as written, and a value's own % signs
 * are copied without being read.
 */
#include <gtest/gtest.h>

#include "base/text_fill.h"

namespace {

struct TFillCase {
  const char* Pattern;
  std::initializer_list<std::string_view> Values;
  const char* Expected;
};

TEST(FillText, ValuesGoInByOrderOrByNumberAndAreNeverReadAsAFormat) {
  const TFillCase cases[] = {
      {"Turn of %s: %d", {"Pete", "40"}, "Turn of Pete: 40"},
      {"%2$d points for %1$s", {"Pete", "40"}, "40 points for Pete"},
      {"%1$s and %1$s again", {"Mary"}, "Mary and Mary again"},
      {"a name %s with a placeholder", {"%d%s%1$s"}, "a name %d%s%1$s with a placeholder"},
      {"more places %s %s than values", {"one"}, "more places one %s than values"},
      {"%3$s beyond the values", {"a", "b"}, "%3$s beyond the values"},
      {"not placeholders: %x %% 100% %", {"unused"}, "not placeholders: %x %% 100% %"},
      {"", {"unused"}, ""},
  };
  for (const TFillCase& c : cases) EXPECT_EQ(FillText(c.Pattern, c.Values), c.Expected) << c.Pattern;
}

}  // namespace
