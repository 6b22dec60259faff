// SPDX-License-Identifier: MIT
// A test that cannot run for want of something the machine lacks (a tool, a
// shared folder, the right to mount or to make a file read-only) skips with
// the reason, but fails under continuous integration, where nothing may be
// missing (see ci_environment.h).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/ci_environment.h"

// Skips the test with `reason`, or fails it under CI=true. Only in a test
// body or another function returning void.
#define VELQUOR_SKIP_UNLESS_CI(reason)                                       \
  do {                                                                       \
    const std::string velquorSkipReason = (reason);                          \
    if (::velquor::testing::underContinuousIntegration())                    \
      GTEST_FAIL() << velquorSkipReason << " (CI=true: this must run here)"; \
    GTEST_SKIP() << velquorSkipReason;                                       \
  } while (false)

// A program built without Qt refuses what needs the desktop build, and a
// test of that output can only skip there; the desktop build runs it. In the
// desktop build the same refusal is a fault, not a skip.
#define VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(refused)                                             \
  do {                                                                                          \
    if (refused) {                                                                              \
      if (VELQUOR_TESTS_HAVE_QT) GTEST_FAIL() << "the desktop build refused as one without Qt"; \
      GTEST_SKIP() << "built without Qt (the desktop build runs this test)";                    \
    }                                                                                           \
  } while (false)
