// SPDX-License-Identifier: MIT
#include "forms/design_batch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

namespace velquor {

DesignWorker::DesignWorker() : bench(messages) {}

bool DesignWorker::run(const DesignRequest& request, const DesignParams& params,
                       const MaterialSet& selection) {
  // What a previous design left behind goes: messages, parameters (OK
  // stores the ambient temperature), selection, table, the model's result
  // buffers. The catalog keeps its index and, while the selection stays,
  // its candidate lists, which depend on nothing else.
  messages.clear();
  bench.params = params;
  bench.materials = selection;
  bench.material.clearResults();
  bench.table.reset();
  bench.lastSearch = DesignSearchOutcome{};

  // A new screen, wired as the workbench wires its own.
  form_.emplace(messages, bench.params, bench.table);
  form_->setDesignStarter([this](DesignSession& session) {
    if (session.catalog != nullptr) session.catalog->buildCoreList(session.shape);
    bench.lastSearch = bench.search.designSearch(session, session.application, session.shape, session.stack,
                                                 session.windg, session.strands);
  });
  form_->setMaterialSelectionHooks([this](CoreShape shape) { bench.materials.shape = shape; }, nullptr);

  RequirementsForm& form = *form_;
  form.open(request.application, request.shape, 0, &bench.catalog, &bench.material);
  // A batch gives its values by name (a CSV heading, a JSON key): a message
  // names the value so.
  form.nameFieldsByOption("");
  form.takeProgramNumbers();
  if (request.winding) form.WindingBoxChange(indexOf(*request.winding));
  for (const auto& [field, text] : request.entries) form.setFieldText(field, text);
  // Leaving the current field updates the resonant frequency, as on the screen.
  form.fieldExit(2);
  return form.accept();
}

void runDesignBatch(std::size_t count, int threads,
                    const std::function<BatchResult(DesignWorker& worker, std::size_t index)>& job,
                    const std::function<void(std::size_t index, BatchResult& result)>& deliver) {
  if (count == 0) return;
  const std::size_t workers = std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1)));
  runDesignStream(
      static_cast<int>(workers), workers * 8 + 16, [count](std::size_t index) { return index < count; }, job,
      deliver);
}

void runDesignStream(int threads, std::size_t readAhead, const std::function<bool(std::size_t index)>& fetch,
                     const std::function<BatchResult(DesignWorker& worker, std::size_t index)>& job,
                     const std::function<void(std::size_t index, BatchResult& result)>& deliver) {
  const auto workers = static_cast<std::size_t>(std::max(threads, 1));
  readAhead = std::max<std::size_t>(readAhead, 1);
  // How far the workers may run ahead of the delivery: the results waiting
  // are tens of kilobytes each, the jobs read ahead a few hundred bytes.
  const std::size_t window = std::min(workers * 8 + 16, readAhead);
  // The delivery, once it has caught up, is woken for a run of this many
  // results in order (or the rest of the batch), not for each one: on a
  // machine with no core to spare every wake-up takes one from a worker.
  constexpr std::size_t kDeliveryRun = 8;
  static_assert(kDeliveryRun <= 16, "the window of a single worker holds a whole run");

  std::mutex mutex;
  std::condition_variable resultsReady;     // the delivery waits on it
  std::condition_variable windowOpen;       // workers at the end of the window or of the input wait on it
  std::condition_variable readAheadOpen;    // the reader waits on it when it is far enough ahead
  std::map<std::size_t, BatchResult> done;  // finished, not yet delivered
  std::size_t fetched = 0;                  // jobs ready to start
  bool ended = false;                       // fetch found no more
  std::size_t next = 0;                     // next job to hand out
  std::size_t delivered = 0;                // jobs delivered so far
  std::size_t waitingWorkers = 0;           // workers waiting for the window to move or for input
  bool readerWaiting = false;
  std::exception_ptr failure;

  // True when the next run to deliver is complete; called with the lock held.
  // Of input that comes slowly the run is what has been read.
  auto runReady = [&] {
    const std::size_t length = std::min(kDeliveryRun, fetched - delivered);
    if (length == 0) return false;
    for (std::size_t k = 0; k < length; ++k) {
      if (done.count(delivered + k) == 0) return false;
    }
    return true;
  };
  auto fail = [&](std::exception_ptr error) {
    if (!failure) failure = error;
    resultsReady.notify_all();
    windowOpen.notify_all();
    readAheadOpen.notify_all();
  };

  // The reader refills the ring by halves, so that it wakes seldom too.
  auto read = [&] {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        if (fetched >= delivered + readAhead) {
          readerWaiting = true;
          readAheadOpen.wait(lock, [&] { return failure || fetched - delivered <= readAhead / 2; });
          readerWaiting = false;
        }
        if (failure) return;
        index = fetched;
      }
      bool more = false;
      try {
        more = fetch(index);
      } catch (...) {
        std::lock_guard lock(mutex);
        fail(std::current_exception());
        return;
      }
      std::lock_guard lock(mutex);
      if (!more) {
        ended = true;
        resultsReady.notify_all();
        windowOpen.notify_all();
        return;
      }
      ++fetched;
      if (waitingWorkers > 0) windowOpen.notify_all();
    }
  };

  auto work = [&] {
    DesignWorker worker;
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        auto mayStart = [&] {
          return failure || (next < fetched && next < delivered + window) || (ended && next >= fetched);
        };
        if (!mayStart()) {
          ++waitingWorkers;
          windowOpen.wait(lock, mayStart);
          --waitingWorkers;
        }
        if (failure || next >= fetched) return;
        index = next++;
      }
      BatchResult result;
      try {
        result = job(worker, index);
      } catch (...) {
        std::lock_guard lock(mutex);
        fail(std::current_exception());
        return;
      }
      std::lock_guard lock(mutex);
      done.emplace(index, std::move(result));
      if (runReady()) resultsReady.notify_one();
    }
  };

  std::thread reader(read);
  std::vector<std::thread> pool;
  pool.reserve(workers);
  for (std::size_t t = 0; t < workers; ++t) pool.emplace_back(work);

  for (;;) {
    BatchResult result;
    {
      std::unique_lock lock(mutex);
      auto finished = [&] { return ended && delivered == fetched; };
      // Results already in order are delivered at once; otherwise the
      // delivery waits for a whole run.
      if (!failure && done.count(delivered) == 0) {
        resultsReady.wait(lock, [&] { return failure || runReady() || finished(); });
      }
      if (failure || finished()) break;
      auto found = done.find(delivered);
      result = std::move(found->second);
      done.erase(found);
    }
    try {
      deliver(delivered, result);
    } catch (...) {
      std::lock_guard lock(mutex);
      fail(std::current_exception());
      break;
    }
    std::lock_guard lock(mutex);
    ++delivered;
    if (waitingWorkers > 0) windowOpen.notify_all();
    if (readerWaiting && fetched - delivered <= readAhead / 2) readAheadOpen.notify_one();
  }
  reader.join();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velquor
