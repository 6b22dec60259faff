// SPDX-License-Identifier: MIT
#include "design/core_selector.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "catalog/core_catalog.h"
#include "design/design_params.h"
#include "design/design_search.h"
#include "design/design_table.h"
#include "design/requirement_fields.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// The search's messages about a single core ("END OF CATALOG REACHED", ...)
// say nothing about the chart: they are dropped.
class QuietMessages final : public MessageService {
 public:
  MessageAnswer show(const std::string&, const std::string&) override { return MessageAnswer::Ok; }
};

// The whole catalog, but for a candidate list of one entry.
class SingleCoreCatalog final : public CoreCatalog {
 public:
  SingleCoreCatalog(CoreCatalog& whole, int listIndex) : whole_(whole), listIndex_(listIndex) {}
  CoreMaterial* catalogMaterial(const CoreRecord& core) override { return whole_.catalogMaterial(core); }
  int lookUpCore(CoreRecord& record, std::string_view partNumber) override {
    return whole_.lookUpCore(record, partNumber);
  }
  int getListedCore(CoreRecord& record, int k, CoreShape shape) override {
    if (k != 0) return -1;
    return whole_.getListedCore(record, listIndex_, shape) < 0 ? -1 : 1;
  }
  int partFamily(char* familyOut, std::size_t size, std::string_view partNumber) override {
    return whole_.partFamily(familyOut, size, partNumber);
  }
  int lookUpBobbin(BobbinRecord* bobbin, std::string_view partNumber, float stack) override {
    return whole_.lookUpBobbin(bobbin, partNumber, stack);
  }
  int partShape(CoreShape& shape, std::string_view partNumber) override {
    return whole_.partShape(shape, partNumber);
  }

 private:
  CoreCatalog& whole_;
  int listIndex_;
};

// One core's trials: the search on that core alone, on a table of its own.
class CoreTrial {
 public:
  CoreTrial(const DesignParams& params, const DesignSession& session, const SelectorPoint& point)
      : params_(params), session_(session), point_(point), table_(std::make_unique<DesignTable>()) {}

  bool keeps(int listIndex, float inductance) {
    SingleCoreCatalog single(*session_.catalog, listIndex);
    DesignSession session = selectorSession(session_, point_, inductance);
    session.catalog = &single;
    DesignSearch search(quiet_, params_, *table_);
    search.setJudgingOnly(true);
    session.application = Application::DcBiased;
    const DesignSearchOutcome outcome = search.designSearch(session);
    return outcome.count == 1;
  }

 private:
  const DesignParams& params_;
  const DesignSession& session_;
  const SelectorPoint& point_;
  QuietMessages quiet_;
  std::unique_ptr<DesignTable> table_;
};

// The step of the fourth significant digit at `value`.
double fourthDigitStep(double value) { return std::pow(10.0, std::floor(std::log10(value)) - 3); }

// The inductances of the first sweep: three to a decade from 0.1 µH (the
// requirement screen's lower limit) to 1 H.
constexpr int kGridPoints = 22;
double gridInductance(int k) { return std::pow(10.0, -1.0 + k / 3.0); }

constexpr double kLowestInductance = 0.1;   // µH, the requirement screen's lower limit
constexpr double kHighestInductance = 1e6;  // µH
constexpr double kBracketRatio = 1.5;

// The kept and the missed inductance either side of the top of the range
// the core holds, found from `guess` (the limit of the grade's previous,
// smaller core) by steps of 1.5; false when the steps down from a missed
// guess find nothing kept (the range, if any, lies elsewhere).
bool bracketFrom(CoreTrial& trial, int listIndex, double guess, double& kept, double& missed) {
  const double start = selectorInductanceStep(guess);
  if (trial.keeps(listIndex, static_cast<float>(start))) {
    kept = start;
    for (;;) {
      const double up = selectorInductanceStep(kept * kBracketRatio);
      if (up > kHighestInductance) {
        missed = 0;
        return true;
      }
      if (!trial.keeps(listIndex, static_cast<float>(up))) {
        missed = up;
        return true;
      }
      kept = up;
    }
  }
  missed = start;
  for (;;) {
    const double down = selectorInductanceStep(missed / kBracketRatio);
    if (down < kLowestInductance) return false;
    if (trial.keeps(listIndex, static_cast<float>(down))) {
      kept = down;
      return true;
    }
    missed = down;
  }
}

// The same from a sweep of three inductances a decade over the whole range;
// false when the core is kept at none of them.
bool bracketByGrid(CoreTrial& trial, int listIndex, double& kept, double& missed) {
  int lastKept = -1;
  int missesAfterKept = 0;
  for (int k = 0; k < kGridPoints; ++k) {
    if (trial.keeps(listIndex, selectorInductanceStep(gridInductance(k)))) {
      lastKept = k;
      missesAfterKept = 0;
    } else if (lastKept >= 0 && ++missesAfterKept == 2) {
      break;  // past the top of the range the core holds
    }
  }
  if (lastKept < 0) return false;
  kept = selectorInductanceStep(gridInductance(lastKept));
  missed = lastKept == kGridPoints - 1 ? 0 : selectorInductanceStep(gridInductance(lastKept + 1));
  return true;
}

