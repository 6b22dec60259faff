// SPDX-License-Identifier: MIT
// The automatic design: walks the catalog's candidate list, keeps up to 40
// cores that carry the required inductance within the temperature-rise
// limit, and hands them to the design table with the end messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/design_session.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"

namespace velquor {

class CoreMaterial;
class DesignTable;
struct AchievedValues;
class MessageService;
struct DesignParams;

inline constexpr int kMaxKeptCores = 40;

// What one run ended with, for callers that report on it (the command line).
struct DesignSearchOutcome {
  int count = 0;        // cores kept
  int status = 0;       // last pre-selection result: > 0 stopped early, 0 list done, -2 nothing qualified
  int wireResult = 1;   // last wire selection result
  bool endRow = false;  // an "END OF CATALOG" row follows the kept rows
  std::string lastLossLine;
};

// How an application drives one candidate core with N turns at P percent
// permeability: the mean-square winding current, the peak AC flux density
// (gauss), the multiplier of that flux the core loss is rated at, the
// frequency of the loss (kHz), the current of one oersted per ampere-turn
// scale, the PFC voltage ratio, and the flux limit of a powerline inductor.
struct CoreDrive {
  double Isq = 0;
  double Bac = 0;
  float lossFluxFactor = 1.0f;
  float lossFrequency = 0;
  double currentScale = 0;
  double Ratio = 0;
  double Blimit = 0;
};

// The drive of `core` in `session` for `application`. `material` gives the
// powerline flux limit; a core too small for a powerline inductor is named
// in a message.
CoreDrive driveOfApplication(const DesignSession& session, Application application, const CoreRecord& core,
                             float N, float P, CoreMaterial* material, MessageService& messages);

class DesignSearch {
 public:
  DesignSearch(MessageService& messages, const DesignParams& params, DesignTable& table);

  // A run that only judges which cores are kept (the core selector asks
  // thousands of times): the rows get their numbers but no texts, achieved
  // values, loss line or end messages.
  void setJudgingOnly(bool judgingOnly) { judgingOnly_ = judgingOnly; }

  // Told when a run kept at least one core: the table window shows them.
  void setShowTable(std::function<void()> showTable) { showTable_ = std::move(showTable); }

  // Runs one design of the session's application, shape, stack, winding
  // type and strands. The candidate list of its shape must have been built.
  // `altFactor` and `altDiameter` serve the alternative wire sizing of
  // winding types 2 and 3 (the requirements form passes 1 and 0).
  DesignSearchOutcome designSearch(DesignSession& session, int altFactor = 1, float altDiameter = 0);

 private:
  // The limits of one run's application.
  struct Limits {
    float TriseLimit = 0;
    float MinPct = 0;
    float TriseFactor = 0;
    float TriseExp = 0;
  };
  // What one run holds fixed from candidate to candidate: the application,
  // the construction asked for and the application's limits. The session's
  // stack may drift while the walk passes over candidates; the run keeps the
  // one it began with.
  struct Run {
    Application application = Application::DcBiased;
    float stack = 1;
    Winding windg = Winding::FullWindow;
    int strands = 1;
    int altFactor = 1;
    float altDiameter = 0;
    Limits limits;
  };
  // The heat of one candidate that reached the temperature test: core and
  // copper loss, mW, surface, and rise.
  struct Heat {
    float Pcore = 0;
    float Pcu = 0;
    float SA = 0;
    float Trise = 0;
  };
  // A candidate the pre-selection found: its material's turns, how the
  // application drives it, and its core loss, mW.
  struct Candidate {
    float N = 0;
    CoreDrive drive;
    float Pcore = 0;
  };
  // What a run carries from candidate to candidate.
  struct Walk {
    BobbinRecord bobbin;
    int count = 0;
    int status = 0;
    int wireResult = 1;
    bool lossLineFormed = false;
    char lossPart[sizeof(CoreRecord::partNumber)] = {};
    float lossCore = 0;
    float lossCopper = 0;
    float lossRise = 0;
    char lastWireStandard[sizeof(WireRecord::std_name)] = {};
  };

