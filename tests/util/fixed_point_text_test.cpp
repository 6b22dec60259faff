// SPDX-License-Identifier: MIT
#include "util/fixed_point_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace velquor {
namespace {

std::string printfText(double value, int width, int precision, std::size_t size = 64) {
  std::vector<char> buffer(size);
  std::snprintf(buffer.data(), size, "%*.*f", width, precision, value);
  return buffer.data();
}

std::string fastText(double value, int width, int precision, std::size_t size = 64) {
  std::vector<char> buffer(size, 'x');
  fixedPointInto(buffer.data(), size, value, width, precision);
  return buffer.data();
}

void expectAsPrintf(double value, int width, int precision) {
  EXPECT_EQ(fastText(value, width, precision), printfText(value, width, precision))
      << "value " << value << " width " << width << " precision " << precision;
  EXPECT_EQ(fixedPointInto(nullptr, 0, value, width, precision),
            std::snprintf(nullptr, 0, "%*.*f", width, precision, value));
}

TEST(FixedPointText, WritesWhatPrintfWritesForTiesSignsAndNonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  // Ties in decimal that are exact in binary (0.125, 2.5) round to even as
  // printf does; 0.135 is not exact and rounds by its binary value.
  const double values[] = {0.0,   -0.0,   0.125, 0.375,        2.5,   3.5,      -2.5,   0.135,
                           1.005, -0.001, 1e-7,  99.995,       999.5, 1e15,     1e22,   -1e300,
                           1e300, inf,    -inf,  std::nan(""), 25.4f, 0.1f * 3, 1e-320, 123456789.987654321};
  for (const double value : values)
    for (const int width : {0, 1, 4, 6, 12, -6})
      for (const int precision : {0, 1, 2, 3, 6, 31}) expectAsPrintf(value, width, precision);
}

TEST(FixedPointText, WritesWhatPrintfWritesForFloatsOfEveryMagnitude) {
  // The table texts come from floats widened to double.
  std::mt19937 random(20261231);
  std::uniform_real_distribution<float> mantissa(-10.0f, 10.0f);
  std::uniform_int_distribution<int> exponent(-8, 9);
  for (int i = 0; i < 20000; ++i) {
    const float value = mantissa(random) * std::pow(10.0f, static_cast<float>(exponent(random)));
    expectAsPrintf(static_cast<double>(value), 6, i % 4);
  }
}

TEST(FixedPointText, WritesWhatPrintfWritesNextToEveryHalfway) {
  // Decimal halves such as 2.675 are a hair above or below the half in
  // binary, and printf rounds by that hair; so must the writer.
  for (int precision = 0; precision <= 4; ++precision) {
    const double step = std::pow(10.0, -precision);
    for (int k = -3000; k <= 3000; ++k) {
      const double half = (k + 0.5) * step;
      for (const double value :
           {half, std::nextafter(half, 1e300), std::nextafter(half, -1e300), half * 1e6, (k + 0.5) * 0x1p-10})
        expectAsPrintf(value, 6, precision);
    }
  }
  for (const double large : {0x1p52, 0x1p52 - 0.5, 4503599627370495.5, 9007199254740993.0, 1e39})
    for (const int precision : {0, 1, 2}) expectAsPrintf(large, 6, precision);
}

TEST(FixedPointText, CutsToTheBufferAsSnprintfDoes) {
  for (const std::size_t size : {1u, 2u, 4u, 7u, 8u})
    EXPECT_EQ(fastText(-12.345, 8, 2, size), printfText(-12.345, 8, 2, size)) << "size " << size;
  char untouched = 'x';
  EXPECT_EQ(fixedPointInto(&untouched, 0, 1.5, 6, 2), 6);
  EXPECT_EQ(untouched, 'x');
}

}  // namespace
}  // namespace velquor
