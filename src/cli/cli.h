// SPDX-License-Identifier: MIT
// The command-line front end: `velquor <command> [options]`.
#pragma once

#include <iosfwd>

namespace velquor {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the command ran and its lookup or check failed
inline constexpr int kExitUsage = 2;     // unknown option, malformed number, missing argument

// Runs the command line `argv` and returns the exit status. Results go to
// `out`, errors and the system's messages ("caption: text") to `err`.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace velquor
