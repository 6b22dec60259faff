// SPDX-License-Identifier: MIT
// Wire-size texts that once broke the reader, each found by the wire-size
// fuzz target: an AWG size so negative that its run of zeros had no int.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/message_service.h"
#include "wire/wire_size_text.h"

namespace velquor {
namespace {

struct RegressionCase {
  const char* source;
  const char* typed;
  float size;  // as read
};

const RegressionCase kRegressions[] = {
    // The fuzzer's text in a 31-byte buffer, which kept "-" and 29 eights.
    {"fuzz finding", "-88888888888888888888888888888", -8.8888889e28f},
    {"just beyond int", "-2147483649 A", -2147483649.0f},
    {"far beyond int", "#-1e30", -1e30f},
};

TEST(ReadWireSizeRegression, HugeNegativeAwgSizesKeepTheTextAsTyped) {
  for (const RegressionCase& c : kRegressions) {
    SCOPED_TRACE(c.source);
    RecordingMessageService messages;
    const WireSizeReading r = readWireSize(c.typed, kGaugeAwg, 0, messages);
    EXPECT_EQ(r.text, c.typed);
    EXPECT_FLOAT_EQ(r.size, c.size);
    EXPECT_EQ(r.standard, kGaugeAwg);
    EXPECT_TRUE(messages.messages().empty());
  }
}

}  // namespace
}  // namespace velquor
