// SPDX-License-Identifier: MIT
#include "cli/design_options.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/material_filter.h"
#include "cli/number_option.h"
#include "cli/standard_streams.h"
#include "design/params_log.h"
#include "design/requirement_fields.h"
#include "files/params_log_file.h"
#include "files/text_file_reading.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"

namespace velquor {

std::optional<Application> applicationOption(const std::string& text) {
  static const std::map<std::string, Application> names = {
      {"dcbiased", Application::DcBiased},     {"ctrlswng", Application::ControlledSwing},
      {"wideswng", Application::WideSwing},    {"pfcboost", Application::PfcBoost},
      {"acinductor", Application::AcInductor}, {"resonant", Application::Resonant}};
  const auto named = names.find(loweredOption(text));
  if (named != names.end()) return named->second;
  // The code is looked up in the text as typed, not in its lowered copy. A known code that is not
  // designable ends like an unknown text, with nothing.
  const std::optional<Application> code = applicationFromCode(text.c_str());
  if (code && isDesignable(*code)) return code;
  return std::nullopt;
}

std::string loweredOption(std::string text) {
  // The parameter is unsigned char because tolower is undefined for the negative values a plain
  // char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void addDesignOptions(CLI::App& command, const std::shared_ptr<DesignOptions>& options, bool appRequired) {
  command
      .add_option(
          "--app", options->app,
          "dcbiased, ctrlswng (L at I2 \u2264 L2 (controlled swing): L2 is a ceiling), wideswng (L at "
          "I2 \u2265 L2 (wide swing)), pfcboost, acinductor or resonant")
      ->required(appRequired);
  for (const OptionHelp& value : designOptionHelp()) {
    // The callback runs during parsing, after this loop has ended, so it captures its own copy of
    // the name. The captured shared pointer also keeps alive the object whose members the other
    // options write into by reference.
    const std::string name = value.option;
    command
        .add_option_function<std::string>(
            "--" + name, [options, name](const std::string& text) { options->values[name] = text; },
            value.help)
        ->check(entryNumber());
  }
  command.add_option("--shape", options->shape, "toroid or ecore");
  command.add_option("--stack", options->stack, "number of stacked cores")->check(entryNumber());
  command.add_option("--strands", options->strands, "parallel wire strands")->check(entryNumber());
  command.add_option("--winding", options->winding, "full or single");
  command.add_option("--gauge", options->gauge, "awg, swg or metric");
  command.add_option("--units", options->units, "english, metric or mixed");
  command.add_option("--families", options->families, "material families, e.g. QA,QC")->delimiter(',');
  // The list is split at the commas first, so "60,125" is checked as 60 and as 125, each against
  // the range 1 to 100000.
  command.add_option("--grades", options->grades, "permeability grades, e.g. 60,125")
      ->delimiter(',')
      ->transform(wholeNumberInRange(1, 100000));
  command.add_option("--params", options->params, "a parameter log to read first (- reads standard input)");
  command.add_flag("--copper-at-winding-temperature", options->copperAtWindingTemperature,
                   kCopperTemperatureOptionHelp);
}

namespace {

// The parameter log on standard input, read as a log file is.
ParamsLogReading readParamsLogInput(const DesignOptions& options, DesignParams& params) {
  // A reading saved by readParamsInputOnce is used again; without one the stream itself is read,
  // which leaves nothing for a second run.
  return readParamsLogText(params, options.paramsInput ? *options.paramsInput : readStandardInput());
}

}  // namespace

void readParamsInputOnce(DesignOptions& options) {
  // Standard input is touched only for "--params -", and a reading already held is kept, so a
  // repeated call does not replace it with an empty one.
  if (options.params && isStandardStream(*options.params) && !options.paramsInput)
    options.paramsInput = std::make_shared<const TextFileReading>(readStandardInput());
}

// The log is read first so that the options given beside it override its values. On failure params
// may already be changed: an unknown gauge is found after the log and the units have been stored.
int prepareDesignParams(const DesignOptions& options, DesignParams& params, CommandContext& context,
                        const std::string& commandName) {
  auto usage = [&](const std::string& text) {
    context.err << "velquor " << commandName << ": " << shownText(text, kShownLineLength) << '\n';
    return kExitUsage;
  };
  if (options.params) {
    // Only a regular file is read: a pipe or a device would wait forever;
    // standard input only when it is asked for by "-".
    const ParamsLogReading reading = isStandardStream(*options.params)
                                         ? readParamsLogInput(options, params)
                                         : readParamsLogFile(params, *options.params);
    const std::string name = isStandardStream(*options.params) ? kStandardInputName : *options.params;
    // A file given on purpose that sets nothing (a session file, another
    // text) is the wrong file, not a log whose values all default.
    if (reading.opened && reading.applied == 0) {
      context.err << "velquor " << commandName << ": the parameter log " << shownPath(name)
                  << " holds no parameter block that could be used (an application code, then its "
                     "\"Units:\" and \"Params:\" lines)\n";
      return kExitFailed;
    }
    std::string notice = reading.notice(name);
    if (!notice.empty()) {
      // The notice continues a line that starts with the command's name, hence the small first
      // letter; the test for an empty notice must come before this access.
      notice[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(notice[0])));
      context.err << "velquor " << commandName << ": " << shownText(notice, kShownLineLength) << '\n';
    }
    // Tested only after the notice is written, so that the reason for an unopened log reaches the
    // error stream before the run ends.
    if (!reading.opened) return kExitFailed;
  }
  if (options.units) {
    static const std::map<std::string, std::uint8_t> units = {
        {"metric", kUnitsMetric}, {"english", kUnitsEnglish}, {"mixed", kUnitsMixed}};
    const auto found = units.find(loweredOption(*options.units));
    if (found == units.end()) return usage("unknown units " + shownText(*options.units));
    params.units = found->second;
  }
  // Runs without --units too, for the unit system that the log or the caller left in params. The
  // gauge option is stored afterwards, so an explicit gauge is the one that stands.
  params.applyUnitSystem();
  if (options.gauge) {
    static const std::map<std::string, std::uint8_t> gauges = {
        {"metric", kGaugeMetric}, {"awg", kGaugeAwg}, {"swg", kGaugeSwg}};
    const auto found = gauges.find(loweredOption(*options.gauge));
    if (found == gauges.end()) return usage("unknown gauge " + shownText(*options.gauge));
    params.gaugeStd = found->second;
  }
  // The option turns it on; without it the log's (or the default) setting stays.
  if (options.copperAtWindingTemperature) params.copperAtWindingTemperature = true;
  return kExitOk;
}

