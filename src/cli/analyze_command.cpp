// SPDX-License-Identifier: MIT
// `velquor analyze`: one given design typed as on the analysis screen,
// checked by the same OK action, analysed, and shown as the screen's two
// report tables, as JSON, or as the printed report in a PDF file.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_options.h"
#include "cli/json_values.h"
#include "cli/machine_units.h"
#include "cli/number_option.h"
#include "cli/standard_streams.h"
#include "design/requirement_fields.h"
#include "exchange/mas_files.h"
#include "files/text_file_reading.h"
#include "forms/analysis_form.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"
#include "util/cformat.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Adds the analyze subcommand and carries one design through it. The option callbacks fill an
// AnalyzeOptions with texts, checkAnalyzeOptions turns these into a CheckedAnalysis or refuses
// them, and enterDesign types the design into the form held by an AnalysisRun. That run is the
// state the later steps share: reportMessages adds the document's warnings to it before a writer
// reads them. Messages go to the error stream, while the report, JSON, MAS document or streamed
// PDF goes to standard output. The unit system must be applied and the requirements opened before
// the design is entered, and runAnalyze keeps that order.
struct AnalyzeOptions {
  std::string part;
  std::string stack = "1";
  std::string turns;
  std::string wire;
  std::string strands = "1";
  std::string app;
  // Operating values stay texts: the screen's character checks judge them.
  std::map<std::string, std::string> values;
  // For the optional members, absent differs from given but empty: no winding leaves the form's
  // own type, no units leaves the params' own system, and no view shows both tables, whereas an
  // empty view text is refused as unknown.
  std::optional<std::string> winding;
  std::optional<std::string> units;
  std::optional<std::string> view;
  std::string format = "text";
  std::optional<std::string> pdf;
  std::optional<std::string> mas;  // a MAS document to take the design from
  bool copperAtWindingTemperature = false;
};

// Strips spaces only, not tabs. For two spaces, 12.5 and one space, the first kept index is 2 and
// the last 5, so 4 characters are taken. A text of spaces alone has no first index and returns
// empty before the subtraction.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Returns the usage status itself, so a check can write its message and refuse in a single return
// statement.
int usage(CommandContext& context, const std::string& text) {
  context.err << "velquor analyze: " << shownText(text, kShownLineLength) << '\n';
  return kExitUsage;
}

// Where each report line's number is in the JSON document, and the factor
// from the line's unit to the key's SI unit. The lines themselves carry the
// texts the screen shows, in the units --units chose.
struct LineKey {
  const char* key;  // a top-level key, or "core.od" for one inside "core"
  double factor;    // 0: the key is the row's own, written with the row
};

// The order must follow the form's electrical lines, because linesJson pairs key and line by index
// alone. A missing entry at the end would be a null pointer and come out as a null key.
constexpr const char* kElectricalKeys[kElectricalScreenLines] = {
    "inductance", "rdc",      "rac",        "rippleCurrent", "hdc",         "bac",      "percentPerm",
    "al",         "coreLoss", "copperLoss", "build",         "surfaceArea", "tempRise",
};

// The mechanical lines' keys; the values the row does not hold are written
// from the lines.
constexpr LineKey kToroidMechanicalKeys[kMechanicalLineCount] = {
    {"core.od", kMetresPerInch},
    {"core.id", kMetresPerInch},
    {"core.height", kMetresPerInch},
    {"weight", 0},
    {"coreVolume", 0},
    {"ac", 0},
    {"core.pathLength", kMetresPerCm},
    {"wire.maxDiameter", 0},
    {"wireLength", 0},
    {"wireWeight", kKilogramsPerPound},
    {"surfaceArea", 0},
    {"totalLoss", 1.0},
    {"tempRise", 0},
    {"build", 0},
    {"windowFill", 1.0},
    {"woundOd", 0},
    {"woundHeight", 0},
};

