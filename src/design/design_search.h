// SPDX-License-Identifier: MIT
// The automatic design: walks the catalog's candidate list, keeps up to 40
// cores that carry the required inductance within the temperature-rise
// limit, and hands them to the design table with the end messages.
#pragma once

#include <functional>
#include <string>

#include "design/design_session.h"
#include "model/application.h"

namespace velquor {

class DesignTable;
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

class DesignSearch {
 public:
  DesignSearch(MessageService& messages, const DesignParams& params, DesignTable& table);

  // Told when a run kept at least one core: the table window shows them.
  void setShowTable(std::function<void()> showTable) { showTable_ = std::move(showTable); }

  // Runs one design. The candidate list of `shape` must have been built.
  // `altFactor` and `altDiameter` serve the alternative wire sizing of
  // winding types 2 and 3 (the requirements form passes 1 and 0).
  DesignSearchOutcome designSearch(DesignDG& session, ApplicationType application, ShapeCode shape,
                                   float stack, WindingType windg, int strands, int altFactor = 1,
                                   float altDiameter = 0);

 private:
  MessageService& messages_;
  const DesignParams& params_;
  DesignTable& table_;
  std::function<void()> showTable_;
};

}  // namespace velquor
