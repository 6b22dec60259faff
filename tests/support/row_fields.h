// SPDX-License-Identifier: MIT
// Two design rows hold the same values as every output writes them: each
// field of designRowFields() and of the wire's record, in its SI unit. A row
// read back from a log or a session is held to this.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "display/design_row_fields.h"

namespace velquor::testing {

inline void expectSameRowFields(const DesignRow& a, const DesignRow& b) {
  for (const DesignRowField& field : designRowFields()) {
    if (field.kind == RowFieldKind::Text)
      EXPECT_EQ(designRowText(a, field), designRowText(b, field)) << field.key;
    else
      EXPECT_EQ(designRowNumberText(a, field), designRowNumberText(b, field))
          << field.key << " of " << a.partNumber;
  }
  EXPECT_EQ(a.wire.gage_std, b.wire.gage_std);
  EXPECT_STREQ(a.wire.std_name, b.wire.std_name);
  for (const WireRecordField& field : wireRecordFields())
    EXPECT_EQ(static_cast<float>(static_cast<double>(a.wire.*field.member) * field.scale),
              static_cast<float>(static_cast<double>(b.wire.*field.member) * field.scale))
        << "wire " << field.key;
}

}  // namespace velquor::testing
