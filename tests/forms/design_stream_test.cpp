// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/design_batch.h"

namespace velquor {
namespace {

// Jobs whose number only the fetch knows are all delivered once, in order,
// and the fetch never runs further ahead of the delivery than it was
// given, so a ring of that many slots holds every job in flight.
TEST(RunDesignStream, DeliversInOrderAndFetchesNoFurtherAheadThanGiven) {
  for (const std::size_t count : {0u, 1u, 9u, 100u, 257u}) {
    for (const std::size_t readAhead : {1u, 3u, 16u, 64u}) {
      for (const int threads : {1, 2, 5}) {
        SCOPED_TRACE(std::to_string(count) + " jobs, " + std::to_string(readAhead) + " ahead, " +
                     std::to_string(threads) + " threads");
        std::vector<std::size_t> ring(readAhead);
        std::atomic<std::size_t> delivered = 0;
        std::atomic<std::size_t> furthest = 0;  // the most jobs fetched ahead of the delivery
        std::size_t fetches = 0;
        std::vector<std::size_t> order;
        runDesignStream(
            threads, readAhead,
            [&](std::size_t index) {
              EXPECT_EQ(index, fetches++);
              if (index >= count) return false;
              furthest = std::max<std::size_t>(furthest, index + 1 - delivered);
              ring[index % readAhead] = index;
              return true;
            },
            [&](DesignWorker&, std::size_t index) {
              BatchResult result;
              result.out = std::to_string(ring[index % readAhead]);
              return result;
            },
            [&](std::size_t index, BatchResult& result) {
              EXPECT_EQ(result.out, std::to_string(index));
              EXPECT_EQ(std::to_string(ring[index % readAhead]), result.out);
              order.push_back(index);
              ++delivered;
            });
        ASSERT_EQ(order.size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(order[i], i);
        EXPECT_LE(furthest, readAhead);
        EXPECT_EQ(fetches, count + 1);  // once past the end, never again
      }
    }
  }
}

// A fetch that throws stops the batch: what was delivered is a run from the
// first job, and the exception comes back to the caller.
TEST(RunDesignStream, AFailingFetchStopsTheBatchAndIsThrownAgain) {
  for (const int threads : {1, 3}) {
    std::vector<std::size_t> order;
    EXPECT_THROW(runDesignStream(
                     threads, 8,
                     [](std::size_t index) {
                       if (index == 30) throw std::runtime_error("fetch 30");
                       return true;
                     },
                     [](DesignWorker&, std::size_t) { return BatchResult{}; },
                     [&](std::size_t index, BatchResult&) { order.push_back(index); }),
                 std::runtime_error);
    EXPECT_LE(order.size(), 30u) << threads;
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i) << threads;
  }
}

}  // namespace
}  // namespace velquor