float largestKept(CoreTrial& trial, int listIndex, double guess) {
  double kept = 0;
  double missed = 0;
  const bool bracketed = (guess > 0 && bracketFrom(trial, listIndex, guess, kept, missed)) ||
                         bracketByGrid(trial, listIndex, kept, missed);
  if (!bracketed) return 0;
  if (missed == 0) return static_cast<float>(kept);  // kept up to the top of the range
  // Halve the ratio between the last kept and the first missed inductance
  // until it is finer than the fourth digit.
  while (missed - kept > fourthDigitStep(kept)) {
    const double middle = selectorInductanceStep(std::sqrt(kept * missed));
    if (middle <= kept || middle >= missed) break;
    if (trial.keeps(listIndex, static_cast<float>(middle))) {
      kept = middle;
    } else {
      missed = middle;
    }
  }
  // The value one step up is checked too, so that the limit is exact to the step.
  for (;;) {
    const double next = selectorInductanceStep(kept + fourthDigitStep(kept) * 1.5);
    if (next >= missed || !trial.keeps(listIndex, static_cast<float>(next))) break;
    kept = next;
  }
  return static_cast<float>(kept);
}

}  // namespace

DesignSession selectorSession(const DesignSession& base, const SelectorPoint& point, float inductance) {
  DesignSession session = base;
  session.application = Application::DcBiased;
  session.L1 = typedToValue(Quantity::L1, inductance);
  session.I1 = point.current;
  session.fk = point.frequency;
  // Equal ON and OFF voltages V give a ripple of V / (2 f L) (µH, kHz:
  // × 1000): the voltage that gives the chart's ripple at this inductance.
  const double volts =
      static_cast<double>(point.ripple) * point.current * point.frequency * inductance / 500.0;
  session.Von = static_cast<float>(volts);
  session.Voff = static_cast<float>(volts);
  return session;
}

float selectorInductanceStep(double inductance) {
  if (!(inductance > 0) || !std::isfinite(inductance)) return 0;
  const double step = fourthDigitStep(inductance);
  // Down to the step, with a margin for a value that is a step already but
  // went through a float (relative error 6e-8 of up to 9999 steps).
  return static_cast<float>(std::floor(inductance / step + 1e-3) * step);
}

float selectorDesignInductance(const SelectorResult& result, const SelectorCore& core) {
  if (core.meetsRequirement && result.point.requiredInductance) return *result.point.requiredInductance;
  return core.maxInductance;
}

SelectorDesign selectorDesign(const DesignParams& params, const DesignSession& session,
                              const SelectorPoint& point, int listIndex, float inductance) {
  SelectorDesign design;
  design.inductance = inductance;
  if (!(inductance > 0) || session.catalog == nullptr) return design;
  SingleCoreCatalog single(*session.catalog, listIndex);
  design.session = selectorSession(session, point, inductance);
  DesignSession searched = design.session;
  searched.catalog = &single;
  QuietMessages quiet;
  auto table = std::make_unique<DesignTable>();
  DesignSearch search(quiet, params, *table);
  searched.application = Application::DcBiased;
  const DesignSearchOutcome outcome = search.designSearch(searched);
  if (outcome.count == 1 && table->row(0).turns > 0) {
    design.kept = true;
    design.row = table->row(0);
  }
  return design;
}

bool selectorKeeps(const DesignParams& params, const DesignSession& session, const SelectorPoint& point,
                   int listIndex, float inductance) {
  CoreTrial trial(params, session, point);
  return trial.keeps(listIndex, inductance);
}

SelectorResult runCoreSelector(const DesignParams& params, const DesignSession& session,
                               const SelectorPoint& point) {
  SelectorResult result;
  result.point = point;
  if (point.requiredInductance)
    result.requiredEnergy = static_cast<double>(*point.requiredInductance) * point.current * point.current;
  if (session.catalog == nullptr) return result;
  CoreTrial trial(params, session, point);
  // The list runs from small to large cores: each grade's last limit is a
  // good first guess for its next core.
  std::map<std::pair<std::string, int>, double> lastLimit;
  CoreRecord record;
  for (int k = 0; session.catalog->getListedCore(record, k, session.shape) > 0; ++k) {
    SelectorCore core;
    core.partNumber = record.partNumber;
    core.family = record.family;
    core.permeability = static_cast<int>(record.permeability);
    core.listIndex = k;
    core.volume = record.volume * session.stack;
    double& guess = lastLimit[{core.family, core.permeability}];
    core.maxInductance = largestKept(trial, k, guess);
    if (core.maxInductance > 0) guess = core.maxInductance;
    core.energy = static_cast<double>(core.maxInductance) * point.current * point.current;
    result.cores.push_back(std::move(core));
  }
  if (result.requiredEnergy > 0) {
    // The smallest core of each family and grade that holds the requirement.
    std::map<std::pair<std::string, int>, SelectorCore*> smallest;
    for (SelectorCore& core : result.cores) {
      core.meetsRequirement = core.energy >= result.requiredEnergy;
      if (!core.meetsRequirement) continue;
      SelectorCore*& best = smallest[{core.family, core.permeability}];
      if (best == nullptr || core.volume < best->volume) best = &core;
    }
    for (auto& [grade, core] : smallest) core->smallestMeeting = true;
  }
  return result;
}

}  // namespace velquor
