// SPDX-License-Identifier: MIT
// Random requirements of every application, shape, winding, stack and strand
// count, typed into the requirements form and run through OK and the design
// search on one reused workbench, as the desktop program reuses its windows.
// Every run must end with a message or a table whose texts are all sound.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"

namespace velquor {
namespace {

constexpr Application kStarted[] = {Application::DcBiased, Application::ControlledSwing,
                                    Application::PfcBoost, Application::AcInductor, Application::Resonant};
// 400 per application, every shape and winding alike: about 4 s in an optimised
// build and under half a minute in the Debug build with the sanitizers.
constexpr int kRuns = 2000;

// Texts a user might leave in a field instead of a number.
constexpr const char* kOddTexts[] = {"",          "0",           ".",    "  ",  "99999999999", "00000000001",
                                     "0.0000001", "-9999999999", "1..2", "5 5", "-300"};

class RandomRequirements {
 public:
  explicit RandomRequirements(unsigned seed) : rng_(seed) {}

  // A value spread evenly over the decades between lo and hi, as the field
  // holds it: at most eleven characters, no exponent.
  std::string number(double lo, double hi) {
    const double v = std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng_));
    std::string text = v >= 10 ? cformat("%.1f", v) : cformat("%.5f", v);
    return text.substr(0, kRequirementTextCapacity);
  }
  double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int index(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // Param0 .. Param10 for one application.
  std::array<std::string, kRequirementFieldCount> texts(Application app) {
    std::array<std::string, kRequirementFieldCount> t;
    const double L = std::exp(between(std::log(0.5), std::log(50000.0)));  // µH
    const double I = std::exp(between(std::log(0.05), std::log(60.0)));    // A
    t[0] = cformat("%.3f", L).substr(0, kRequirementTextCapacity);
    t[1] = chance(0.8) ? "0" : number(0.0005, 2.0);
    t[2] = cformat("%.3f", I).substr(0, kRequirementTextCapacity);
    switch (app) {
      case Application::ControlledSwing:
        t[3] = cformat("%.3f", L * between(1.05, 6.0)).substr(0, kRequirementTextCapacity);
        t[4] = cformat("%.3f", I * between(0.02, 0.9)).substr(0, kRequirementTextCapacity);
        [[fallthrough]];
      case Application::DcBiased:
        t[5] = number(1, 500);
        t[6] = number(0.5, 500);
        t[7] = number(1, 1000);
        break;
      case Application::PfcBoost:
        t[5] = number(50, 380);   // peak input
        t[6] = number(200, 450);  // output
        t[7] = number(10, 300);
        break;
      case Application::AcInductor:
        t[3] = chance(0.5) ? "" : number(10, 50000);
        t[4] = chance(0.5) ? "" : number(0.01, 30);
        t[7] = number(40, 1000);  // Hz
        break;
      case Application::Resonant:
        t[3] = number(1, 2000);
        t[7] = number(1, 500);
        break;
      case Application::WideSwing:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        break;
    }
    t[8] = cformat("%.0f", between(-40, 120));
    constexpr const char* kStacks[] = {"1", "2", "3", "4", "1.5", "0.5", "6"};
    constexpr const char* kStrands[] = {"1", "2", "3", "4", "6", "10"};
    t[9] = kStacks[index(7)];
    t[10] = kStrands[index(6)];
    // One run in ten has a field the user left odd.
    if (chance(0.1))
      t[static_cast<std::size_t>(index(kRequirementFieldCount))] =
          kOddTexts[index(static_cast<int>(std::size(kOddTexts)))];
    return t;
  }

 private:
  std::mt19937 rng_;
};

bool containsNoCase(std::string_view text, std::string_view word) {
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    std::size_t k = 0;
    while (k < word.size() && std::tolower(static_cast<unsigned char>(text[at + k])) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

// What is wrong with one cell, or nothing.
std::string cellFault(std::string_view text) {
  if (containsNoCase(text, "nan")) return "nan";
  if (containsNoCase(text, "inf")) return "inf";
  if (text.find("**") != std::string_view::npos) return "an overflowed number";
  if (text.size() >= kCellCapacity - 1) return "a text cut at the cell's capacity";
  return "";
}

TEST(DesignProperty, RandomRequirementsEndWithAMessageOrSoundTables) {
  RecordingMessageService messages;
  Workbench bench{messages};
  RandomRequirements random(20261231u);
  int designed = 0;
  int refused = 0;
  int withRows = 0;

  for (int run = 0; run < kRuns; ++run) {
    const Application app = kStarted[run % 5];
    const CoreShape shape = static_cast<CoreShape>(run / 5 % 2);
    const int winding = run / 10 % 2;
    const auto texts = random.texts(app);
    std::string typed;
    for (const std::string& t : texts) typed += "[" + t + "]";
    SCOPED_TRACE(cformat("run %d: %s shape %d winding %d %s", run, applicationCode(app), indexOf(shape),
                         winding, typed.c_str()));

    messages.clear();
    bench.requirements.open(app, shape, 0, &bench.catalog, &bench.material);
    bench.requirements.WindingBoxChange(winding);
    for (int k = 0; k < kRequirementFieldCount; ++k) {
      if (bench.requirements.field(k).visible)
        bench.requirements.setFieldText(k, texts[static_cast<std::size_t>(k)]);
    }
    bench.requirements.fieldExit(2);
    if (!bench.requirements.accept()) {
      // A refused requirement always says why, and says it once.
      ++refused;
      ASSERT_EQ(messages.messages().size(), 1u);
      continue;
    }
    ++designed;

    const DesignSearchOutcome& outcome = bench.lastSearch;
    ASSERT_GE(outcome.count, 0);
    ASSERT_LE(outcome.count, kMaxKeptCores);
    if (outcome.count > 0) ++withRows;
    const float limit = bench.params.tempRiseLimit(app);
    for (int i = 0; i < outcome.count; ++i) {
      const DesignRow& row = bench.table.row(i);
      ASSERT_LE(row.tempRise, limit) << row.partNumber;
      ASSERT_TRUE(std::isfinite(row.coreLoss) && std::isfinite(row.copperLoss)) << row.partNumber;
    }
    const int shown = std::min(bench.table.result.rowCount, kDesignRowSlots);
    for (TableView view : {TableView::Electrical, TableView::ToroidDimensions, TableView::ECoreDimensions}) {
      for (int r = 0; r < shown; ++r) {
        for (int c = 0; c < kTableCells; ++c) {
          const char* text = bench.table.cell(view, r, c);
          ASSERT_EQ(cellFault(text), "")
              << "view " << static_cast<int>(view) << " row " << r << " cell " << c << ": \"" << text << "\"";
        }
      }
    }
    // The end messages show numbers of the run too (printf writes "nan" and "inf" in lower case).
    for (const RecordedMessage& m : messages.messages()) {
      ASSERT_EQ(m.text.find("nan"), std::string::npos) << m.caption << ": " << m.text;
      ASSERT_EQ(m.text.find("inf"), std::string::npos) << m.caption << ": " << m.text;
    }
  }
  // The random requirements reach the search and its tables, not only the checks.
  EXPECT_GT(designed, kRuns / 2);
  EXPECT_GT(withRows, kRuns / 4);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace velquor
