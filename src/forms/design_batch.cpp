// SPDX-License-Identifier: MIT
#include "forms/design_batch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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
    bench.lastSearch = bench.search.designSearch(session);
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
  // The shown values follow the entries, as when a field is left on the screen.
  form.valuesEntered();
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

namespace {

using Fetch = std::function<bool(std::size_t index)>;
using Job = std::function<BatchResult(DesignWorker& worker, std::size_t index)>;
using Deliver = std::function<void(std::size_t index, BatchResult& result)>;

// The delivery, once it has caught up, is woken for a run of this many
// results in order (or the rest of the batch), not for each one: on a
// machine with no core to spare every wake-up takes one from a worker.
constexpr std::size_t kDeliveryRun = 8;
static_assert(kDeliveryRun <= 16, "the window of a single worker holds a whole run");

// One stream's shared state: the reader, the workers and the delivery each
// run a loop of their own over it, and what they share changes only under
// `mutex_`.
class DesignStream {
 public:
  DesignStream(std::size_t workers, std::size_t readAhead, const Fetch& fetch, const Job& job,
               const Deliver& deliver)
      : workers_(workers),
        readAhead_(readAhead),
        // How far the workers may run ahead of the delivery: the results
        // waiting are tens of kilobytes each, the jobs read ahead a few
        // hundred bytes.
        window_(std::min(workers * 8 + 16, readAhead)),
        fetch_(fetch),
        job_(job),
        deliver_(deliver) {}

  void run() {
    std::thread reader([this] { readLoop(); });
    std::vector<std::thread> pool;
    pool.reserve(workers_);
    for (std::size_t t = 0; t < workers_; ++t) pool.emplace_back([this] { workLoop(); });
    deliverLoop();
    reader.join();
    for (std::thread& t : pool) t.join();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // True when the next run to deliver is complete; called with the lock held.
  // Of input that comes slowly the run is what has been read.
  bool runReady() const {
    const std::size_t length = std::min(kDeliveryRun, fetched_ - delivered_);
    if (length == 0) return false;
    for (std::size_t k = 0; k < length; ++k) {
      if (done_.count(delivered_ + k) == 0) return false;
    }
    return true;
  }

  // Called with the lock held: every loop wakes to see the failure and stop.
  void fail(std::exception_ptr error) {
    if (!failure_) failure_ = error;
    resultsReady_.notify_all();
    windowOpen_.notify_all();
    readAheadOpen_.notify_all();
  }

  // The index of the next job to fetch, once the reader may run ahead again;
  // nothing once the stream has failed.
  std::optional<std::size_t> nextFetch() {
    std::unique_lock lock(mutex_);
    if (fetched_ >= delivered_ + readAhead_) {
      readerWaiting_ = true;
      readAheadOpen_.wait(lock, [&] { return failure_ || fetched_ - delivered_ <= readAhead_ / 2; });
      readerWaiting_ = false;
    }
    if (failure_) return std::nullopt;
    return fetched_;
  }

  // The reader refills the ring by halves, so that it wakes seldom too.
  void readLoop() {
    for (;;) {
      const std::optional<std::size_t> index = nextFetch();
      if (!index) return;
      bool more = false;
      try {
        more = fetch_(*index);
      } catch (...) {
        std::lock_guard lock(mutex_);
        fail(std::current_exception());
        return;
      }
      std::lock_guard lock(mutex_);
      if (!more) {
        ended_ = true;
        resultsReady_.notify_all();
        windowOpen_.notify_all();
        return;
      }
      ++fetched_;
      if (waitingWorkers_ > 0) windowOpen_.notify_all();
    }
  }

  // The index of the next job for a worker, once one is read and inside the
  // window; nothing when the input has ended or the stream has failed.
  std::optional<std::size_t> nextJob() {
    std::unique_lock lock(mutex_);
    auto mayStart = [&] {
      return failure_ || (next_ < fetched_ && next_ < delivered_ + window_) || (ended_ && next_ >= fetched_);
    };
    if (!mayStart()) {
      ++waitingWorkers_;
      windowOpen_.wait(lock, mayStart);
      --waitingWorkers_;
    }
    if (failure_ || next_ >= fetched_) return std::nullopt;
    return next_++;
  }

  void workLoop() {
    DesignWorker worker;
    for (;;) {
      const std::optional<std::size_t> index = nextJob();
      if (!index) return;
      BatchResult result;
      try {
        result = job_(worker, *index);
      } catch (...) {
        std::lock_guard lock(mutex_);
        fail(std::current_exception());
        return;
      }
      std::lock_guard lock(mutex_);
      done_.emplace(*index, std::move(result));
      if (runReady()) resultsReady_.notify_one();
    }
  }

  // Takes the next result in order out of the finished ones, waiting for it
  // if need be; nothing when all are delivered or the stream has failed.
  std::optional<BatchResult> nextResult() {
    std::unique_lock lock(mutex_);
    auto finished = [&] { return ended_ && delivered_ == fetched_; };
    // Results already in order are delivered at once; otherwise the
    // delivery waits for a whole run.
    if (!failure_ && done_.count(delivered_) == 0) {
      resultsReady_.wait(lock, [&] { return failure_ || runReady() || finished(); });
    }
    if (failure_ || finished()) return std::nullopt;
    auto found = done_.find(delivered_);
    BatchResult result = std::move(found->second);
    done_.erase(found);
    return result;
  }

  // Runs on the calling thread, so that `deliver` sees the results in order
  // on the thread that asked for them.
  void deliverLoop() {
    for (;;) {
      std::optional<BatchResult> result = nextResult();
      if (!result) return;
      try {
        deliver_(delivered_, *result);
      } catch (...) {
        std::lock_guard lock(mutex_);
        fail(std::current_exception());
        return;
      }
      std::lock_guard lock(mutex_);
      ++delivered_;
      if (waitingWorkers_ > 0) windowOpen_.notify_all();
      if (readerWaiting_ && fetched_ - delivered_ <= readAhead_ / 2) readAheadOpen_.notify_one();
    }
  }

  const std::size_t workers_;
  const std::size_t readAhead_;
  const std::size_t window_;
  const Fetch& fetch_;
  const Job& job_;
  const Deliver& deliver_;

  std::mutex mutex_;
  std::condition_variable resultsReady_;     // the delivery waits on it
  std::condition_variable windowOpen_;       // workers at the end of the window or of the input wait on it
  std::condition_variable readAheadOpen_;    // the reader waits on it when it is far enough ahead
  std::map<std::size_t, BatchResult> done_;  // finished, not yet delivered
  std::size_t fetched_ = 0;                  // jobs ready to start
  bool ended_ = false;                       // fetch found no more
  std::size_t next_ = 0;                     // next job to hand out
  std::size_t delivered_ = 0;                // jobs delivered so far
  std::size_t waitingWorkers_ = 0;           // workers waiting for the window to move or for input
  bool readerWaiting_ = false;
  std::exception_ptr failure_;
};

}  // namespace

void runDesignStream(int threads, std::size_t readAhead, const Fetch& fetch, const Job& job,
                     const Deliver& deliver) {
  DesignStream(static_cast<std::size_t>(std::max(threads, 1)), std::max<std::size_t>(readAhead, 1), fetch,
               job, deliver)
      .run();
}

}  // namespace velquor
