// SPDX-License-Identifier: MIT
#include "forms/main_form_state.h"

#include <gtest/gtest.h>

#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

class MainFormStateTest : public ::testing::Test {
 protected:
  MainFormStateTest() : bench(messages), state(bench) {}
  RecordingMessageService messages;
  Workbench bench;
  MainFormState state;
};

TEST_F(MainFormStateTest, StartsWithItsTitlesAndTheToroid) {
  EXPECT_EQ(state.title, "Kandrix Zelkor Powder Cores");
  EXPECT_EQ(state.versionDate, "Jan 30, 2014");
  EXPECT_EQ(state.paramsLogName, "ZelkorDesignParams.log");
  EXPECT_NE(state.banner.find('\n'), std::string::npos);
  EXPECT_TRUE(state.toroidChecked());
  EXPECT_FALSE(state.eCoreChecked());
}

TEST_F(MainFormStateTest, EveryDesignCommandOpensItsApplicationWithTheMainShape) {
  state.selectCoreShape(CoreShape::ECore);
  for (Application a : {Application::DcBiased, Application::ControlledSwing, Application::PfcBoost,
                        Application::AcInductor, Application::Resonant}) {
    state.setApplication(a);
    EXPECT_EQ(state.application, a);
    EXPECT_EQ(bench.requirements.application(), a);
    EXPECT_EQ(bench.requirements.shape(), CoreShape::ECore);
    EXPECT_EQ(bench.requirements.catalog(), &bench.catalog);
    EXPECT_EQ(bench.requirements.titleCaption(), applicationTitle(a));
  }
}

TEST_F(MainFormStateTest, TheMenuFollowsTheRequirementsShape) {
  state.setApplication(Application::DcBiased);
  bench.requirements.ShapeBoxChange(1);
  bench.requirements.stepApplication();
  EXPECT_TRUE(state.toroidChecked());  // until the menu opens
  state.openCoreSelectionMenu();
  EXPECT_TRUE(state.eCoreChecked());
  EXPECT_EQ(state.application, Application::ControlledSwing);
  state.selectCoreShape(CoreShape::Toroid);
  EXPECT_EQ(bench.requirements.shape(), CoreShape::Toroid);
  EXPECT_EQ(bench.materials.shape, CoreShape::Toroid);
}

TEST_F(MainFormStateTest, MaterialSelectionOpensForTheRequirementsShape) {
  state.setApplication(Application::DcBiased);
  bench.requirements.ShapeBoxChange(1);
  bench.materials.shape = CoreShape::Toroid;
  state.openMaterialSelection();
  EXPECT_EQ(bench.materials.shape, CoreShape::ECore);
  EXPECT_TRUE(bench.materials.screen.shown);
}

}  // namespace
}  // namespace velquor