LineKey mechanicalKey(int line, CoreShape shape) {
  if (shape == CoreShape::ECore) {
    static constexpr const char* kECoreKeys[3] = {"core.eWidth", "core.eHeight", "core.eDepth"};
    if (line < 3) return {kECoreKeys[line], kMetresPerInch};
    if (line == 15) return {nullptr, 0};  // an E-core has no wound OD
  }
  return kToroidMechanicalKeys[line];
}

// Needs at least as many keys as lines, since keys are read by the line's index. A line without a
// key still gets its entry, with a JSON null, so readers see the same lines as on the screen.
nlohmann::json linesJson(std::span<const ReportLine> lines, const DesignParams& params,
                         const std::vector<const char*>& keys) {
  nlohmann::json out = nlohmann::json::array();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ReportLine& line = lines[i];
    out.push_back({{"name", std::string(line.name)},
                   {"text", trimmed(reportValueText(line, params, false))},
                   {"unit", trimmed(reportUnitText(line, params))},
                   {"key", keys[i] != nullptr ? nlohmann::json(keys[i]) : nlohmann::json(nullptr)}});
  }
  return out;
}

// The analysed row in the design rows' own units, so that it is written as
// a design row is: the analysis holds its operating frequency in Hz, a
// design row the switching frequency in kHz and a powerline inductor's line
// frequency apart (its switching frequency 0).
DesignRow rowAsDesigned(const AnalysisForm& form, Application app) {
  // This is a copy, so moving the frequency between fields leaves the form's own row as the
  // analysis made it. An AC inductor at 60 Hz is written with a line frequency of 60 and a
  // switching frequency of 0.
  DesignRow row = form.row();
  const RequirementRecord& op = form.operatingValues();
  if (app == Application::AcInductor) {
    row.lineFrequency = op.fHz;
    row.frequency = 0;
  } else {
    row.frequency = op.fk;
  }
  return row;
}

// What `analyze --format json` writes of an analysis: the row's keys (as
// design rows have them), the report's lines, and the report's values the
// row does not hold.
nlohmann::json analysisJson(const AnalysisForm& form, Application app, bool analysed,
                            const DesignParams& params) {
  // The row's keys go in first, so a value taken from a report line below replaces a row key of
  // the same name.
  nlohmann::json out = designRowJson(rowAsDesigned(form, app));
  const std::span<const ReportLine> electrical(form.electrical().data(), kElectricalScreenLines);
  const std::span<const ReportLine> mechanical(form.mechanical().data(), kMechanicalLineCount);
  const CoreShape shape = form.core().shape;
  const std::vector<const char*> electricalKeys(std::begin(kElectricalKeys), std::end(kElectricalKeys));
  std::vector<const char*> mechanicalKeys;
  nlohmann::json core = nlohmann::json::object();
  for (int i = 0; i < kMechanicalLineCount; ++i) {
    const LineKey key = mechanicalKey(i, shape);
    // The key is stored before the skip on the next line, which keeps mechanicalKeys in step with
    // the mechanical lines. Skipping first would shift every later key onto the wrong line.
    mechanicalKeys.push_back(key.key);
    if (!analysed || key.key == nullptr || key.factor == 0) continue;
    const float value = mechanical[static_cast<std::size_t>(i)].value;
    const std::string name = key.key;
    // A key such as core.od loses its first five characters and lands as od in the nested object;
    // a key without that prefix, such as totalLoss, is written at the top level.
    if (name.rfind("core.", 0) == 0)
      core[name.substr(5)] = siJson(value, key.factor);
    else
      out[name] = siJson(value, key.factor);
  }
  // Without an analysis the object is still empty, so it is left out instead of being written as a
  // core with no dimensions.
  if (analysed) out["core"] = core;
  out["electrical"] = linesJson(electrical, params, electricalKeys);
  out["mechanical"] = linesJson(mechanical, params, mechanicalKeys);
  return out;
}