  Run beginRun(const DesignSession& session, int altFactor, float altDiameter);
  void reportCoreDimensions(const CoreRecord& core);
  // Winds the candidate into the next free row; the wire selection's result.
  // What the winding leaves of the row's earlier wire and build is told, when
  // asked, in `looked` (a wire size was looked up) and `built` (an E-core's
  // build was written).
  int windCandidate(const Run& run, DesignSession& session, DesignRow& row, const CoreDrive& drive, float N,
                    const CoreRecord& listedCore, Walk& walk, bool* looked = nullptr, bool* built = nullptr);

  // A candidate whose core loss alone is too hot is rejected unwound. The
  // winding it was spared would have left its traces in the working row (its
  // wire, an E-core's build) and in the walk (the last wire result and loss
  // line): nothing shows them unless a later winding leaves them standing,
  // so the spared candidates are kept, with those windings, until a winding
  // of the row replaces every trace, and wound after all when one is read.
  struct Pending {
    bool spared = false;
    // A spared candidate: what its winding needs.
    CoreRecord core;
    CoreRecord listed;
    float N = 0;
    CoreDrive drive;
    float Pcore = 0;
    // A candidate wound since: what it left standing.
    bool looked = false;
    bool built = false;
  };
  // True when the candidate cannot meet the temperature limit on its core
  // loss, mW, at the largest surface any winding selectWire could give it.
  bool tooHotUnwound(const Run& run, const DesignSession& session, const CoreRecord& core,
                     const CoreRecord& listedCore, float N, float Pcore) const;
  // True when the winding of this E-core candidate might begin with a wire
  // too wide for two turns to a layer, which reads the build the row holds.
  bool mayReadBuild(const Run& run, const CoreRecord& core, const CoreRecord& listedCore, float N) const;
  // The most copper, circular mils, selectWire winds on `core` with N turns,
  // and in `largestBare` the bare diameter, inch, of a wire of all of it.
  double largestWindingCopper(Application application, const CoreRecord& core, float N,
                              double& largestBare) const;
  // Winds a spared candidate into a copy of the working row: its result,
  // and with a result of 0 or more its losses and rise.
  struct SparedWinding {
    int wireResult = 0;
    bool looked = false;
    bool built = false;
    DesignRow row;
    BobbinRecord bobbin;
    float Pcu = 0;
    float Trise = 0;
  };
  SparedWinding windSpared(const Run& run, DesignSession& session, const Pending& spared, const Walk& walk);
  // Gives the working row the build the spared windings would have left.
  void restoreBuild(const Run& run, DesignSession& session, Walk& walk);
  // Gives the walk and the working row what the last windings, spared ones
  // among them, would have left at the end of the run.
  void settleSpared(const Run& run, DesignSession& session, Walk& walk);
  // Keeps a candidate rejected unwound, with what its winding needs.
  void spare(const CoreRecord& core, const CoreRecord& listedCore, const Candidate& candidate);
  // Winds the candidate into the working row, keeping the traces of the
  // spared candidates before it; the wire selection's result.
  int windWithTraces(const Run& run, DesignSession& session, DesignRow& row, const Candidate& candidate,
                     const CoreRecord& listedCore, Walk& walk);
  // Copper loss, surface and temperature rise of the wound candidate (with
  // copper at the winding's temperature, the hot winding written into the
  // row); `settled` false when the hot winding found no rise.
  Heat heatOf(const Run& run, const DesignSession& session, DesignRow& row, const Candidate& candidate,
              bool& settled) const;
  // True when the heat is a design's: within the rise limit, the hot
  // resistance within its limit (else the walk says so), every number real.
  bool keepsHeat(const Run& run, const DesignSession& session, const DesignRow& row,
                 const Candidate& candidate, const Heat& heat, bool settled, Walk& walk) const;
  // What the run ended with, and its end messages and row.
  DesignSearchOutcome endRun(const Run& run, DesignSession& session, Walk& walk);
  void acceptRow(const Run& run, const DesignSession& session, DesignRow& row, const CoreDrive& drive,
                 CoreMaterial* material, const AchievedValues& achieved, const Heat& heat, Walk& walk);
  static std::string lossLine(const Walk& walk);
  void handOverResults(const DesignSession& session, const Walk& walk);
  void reportEnd(const Run& run, DesignSession& session, Walk& walk);

  MessageService& messages_;
  const DesignParams& params_;
  DesignTable& table_;
  std::function<void()> showTable_;
  bool judgingOnly_ = false;
  std::vector<Pending> pending_;  // since the working row's traces were last all known
};

}  // namespace velquor
