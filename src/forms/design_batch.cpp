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
  form_->setDesignStarter([this](DesignDG& session) {
    if (session.catalog != nullptr) session.catalog->buildCoreList(session.shape);
    bench.lastSearch = bench.search.designSearch(session, session.application, session.shape, session.stack,
                                                 session.windg, session.strands);
  });
  form_->setMaterialSelectionHooks([this](ShapeCode shape) { bench.materials.shape = shape; }, nullptr);

  RequirementsForm& form = *form_;
  form.open(request.application, request.shape, 0, &bench.catalog, &bench.material);
  // A batch gives its values by name (a CSV heading, a JSON key): a message
  // names the value so.
  form.nameFieldsByOption("");
  if (request.winding) form.WindingBoxChange(*request.winding);
  for (const auto& [field, text] : request.entries) form.setFieldText(field, text);
  // Leaving the current field updates the resonant frequency, as on the screen.
  form.fieldExit(2);
  return form.Button_OKClick();
}

void runDesignBatch(std::size_t count, int threads,
                    const std::function<BatchResult(DesignWorker& worker, std::size_t index)>& job,
                    const std::function<void(std::size_t index, BatchResult& result)>& deliver) {
  if (count == 0) return;
  const std::size_t workers = std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1)));
  // How far the workers may run ahead of the delivery.
  const std::size_t window = workers * 8 + 16;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::size_t, BatchResult> done;  // finished, not yet delivered
  std::size_t next = 0;                     // next job to hand out
  std::size_t delivered = 0;                // jobs delivered so far
  std::exception_ptr failure;

  auto work = [&] {
    DesignWorker worker;
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return failure || next >= count || next < delivered + window; });
        if (failure || next >= count) return;
        index = next++;
      }
      BatchResult result;
      try {
        result = job(worker, index);
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        changed.notify_all();
        return;
      }
      std::lock_guard lock(mutex);
      done.emplace(index, std::move(result));
      changed.notify_all();
    }
  };

  std::vector<std::thread> pool;
  pool.reserve(workers);
  for (std::size_t t = 0; t < workers; ++t) pool.emplace_back(work);

  for (;;) {
    BatchResult result;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return failure || done.count(delivered) > 0; });
      if (failure) break;
      auto found = done.find(delivered);
      result = std::move(found->second);
      done.erase(found);
    }
    try {
      deliver(delivered, result);
    } catch (...) {
      std::lock_guard lock(mutex);
      failure = std::current_exception();
      changed.notify_all();
      break;
    }
    std::lock_guard lock(mutex);
    ++delivered;
    changed.notify_all();
    if (delivered == count) break;
  }
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velquor
