// SPDX-License-Identifier: MIT
#include "model/application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "design/design_session.h"

namespace velquor {
namespace {

struct ApplicationCase {
  ApplicationType value;
  const char* code;
  const char* title;
  bool started;  // a main-window button starts it
};

// The eight application values with their codes and titles.
const ApplicationCase kApplications[] = {
    {0, "DC BIASED", "DC BIASED OUTPUT FILTER INDUCTOR", true},
    {1, "CTRLSWNG", "CONTROLLED INDUCTANCE SWING INDUCTOR", true},
    {2, "WIDESWNG", "WIDE INDUCTANCE SWING INDUCTOR", false},
    {3, "PFCBOOST", "POWER FACTOR BOOST INDUCTOR", true},
    {4, "ACINDUCTOR", "POWERLINE FREQUENCY INDUCTOR", true},
    {5, "RESONANT", "RESONANT CONVERTER INDUCTOR", true},
    {6, "TQDCBIASED", "TESSELON DC BIASED FILTER INDUCTOR", false},
    {7, "INVERTER_OUT", "", false},
};

TEST(ApplicationType, CodesTitlesAndStartButtons) {
  for (const auto& c : kApplications) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(applicationCode(c.value), c.code);
    EXPECT_STREQ(kApplicationCodes[c.value], c.code);
    EXPECT_STREQ(applicationTitle(c.value), c.title);
    EXPECT_EQ(isStartedFromMainWindow(c.value), c.started);
    EXPECT_EQ(applicationFromCode(c.code), c.value);
    // Codes fit their 16-byte slots and titles their 40-byte slots with the NUL.
    EXPECT_LT(std::strlen(c.code), sizeof kApplicationCodes[0]);
    EXPECT_LT(std::strlen(c.title), sizeof kApplicationTitles[0]);
  }
}

TEST(ApplicationType, ValuesBeyondTheTableHaveNoNames) {
  EXPECT_STREQ(applicationCode(8), "");
  EXPECT_STREQ(applicationTitle(255), "");
  EXPECT_FALSE(isStartedFromMainWindow(8));
  EXPECT_EQ(applicationFromCode("DC BIASED "), -1);  // exact code only
  EXPECT_EQ(applicationFromCode("dc biased"), -1);
  EXPECT_EQ(applicationFromCode(nullptr), -1);
}

TEST(ApplicationType, ShapeWindingAndWireShapeNames) {
  EXPECT_STREQ(kShapeNames[0], "TOROID");
  EXPECT_STREQ(kShapeNames[1], "E-CORE");
  EXPECT_STREQ(kShapeNames[2], "COMPOSITE");
  EXPECT_STREQ(kWindingNames[0], "FULL WINDOW");
  EXPECT_STREQ(kWindingNames[1], "SINGLE LAYER");
  const char* wire[] = {"ROUND", "SQUARE", "RECTANGLE", "FOIL", "STRIP"};
  for (int i = 0; i < kWireShapeNameCount; ++i) EXPECT_STREQ(kWireShapeNames[i], wire[i]);
}

TEST(ApplicationType, BoxEntriesDesignModuloTwo) {
  // The "COMPOSITE" entry (index 2) designs as a toroid.
  EXPECT_EQ(designShapeOfEntry(0), kShapeToroid);
  EXPECT_EQ(designShapeOfEntry(1), kShapeECore);
  EXPECT_EQ(designShapeOfEntry(2), kShapeToroid);
  EXPECT_EQ(windingOfEntry(1), kWindingSingleLayer);
  EXPECT_EQ(windingOfEntry(3), kWindingSingleLayer);
  EXPECT_EQ(designShapeOfEntry(-1), kShapeECore);  // never negative
}

TEST(DesignSession, StartsEmptyWithOneCoreAndOneStrand) {
  const DesignSession session;
  EXPECT_EQ(session.catalog, nullptr);
  EXPECT_EQ(session.defaultMaterial, nullptr);
  EXPECT_EQ(session.stack, 1.0f);
  EXPECT_EQ(session.strands, 1);
  EXPECT_EQ(session.core.partNumber[0], '\0');
}

}  // namespace
}  // namespace velquor
