// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace velquor::testing {

using GuiTestFactory = std::function<std::unique_ptr<QObject>()>;

// Collects a factory per test class before main runs, and main builds and runs them one by one.
// The list is created on first use, so registrations in other files may run in any order.
inline std::vector<GuiTestFactory>& guiTestFactories() {
  static std::vector<GuiTestFactory> factories;
  return factories;
}

struct GuiTestRegistration {
  explicit GuiTestRegistration(GuiTestFactory factory) { guiTestFactories().push_back(std::move(factory)); }
};

}  // namespace velquor::testing

// The class name makes the variable unique, so a class can be registered once per file.
#define VELQUOR_GUI_TEST(Class)                                              \
  static const ::velquor::testing::GuiTestRegistration registration_##Class( \
      [] { return std::make_unique<Class>(); })
