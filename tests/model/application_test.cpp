// SPDX-License-Identifier: MIT
#include "model/application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "design/design_session.h"

namespace velquor {
namespace {

struct ApplicationCase {
  Application value;
  const char* code;
  const char* title;
  bool started;  // a main-window button starts it
};

// The eight application values with their codes and titles.
const ApplicationCase kApplications[] = {
    {Application::DcBiased, "DC BIASED", "DC BIASED OUTPUT FILTER INDUCTOR", true},
    {Application::ControlledSwing, "CTRLSWNG", "CONTROLLED INDUCTANCE SWING INDUCTOR", true},
    {Application::WideSwing, "WIDESWNG", "WIDE INDUCTANCE SWING INDUCTOR", false},
    {Application::PfcBoost, "PFCBOOST", "POWER FACTOR BOOST INDUCTOR", true},
    {Application::AcInductor, "ACINDUCTOR", "POWERLINE FREQUENCY INDUCTOR", true},
    {Application::Resonant, "RESONANT", "RESONANT CONVERTER INDUCTOR", true},
    {Application::TesselonDcBiased, "TQDCBIASED", "TESSELON DC BIASED FILTER INDUCTOR", false},
    {Application::InverterOutput, "INVERTER_OUT", "", false},
};

TEST(Application, CodesTitlesAndStartButtons) {
  for (const auto& c : kApplications) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(applicationCode(c.value), c.code);
    EXPECT_STREQ(kApplicationCodes[indexOf(c.value)], c.code);
    EXPECT_STREQ(applicationTitle(c.value), c.title);
    EXPECT_EQ(isStartedFromMainWindow(c.value), c.started);
    EXPECT_EQ(applicationFromCode(c.code), c.value);
    // Codes fit their 16-byte slots and titles their 40-byte slots with the NUL.
    EXPECT_LT(std::strlen(c.code), sizeof kApplicationCodes[0]);
    EXPECT_LT(std::strlen(c.title), sizeof kApplicationTitles[0]);
  }
}

TEST(Application, ValuesBeyondTheTableHaveNoNames) {
  EXPECT_STREQ(applicationCode(static_cast<Application>(8)), "");
  EXPECT_STREQ(applicationTitle(static_cast<Application>(255)), "");
  EXPECT_FALSE(isStartedFromMainWindow(static_cast<Application>(8)));
  EXPECT_EQ(applicationFromCode("DC BIASED "), std::nullopt);  // exact code only
  EXPECT_EQ(applicationFromCode("dc biased"), std::nullopt);
  EXPECT_EQ(applicationFromCode(nullptr), std::nullopt);
}

// A stored number becomes an enumerator only when one has it; an
// enumerator's number is its slot in every table.
TEST(Application, StoredNumbersBecomeEnumeratorsOnlyInRange) {
  for (int i = 0; i < kApplicationCount; ++i) {
    EXPECT_EQ(applicationFromIndex(i), kAllApplications[i]);
    EXPECT_EQ(indexOf(kAllApplications[i]), i);
  }
  struct Case {
    int number;
    std::optional<Application> application;
    std::optional<CoreShape> shape;
    std::optional<Winding> winding;
  };
  const Case cases[] = {
      {-1, std::nullopt, std::nullopt, std::nullopt},
      {1, Application::ControlledSwing, CoreShape::ECore, Winding::SingleLayer},
      {3, Application::PfcBoost, CoreShape::AlternateToroid, Winding::AlternativeWindowShare},
      {4, Application::AcInductor, std::nullopt, std::nullopt},
      {8, std::nullopt, std::nullopt, std::nullopt},
      {255, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(applicationFromIndex(c.number), c.application);
    EXPECT_EQ(coreShapeFromIndex(c.number), c.shape);
    EXPECT_EQ(windingFromIndex(c.number), c.winding);
  }
}

TEST(Application, ShapeWindingAndWireShapeNames) {
  EXPECT_STREQ(kShapeNames[0], "TOROID");
  EXPECT_STREQ(kShapeNames[1], "E-CORE");
  EXPECT_STREQ(kShapeNames[2], "COMPOSITE");
  EXPECT_STREQ(kWindingNames[0], "FULL WINDOW");
  EXPECT_STREQ(kWindingNames[1], "SINGLE LAYER");
  const char* wire[] = {"ROUND", "SQUARE", "RECTANGLE", "FOIL", "STRIP"};
  for (int i = 0; i < kWireShapeNameCount; ++i) EXPECT_STREQ(kWireShapeNames[i], wire[i]);
}

TEST(Application, BoxEntriesDesignModuloTwo) {
  // The "COMPOSITE" entry (index 2) designs as a toroid.
  EXPECT_EQ(designShapeOfEntry(0), CoreShape::Toroid);
  EXPECT_EQ(designShapeOfEntry(1), CoreShape::ECore);
  EXPECT_EQ(designShapeOfEntry(2), CoreShape::Toroid);
  EXPECT_EQ(windingOfEntry(1), Winding::SingleLayer);
  EXPECT_EQ(windingOfEntry(3), Winding::SingleLayer);
  EXPECT_EQ(designShapeOfEntry(-1), CoreShape::ECore);  // never negative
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
