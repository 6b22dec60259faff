// SPDX-License-Identifier: MIT
#include "materials/coefficients/coefficient_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "materials/zelkor_material.h"
#include "support/ci_skip.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using FamilyGrades = std::vector<std::pair<std::string, std::vector<int>>>;

// The rows a toroid table must hold, in table order, which is why this is a vector of pairs and
// not a map. The grades of a family must stay ascending: the curve tests below compare each grade
// with the one before it and expect the higher one to fall earlier.
const FamilyGrades kToroidRows = {
    {"QD", {14, 19, 26, 35, 40, 60, 75, 90}},
    {"QC", {14, 26, 60, 125, 147, 160}},
    {"QA", {14, 26, 60, 125, 147, 160, 173, 205, 250}},
    {"QB", {14, 26, 40, 60, 75, 90, 125}},
    {"QE", {14, 26, 40, 60, 75, 90, 125}},
};
// Each family and grade here also stands in kToroidRows. RowInvariants depends on that when it
// looks up the toroid row of an E-core row.
const FamilyGrades kECoreRows = {
    {"QD", {14, 26, 40, 60, 75, 90}},
    {"QB", {14, 26, 40, 60, 75, 90}},
};

// Walks the expected grades with one running index over the table, so a missing, extra or swapped
// row shows up as a mismatch at its position. The ASSERT stops before an index past the end is
// read; it leaves only this helper, so the caller still checks its other tables.
template <typename Row>
void expectRowList(std::span<const Row> table, const FamilyGrades& expected, const char* name) {
  std::size_t i = 0;
  for (const auto& [family, grades] : expected) {
    for (int grade : grades) {
      ASSERT_LT(i, table.size()) << name;
      EXPECT_EQ(table[i].family, family) << name << " row " << i;
      EXPECT_EQ(table[i].permeability, grade) << name << " row " << i;
      ++i;
    }
  }
  // Here i is the number of expected rows, so a table with rows left over at its end fails too.
  EXPECT_EQ(table.size(), i) << name;
}

TEST(CoefficientTables, RowListsAndOrder) {
  expectRowList(dcBiasToroidTable(), kToroidRows, "DC bias toroid");
  expectRowList(acFluxToroidTable(), kToroidRows, "AC flux toroid");
  expectRowList(frequencyToroidTable(), kToroidRows, "frequency toroid");
  expectRowList(coreLossToroidTable(), kToroidRows, "core loss toroid");
  expectRowList(dcBiasECoreTable(), kECoreRows, "DC bias E-core");
  expectRowList(acFluxECoreTable(), kECoreRows, "AC flux E-core");
  expectRowList(frequencyECoreTable(), kECoreRows, "frequency E-core");
  expectRowList(coreLossECoreTable(), kECoreRows, "core loss E-core");
  // The totals are written out, 8 + 6 + 9 + 7 + 7 = 37 and 6 + 6 = 12, so a row dropped from both
  // the lists and the tables is still noticed.
  EXPECT_EQ(dcBiasToroidTable().size(), 37u);
  EXPECT_EQ(dcBiasECoreTable().size(), 12u);
}

// Finds a row by family and grade and returns a reference into the table itself, not a copy. With
// no match it records a failure and hands back the first row, so the calling test can go on to its
// other checks; the table must therefore not be empty.
template <typename Row>
const Row& row(std::span<const Row> table, const std::string& family, int grade) {
  for (const Row& r : table) {
    if (r.family == family && r.permeability == grade) return r;
  }
  ADD_FAILURE() << "no row " << family << ' ' << grade;
  return table.front();
}