// Makes two passes: the first finds the widest name and value, the second pads to them, names on
// the right and values on the left. With a widest name of 10 characters, a name of 4 gets 6 spaces
// and then the 2 that separate the columns.
void writeLines(std::ostream& out, const char* heading, std::span<const ReportLine> lines,
                const DesignParams& params) {
  out << heading << '\n';
  std::size_t nameWidth = 0;
  std::size_t valueWidth = 0;
  for (const ReportLine& line : lines) {
    nameWidth = std::max(nameWidth, std::string(line.name).size());
    valueWidth = std::max(valueWidth, trimmed(reportValueText(line, params, false)).size());
  }
  for (const ReportLine& line : lines) {
    const std::string name(line.name);
    const std::string value = trimmed(reportValueText(line, params, false));
    std::string text = "  " + name + std::string(nameWidth - name.size(), ' ') + "  " +
                       std::string(valueWidth - value.size(), ' ') + value + "  " +
                       reportUnitText(line, params);
    // A line with no unit would otherwise end in the two separating spaces. If the whole line is
    // blank, the search finds nothing, the sum wraps to 0 and the text is emptied.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  }
}

// Reads a MAS document into `imported`; false (with the message written)
// when the file cannot be read or the document cannot be mapped.
bool importMas(const std::string& path, MasImportResult& imported, CommandContext& context) {
  std::string text;
  std::string error;
  if (isStandardStream(path)) {
    // Standard input is read as a document file is, to the same limit.
    TextFileReading reading = readStandardInput(kMasFileLimit);
    // The line number is put in the message only when it is above 0; other read problems are
    // reported without one.
    if (!reading.ok) {
      context.err << "velquor analyze: cannot read " << kStandardInputName << ": "
                  << (reading.badLine > 0 ? "line " + std::to_string(reading.badLine) + ": " : std::string())
                  << reading.problem << '\n';
      return false;
    }
    text = std::move(reading.text);
  } else if (!readMasFile(path, text, error)) {
    context.err << "velquor analyze: " << error << '\n';
    return false;
  }
  // The result is assigned before it is checked, so `imported` is overwritten even when the
  // mapping fails. Callers must go by the return value.
  imported = readMasText(text);
  if (!imported.ok) {
    context.err << "velquor analyze: " << (isStandardStream(path) ? std::string(kStandardInputName) : path)
                << ": cannot be analysed: " << imported.error << '\n';
    return false;
  }
  return true;
}

// The options as checked: what the run and the writers go by.
struct CheckedAnalysis {
  // Filled only for a MAS document; otherwise it keeps its default state and the design comes from
  // the options.
  MasImportResult imported;
  Application app = Application::DcBiased;
  std::string format;
  std::string view;  // "", "electrical" or "mechanical"
  // Empty means that the winding was not asked for, and enterDesign then leaves the type the form
  // already has.
  std::optional<Winding> winding;
  bool pdfOut = false;  // the printout takes the report's place on standard output
};

// Checks the options (and reads a MAS document); the exit status when they
// are refused, -1 when the analysis can run.
int checkAnalyzeOptions(const AnalyzeOptions& options, CommandContext& context, CheckedAnalysis& checked) {
  // A conflict is found by comparing with the defaults, so --stack 1 typed beside --mas passes
  // while --stack 2 is refused. Options about output, units and copper temperature stay open to
  // both ways of giving the design.
  if (options.mas) {
    if (!options.part.empty() || !options.turns.empty() || !options.wire.empty() || !options.app.empty() ||
        !options.values.empty() || options.stack != "1" || options.strands != "1" || options.winding)
      return usage(context,
                   "--mas takes the design and its operating point from the file; leave out the others");
  } else {
    // Pairs each text with its option name so that one loop can report them; the first empty one
    // in this order ends the check.
    for (const auto& [value, name] :
         {std::pair{&options.part, "--part"}, std::pair{&options.turns, "--turns"},
          std::pair{&options.wire, "--wire"}, std::pair{&options.app, "--app"}}) {
      if (value->empty()) return usage(context, std::string(name) + " is required");
    }
  }
  checked.format = loweredOption(options.format);
  if (checked.format != "text" && checked.format != "json" && checked.format != "mas")
    return usage(context, "unknown format " + shownText(options.format));
  // The document is read only once the format is accepted. A failed read gives the failure status
  // rather than the usage status, because the command line itself was in order.
  if (options.mas && !importMas(*options.mas, checked.imported, context)) return kExitFailed;
  const std::optional<Application> application =
      options.mas ? checked.imported.application : applicationOption(options.app);
  if (!application) return usage(context, "unknown application " + shownText(options.app));
  const Application app = *application;
  checked.app = app;
  checked.view = options.view ? loweredOption(*options.view) : std::string();
  if (options.view && checked.view != "electrical" && checked.view != "mechanical")
    return usage(context, "unknown view " + shownText(*options.view));
  // Which operating values exist depends on the application, so this check has to wait until the
  // application is known. enterDesign uses the found field without testing the pointer and relies
  // on this loop.
  for (const auto& entry : options.values) {
    if (operatingFieldOfOption(app, entry.first) == nullptr)
      return usage(context, "--" + entry.first + " is not a value of " + std::string(applicationCode(app)));
  }
  // An operating value the computation needs is never taken as 0 (a MAS
  // document brings its own operating point).
  for (const OperatingFieldInfo& field :
       options.mas ? std::span<const OperatingFieldInfo>() : operatingFields(app)) {
    // The map holds the name that was typed, so a value counts as given under either the field's
    // option name or its alias.
    const bool given = options.values.count(field.option) > 0 ||
                       (field.alias != nullptr && options.values.count(field.alias) > 0);
    if (isNeededOperatingValue(field.quantity) && !given)
      return usage(context, std::string(applicationCode(app)) + " needs --" + field.option);
  }
  // Named as the design command names it, so a row designed with a single layer is analysed as one.
  if (options.winding) {
    const std::string name = loweredOption(*options.winding);
    if (name != "full" && name != "single") return usage(context, "unknown winding " + *options.winding);
    checked.winding = name == "single" ? Winding::SingleLayer : Winding::FullWindow;
  }
  // Standard output can hold one document only. When the PDF goes there, another format is refused
  // here and runAnalyze later skips the text report.
  checked.pdfOut = options.pdf && isStandardStream(*options.pdf);
  if (checked.pdfOut && checked.format != "text")
    return usage(context, "--pdf - writes the report to standard output; leave out --format");
  // The printer factory may be empty. Refusing here, before any analysis, is what lets writePdf
  // call it without a test.
  if (options.pdf && !context.pdfPrinter) {
    context.err << "PDF output needs the desktop build\n";
    return kExitFailed;
  }
  // The caller takes a result of 0 or more as an exit status, so the go-ahead must stay negative:
  // returning 0 here would end the command as a success with no analysis.
  return -1;
}

// The analysis screen with its entries typed from the options (or the MAS
// document) and analysed.
struct AnalysisRun {
  // The member order matters: members are constructed from top to bottom, and the bench is built
  // from the messages and the form from both. Moving the form up would hand it objects that are
  // not yet constructed.
  RecordingMessageService messages;
  Workbench bench{messages};
  AnalysisForm form{messages, bench.params, bench.table, bench.requirements};
  bool analysed = false;
  std::vector<std::string> masWarnings;  // what the document says that the analysis did not follow
};

void enterDesign(const AnalyzeOptions& options, const CheckedAnalysis& checked, AnalysisRun& run) {
  AnalysisForm& form = run.form;
  form.takeProgramNumbers();
  if (options.mas) {
    loadMasImport(form, checked.imported);
  } else {
    const Application app = checked.app;
    // The form is loaded and activated before any field is filled, so the typed texts are written
    // last and are the ones that stand.
    form.load(app);
    form.activate();
    form.field(kAnalysisPartRow).text = options.part;
    form.field(kAnalysisWireRow).text = options.wire;
    form.field(kAnalysisTurnsRow).text = options.turns;
    form.field(kAnalysisStackRow).text = options.stack;
    form.field(kAnalysisStrandsRow).text = options.strands;
    // The ambient temperature is the one value with a default here, taken from the params for this
    // application. The default goes in before the typed values, so a temperature typed under an
    // alias, which this test does not look for, still replaces it in the loop below. The field is
    // used unchecked, so each application must have one for Ta.
    const OperatingFieldInfo* temperature = operatingFieldOfOption(app, quantityKey(Quantity::Ta));
    if (options.values.find(temperature->option) == options.values.end())
      form.field(temperature->row).text =
          formatEntry(temperature->format, run.bench.params.ambientTemperature(app));
    for (const auto& [name, text] : options.values)
      form.field(operatingFieldOfOption(app, name)->row).text = text;
  }
  // Comes after either way of loading, so --winding replaces whatever type the loading left.
  if (checked.winding) form.setWindingType(*checked.winding);
  form.partNumberKeyUp(FormKey::Enter);  // the part number field writes capitals, as it does for typed keys
}

void reportMessages(const AnalyzeOptions& options, const CheckedAnalysis& checked, AnalysisRun& run,
                    CommandContext& context) {
  // Recorded messages are shown for every format and also when the analysis failed, where they are
  // what tells the user why there is no report.
  for (const RecordedMessage& m : run.messages.messages())
    context.err << shownMessageLine(m.caption, m.text) << '\n';
  if (!options.mas) return;
  run.masWarnings = checked.imported.warnings;
  // The inductance warnings compare the document with the computed row, so they are asked for only
  // when there is a result. They join the import warnings in the run, which writeJson reads
  // afterwards.
  if (run.analysed)
    for (const std::string& warning : masInductanceWarnings(checked.imported, run.form.row().inductance))
      run.masWarnings.push_back(warning);
  for (const std::string& warning : run.masWarnings)
    context.err << "velquor analyze: "
                << (isStandardStream(*options.mas) ? std::string(kStandardInputName)
                                                   : shownPath(*options.mas))
                << ": warning: " << shownText(warning, 2000) << '\n';
}

bool writePdf(const std::string& name, const AnalysisRun& run, CommandContext& context) {
  const OutputTarget target(name, ".pdf");
  // A target without a path gets no printer, and the reason is already in `error` from
  // target.problem().
  std::unique_ptr<Printer> printer = target.path().empty() ? nullptr : context.pdfPrinter(target.path());
  std::string error = target.problem();
  const AnalysisForm& form = run.form;
  // The conditions run in order: the target is finished only after the report has printed, so a
  // failed printout never reaches that step.
  if (printer &&
      printReport(*printer, 10, form.reportInputs(), form.electrical(), form.mechanical(),
                  run.bench.params) &&
      target.finish(context.out, error))
    return true;
  // The message prefers the target's own error, then the printer's, and gives the name alone when
  // there was neither a target error nor a printer.
  context.err << "velquor analyze: cannot write " << target.shownName()
              << (!error.empty() ? ": " + error
                  : printer      ? ": " + printer->errorText()
                                 : std::string())
              << '\n';
  return false;
}

// Without an analysis nothing is written to standard output; reportMessages has already put the
// messages on the error stream.
int writeMas(AnalysisRun& run, CommandContext& context) {
  if (!run.analysed) return kExitFailed;
  const MasExportResult written = masDocumentOfAnalysis(run.form, run.bench.catalog, run.bench.material,
                                                        masRequirementOfAnalysis(run.form));
  if (!written.ok) {
    context.err << "velquor analyze: cannot write MAS: " << written.error << '\n';
    return kExitFailed;
  }
  context.out << written.document.dump(2) << '\n';
  return kExitOk;
}

// Unlike the other writers, this one writes its document for a failed analysis too, with analysed
// false and the messages inside. A script must therefore read that key or the exit status, not
// just test for output.
int writeJson(const CheckedAnalysis& checked, const AnalysisRun& run, CommandContext& context) {
  const AnalysisForm& form = run.form;
  nlohmann::json out = analysisJson(form, checked.app, run.analysed, run.bench.params);
  out["application"] = applicationCode(checked.app);
  out["analysed"] = run.analysed;
  // Where the copper's resistance was taken, and at what temperature.
  const bool hot = run.bench.params.copperAtWindingTemperature;
  const float ambient = form.operatingValues().Ta;
  out["copperAtWindingTemperature"] = hot;
  // Must follow analysisJson, because it replaces price and weight keys that the row may have
  // written.
  if (!form.coreNote().empty()) {
    // A custom core has no catalog price or weight: absent, not 0.
    out["price"] = nullptr;
    out["weight"] = nullptr;
    out["coreNote"] = form.coreNote();
  }
  // With an ambient of 40 and a rise of 35, the temperature is 75 when the copper is taken at
  // winding temperature and 40 otherwise. The key is absent without an analysis, as there is no
  // rise to add.
  if (run.analysed) out["copperTemperature"] = floatJson(hot ? ambient + form.row().tempRise : ambient);
  out["messages"] = nlohmann::json::array();
  for (const RecordedMessage& m : run.messages.messages())
    out["messages"].push_back({{"caption", shownMessage(m.caption)}, {"text", shownMessage(m.text)}});
  // Document warnings are not among the recorded messages, so they are appended separately and
  // marked by their caption.
  for (const std::string& warning : run.masWarnings)
    out["messages"].push_back({{"caption", "MAS"}, {"text", shownMessage(warning)}});
  context.out << out.dump(2) << '\n';
  return run.analysed ? kExitOk : kExitFailed;
}

int writeText(const CheckedAnalysis& checked, const AnalysisRun& run, CommandContext& context) {
  if (!run.analysed) return kExitFailed;
  const AnalysisForm& form = run.form;
  context.out << form.title() << '\n';
  const ReportInputs inputs = form.reportInputs();
  for (std::size_t r = 0; r < inputs.rows.size(); ++r) {
    const ReportInputRow& row = inputs.rows[r];
    if (row.hidden) continue;
    std::string text = row.label + ": " + trimmed(row.entry);
    // The first two rows carry a count beside the entry, written after an X with its own label.
    // Later rows have at most a unit, and an empty unit adds no trailing space.
    if (r < 2)
      text += " X " + trimmed(row.count) + " " + row.countLabel;
    else if (!row.unit.empty())
      text += " " + row.unit;
    context.out << text << '\n';
  }
  if (!form.coreNote().empty()) context.out << "  " << form.coreNote() << '\n';
  context.out << '\n';
  // The span covers only the first kElectricalScreenLines lines of the form's electrical results,
  // the same stretch that writeJson gives its keys to.
  const std::span<const ReportLine> electrical(form.electrical().data(), kElectricalScreenLines);
  const std::span<const ReportLine> mechanical(form.mechanical().data(), kMechanicalLineCount);
  if (checked.view != "mechanical") {
    writeLines(context.out, "ELECTRICAL PROPERTIES:", electrical, run.bench.params);
    context.out << "  " << inputs.copperNote << '\n';
  }
  // The blank line parts the two tables, so it is needed only when no single view was chosen.
  if (checked.view.empty()) context.out << '\n';
  if (checked.view != "electrical")
    writeLines(context.out, "MECHANICAL PROPERTIES:", mechanical, run.bench.params);
  return kExitOk;
}

int runAnalyze(const AnalyzeOptions& options, CommandContext& context) {
  CheckedAnalysis checked;
  if (const int refused = checkAnalyzeOptions(options, context, checked); refused >= 0) return refused;

  AnalysisRun run;
  DesignParams& params = run.bench.params;
  // Unit names are checked here, after the other options and after a MAS document has been read,
  // because the result goes straight into the params of the run.
  if (options.units) {
    static const std::map<std::string, std::uint8_t> units = {
        {"metric", kUnitsMetric}, {"english", kUnitsEnglish}, {"mixed", kUnitsMixed}};
    const auto found = units.find(loweredOption(*options.units));
    if (found == units.end()) return usage(context, "unknown units " + shownText(*options.units));
    params.units = found->second;
  }
  // Applied even without --units, so the params' own system takes effect too. It must come after
  // the assignment above, or the chosen system would not be the one applied.
  params.applyUnitSystem();
  params.copperAtWindingTemperature = options.copperAtWindingTemperature;
  run.bench.requirements.open(checked.app, CoreShape::Toroid, 0, &run.bench.catalog, &run.bench.material);

  enterDesign(options, checked, run);
  // The mechanical view takes another path through the form: OnMechanical gives no result to use
  // here, so reportShown is asked whether the report came up. The other views use the result of
  // analyse() directly.
  run.analysed =
      checked.view == "mechanical" ? (run.form.OnMechanical(), run.form.reportShown()) : run.form.analyse();
  reportMessages(options, checked, run, context);

  // The PDF comes before the report, so a failed write ends the command with no report on standard
  // output. A PDF written to a named file does not replace the report, which follows in the chosen
  // format.
  if (options.pdf && run.analysed && !writePdf(*options.pdf, run, context)) return kExitFailed;
  if (checked.pdfOut) return run.analysed ? kExitOk : kExitFailed;
  if (checked.format == "mas") return writeMas(run, context);
  if (checked.format == "json") return writeJson(checked, run, context);
  return writeText(checked, run, context);
}

}  // namespace

