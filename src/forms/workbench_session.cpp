// SPDX-License-Identifier: MIT
#include "forms/workbench_session.h"

#include "forms/workbench.h"

namespace velquor {
namespace {

// Copies a workbench's state into a Session and back again. choiceOf and applyChoice walk the same
// family and grade slots, once for toroids and once for E-cores, so both selections are kept
// whichever shape is current. captureSession only reads the bench, while applySession overwrites
// it step by step.
MaterialChoice choiceOf(const MaterialSet& set, CoreShape shape) {
  MaterialChoice choice;
  for (int f = 0; f < kSelectFamilySlots; ++f) {
    choice.families[static_cast<std::size_t>(f)] = set.selectedFamily(shape, f);
    for (int g = 0; g < kSelectGradeSlots; ++g)
      choice.grades[static_cast<std::size_t>(f)][static_cast<std::size_t>(g)] =
          set.selectedGrade(shape, f, g);
  }
  return choice;
}

// Each slot is written whatever it holds, so the bench's earlier choice for this shape is replaced
// rather than merged.
void applyChoice(MaterialSet& set, CoreShape shape, const MaterialChoice& choice) {
  for (int f = 0; f < kSelectFamilySlots; ++f) {
    set.setSelectedFamily(shape, f, choice.families[static_cast<std::size_t>(f)].c_str());
    for (int g = 0; g < kSelectGradeSlots; ++g)
      set.setSelectedGrade(shape, f, g,
                           choice.grades[static_cast<std::size_t>(f)][static_cast<std::size_t>(g)]);
  }
}

}  // namespace

Session captureSession(const Workbench& bench, Application application, CoreShape coreShape,
                       const std::string& dateText) {
  Session session;
  session.saved = dateText;
  session.application = application;
  session.coreShape = coreShape;
  session.requirements = bench.requirements.state();
  session.params = bench.params;
  session.toroidMaterials = choiceOf(bench.materials, CoreShape::Toroid);
  session.eCoreMaterials = choiceOf(bench.materials, CoreShape::ECore);
  // Stored apart from coreShape, which the caller passes in, because the two can differ.
  session.materialShape = bench.materials.shape;
  session.notes = bench.notes;
  session.result = captureDesignLog(bench.table, bench.params, bench.requirements.accepted(), dateText);
  return session;
}

// The session's application and coreShape are not applied here.
void applySession(const Session& s, Workbench& bench) {
  bench.params = s.params;
  // Works on bench.params itself, so it has to follow the copy, which would overwrite anything it
  // sets.
  bench.params.applyUnitSystem();
  applyChoice(bench.materials, CoreShape::Toroid, s.toroidMaterials);
  applyChoice(bench.materials, CoreShape::ECore, s.eCoreMaterials);
  bench.requirements.restoreState(s.requirements);
  // After the screen, whose shape the selection follows.
  bench.materials.shape = s.materialShape;
  bench.notes = s.notes;
  applyDesignLog(s.result, bench.table, &bench.material);
  // The accepted requirement is taken over only along with results.
  if (s.result.result.hasResults != 0) bench.requirements.setAccepted(s.result.requirement);
}

}  // namespace velquor
