// SPDX-License-Identifier: MIT
#include "forms/design_batch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velquor {
namespace {

// Every job is delivered once, in input order, whatever the count (runs of
// the delivery left over or cut short by the end) and the threads.
TEST(RunDesignBatch, DeliversEveryJobOnceInOrder) {
  for (const std::size_t count : {1u, 7u, 8u, 9u, 17u, 100u}) {
    for (const int threads : {1, 2, 3, 8}) {
      std::vector<std::size_t> order;
      runDesignBatch(
          count, threads,
          [](DesignWorker&, std::size_t index) {
            BatchResult result;
            result.out = std::to_string(index);
            return result;
          },
          [&](std::size_t index, BatchResult& result) {
            EXPECT_EQ(result.out, std::to_string(index));
            order.push_back(index);
          });
      ASSERT_EQ(order.size(), count) << count << " on " << threads;
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(order[i], i) << count << " on " << threads;
    }
  }
}

// A failing job stops the batch: the jobs delivered are a run from the first
// without the failed one, and the exception comes back to the caller.
TEST(RunDesignBatch, AFailingJobStopsTheBatchAndIsThrownAgain) {
  for (const int threads : {1, 2, 4}) {
    std::vector<std::size_t> order;
    EXPECT_THROW(runDesignBatch(
                     60, threads,
                     [](DesignWorker&, std::size_t index) {
                       if (index == 20) throw std::runtime_error("job 20");
                       return BatchResult{};
                     },
                     [&](std::size_t index, BatchResult&) { order.push_back(index); }),
                 std::runtime_error);
    EXPECT_LE(order.size(), 20u) << threads;
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i) << threads;
  }
}

// A delivery that throws stops the workers too.
TEST(RunDesignBatch, AFailingDeliveryStopsTheBatch) {
  std::size_t delivered = 0;
  EXPECT_THROW(runDesignBatch(
                   200, 2, [](DesignWorker&, std::size_t) { return BatchResult{}; },
                   [&](std::size_t index, BatchResult&) {
                     if (index == 10) throw std::runtime_error("delivery 10");
                     ++delivered;
                   }),
               std::runtime_error);
  EXPECT_EQ(delivered, 10u);
}

}  // namespace
}  // namespace velquor