// The comparisons are exact, which works because both sides are the same decimal rounded to float.
// A literal without its f suffix would be a double, and 0.01 as a double does not equal 0.01f.
TEST(CoefficientTables, AnchorRowsAsFitted) {
  struct Dc {
    std::span<const DcBiasCoefficients> table;
    const char* family;
    int grade;
    float a, b, c, d;
  } dc[] = {
      {dcBiasToroidTable(), "QA", 60, 0.01f, 1.21e-6f, 1.96f, 0},
      {dcBiasToroidTable(), "QD", 90, 0.01f, 8.57e-6f, 1.58f, 0},
      {dcBiasECoreTable(), "QD", 14, 0.0171f, 2.59e-7f, 1.55f, 41.7f},
      {dcBiasECoreTable(), "QB", 60, 0.01f, 4.47e-6f, 1.74f, 0},
  };
  for (const Dc& e : dc) {
    const DcBiasCoefficients& r = row(e.table, e.family, e.grade);
    EXPECT_EQ(r.a, e.a);
    EXPECT_EQ(r.b, e.b);
    EXPECT_EQ(r.c, e.c);
    EXPECT_EQ(r.d, e.d);
  }
  struct Ac {
    const char* family;
    float b, c, d, e;
  } ac[] = {{"QD", 0.00031f, 6.07f, 1.63e-8f, -0.000366f},
            {"QC", 0.000441f, 6.67f, 1.56e-8f, -0.000354f},
            {"QA", 0.000854f, 9.39f, -3.55e-9f, -0.000589f}};
  for (const Ac& e : ac) {
    // The anchors of the AC fit are all of grade 60, so only the family varies in the lookup.
    const AcFluxCoefficients& r = row(acFluxToroidTable(), e.family, 60);
    EXPECT_EQ(r.a, 10000);
    EXPECT_EQ(r.b, e.b);
    EXPECT_EQ(r.c, e.c);
    EXPECT_EQ(r.d, e.d);
    EXPECT_EQ(r.e, e.e);
  }
  const FrequencyCoefficients& fa = row(frequencyToroidTable(), "QA", 60);
  EXPECT_EQ(fa.a, 0.0167f);
  EXPECT_EQ(fa.b, 5.72e-9f);
  EXPECT_EQ(fa.c, 0.892f);
  const FrequencyCoefficients& fb = row(frequencyToroidTable(), "QB", 60);
  EXPECT_EQ(fb.a, 0.0167f);
  EXPECT_EQ(fb.b, 3.02e-11f);
  EXPECT_EQ(fb.c, 1.17f);
  const CoreLossCoefficients& la = row(coreLossToroidTable(), "QA", 60);
  EXPECT_EQ(la.a, 9.92e9f);
  EXPECT_EQ(la.b, 9.49e8f);
  EXPECT_EQ(la.c, 4.49e6f);
  EXPECT_EQ(la.d, 3.24e-14f);
  const CoreLossCoefficients& lb = row(coreLossToroidTable(), "QB", 60);
  EXPECT_EQ(lb.a, 7.89e9f);
  EXPECT_EQ(lb.b, 7.11e8f);
  EXPECT_EQ(lb.c, 8.98e6f);
  EXPECT_EQ(lb.d, 2.85e-14f);
}

TEST(CoefficientTables, RowInvariants) {
  for (const DcBiasCoefficients& r : dcBiasToroidTable()) {
    EXPECT_EQ(r.a, 0.01f) << r.family << r.permeability;  // exactly 100 percent without bias
    EXPECT_EQ(r.d, 0) << r.family << r.permeability;
    EXPECT_GT(r.b, 0);
    EXPECT_GT(r.c, 1);
  }
  // The sum 1/a + d is the percent without bias. For the QD grade-14 row it is 1/0.0171 + 41.7 =
  // 58.5 + 41.7, about 100.2, which is why the tolerance is 0.5 and not zero.
  for (const DcBiasCoefficients& r : dcBiasECoreTable()) {
    // The given QD grade-14 row keeps a floor; every other row is its material's curve.
    EXPECT_NEAR(1 / r.a + r.d, 100, 0.5) << r.family << r.permeability;
    if (std::string(r.family) == "QD" && r.permeability == 14) {
      EXPECT_NE(r.a, 0.01f);
      EXPECT_NE(r.d, 0);
    } else {
      EXPECT_EQ(r.a, 0.01f);
      EXPECT_EQ(r.d, 0);
    }
  }
  // At B = 0 the fit is √(a/1), so a = 10000 gives 100 percent without flux.
  for (const auto& table : {acFluxToroidTable(), acFluxECoreTable()}) {
    for (const AcFluxCoefficients& r : table) EXPECT_EQ(r.a, 10000) << r.family << r.permeability;
  }
  for (const auto& table : {frequencyToroidTable(), frequencyECoreTable()}) {
    for (const FrequencyCoefficients& r : table) {
      EXPECT_EQ(r.d, 0);
      // At low frequency the permeability tends to 1/a, so a is the rounded inverse of the grade:
      // for grade 60, 0.0167 · 60 = 1.002.
      EXPECT_NEAR(r.a * r.permeability, 1, 0.01) << r.family << r.permeability;  // the grade at low f
    }
  }
  // The E-cores are of the toroids' materials.
  for (const AcFluxCoefficients& e : acFluxECoreTable()) {
    const AcFluxCoefficients& t = row(acFluxToroidTable(), e.family, e.permeability);
    EXPECT_TRUE(e.b == t.b && e.c == t.c && e.d == t.d && e.e == t.e) << e.family << e.permeability;
  }
  // The d coefficient is left out of this comparison because the loop above already requires it to
  // be 0 in both frequency tables.
  for (const FrequencyCoefficients& e : frequencyECoreTable()) {
    const FrequencyCoefficients& t = row(frequencyToroidTable(), e.family, e.permeability);
    EXPECT_TRUE(e.a == t.a && e.b == t.b && e.c == t.c) << e.family << e.permeability;
  }
  for (const CoreLossCoefficients& e : coreLossECoreTable()) {
    const CoreLossCoefficients& t = row(coreLossToroidTable(), e.family, e.permeability);
    EXPECT_TRUE(e.a == t.a && e.b == t.b && e.c == t.c && e.d == t.d) << e.family << e.permeability;
  }
}

