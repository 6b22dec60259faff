// SPDX-License-Identifier: MIT
// The part-number readers against the patterns they stand for, including
// texts that no catalog row holds.
#include "catalog/part_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace velquor {
namespace {

struct ToroidCase {
  std::string text;
  int fields;
  const char* family;
  int first;
  int second;
};

TEST(PartNumber, ToroidGrammar) {
  const std::string longText(300, 'Q');
  const ToroidCase cases[] = {
      {"QB-099060-8", 3, "QB", 99060, 8},      // the catalog's own form
      {"QA-014014-8", 3, "QA", 14014, 8},      // leading zeros
      {"QA - 014014 - 8", 3, "QA", 14014, 8},  // blanks before "-" and before each integer
      {"QA-014014", 2, "QA", 14014, 0},        // no finish code
      {"QA-014014-", 2, "QA", 14014, 0},
      {"QA014014-8", 1, "QA", 0, 0},  // missing dash
      {"QA-ABC-8", 1, "QA", 0, 0},    // letters where digits belong
      {"qa-014014-8", 0, "", 0, 0},   // lower case is not a family letter
      {"", 0, "", 0, 0},
      {"\xC3\xA9QA-014014-8", 0, "", 0, 0},                // non-ASCII bytes
      {"EQD-0990909-060", 3, "EQD", 990909, 60},           // E-core text read as a toroid: three letters
      {"QA--5-8", 3, "QA", -5, 8},                         // %d takes a sign
      {"QA-99999999999999999999-8", 3, "QA", INT_MAX, 8},  // saturates, never overflows
      {longText, 1, "QQQQQQQQQQQQQQQQQQ", 0, 0},           // the family run stops at 18 letters
  };
  for (const ToroidCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ToroidReading reading = readToroidPartNumber(c.text);
    EXPECT_EQ(reading.fields, c.fields);
    EXPECT_STREQ(reading.family, c.family);
    if (c.fields >= 2) {
      EXPECT_EQ(reading.first, c.first);
    }
    if (c.fields >= 3) {
      EXPECT_EQ(reading.second, c.second);
    }
  }
}

TEST(PartNumber, ShapeRule) {
  // First character "E" and second not "E": E-core; all else toroid.
  const std::pair<const char*, CoreShape> cases[] = {
      {"EQD-0990909-060", CoreShape::ECore},
      {"E", CoreShape::ECore},
      {"EX", CoreShape::ECore},
      {"EE-1", CoreShape::Toroid},
      {"QA-014014-8", CoreShape::Toroid},
      {"", CoreShape::Toroid},
      {"eQD-0990909-060", CoreShape::Toroid},
  };
  for (const auto& [text, shape] : cases) EXPECT_EQ(partNumberShape(text), shape) << text;
  EXPECT_EQ(withoutECorePrefix("EQD-1"), "QD-1");
  EXPECT_EQ(withoutECorePrefix("EEQ"), "EEQ");
}

TEST(PartNumber, LookupKeyAndFamilyField) {
  struct Case {
    const char* text;
    int keyFields;     // family, blanks, "-", blanks, digits and dashes
    int familyFields;  // family, "-", digits, no blanks
    const char* family;
  };
  const Case cases[] = {
      {"QA-014014-8", 2, 2, "QA"}, {"QA - 014014-8", 2, 1, "QA"},
      {"QA-", 1, 1, "QA"},         {"QA--014", 2, 1, "QA"},  // the lookup key takes dashes in its digit run
      {"QAB-1", 2, 2, "QAB"},      {"Q", 1, 1, "Q"},
      {"-014014-8", 0, 0, ""},     {"", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LookupKey key = readLookupKey(c.text);
    EXPECT_EQ(key.fields, c.keyFields);
    EXPECT_STREQ(key.family, c.family);
    EXPECT_EQ(readFamilyField(c.text).fields, c.familyFields);
  }
}

TEST(PartNumber, ECoreReaders) {
  ECoreReading row = readECoreRow("EQD-0990909-060");
  EXPECT_EQ(row.fields, 2);
  EXPECT_STREQ(row.family, "QD");
  EXPECT_EQ(row.sizeNumber, 990909);
  EXPECT_EQ(readECoreRow("").fields, 0);
  EXPECT_EQ(readECoreRow("E").fields, 0);
  EXPECT_EQ(readECoreRow("EQD").fields, 1);

  const ToroidReading full = readECorePartNumber("EQD-0990909-060");
  EXPECT_EQ(full.fields, 3);
  EXPECT_EQ(full.first / 10000, 99);
  EXPECT_EQ(readECorePartNumber("QD-0990909-060").fields, 0);  // needs its "E"

  int grade = 0;
  EXPECT_TRUE(readIntegerAt("EQD-0990909-060", 12, grade));
  EXPECT_EQ(grade, 60);
  EXPECT_FALSE(readIntegerAt("EQD-099", 12, grade));  // shorter than the offset
  EXPECT_FALSE(readIntegerAt("EQD-0990909-xyz", 12, grade));
}

}  // namespace
}  // namespace velquor
