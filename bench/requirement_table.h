// SPDX-License-Identifier: MIT
// A table of requirements for the benchmarks, drawn from a seeded generator
// (the same on every library), with the requirements the search was once
// slow on first; each requirement is its entry texts by field, at 55 °C.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/application.h"

namespace velquor::benchtable {

// Entry fields of the requirements screen.
inline constexpr int kL1 = 0, kI1 = 2, kField3 = 3, kI2 = 4, kField5 = 5, kField6 = 6, kF = 7, kTa = 8;

struct Requirement {
  std::vector<std::pair<int, std::string>> fields;  // entry field, text
};

// A small fixed generator, so the table is the same on every library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  double unit() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  double uniform(double low, double high) { return low + (high - low) * unit(); }
  double logUniform(double low, double high) { return low * std::pow(high / low, unit()); }

 private:
  std::uint64_t state_;
};

inline std::string text(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

inline Requirement drawRequirement(Draw& d, Application application) {
  Requirement r;
  auto& f = r.fields;
  switch (application) {
    case Application::ControlledSwing:
    case Application::WideSwing: {
      const double L1 = d.logUniform(2, 2000);
      const double I1 = d.logUniform(0.5, 30);
      f = {{kL1, text(L1)},
           {kI1, text(I1)},
           {kField3, text(L1 * d.uniform(1.3, 4))},
           {kI2, text(I1 * d.uniform(0.05, 0.6))},
           {kField5, text(d.uniform(3, 100))},
           {kField6, text(d.uniform(1, 30))},
           {kF, text(d.uniform(20, 200))}};
      break;
    }
    case Application::PfcBoost:
      f = {{kL1, text(d.logUniform(10, 3000))},
           {kI1, text(d.logUniform(0.1, 20))},
           {kField5, text(d.uniform(90, 375))},
           {kField6, text(d.uniform(380, 420))},
           {kF, text(d.uniform(20, 150))}};
      break;
    case Application::AcInductor:
      f = {{kL1, text(d.logUniform(200, 80000))},
           {kI1, text(d.logUniform(0.2, 25))},
           {kF, d.unit() < 0.5 ? "60" : "50"}};
      break;
    case Application::Resonant:
      f = {{kL1, text(d.logUniform(2, 1000))},
           {kI1, text(d.logUniform(0.2, 20))},
           {kField3, text(d.uniform(20, 800))}};
      break;
    case Application::DcBiased:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      f = {{kL1, text(d.logUniform(2, 3000))},
           {kI1, text(d.logUniform(0.1, 40))},
           {kField5, text(d.uniform(3, 300))},
           {kField6, text(d.uniform(1, 60))},
           {kF, text(d.uniform(10, 300))}};
      break;
  }
  f.emplace_back(kTa, "55");
  return r;
}

// The requirements of one application: the known slow cases first.
inline std::vector<Requirement> requirementTable(Application application, int count) {
  std::vector<Requirement> table;
  if (application == Application::PfcBoost) {
    table.push_back(
        {{{kL1, "23.88"}, {kI1, "0.10"}, {kField5, "210.59"}, {kField6, "400"}, {kF, "35.44"}, {kTa, "55"}}});
  }
  Draw d(1900 + static_cast<std::uint64_t>(indexOf(application)));
  while (static_cast<int>(table.size()) < count) table.push_back(drawRequirement(d, application));
  return table;
}

}  // namespace velquor::benchtable