void installAnalyzeCommand(CLI::App& app, CommandContext& context) {
  // Shared ownership keeps the options alive after this function returns, since the parser fills
  // them and runs the callback later. The context is captured by reference and must outlive the
  // parsing.
  auto options = std::make_shared<AnalyzeOptions>();
  CLI::App* command = app.add_subcommand(
      "analyze",
      "Analysis of one design: core, stack, turns, wire and strands at an operating point, "
      "checked as the analysis screen does; prints the electrical and mechanical report");
  command->add_option("--part", options->part, "core part number (required without --mas)");
  command->add_option("--stack", options->stack, "number of stacked cores (default 1)")->check(entryNumber());
  command->add_option("--turns", options->turns, "number of turns (required without --mas)")
      ->check(entryNumber());
  command->add_option("--wire", options->wire,
                      "wire size, e.g. #22, 0.5 mm, 20 SWG (required without --mas)");
  command->add_option("--strands", options->strands, "parallel wire strands (default 1)")
      ->check(entryNumber());
  command->add_option(
      "--app", options->app,
      "dcbiased, ctrlswng, wideswng, pfcboost, acinductor or resonant (required without --mas)");
  // Each operating value is offered whatever the application, since --app may not have been parsed
  // yet; checkAnalyzeOptions later refuses those that do not belong. The callback stores a value
  // only when its option is typed, so a name missing from the map means not given.
  for (const OptionHelp& value : analysisOptionHelp()) {
    const std::string name = value.option;
    command
        ->add_option_function<std::string>(
            "--" + name, [options, name](const std::string& text) { options->values[name] = text; },
            value.help)
        ->check(entryNumber());
  }
  command->add_option(
      "--winding", options->winding,
      "full or single: the winding the design was sized for (default full, as on the analysis "
      "screen; resonant designs are wound single)");
  command->add_option("--units", options->units, "english, metric or mixed");
  command->add_flag("--copper-at-winding-temperature", options->copperAtWindingTemperature,
                    kCopperTemperatureOptionHelp);
  command->add_option("--view", options->view, "electrical or mechanical (default: both)");
  command->add_option("--format", options->format, "text, json or mas (a MAS document of the design)");
  command
      ->add_option("--mas", options->mas, "analyse the design of this MAS document (- reads standard input)")
      ->check(kFileNameNeeded);
  command
      ->add_option(
          "--pdf", options->pdf,
          "write the printed report to this PDF file (- writes it to standard output in place of the report)")
      ->check(kFileNameNeeded);
  // The callback cannot return a value, so the exit status is handed back through the context.
  command->callback([options, &context] { context.exitStatus = runAnalyze(*options, context); });
}

}  // namespace velquor
