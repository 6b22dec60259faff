// SPDX-License-Identifier: MIT
#include "wire/wire_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/wire_record.h"

namespace velquor {
namespace {

// Checks the wire listing of each gauge standard for order, size names, diameters and areas, then
// the resistance worked out from one of its rows. wireListing takes a standard and gives its rows
// from thickest to thinnest, so the tests pick a size by its position. wireResistance takes such a
// row with a length and a temperature; its return value tells success, and the ohms or the reason
// for a refusal come back through the last two arguments.
TEST(WireListing, EveryStandardListsItsSizesLargestFirst) {
  struct Case {
    std::uint8_t standard;
    std::size_t rows;
    float first;
    float last;
  } cases[] = {
      {kGaugeAwg, 54, -3.0f, 50.0f},  // 4/0 .. AWG 50
      {kGaugeSwg, 50, 1.0f, 50.0f},
      {kGaugeMetric, 40, 8.0f, 0.05f},
  };
  for (const Case& c : cases) {
    const auto rows = wireListing(c.standard);
    ASSERT_EQ(rows.size(), c.rows) << int(c.standard);
    EXPECT_FLOAT_EQ(rows.front().gage, c.first);
    EXPECT_FLOAT_EQ(rows.back().gage, c.last);
    for (std::size_t k = 1; k < rows.size(); ++k)
      EXPECT_LT(rows[k].diaBare, rows[k - 1].diaBare) << rows[k].size;
  }
  EXPECT_TRUE(wireListing(7).empty());
}

TEST(WireListing, MaximumDiameterGrowsFromSingleToQuadForEverySize) {
  for (std::uint8_t standard : {kGaugeMetric, kGaugeAwg, kGaugeSwg}) {
    for (const WireListingRow& row : wireListing(standard)) {
      EXPECT_GT(row.diaMax[0], row.diaBare) << row.size;
      for (int k = 1; k < kFilmBuildCount; ++k) EXPECT_GT(row.diaMax[k], row.diaMax[k - 1]) << row.size;
      EXPECT_TRUE(std::isfinite(row.ohmPerFt20) && row.ohmPerFt20 > 0) << row.size;
      // One circular mil is 5.067075e-4 mm², so 10383.6 cmil is about 5.2615 mm²; the tolerance
      // scales with the area to suit thick and thin wire alike.
      EXPECT_NEAR(row.areaMm2, row.areaCmil * 5.067075e-4f, row.areaMm2 * 1e-5f) << row.size;
    }
  }
}

TEST(WireListing, KnownSizes) {
  const auto awg = wireListing(kGaugeAwg);
  // The index is the gage plus 3, since 4/0 is size -3 at index 0.
  const WireListingRow& awg10 = awg[13];  // 4/0 3/0 2/0 1/0 1 .. 10
  EXPECT_EQ(awg10.size, "# 10 AWG");
  EXPECT_FLOAT_EQ(awg10.diaBare, 0.1019f);
  EXPECT_FLOAT_EQ(awg10.diaMax[0], 0.1064f);
  EXPECT_NEAR(awg10.areaCmil, 10383.6f, 0.1f);
  EXPECT_NEAR(awg10.ohmPerFt20, 0.000999f, 0.000001f);
  EXPECT_EQ(awg.front().size, "#0000 AWG");
  EXPECT_EQ(wireListing(kGaugeMetric)[25].size, " 0.50 mm");
}

TEST(WireListing, ResistanceOfALengthAtATemperature) {
  // Held as a copy, so the row does not depend on how long the returned list lives.
  const WireListingRow row = wireListing(kGaugeAwg)[13];
  double ohm = 0;
  std::string reason;
  ASSERT_TRUE(wireResistance(row, 1000, 20, ohm, reason));
  EXPECT_NEAR(ohm, row.ohmPerFt20 * 1000.0, 1e-6);
  // 254.4 °C above 20 °C doubles the resistance of copper.
  ASSERT_TRUE(wireResistance(row, 1000, 274.4, ohm, reason));
  EXPECT_NEAR(ohm, row.ohmPerFt20 * 2000.0, 1e-5);
  ASSERT_TRUE(wireResistance(row, 100, 100, ohm, reason));
  // 80 / 254.4 adds about 31.4 %, and 100 is a tenth of the first length.
  EXPECT_NEAR(ohm, row.ohmPerFt20 * 100.0 * (1 + 80 / 254.4), 1e-5);

  struct Bad {
    double length;
    double temperature;
    const char* says;
  } bad[] = {
      {0, 20, "length"},
      {-5, 20, "length"},
      {std::numeric_limits<double>::quiet_NaN(), 20, "length"},
      {2e7, 20, "length"},
      {10, -250, "temperature"},
      {10, 500, "temperature"},
      {10, std::numeric_limits<double>::infinity(), "temperature"},
  };
  for (const Bad& b : bad) {
    // Emptied so that the text of the case before cannot satisfy the search below.
    reason.clear();
    EXPECT_FALSE(wireResistance(row, b.length, b.temperature, ohm, reason))
        << b.length << " " << b.temperature;
    EXPECT_NE(reason.find(b.says), std::string::npos) << reason;
  }
}

}  // namespace
}  // namespace velquor
