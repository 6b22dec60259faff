// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/command.h"
#include "velquor_version.h"

namespace velquor {

// Registers the version command; its callback prints one line and sets status 0, through a context
// that must outlive the parse.
void installVersionCommand(CLI::App& app, CommandContext& context) {
  CLI::App* command = app.add_subcommand("version", "Print the program's title and version");
  command->callback([&context] {
    context.out << kProgramTitle << ' ' << kVersion << '\n';
    context.exitStatus = 0;
  });
}

}  // namespace velquor
