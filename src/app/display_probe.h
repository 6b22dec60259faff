// SPDX-License-Identifier: MIT
// Whether the desktop program has a display to open its windows on, asked
// before Qt is started: Qt's X11 platform aborts the program (status 134,
// six lines of its own) when the display it is given does not answer.
#pragma once

#include <string>

namespace velquor {

enum class DisplayAnswer { Answers, DoesNotAnswer, Unknown };

// Connects to the X display `name` (as DISPLAY gives it) the way Qt's X11
// platform does, through libxcb's xcb_connect (host, socket and
// XAUTHORITY), and closes the connection again. Unknown when libxcb cannot
// be loaded: then Qt's X11 platform cannot start either and says so itself.
DisplayAnswer probeXDisplay(const std::string& name);

// Why the desktop program cannot start here, or empty when it can, read from
// the environment: no display at all, or an X display that does not answer
// when Qt would use X11 (QT_QPA_PLATFORM empty or "xcb", no Wayland display).
std::string missingDisplayReason();

}  // namespace velquor
