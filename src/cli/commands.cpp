// SPDX-License-Identifier: MIT
#include "cli/command.h"

namespace velquor {

void installVersionCommand(CLI::App& app, CommandContext& context);
void installCoreCommand(CLI::App& app, CommandContext& context);
void installListCommand(CLI::App& app, CommandContext& context);
void installDesignCommand(CLI::App& app, CommandContext& context);
void installWireCommand(CLI::App& app, CommandContext& context);
void installMaterialCommand(CLI::App& app, CommandContext& context);
void installPlotCommand(CLI::App& app, CommandContext& context);
void installAnalyzeCommand(CLI::App& app, CommandContext& context);
void installCatalogCommand(CLI::App& app, CommandContext& context);
void installSweepCommand(CLI::App& app, CommandContext& context);
void installLogCommand(CLI::App& app, CommandContext& context);
void installSessionCommand(CLI::App& app, CommandContext& context);

const std::vector<CommandInstaller>& commandInstallers() {
  // One line per command; `velquor --help` lists them in this order.
  static const std::vector<CommandInstaller> installers = {
      &installVersionCommand, &installCoreCommand,     &installListCommand, &installDesignCommand,
      &installWireCommand,    &installMaterialCommand, &installPlotCommand, &installAnalyzeCommand,
      &installCatalogCommand, &installSweepCommand,    &installLogCommand,  &installSessionCommand,
  };
  return installers;
}

}  // namespace velquor
