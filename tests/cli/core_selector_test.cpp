// SPDX-License-Identifier: MIT
// The core selector against the design search itself: the search over the
// whole candidate list keeps each charted core at its charted inductance and
// drops it one step above.
#include "design/core_selector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "cli/command.h"
#include "cli/design_options.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct AcceptedRequirement {
  RecordingMessageService messages;
  Workbench bench{messages};
  std::optional<DesignSession> session;

  AcceptedRequirement(std::vector<std::string> families, std::vector<int> grades, const std::string& shape) {
    DesignOptions options;
    options.app = "dcbiased";
    options.values = {{"L1", "100"}, {"I1", "10"}, {"f", "100"}, {"Von", "1"}, {"Voff", "1"}};
    options.families = std::move(families);
    options.grades = std::move(grades);
    options.shape = shape;
    bench.requirements.setDesignStarter([this](DesignSession& accepted) {
      accepted.catalog->buildCoreList(accepted.shape);
      session = accepted;
    });
    std::ostringstream out;
    std::ostringstream err;
    CommandContext context{out, err, 0, nullptr, nullptr};
    runDesignFromOptions(options, bench, messages, context, "test");
  }

  // The part numbers the whole search keeps at `inductance`.
  std::vector<std::string> kept(const SelectorPoint& point, float inductance) {
    DesignSession search = selectorSession(*session, point, inductance);
    search.application = Application::DcBiased;
    const DesignSearchOutcome outcome = bench.search.designSearch(search);
    std::vector<std::string> parts;
    for (int i = 0; i < outcome.count; ++i) parts.emplace_back(bench.table.row(i).partNumber);
    return parts;
  }
};

bool contains(const std::vector<std::string>& parts, const std::string& part) {
  return std::find(parts.begin(), parts.end(), part) != parts.end();
}

TEST(CoreSelector, EachChartedLimitIsWhereTheSearchStopsKeepingTheCore) {
  struct Case {
    std::vector<std::string> families;
    std::vector<int> grades;
    const char* shape;
    SelectorPoint point;
  };
  const std::vector<Case> cases = {
      {{"QE"}, {125}, "toroid", {10, 100, 0.2f, 100.0f}},
      {{"QA"}, {60}, "toroid", {3, 50, 0.4f, std::nullopt}},
      {{"QD"}, {60}, "ecore", {10, 100, 0.2f, 100.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.families[0] + " " + c.shape);
    AcceptedRequirement requirement(c.families, c.grades, c.shape);
    ASSERT_TRUE(requirement.session.has_value()) << requirement.messages.messages().size();
    const SelectorResult result = runCoreSelector(requirement.bench.params, *requirement.session, c.point);
    ASSERT_GT(result.cores.size(), 3u);
    int checked = 0;
    for (std::size_t i = 0; i < result.cores.size(); i += 3) {
      const SelectorCore& core = result.cores[i];
      if (!(core.maxInductance > 0)) continue;
      SCOPED_TRACE(core.partNumber);
      EXPECT_DOUBLE_EQ(core.energy,
                       static_cast<double>(core.maxInductance) * c.point.current * c.point.current);
      EXPECT_EQ(core.maxInductance, selectorInductanceStep(core.maxInductance)) << "four significant digits";
      EXPECT_TRUE(contains(requirement.kept(c.point, core.maxInductance), core.partNumber));
      const double step = std::pow(10.0, std::floor(std::log10(core.maxInductance)) - 3);
      const float above = selectorInductanceStep(core.maxInductance + 1.5 * step);
      EXPECT_FALSE(contains(requirement.kept(c.point, above), core.partNumber)) << above;

      // A picked core's design: the turns and wire the whole search gives that core.
      const float designed = selectorDesignInductance(result, core);
      EXPECT_EQ(designed, core.meetsRequirement ? *c.point.requiredInductance : core.maxInductance);
      const SelectorDesign design =
          selectorDesign(requirement.bench.params, *requirement.session, c.point, core.listIndex, designed);
      ASSERT_TRUE(design.kept);
      EXPECT_EQ(std::string(design.row.partNumber), core.partNumber);
      EXPECT_FLOAT_EQ(design.session.I1, c.point.current);
      const std::vector<std::string> whole = requirement.kept(c.point, designed);
      const auto at = std::find(whole.begin(), whole.end(), core.partNumber);
      ASSERT_NE(at, whole.end());
      const DesignRow& searched = requirement.bench.table.row(static_cast<int>(at - whole.begin()));
      EXPECT_EQ(design.row.turns, searched.turns);
      EXPECT_EQ(design.row.wire.gage, searched.wire.gage);
      EXPECT_EQ(design.row.inductance, searched.inductance);
      ++checked;
    }
    EXPECT_GE(checked, 2);
    if (result.requiredEnergy > 0) {
      // The highlighted core of the grade is the smallest that holds the requirement.
      const SelectorCore* smallest = nullptr;
      for (const SelectorCore& core : result.cores) {
        if (core.energy >= result.requiredEnergy && (smallest == nullptr || core.volume < smallest->volume))
          smallest = &core;
      }
      ASSERT_NE(smallest, nullptr);
      EXPECT_TRUE(smallest->smallestMeeting);
      for (const SelectorCore& core : result.cores) {
        if (&core != smallest) {
          EXPECT_FALSE(core.smallestMeeting) << core.partNumber;
        }
      }
    }
  }
}

TEST(CoreSelector, InductanceStepsArePlainFourDigitValues) {
  struct Case {
    double in;
    float out;
  };
  for (const Case& c : std::vector<Case>{{123.456, 123.4f},
                                         {0.1, 0.1f},
                                         {99999, 99990},
                                         {1000, 1000},
                                         {0.46415888, 0.4641f},
                                         {0, 0},
                                         {-3, 0},
                                         {NAN, 0}}) {
    EXPECT_FLOAT_EQ(selectorInductanceStep(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace velquor
