// SPDX-License-Identifier: MIT
// Whether the tests run under continuous integration (CI=true), where the
// machine is set up for every test (scripts/install-deps, run as root): a
// test that would skip for want of a tool or a right fails there instead.
#pragma once

#include <cstdlib>
#include <string_view>

namespace velquor::testing {

inline bool underContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace velquor::testing
