// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  // Every number text is written in the "C" numeric locale.
  std::setlocale(LC_ALL, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
