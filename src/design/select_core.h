// SPDX-License-Identifier: MIT
// Core pre-selection, the first filter of the design search: it steps the
// catalog's candidate list until a core can give the required inductance
// under the application's current, scales that core for stacking, and gives
// its turns and its percent permeability at the operating point.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "design/design_session.h"
#include "materials/core_material.h"
#include "model/core_record.h"

namespace velquor {

class MessageService;

// Passes after which a bias-point iteration that has no limit of its own is
// taken as diverged and the core is rejected; a sound core settles in a few
// dozen.
inline constexpr int kBiasIterationLimit = 10000;

// The first bias of the swing search, a power of the requirement's
// inductance ratio: the same for every candidate of one shape, so it is
// worked out again only when the base or the exponent changes.
struct SwingStart {
  double power(double base, double exponent) {
    if (!(std::bit_cast<std::uint64_t>(base) == base_ &&
          std::bit_cast<std::uint64_t>(exponent) == exponent_ && known_)) {
      base_ = std::bit_cast<std::uint64_t>(base);
      exponent_ = std::bit_cast<std::uint64_t>(exponent);
      value_ = std::pow(base, exponent);
      known_ = true;
    }
    return value_;
  }

 private:
  std::uint64_t base_ = 0;
  std::uint64_t exponent_ = 0;
  double value_ = 0;
  bool known_ = false;
};

// What the material model says of a core's DC bias curve: the fit, the bias
// limit, and the start and damping of the iteration. The same for every core
// of one family and grade, so a run asks once.
struct DcBiasCurve {
  CoreMaterial* material = nullptr;
  CoreShape shape = CoreShape::Toroid;
  float permeability = 0;
  char family[sizeof(CoreRecord::family)] = {};
  bool haveFit = false;
  DcBiasFit fit;
  float Hmax = 0;   // oersted
  float start = 0;  // oersted
  float step = 0;
  // The least K past which no core of the curve is a design at the floor
  // `boundMinPct`, found when first asked.
  float boundMinPct = -1;
  double rejectK = 0;
  // The least K at which the swing solution's full-load bias is out of
  // reach; 0 until first asked.
  double swingK = 0;
};

// The percent permeability (at most 100) at the DC bias point of `core`
// wound for L mH at its unbiased permeability and carrying I amperes, as
// the pre-selection of a DC-biased choke finds it; -1 when the material
// gives no usable start or the core keeps less than MinPct, -2 when the
// bias leaves 0..Hmax or does not settle. Without `rootTable` the damped
// iteration alone decides, from the material's start.
float dcBiasSolution(CoreMaterial* material, const CoreRecord& core, float L, float I, float MinPct,
                     bool rootTable = true);

// The powerline inductor's solution for `core`: the AC permeability
// fraction at L1's point with the fewest whole turns that meet both points
// (set in `turnsOut`), or 0. The pre-selection gives each entry this answer.
double acSolution(CoreMaterial* material, const CoreRecord& core, const DesignSession& s, float& turnsOut);

// The resonant inductor's solution for `core`: the percent permeability at
// the whole turns nearest L1 within the limits (set in `turnsOut`), or 0.
// The pre-selection gives each entry this answer.
double resonantSolution(CoreMaterial* material, const CoreRecord& core, const DesignSession& s, float MinPct,
                        float& turnsOut);

class CorePreselection {
 public:
  explicit CorePreselection(MessageService& messages) : messages_(messages) {}

  // Advances through the candidate list of session.shape from where the
  // previous call stopped (from the first entry when `firstCall`). On success
  // session.core holds the found core scaled for session.stack, N its turns
  // (a whole number) and P its percent permeability at the operating point;
  // N and P are written only then. Returns:
  //   list entries left + 1 (at least 2) when a core was found, or 1 for
  //   "ACINDUCTOR";
  //   -2 when a first call finds no qualifying core in the whole list;
  //   0 when a later call finds no further core (at once after the call that
  //   used the last entry);
  //   -256 for an application above 5, after telling the user.
  // MinPct is the lowest percent permeability under bias a core may keep.
  int selectCore(DesignSession& session, bool firstCall, float MinPct, float& N, float& P);

  // The list position of the next candidate; for inspection.
  int nextIndex() const { return index_; }
  // The last candidate read, as listed: one core, before stacking.
  const CoreRecord& listedCore() const { return listed_; }

 private:
  MessageService& messages_;
  int index_ = 0;      // next candidate-list entry
  int catStatus_ = 2;  // last result of getListedCore: entries left from the last one read
  // The DC bias percent of the entry just read (session.core, scaled for
  // `stack`), solved together with the next entry's.
  float dcBiasPercentFor(DesignSession& session, CoreMaterial* material, float stack, float MinPct);
  // The percent (and turns, when it sets them) of the AC or resonant
  // solution of the entry just read, solved together with the next entries'
  // where their curves allow.
  template <typename Kind>
  float solveWithAhead(DesignSession& session, CoreMaterial* material, float stack, float MinPct,
                       float& turns);
  // True when the entry just taken was solved ahead for this requirement.
  bool solvedAheadFor(const DesignSession& session, float stack, float MinPct) const;
  // Reads the next entries after the current one, each prepared as the walk
  // will prepare it, into ahead_ and prepared_; the entry of each prepared
  // core in `entryOf`, their materials in `materials`. Returns how many were
  // prepared.
  int readAhead(DesignSession& session, float stack, float MinPct, int* entryOf, CoreMaterial** materials);
  // The curve of `core` on `material`, asked once a run.
  DcBiasCurve& curveOf(CoreMaterial* material, const CoreRecord& core);
  static constexpr int kCurveSlots = 64;
  DcBiasCurve curves_[kCurveSlots];
  bool curveKnown_[kCurveSlots] = {};
  DcBiasCurve uncachedCurve_;

  CoreRecord listed_;
  // The next list entries, read while the current entry's DC bias point was
  // solved so that all are solved together, with their solutions and the
  // requirement they were solved for.
  static constexpr int kReadAhead = 3;
  struct AheadEntry {
    int status = 0;       // what getListedCore answered
    bool solved = false;  // percent holds its DC bias solution
    float percent = 0;
    float turns = 0;  // a resonant solution's
    CoreRecord listed;
  };
  AheadEntry ahead_[kReadAhead];
  // The entries read ahead as their iterations see them (scaled for the
  // stack); kept here, as each solve writes them before it reads them.
  CoreRecord prepared_[kReadAhead];
  int aheadCount_ = 0;  // entries held
  int aheadNext_ = 0;   // the next one the walk takes
  int aheadIndex_ = 0;  // list index of ahead_[0]
  CoreShape aheadShape_ = CoreShape::Toroid;
  const CoreCatalog* aheadCatalog_ = nullptr;
  Application aheadApplication_ = Application::DcBiased;
  // The requirement's inductances and currents the entries were solved for.
  std::array<std::uint32_t, 7> aheadRequirement_ = {};
  float aheadMinPct_ = 0;
  float aheadStack_ = 0;
  // The entry just taken from them: its solution, when it has one.
  bool currentSolved_ = false;
  float currentPercent_ = 0;
  float currentTurns_ = 0;
  SwingStart swingStart_;
};

}  // namespace velquor