// An early return can leave the bench partly set up: an unknown winding, for example, is found
// only after the parameters, the materials and the form have been changed.
DesignRunResult runDesignFromOptions(const DesignOptions& options, Workbench& bench,
                                     RecordingMessageService& messages, CommandContext& context,
                                     const std::string& commandName) {
  auto usage = [&](const std::string& text) {
    context.err << "velquor " << commandName << ": " << shownText(text, kShownLineLength) << '\n';
    return DesignRunResult{kExitUsage, false, false};
  };
  const std::optional<Application> application = applicationOption(options.app);
  if (!application) return usage("unknown application " + shownText(options.app));
  const Application app = *application;
  const std::string shapeName = loweredOption(options.shape);
  if (shapeName != "toroid" && shapeName != "ecore")
    return usage("unknown shape " + shownText(options.shape));
  const CoreShape shape = shapeName == "ecore" ? CoreShape::ECore : CoreShape::Toroid;

  const int prepared = prepareDesignParams(options, bench.params, context, commandName);
  // prepareDesignParams has already written its message, so only the status is passed on.
  if (prepared != kExitOk) return {prepared, false, false};
  std::string filterError;
  if (!applyMaterialFilter(bench.materials, shape, options.families, options.grades, filterError))
    return usage(filterError);

  RequirementsForm& form = bench.requirements;
  form.open(app, shape, 0, &bench.catalog, &bench.material);
  form.nameFieldsByOption("--");
  form.takeProgramNumbers();
  if (options.winding) {
    const std::string winding = loweredOption(*options.winding);
    if (winding != "full" && winding != "single")
      return usage("unknown winding " + shownText(*options.winding));
    form.WindingBoxChange(indexOf(winding == "single" ? Winding::SingleLayer : Winding::FullWindow));
  }
  // Every application accepts all the value options at parsing, so one that does not belong to
  // this application is found here. The map is sorted by name, so fields are filled in that order,
  // not in the order typed.
  for (const auto& [name, text] : options.values) {
    const RequirementFieldInfo* field = requirementFieldOfOption(app, name);
    if (field == nullptr)
      return usage("--" + name + " is not a value of " + std::string(applicationCode(app)));
    form.setFieldText(field->field, text);
  }
  // An operating value the computation needs is never taken as 0.
  for (const RequirementFieldInfo& field : requirementFields(app)) {
    // Only the presence of the option is tested, so a typed 0 passes here and is left to the form.
    // A field without an option name cannot be asked for and is skipped.
    if (field.option != nullptr && isNeededOperatingValue(field.quantity) &&
        options.values.find(field.option) == options.values.end())
      return usage(std::string(applicationCode(app)) + " needs --" + field.option);
  }
  if (options.stack) form.setFieldText(requirementFieldOf(app, Quantity::Stack)->field, *options.stack);
  if (options.strands) form.setFieldText(requirementFieldOf(app, Quantity::Strands)->field, *options.strands);
  // The shown values follow the entries, as when a field is left on the screen.
  form.valuesEntered();

  const bool started = form.accept();
  // Messages are written whether or not the search started, since they may explain a refusal.
  for (const RecordedMessage& m : messages.messages())
    context.err << shownMessageLine(m.caption, m.text) << '\n';
  // A refused requirement gives kExitFailed with pressedOk true and started false, which tells it
  // apart from the failures before accept().
  return {started ? kExitOk : kExitFailed, true, started, app};
}

}  // namespace velquor