// The AC fit √(P/Q) has a root wherever the model evaluates it, from 0.1
// gauss up to the family's Bm: the design search takes a repeated AC solve's
// answer as given, which holds only while no pass falls back on the slope
// the pass before it left.
TEST(CoefficientTables, AcFitsArePositiveUpToTheirLimit) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  // The smallest value of c0 + c1·B + c2·B² on [from, to]: at an end or at its vertex.
  auto lowest = [](double c0, double c1, double c2, double from, double to) {
    auto at = [&](double B) { return c0 + c1 * B + c2 * B * B; };
    double low = std::min(at(from), at(to));
    // Without a square term the polynomial is a straight line: its lowest value is at an end, and
    // the vertex formula would divide by zero.
    if (c2 != 0) {
      const double vertex = -c1 / (2 * c2);
      // The vertex counts only inside the interval. It may also be a maximum, as for P of QA 60,
      // where 9.39 / (2 · 0.000589) is about 7970 gauss; taking the minimum with the ends makes
      // that harmless.
      if (vertex > from && vertex < to) low = std::min(low, at(vertex));
    }
    return low;
  };
  for (const auto& table : {acFluxToroidTable(), acFluxECoreTable()}) {
    for (const AcFluxCoefficients& r : table) {
      const double Bm = acFitLimit(material, r.family, r.permeability);
      // The limit is the upper end of the interval checked next, so the test stops here if there
      // is none.
      ASSERT_GT(Bm, 0) << r.family << r.permeability;
      // P = a + c·B + e·B² is checked first, then Q = 1 + b·B + d·B². For QA 60 at 8000 gauss P is
      // about 47400 and Q about 7.6, a root of about 79 percent. The bounds 1 and 0.5 keep both
      // clear of zero, not merely positive.
      EXPECT_GT(lowest(r.a, r.c, r.e, 0.1, Bm), 1) << r.family << r.permeability;
      EXPECT_GT(lowest(1, r.b, r.d, 0.1, Bm), 0.5) << r.family << r.permeability;
    }
  }
  EXPECT_TRUE(messages.messages().empty());
}

// Points with a constant ratio between neighbours, both ends included up to rounding. From 1 to
// 3000 in 60 points each is about 1.145 times the one before. It needs a positive start and at
// least two points, since points - 1 is a divisor.
std::vector<float> logGrid(float from, float to, int points) {
  std::vector<float> grid;
  for (int i = 0; i < points; ++i)
    grid.push_back(from * std::pow(to / from, static_cast<float>(i) / (points - 1)));
  return grid;
}

class MaterialCurves : public ::testing::Test {
 protected:
  // Declared before the material, because members are constructed in this order and the material's
  // constructor takes it.
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
};

