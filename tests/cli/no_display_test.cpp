// SPDX-License-Identifier: MIT
// The program started without a command and without a display: one line
// saying so and a usage status, never Qt's abort (status 134) or a window
// waiting for a screen that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_runner.h"

namespace velquor {
namespace {

TEST(NoDisplay, TheDesktopProgramRefusesInOneLine) {
  struct Case {
    const char* what;
    std::vector<std::string> env;  // set after the display variables are removed
  } cases[] = {
      {"no display variables", {}},
      {"empty DISPLAY", {"DISPLAY="}},
      {"empty WAYLAND_DISPLAY", {"WAYLAND_DISPLAY="}},
      {"both empty", {"DISPLAY=", "WAYLAND_DISPLAY="}},
      {"X11 asked for without DISPLAY", {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-4739"}},
  };
  for (const Case& c : cases) {
    const testing::ProgramResult result =
        testing::runProgram({}, c.env, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    EXPECT_EQ(result.status, 2) << c.what << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.what;
    const std::string err = testing::withoutQtNotes(result.err);
    // The desktop build names the display; the build without Qt has no
    // desktop program at all. Either way one line that says why.
    EXPECT_EQ(err.rfind("velquor: ", 0), 0u) << c.what << ": " << err;
    EXPECT_NE(err.find("desktop program"), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << c.what << ": " << err;
  }
}

// A display that is named but does not answer (no X server on that number,
// a host that cannot be reached): Qt's X11 platform would abort; the
// program asks the display first and refuses in one line.
TEST(NoDisplay, AnUnreachableDisplayIsRefusedInOneLine) {
  const char* displays[] = {"DISPLAY=:4739", "DISPLAY=:4739.0", "DISPLAY=nohost.invalid:0",
                            "DISPLAY=nonsense"};
  for (const char* display : displays) {
    for (const char* platform : {"", "QT_QPA_PLATFORM=xcb"}) {
      std::vector<std::string> env = {display};
      if (*platform != '\0') env.push_back(platform);
      const testing::ProgramResult result =
          testing::runProgram({}, env, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
      EXPECT_EQ(result.status, 2) << display << " " << platform << ": " << result.err;
      EXPECT_EQ(result.out, "") << display;
      const std::string err = testing::withoutQtNotes(result.err);
      EXPECT_EQ(err.rfind("velquor: ", 0), 0u) << display << ": " << err;
      EXPECT_NE(err.find("desktop program"), std::string::npos) << display << ": " << err;
      EXPECT_EQ(err.find('\n'), err.size() - 1) << display << ": " << err;
    }
  }
}

}  // namespace
}  // namespace velquor
