// SPDX-License-Identifier: MIT
// Requirements that once gave nonsense tables, each found by the design
// search fuzz target: an ambient temperature so low that the copper's
// resistance, and with it every copper loss, came out negative.
#include <gtest/gtest.h>

#include <string>

#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct AmbientCase {
  const char* source;
  const char* typed;  // Param8
  const char* kept;   // the text the field and the requirement line show after OK
  float ambient;      // °C the design uses
};

const AmbientCase kAmbientCases[] = {
    // Copper's resistance falls to nothing at -234.5 degrees; the fuzzer's value was -4.9e36.
    {"fuzz finding, as far as the field reaches", "-9999999999", "-100", -100},
    {"below the copper's zero", "-300", "-100", -100},
    {"the wire tables' floor stays", "-100", "-100", -100},
    {"a cold room is kept as typed", "-40", "-40", -40},
};

TEST(RequirementsFormRegression, AmbientBelowTheWireTablesIsHeldAtMinusOneHundred) {
  for (const AmbientCase& c : kAmbientCases) {
    SCOPED_TRACE(c.source);
    RecordingMessageService messages;
    Workbench bench(messages);
    bench.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
    // The README's sample at the temperature of the case.
    const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100", c.typed};
    for (int k = 0; k < 9; ++k) bench.requirements.setFieldText(k, texts[k]);
    ASSERT_TRUE(bench.requirements.accept());
    EXPECT_EQ(bench.requirements.field(8).text, c.kept);
    EXPECT_STREQ(bench.table.requirementLines[8].value, c.kept);
    EXPECT_FLOAT_EQ(bench.params.ambientTemperature(Application::DcBiased), c.ambient);
    EXPECT_FLOAT_EQ(bench.requirements.record().Ta, c.ambient);
    ASSERT_GT(bench.lastSearch.count, 0);
    for (int i = 0; i < bench.lastSearch.count; ++i) {
      const DesignRow& row = bench.table.row(i);
      EXPECT_GT(row.rdc, 0.0f) << row.partNumber;
      EXPECT_GT(row.copperLoss, 0.0f) << row.partNumber;
      EXPECT_EQ(std::string(bench.table.cell(TableView::Electrical, i, 10)).find('-'), std::string::npos)
          << row.partNumber;
    }
  }
}

}  // namespace
}  // namespace velquor
