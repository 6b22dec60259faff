// SPDX-License-Identifier: MIT
#include "wire/wire_size_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace velquor {
namespace {

constexpr float kUnset = 99.0f;  // the size before the call, to see it unchanged

struct ParseCase {
  const char* source;
  std::uint8_t standardBefore;
  const char* typed;
  const char* rewritten;
  float size;  // kUnset when the size stays as it was
  std::uint8_t kind;
  std::uint8_t standardAfter;
};

const ParseCase kParses[] = {
    // The table of examples, AWG the current standard.
    {"table", kGaugeAwg, "#22", "# 22 AWG", 22, kConductorRound, kGaugeAwg},
    {"table", kGaugeAwg, "000", "#000 AWG", -2, kConductorRound, kGaugeAwg},
    {"table", kGaugeAwg, "0.5 mm", " 0.50 mm", 0.5f, kConductorRound, kGaugeMetric},
    {"table", kGaugeAwg, "20 SWG", "# 20 SWG", 20, kConductorRound, kGaugeSwg},
    {"table", kGaugeAwg, "0.005 x 0.5", "0.005 x 0.500 Cu", kUnset, kConductorFoil, kGaugeAwg},
    {"table", kGaugeAwg, "0.05x0.25", "0.050 x 0.250 Cu", kUnset, kConductorStrip, kGaugeAwg},
    {"table: # not first, no number", kGaugeAwg, "AWG #22", "AWG #22", kUnset, kConductorRound, kGaugeAwg},
    // The runs of zeros: the longest wins; a single 0 is 1/0.
    {"1/0", kGaugeAwg, "0", "#0 AWG", 0, kConductorRound, kGaugeAwg},
    {"2/0", kGaugeAwg, "00", "#00 AWG", -1, kConductorRound, kGaugeAwg},
    {"4/0", kGaugeAwg, "0000", "#0000 AWG", -3, kConductorRound, kGaugeAwg},
    {"4/0 with #", kGaugeAwg, "#0000", "#0000 AWG", -3, kConductorRound, kGaugeAwg},
    {"-3 is 4/0", kGaugeAwg, "-3", "#0000 AWG", -3, kConductorRound, kGaugeAwg},
    {"## and blanks", kGaugeAwg, "## 18", "# 18 AWG", 18, kConductorRound, kGaugeAwg},
    {"fraction truncated in the text", kGaugeAwg, "22.7", "# 22 AWG", 22.7f, kConductorRound, kGaugeAwg},
    {"AWG 50 is the last", kGaugeAwg, "50", "# 50 AWG", 50, kConductorRound, kGaugeAwg},
    // The letters choose the standard; without one the record's stays.
    {"A chooses AWG", kGaugeSwg, "18 A", "# 18 AWG", 18, kConductorRound, kGaugeAwg},
    {"record metric", kGaugeMetric, "0.3", " 0.30 mm", 0.3f, kConductorRound, kGaugeMetric},
    {"record SWG", kGaugeSwg, "#30", "# 30 SWG", 30, kConductorRound, kGaugeSwg},
    {"S wins over m", kGaugeAwg, "2 mm SWG", "#  2 SWG", 2, kConductorRound, kGaugeSwg},
    {"SWG sizes are not checked", kGaugeSwg, "60", "# 60 SWG", 60, kConductorRound, kGaugeSwg},
    {"letter without number", kGaugeAwg, "S", "S", kUnset, kConductorRound, kGaugeSwg},
    // Texts that hold no number leave text and size alone.
    {"empty", kGaugeAwg, "", "", kUnset, kConductorRound, kGaugeAwg},
    {"blanks", kGaugeAwg, "     ", "     ", kUnset, kConductorRound, kGaugeAwg},
    {"#", kGaugeAwg, "#", "#", kUnset, kConductorRound, kGaugeAwg},
    {"x", kGaugeAwg, "x", "x", kUnset, kConductorRound, kGaugeAwg},
    {"0x", kGaugeAwg, "0x", "0x", kUnset, kConductorRound, kGaugeAwg},
    {"non-ASCII", kGaugeAwg, "\xC3\xA9\xFF\x80", "\xC3\xA9\xFF\x80", kUnset, kConductorRound, kGaugeAwg},
    {"40 x", kGaugeAwg, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", kUnset, kConductorRound, kGaugeAwg},
    // A long run of x between the numbers is still one separator.
    {"many x", kGaugeAwg, "0.1 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 2", "0.100 x 2.000 Cu", kUnset,
     kConductorStrip, kGaugeAwg},
    // Beyond 4/0 the form rejects the size afterwards; no run of zeros is written.
    {"-5 beyond 4/0", kGaugeAwg, "-5", "-5", -5, kConductorRound, kGaugeAwg},
    {"-1e9 beyond 4/0", kGaugeAwg, "-1e9", "-1e9", -1e9f, kConductorRound, kGaugeAwg},
};

TEST(ReadWireSize, ReadsAndRewritesTheTableOfTexts) {
  for (const ParseCase& c : kParses) {
    RecordingMessageService messages;
    const WireSizeReading r = readWireSize(c.typed, c.standardBefore, kUnset, messages);
    EXPECT_EQ(r.text, c.rewritten) << c.source << ": " << c.typed;
    EXPECT_FLOAT_EQ(r.size, c.size) << c.source << ": " << c.typed;
    EXPECT_EQ(r.kind, c.kind) << c.source << ": " << c.typed;
    EXPECT_EQ(r.standard, c.standardAfter) << c.source << ": " << c.typed;
    EXPECT_FALSE(r.refused) << c.source << ": " << c.typed;
    EXPECT_TRUE(messages.messages().empty()) << c.source << ": " << c.typed;
    if (c.kind == kConductorRound) {
      EXPECT_EQ(r.first, 0.0f);
      EXPECT_EQ(r.second, 0.0f);
    }
  }
}

TEST(ReadWireSize, FoilAndStripDimensions) {
  RecordingMessageService messages;
  const WireSizeReading foil = readWireSize("0.005 x 0.5", kGaugeSwg, 22, messages);
  EXPECT_FLOAT_EQ(foil.first, 0.005f);
  EXPECT_FLOAT_EQ(foil.second, 0.5f);
  // The round wire in force is left alone.
  EXPECT_EQ(foil.size, 22);
  EXPECT_EQ(foil.standard, kGaugeSwg);
  // The strip threshold is a first dimension of 0.01.
  EXPECT_EQ(readWireSize("0.01x1", kGaugeAwg, 0, messages).kind, kConductorStrip);
  const WireSizeReading thin = readWireSize("0.0099x1", kGaugeAwg, 0, messages);
  EXPECT_EQ(thin.kind, kConductorFoil);
  EXPECT_EQ(thin.text, "0.010 x 1.000 Cu");
}

struct InvalidCase {
  std::uint8_t standardBefore;
  const char* typed;
  float size;  // the size as read; NaN compared as NaN
};

// Sizes out of range keep the text as typed after the message.
const InvalidCase kInvalid[] = {
    {kGaugeAwg, "51", 51},
    {kGaugeAwg, "#60", 60},
    {kGaugeMetric, "0.04", 0.04f},
    {kGaugeAwg, "0.049 mm", 0.049f},
    {kGaugeAwg, "-1 mm", -1},
    // Numbers no wire can have: overflow to infinity, NaN, infinite foil.
    {kGaugeAwg, "1e99", INFINITY},
    {kGaugeAwg, "9999999999999999999999999999999999999999", INFINITY},
    {kGaugeSwg, "1e99", INFINITY},
    {kGaugeSwg, "3e9", 3e9f},  // beyond a whole-number text
    {kGaugeMetric, "nan", NAN},
    {kGaugeAwg, "1e99x1", INFINITY},
};

TEST(ReadWireSize, RefusesSizesOutOfRange) {
  for (const InvalidCase& c : kInvalid) {
    RecordingMessageService messages;
    const WireSizeReading r = readWireSize(c.typed, c.standardBefore, kUnset, messages);
    EXPECT_EQ(r.text, c.typed);
    if (std::isnan(c.size)) {
      EXPECT_TRUE(std::isnan(r.size)) << c.typed;
    } else {
      EXPECT_FLOAT_EQ(r.size, c.size) << c.typed;
    }
    EXPECT_EQ(r.kind, kConductorRound) << c.typed;
    EXPECT_TRUE(r.refused) << c.typed;
    ASSERT_EQ(messages.messages().size(), 1u) << c.typed;
    EXPECT_EQ(messages.messages()[0], (RecordedMessage{"DATA ENTRY ERROR", "Invalid Wire Size"})) << c.typed;
  }
}

}  // namespace
}  // namespace velquor
