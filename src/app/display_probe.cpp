// SPDX-License-Identifier: MIT
#include "app/display_probe.h"

#include <dlfcn.h>

#include <cstdlib>

#include "util/shown_text.h"

namespace velquor {

namespace {

// libxcb is loaded, not linked: the program needs it only for this question,
// and where it is missing Qt's own X11 platform is missing too.
struct XcbConnection;
using Connect = XcbConnection* (*)(const char* display, int* screen);
using HasError = int (*)(XcbConnection* connection);
using Disconnect = void (*)(XcbConnection* connection);

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

DisplayAnswer probeXDisplay(const std::string& name) {
  void* library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return DisplayAnswer::Unknown;
  const auto connect = reinterpret_cast<Connect>(::dlsym(library, "xcb_connect"));
  const auto hasError = reinterpret_cast<HasError>(::dlsym(library, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(library, "xcb_disconnect"));
  DisplayAnswer answer = DisplayAnswer::Unknown;
  if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
    // xcb_connect never returns null: a failed connection is an error object
    // that still has to be released.
    XcbConnection* connection = connect(name.c_str(), nullptr);
    answer = connection != nullptr && hasError(connection) == 0 ? DisplayAnswer::Answers
                                                                : DisplayAnswer::DoesNotAnswer;
    if (connection != nullptr) disconnect(connection);
  }
  ::dlclose(library);
  return answer;
}

std::string missingDisplayReason() {
  const std::string display = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");
  const std::string platform = environment("QT_QPA_PLATFORM");
  // A platform chosen on purpose (offscreen, wayland) is Qt's to open.
  if (!platform.empty() && platform.rfind("xcb", 0) != 0) return {};
  if (display.empty() && wayland.empty())
    return "no display for the desktop program (DISPLAY and WAYLAND_DISPLAY are not set)";
  // X11 asked for by name needs an X display.
  if (display.empty() && !platform.empty())
    return "no display for the desktop program (QT_QPA_PLATFORM asks for X11 and DISPLAY is not set)";
  // With a Wayland display Qt may take that one; it is not probed here.
  if (display.empty() || (!wayland.empty() && platform.empty())) return {};
  if (probeXDisplay(display) != DisplayAnswer::DoesNotAnswer) return {};
  return "no display for the desktop program: the X display " + shownText(display) + " does not answer";
}

}  // namespace velquor