TEST_F(MaterialCurves, DcBiasFallsWithFieldAndEarlierForHigherGrades) {
  for (const auto& [shape, rows] :
       {std::pair{CoreShape::Toroid, kToroidRows}, std::pair{CoreShape::ECore, kECoreRows}}) {
    for (const auto& [family, grades] : rows) {
      std::map<int, std::vector<float>> curves;
      for (int grade : grades) {
        // Starts above any percent on the curve, so the first point passes and the strict fall is
        // checked from the second point on.
        float previous = 1e9f;
        for (float H : logGrid(1, 3000, 60)) {
          // Reset for each call, so a slope that was not written would fail the check that it is
          // negative.
          float slope = 0;
          const float percent = material.pctPermDC(shape, family, grade, slope, H);
          EXPECT_LT(percent, previous) << family << ' ' << grade << " at " << H;
          EXPECT_LT(slope, 0);
          EXPECT_GT(percent, 0);
          previous = percent;
          curves[grade].push_back(percent);
        }
      }
      // Where the curves have begun to fall, a higher grade is always lower.
      for (std::size_t g = 1; g < grades.size(); ++g) {
        const std::vector<float>& lower = curves[grades[g - 1]];
        const std::vector<float>& higher = curves[grades[g]];
        for (std::size_t i = 0; i < lower.size(); ++i) {
          // Near 100 percent the curves lie too close together to be ordered, so points count only
          // once the lower grade has dropped below 99. Both vectors come from the same grid of H,
          // so equal indexes mean equal fields.
          if (lower[i] < 99.0f) {
            EXPECT_LT(higher[i], lower[i]) << family << ' ' << grades[g] << " point " << i;
          }
        }
      }
    }
  }
}

TEST_F(MaterialCurves, FieldAtHalfPermeabilityIsInverseToTheGrade) {
  // Toroids: the percent halves where b·H^c = a, H50 = (0.01 / b)^(1/c).
  std::map<std::string, std::vector<double>> products;
  for (const DcBiasCoefficients& r : dcBiasToroidTable()) {
    // For QA 60 this is (0.01 / 1.21e-6)^(1/1.96), about 99.7, and its product with the grade is
    // about 5980. The other grades of the family must give nearly the same product.
    const double H50 = std::pow(0.01 / r.b, 1.0 / r.c);
    float slope = 0;
    EXPECT_NEAR(
        material.pctPermDC(CoreShape::Toroid, r.family, r.permeability, slope, static_cast<float>(H50)), 50,
        0.1);
    products[r.family].push_back(H50 * r.permeability);
  }
  for (const auto& [family, values] : products) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_LT(*high / *low, 1.04) << family;  // within the rounding of the coefficients
  }
}

TEST_F(MaterialCurves, AcPermeabilityRisesAboveInitialThenFallsTowardsTheLimit) {
  const std::map<std::string, float> Bm = {
      {"QA", 8000}, {"QB", 8000}, {"QC", 12000}, {"QD", 12000}, {"QE", 9600}};
  for (const auto& [shape, rows] :
       {std::pair{CoreShape::Toroid, kToroidRows}, std::pair{CoreShape::ECore, kECoreRows}}) {
    for (const auto& [family, grades] : rows) {
      // Starts anew for each family, since grades are compared only within one.
      float previousAtFall = 1e9f;
      for (int grade : grades) {
        const float top = Bm.at(family);
        float peak = 0;
        float peakB = 0;
        std::vector<float> curve;
        const std::vector<float> grid = logGrid(1, top, 200);
        for (float B : grid) {
          const PctPermPair* pair = material.pctPermAC(shape, family, grade, B);
          ASSERT_NE(pair, nullptr);
          curve.push_back(pair->percent);
          if (pair->percent > peak) {
            peak = pair->percent;
            peakB = B;
          }
        }
        EXPECT_GT(peak, 100.5f) << family << ' ' << grade;
        EXPECT_GE(curve.front(), 100.0f);
        // From the peak on the permeability only falls, ending well below the initial value.
        for (std::size_t i = 1; i < grid.size(); ++i) {
          if (grid[i] > peakB) {
            // The small allowance is for float rounding on the flat stretch next to the peak,
            // where neighbouring points hardly differ.
            EXPECT_LE(curve[i], curve[i - 1] + 1e-3f) << family << ' ' << grade << " at " << grid[i];
          }
        }
        EXPECT_LT(curve.back(), 95.0f) << family << ' ' << grade;
        // And beyond the fit it keeps falling.
        float previous = curve.back();
        // Starts one percent past the limit so that its first point differs from the last one of
        // the grid, as the fall is strict here.
        for (float B : logGrid(top * 1.01f, top * 100, 20)) {
          const float percent = material.pctPermAC(shape, family, grade, B)->percent;
          EXPECT_LT(percent, previous);
          previous = percent;
        }
        // A higher grade holds less of its permeability near the limit.
        const float atFall = material.pctPermAC(shape, family, grade, 0.8f * top)->percent;
        EXPECT_LT(atFall, previousAtFall) << family << ' ' << grade;
        previousAtFall = atFall;
      }
    }
  }
}

