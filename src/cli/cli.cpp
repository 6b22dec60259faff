// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <ostream>

#include "cli/command.h"
#include "cli/number_option.h"
#include "util/shown_text.h"
#include "velquor_version.h"

namespace velquor {

namespace {

// The parser's messages quote the argument as one word among its own: each
// word is cut as an argument is, so an unknown option of 100 kB shows its
// first 60 characters.
std::string shownWords(const std::string& text) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = std::string_view(text).substr(at, end - at);
    // A quote the option's check cut already stays as it is.
    shown += word.find("…") != std::string_view::npos ? std::string(word) : shownText(word);
    if (end < text.size()) shown += ' ';
    at = end + 1;
  }
  return shown;
}

}  // namespace

void installCompletionCommand(CLI::App& app, CommandContext& context);

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& rawErr,
                   PdfPrinterFactory pdfPrinter, FigureWriter figureWriter) {
  // Every line on standard error passes one filter: whatever a command
  // quotes (arguments, file names, a file's texts) reaches the terminal
  // escaped and bounded.
  ShownTextBuffer shownErr(rawErr);
  std::ostream err(&shownErr);
  CLI::App app{
      "Velquor: design and analysis of inductors on magnetic powder cores.\n"
      "Without a command, velquor starts the desktop program.",
      "velquor"};
  app.set_version_flag("--version", std::string(kProgramTitle) + " " + kVersion);
  app.require_subcommand(1);
  app.fallthrough(false);

  CommandContext context{out, err, 0, std::move(pdfPrinter), std::move(figureWriter)};
  if (&rawErr == &std::cerr && ::isatty(STDERR_FILENO)) context.terminal = &rawErr;
  for (CommandInstaller install : commandInstallers()) install(app, context);
  // Last, as it lists the others; hidden from the help.
  installCompletionCommand(app, context);

  // The first word that is no option names the command (the program's own
  // options are flags): a word that names none is said to be unknown, with
  // the list, rather than left for the parser to call a missing command.
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.starts_with("-")) continue;
    if (app.get_subcommands([&word](const CLI::App* command) { return command->check_name(word); }).empty()) {
      std::string names;
      for (const CLI::App* command :
           app.get_subcommands([](const CLI::App* command) { return !command->get_group().empty(); }))
        names += (names.empty() ? "" : ", ") + command->get_name();
      err << "velquor: unknown command " << shownText(word) << "; the commands are " << names
          << " (see velquor --help)\n";
      return kExitUsage;
    }
    break;
  }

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
    err << "velquor: " << shownText(shownWords(error.what()), kShownLineLength) << " (see velquor --help)\n";
    return kExitUsage;
  } catch (const std::exception& error) {
    // A command that fails unexpectedly still ends with one line, not a crash.
    err << "velquor: " << shownText(error.what(), kShownLineLength) << '\n';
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
