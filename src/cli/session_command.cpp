// SPDX-License-Identifier: MIT
// `velquor session FILE`: checks a session file as "Open  Last Session File"
// does and prints its requirement lines and parameters.
#include <memory>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/standard_streams.h"
#include "files/session_file.h"
#include "files/text_file_reading.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Reads a session from a file or standard input and prints its requirement lines, parameters and
// notes as text. Both sources fill one SessionReading, so runSession has a single failure path,
// and nothing reaches standard output unless the reading succeeded. trimmed strips only spaces,
// not tabs, from both ends of a value and gives an empty string for one made of spaces alone.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The material model is needed to parse the session; messages it raises are recorded here but not
// printed.
int runSession(const std::string& file, CommandContext& context) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  SessionReading reading;
  if (isStandardStream(file)) {
    const TextFileReading text = readStandardInput();
    if (text.ok) {
      reading = parseSession(text.text, material);
    } else {
      // Copies the reading problem into the session's result so that the report below covers it.
      // ok is not set here, so this relies on a new SessionReading starting as not ok.
      reading.problem = text.problem;
      reading.line = text.badLine;
    }
  } else {
    reading = readSessionFile(file, material);
  }
  if (!reading.ok) {
    const std::string name = isStandardStream(file) ? kStandardInputName : file;
    context.err << "velquor session: " << fileProblemText(name, reading.line, reading.problem) << '\n';
    return kExitFailed;
  }
  const Session& s = reading.session;
  // A file's texts reach the terminal escaped, as in a message.
  context.out << "Session saved " << shownText(s.saved) << "\n"
              << "Application: " << applicationCode(s.application)
              << ", core shape: " << (s.coreShape == CoreShape::ECore ? "E-core" : "toroid") << "\n\n";
  const DesignLog& result = s.result;
  if (result.result.hasResults != 0) {
    std::string summary;
    requirementSummary(result.requirement.application, result.requirement, summary);
    // The count is of design rows, while the lines that follow are the requirement's, so the two
    // numbers need not agree.
    context.out << "Last design (" << result.rows.size() << " rows):\n" << summary;
    for (const RequirementLine& line : result.requirementLines) {
      // An empty label marks a line with nothing to show.
      if (line.label[0] == '\0') continue;
      context.out << shownText(fieldText(line.label)) << ' ' << shownText(trimmed(line.value)) << ' '
                  << shownText(fieldText(line.units)) << '\n';
    }
  } else {
    context.out << "No design results.\n";
  }
  // A gauge number from the file at or beyond kGaugeStandardCount is shown as the kGaugeAwg entry,
  // which keeps the index inside the name table.
  context.out << "\nParameters: units " << unitSystemSpec(s.params.units).name << ", wire gauge "
              << kGaugeStandardNames[s.params.gaugeStd < kGaugeStandardCount ? s.params.gaugeStd : kGaugeAwg]
              << '\n';
  for (const Application app : kAllApplications) {
    if (!isStartedFromMainWindow(app)) continue;
    context.out << applicationCode(app) << ':';
    // Values print in table order, each after its log key; an entry without a key is labelled
    // "Ambient".
    for (int k = 0; k < kParamCheckedCount; ++k)
      context.out << cformat("  %s %g",
                             kDesignParamTable[k].logKey[0] != '\0' ? kDesignParamTable[k].logKey : "Ambient",
                             static_cast<double>(s.params.value(app, k)));
    context.out << '\n';
  }
  if (!s.notes.empty()) context.out << "\nNotes:\n" << shownMessage(s.notes, std::string::npos) << '\n';
  return kExitOk;
}

}  // namespace

// The file name is shared with the callback because the parse fills it after this function has
// returned.
void installSessionCommand(CLI::App& app, CommandContext& context) {
  auto file = std::make_shared<std::string>();
  CLI::App* command =
      app.add_subcommand("session", "Check a session file and print its requirement lines and parameters");
  command->add_option("FILE", *file, "A session file written by Save Session (- reads standard input)")
      ->required();
  command->callback([file, &context] { context.exitStatus = runSession(*file, context); });
}

}  // namespace velquor