TEST_F(MaterialCurves, EffectivePermeabilityFallsWithFrequencyEarlierForHigherGrades) {
  for (const auto& [shape, rows] :
       {std::pair{CoreShape::Toroid, kToroidRows}, std::pair{CoreShape::ECore, kECoreRows}}) {
    for (const auto& [family, grades] : rows) {
      double previousF50 = 1e30;
      for (int grade : grades) {
        float previous = 1e9f;
        for (float f : logGrid(100, 1e9f, 50)) {
          const float mu = material.effPermFreq(shape, family, grade, f);
          // Equal neighbours are allowed: at low frequency the b·f^c term can be too small beside
          // a to change the float result.
          EXPECT_LE(mu, previous) << family << ' ' << grade << " at " << f;
          EXPECT_GT(mu, 0);
          previous = mu;
        }
        EXPECT_NEAR(material.effPermFreq(shape, family, grade, 1), grade, 0.01 * grade);
        EXPECT_LT(material.effPermFreq(shape, family, grade, 1e6f),
                  material.effPermFreq(shape, family, grade, 1e5f));
        const FrequencyCoefficients& r =
            row(shape == CoreShape::Toroid ? frequencyToroidTable() : frequencyECoreTable(), family, grade);
        // Computed from the coefficients, not searched on the curve: half is reached where b·f^c =
        // a. For the QA 60 toroid that is (0.0167 / 5.72e-9)^(1/0.892), about 1.77e7.
        const double f50 = std::pow(r.a / r.b, 1.0 / r.c);  // where it has fallen to half
        EXPECT_LT(f50, previousF50) << family << ' ' << grade;
        previousF50 = f50;
      }
    }
  }
}

TEST_F(MaterialCurves, CoreLossGrowsWithFluxAndFrequency) {
  for (const auto& [shape, rows] :
       {std::pair{CoreShape::Toroid, kToroidRows}, std::pair{CoreShape::ECore, kECoreRows}}) {
    for (const auto& [family, grades] : rows) {
      for (int grade : grades) {
        for (float f : {1e3f, 1e4f, 1e5f, 1e6f}) {
          // Starting from zero also requires the first loss to be positive.
          float previous = 0;
          for (float B : logGrid(10, 20000, 40)) {
            const float loss = material.coreLossDensity(shape, family, grade, f, B);
            EXPECT_GT(loss, previous) << family << ' ' << grade << ' ' << f << ' ' << B;
            previous = loss;
          }
        }
        // The same check the other way round, with the flux held and the frequency rising.
        for (float B : {50.0f, 1000.0f, 5000.0f}) {
          float previous = 0;
          for (float f : logGrid(50, 2e6f, 30)) {
            const float loss = material.coreLossDensity(shape, family, grade, f, B);
            EXPECT_GT(loss, previous) << family << ' ' << grade << ' ' << f << ' ' << B;
            previous = loss;
          }
        }
      }
    }
  }
}

#ifdef VELQUOR_SOURCE_DIR
TEST(CoefficientTables, CommittedTablesMatchTheirParameters) {
  // Tried first, so that a machine without the interpreter is not reported as having an edited
  // table.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) VELQUOR_SKIP_UNLESS_CI("python3 not available");
  const std::string command =
      std::string("python3 ") + VELQUOR_SOURCE_DIR + "/scripts/generate_material_coefficients.py --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "a table was edited by hand; change the parameters instead";
}
#endif

}  // namespace
}  // namespace velquor
