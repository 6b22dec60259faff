// SPDX-License-Identifier: MIT
#include "util/fixed_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velquor {
namespace {

TEST(CopyBounded, CutsAtTheFieldAndClearsWhatFollows) {
  struct Case {
    const char* text;
    std::size_t capacity;
    const char* kept;
  };
  const Case cases[] = {
      {"QE-096125-8", 16, "QE-096125-8"},                             // fits
      {"ABCDEFG", 8, "ABCDEFG"},                                      // exactly capacity - 1
      {"ABCDEFGH", 8, "ABCDEFG"},                                     // one too many: cut
      {"a long wire standard", 4, "a l"}, {"", 8, ""}, {"X", 1, ""},  // room only for the NUL
  };
  for (const Case& c : cases) {
    char field[16];
    std::memset(field, '#', sizeof field);
    copyBounded(field, c.capacity, c.text);
    EXPECT_STREQ(field, c.kept) << c.text;
    for (std::size_t i = std::strlen(c.kept); i < c.capacity; ++i)
      EXPECT_EQ(field[i], '\0') << c.text << " " << i;
    for (std::size_t i = c.capacity; i < sizeof field; ++i)
      EXPECT_EQ(field[i], '#') << "wrote past the field";
  }
}

TEST(CopyBounded, ArrayFormTakesTheArraySizeAndZeroCapacityWritesNothing) {
  char field[6] = "old12";
  copyBounded(field, "END OF CATALOG");
  EXPECT_STREQ(field, "END O");
  copyBounded(field, "ab");
  EXPECT_EQ(std::string(field, sizeof field), std::string("ab\0\0\0\0", 6));  // no "old" tail left
  char untouched = 'x';
  copyBounded(&untouched, 0, "text");
  EXPECT_EQ(untouched, 'x');
}

TEST(FieldText, StopsAtTheFirstNulOrTheFieldsEnd) {
  const char full[4] = {'Q', 'A', 'Q', 'B'};  // no NUL: the whole field
  EXPECT_EQ(fieldText(full), "QAQB");
  const char shorter[8] = "QC";
  EXPECT_EQ(fieldText(shorter), "QC");
  EXPECT_EQ(fieldText(shorter, 1), "Q");
  EXPECT_EQ(fieldText(nullptr, 8), "");
}

}  // namespace
}  // namespace velquor
