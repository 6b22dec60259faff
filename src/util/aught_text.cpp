// SPDX-License-Identifier: MIT
#include "util/aught_text.h"

namespace velquor {

namespace {
constexpr int kLargestAughtRun = 4;  // "0000" is 4/0
}  // namespace

int aughtZeroCount(float gauge) {
  // Counted as a float first: a gauge such as -1e30 has no int.
  const float run = 1.0f - gauge;
  if (!(run >= 1.0f)) return 0;
  return run >= static_cast<float>(kLargestAughtRun) ? kLargestAughtRun : static_cast<int>(run);
}

std::string aughtField(float gauge) {
  std::string field(static_cast<std::size_t>(kLargestAughtRun), ' ');
  for (int i = 0; i < aughtZeroCount(gauge); ++i) field[static_cast<std::size_t>(i)] = '0';
  return field;
}

}  // namespace velquor
