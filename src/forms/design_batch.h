// SPDX-License-Identifier: MIT
// Many designs in one process. Each worker thread owns the engine of one
// session (a Workbench) and types one requirement after another into a
// fresh requirements screen over it, starting every design from the same
// parameters and material selection, so each result is the one a separate
// run of the program would give. The runner hands the results back in
// input order.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/design_params.h"
#include "forms/requirements_form.h"
#include "forms/workbench.h"
#include "materials/material_set.h"
#include "toolkit/message_service.h"

namespace velquor {

// One requirement as the requirements screen takes it.
struct DesignRequest {
  Application application = Application::DcBiased;
  CoreShape shape = CoreShape::Toroid;
  std::optional<Winding> winding;                    // the screen's winding box; unset keeps its own
  std::vector<std::pair<int, std::string>> entries;  // entry field (Param number) and the text typed
};

// The engine of one batch thread and the screen of its last design.
class DesignWorker {
 public:
  DesignWorker();
  DesignWorker(const DesignWorker&) = delete;
  DesignWorker& operator=(const DesignWorker&) = delete;

  // Starts from `params` and the material selection `selection` (its
  // shape's half is what the search reads), types `request` into a new
  // requirements screen and presses OK. True when OK started the search;
  // the table, the outcome and the messages of the run stay in `bench`,
  // `messages` and `form()` until the next run.
  bool run(const DesignRequest& request, const DesignParams& params, const MaterialSet& selection);

  const RequirementsForm& form() const { return *form_; }

  RecordingMessageService messages;
  Workbench bench;

 private:
  std::optional<RequirementsForm> form_;
};

// What one job of a batch gives: the texts it writes to standard output and
// to standard error, and whether it failed (a check refused the requirement).
struct BatchResult {
  std::string out;
  std::string err;
  bool failed = false;
};

// Runs jobs 0 .. count-1 on `threads` threads (at least one, at most
// count), each thread with its own DesignWorker. `job(worker, i)` runs on a
// worker thread and returns the result of job i; `deliver(i, result)` is
// called on the calling thread in input order, once job i and every job
// before it are done (in runs of a few, so that the calling thread wakes
// seldom). Workers run at most a few dozen jobs ahead of the
// delivery, so the results waiting stay few however long the batch. An
// exception thrown by a job stops the batch and is thrown again here.
void runDesignBatch(std::size_t count, int threads,
                    const std::function<BatchResult(DesignWorker& worker, std::size_t index)>& job,
                    const std::function<void(std::size_t index, BatchResult& result)>& deliver);

// As runDesignBatch, for jobs whose number is known only at their end (the
// lines of a file read as it is designed): `fetch(i)` readies job i and
// returns false when there is none, which ends the batch. It is called on a
// thread of its own, in order, never more than `readAhead` jobs ahead of
// the delivery, so job i may keep what it needs in slot i % readAhead of a
// ring that fetch fills; the slot stays until job i has been delivered.
// `threads` workers run (at least one). An exception thrown by fetch stops
// the batch as one thrown by a job does.
void runDesignStream(int threads, std::size_t readAhead, const std::function<bool(std::size_t index)>& fetch,
                     const std::function<BatchResult(DesignWorker& worker, std::size_t index)>& job,
                     const std::function<void(std::size_t index, BatchResult& result)>& deliver);

}  // namespace velquor
