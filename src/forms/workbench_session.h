// SPDX-License-Identifier: MIT
// A session (files/session_file.h) taken from the workbench and put back
// into it: the screens' entries, the parameters, the material selection,
// the notes and the design table.
#pragma once

#include <string>

#include "files/session_file.h"
#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

struct Workbench;

Session captureSession(const Workbench& bench, Application application, CoreShape coreShape,
                       const std::string& dateText);

// Puts the session into the workbench: parameters, material selection,
// requirements screen, notes and the design table.
void applySession(const Session& session, Workbench& bench);

}  // namespace velquor
