// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <exception>
#include <ostream>

#include "cli/command.h"
#include "cli/number_option.h"
#include "velquor_version.h"

namespace velquor {

void installCompletionCommand(CLI::App& app, CommandContext& context);

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   PdfPrinterFactory pdfPrinter, FigureWriter figureWriter) {
  CLI::App app{
      "Velquor: design and analysis of inductors on magnetic powder cores.\n"
      "Without a command, velquor starts the desktop program.",
      "velquor"};
  app.set_version_flag("--version", std::string(kProgramTitle) + " " + kVersion);
  app.require_subcommand(1);
  app.fallthrough(false);

  CommandContext context{out, err, 0, std::move(pdfPrinter), std::move(figureWriter)};
  for (CommandInstaller install : commandInstallers()) install(app, context);
  // Last, as it lists the others; hidden from the help.
  installCompletionCommand(app, context);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return kExitOk;
  } catch (const CLI::ParseError& error) {
    err << "velquor: " << shownArgument(error.what(), kShownLineLength) << " (see velquor --help)\n";
    return kExitUsage;
  } catch (const std::exception& error) {
    // A command that fails unexpectedly still ends with one line, not a crash.
    err << "velquor: " << shownArgument(error.what(), kShownLineLength) << '\n';
    return kExitFailed;
  }
  // Results that never reached standard output (a full disk, a closed
  // pipe) are a failure, whatever the command made of its work.
  out.flush();
  if (!out) {
    err << "velquor: cannot write the results to standard output\n";
    return kExitFailed;
  }
  return context.exitStatus;
}

}  // namespace velquor
