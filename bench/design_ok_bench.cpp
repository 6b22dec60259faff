// SPDX-License-Identifier: MIT
// The requirements screen's OK over a table of requirements, as a user or
// the command line meets it: the field texts typed in, the checks, the
// candidate list (re)built and the design search, at 55 °C ambient. The
// table is drawn from a seeded generator and holds the requirements the
// search was once slow on, so the worst case is what the counters show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Entry fields of the requirements screen.
constexpr int kL1 = 0, kI1 = 2, kField3 = 3, kI2 = 4, kField5 = 5, kField6 = 6, kF = 7, kTa = 8;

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

std::string text(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

Requirement drawRequirement(Draw& d, ApplicationType application) {
  Requirement r;
  auto& f = r.fields;
  switch (application) {
    case kAppCtrlSwing: {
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
    case kAppPfcBoost:
      f = {{kL1, text(d.logUniform(10, 3000))},
           {kI1, text(d.logUniform(0.1, 20))},
           {kField5, text(d.uniform(90, 375))},
           {kField6, text(d.uniform(380, 420))},
           {kF, text(d.uniform(20, 150))}};
      break;
    case kAppAcInductor:
      f = {{kL1, text(d.logUniform(200, 80000))},
           {kI1, text(d.logUniform(0.2, 25))},
           {kF, d.unit() < 0.5 ? "60" : "50"}};
      break;
    case kAppResonant:
      f = {{kL1, text(d.logUniform(2, 1000))},
           {kI1, text(d.logUniform(0.2, 20))},
           {kField3, text(d.uniform(20, 800))}};
      break;
    default:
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
std::vector<Requirement> requirementTable(ApplicationType application, int count) {
  std::vector<Requirement> table;
  if (application == kAppPfcBoost) {
    table.push_back(
        {{{kL1, "23.88"}, {kI1, "0.10"}, {kField5, "210.59"}, {kField6, "400"}, {kF, "35.44"}, {kTa, "55"}}});
  }
  Draw d(1900 + static_cast<std::uint64_t>(application));
  while (static_cast<int>(table.size()) < count) table.push_back(drawRequirement(d, application));
  return table;
}

// One OK on the requirements screen; true when the search ran.
bool pressOk(Workbench& bench, RecordingMessageService& messages, ApplicationType application,
             ShapeCode shape, const Requirement& requirement) {
  RequirementsForm& form = bench.requirements;
  form.open(application, shape, 0, &bench.catalog, &bench.material);
  for (const auto& [field, value] : requirement.fields) form.setFieldText(field, value);
  form.fieldExit(kI1);
  const bool started = form.Button_OKClick();
  messages.clear();
  return started;
}

// Arguments: application, shape, requirements in the table. Each pass runs
// the whole table and times every requirement; a requirement's time is its
// fastest pass, so the counters are the worst, 99th percentile and median
// of the table without the noise of the machine.
void BM_DesignOkTable(benchmark::State& state) {
  const auto application = static_cast<ApplicationType>(state.range(0));
  const auto shape = static_cast<ShapeCode>(state.range(1));
  const std::vector<Requirement> table = requirementTable(application, static_cast<int>(state.range(2)));
  RecordingMessageService messages;
  Workbench bench(messages);
  std::vector<double> fastest(table.size(), 1e30);
  int started = 0;
  for (auto _ : state) {
    started = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const auto begin = std::chrono::steady_clock::now();
      started += pressOk(bench, messages, application, shape, table[i]) ? 1 : 0;
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      fastest[i] = std::min(fastest[i], ms);
    }
  }
  std::vector<double> sorted = fastest;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double fraction) { return sorted[static_cast<std::size_t>(fraction * (sorted.size() - 1))]; };
  state.counters["worst_ms"] = sorted.back();
  state.counters["p99_ms"] = at(0.99);
  state.counters["median_ms"] = at(0.5);
  state.counters["started"] = started;
}
BENCHMARK(BM_DesignOkTable)
    ->ArgNames({"app", "shape", "reqs"})
    ->Args({kAppDcBiased, kShapeToroid, 600})
    ->Args({kAppCtrlSwing, kShapeToroid, 600})
    ->Args({kAppPfcBoost, kShapeToroid, 600})
    ->Args({kAppAcInductor, kShapeToroid, 600})
    ->Args({kAppResonant, kShapeToroid, 600})
    ->Args({kAppDcBiased, kShapeECore, 600})
    ->Args({kAppPfcBoost, kShapeECore, 600})
    ->Args({kAppAcInductor, kShapeECore, 600})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquor
