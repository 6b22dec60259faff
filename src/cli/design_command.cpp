// SPDX-License-Identifier: MIT
// `velquor design`: a requirement typed as on the requirements screen,
// validated by the same OK action, then the automatic design and its table.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/json_values.h"
#include "cli/material_filter.h"
#include "design/params_log.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct DesignOptions {
  std::string app;
  // Requirement values stay texts: the screen's character checks judge them.
  std::map<std::string, std::string> values;
  std::string shape = "toroid";
  std::optional<std::string> stack;
  std::optional<std::string> strands;
  std::optional<std::string> winding;
  std::optional<std::string> gauge;
  std::optional<std::string> units;
  std::vector<std::string> families;
  std::vector<int> grades;
  std::optional<std::string> params;
  std::string view = "electrical";
  std::string format = "text";
};

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// "dcbiased" or the code "DC BIASED"; -1 for anything else.
int applicationOption(const std::string& text) {
  static const std::map<std::string, int> names = {{"dcbiased", kAppDcBiased},
                                                   {"ctrlswng", kAppCtrlSwing},
                                                   {"pfcboost", kAppPfcBoost},
                                                   {"acinductor", kAppAcInductor},
                                                   {"resonant", kAppResonant}};
  const auto named = names.find(lowered(text));
  if (named != names.end()) return named->second;
  const int code = applicationFromCode(text.c_str());
  return isStartedFromMainWindow(static_cast<ApplicationType>(code < 0 ? 0 : code)) && code >= 0 ? code : -1;
}

// The entry field of each option for an application (Param0 .. Param8).
std::map<std::string, int> fieldsOf(ApplicationType application) {
  std::map<std::string, int> fields = {{"L1", 0}, {"Rs", 1}, {"Ta", 8}};
  switch (application) {
    case kAppDcBiased:
      fields.insert({{"I1", 2}, {"Von", 5}, {"Voff", 6}, {"f", 7}});
      break;
    case kAppCtrlSwing:
      fields.insert({{"I1", 2}, {"L2", 3}, {"I2", 4}, {"Von", 5}, {"Voff", 6}, {"f", 7}});
      break;
    case kAppPfcBoost:
      // The screen asks for the peak input first and the DC output second.
      fields.insert({{"I1", 2}, {"Vpfc2", 5}, {"Vpfc1", 6}, {"f", 7}});
      break;
    case kAppAcInductor:
      fields.insert({{"I1", 2}, {"L2", 3}, {"I2", 4}, {"f", 7}});
      break;
    case kAppResonant:
      fields.insert({{"I1", 2}, {"Vpk", 3}});  // the frequency follows from L, I and V
      break;
    default:
      break;
  }
  return fields;
}

std::vector<std::string> headings(TableView view, int application) {
  const bool resonant = application == kResonantApplicationCode;
  switch (view) {
    case TableView::Electrical:
      return {"Core Part Number", "Price", "AL nH", "Turns", "Wire", "%Fill", "Rdc Ohms",
              resonant ? "Rac Ohms" : "Bac Gauss", resonant ? "Bac Gauss" : "%Perm", "Core Loss W",
              "Copper Loss W", "Temp Rise C"};
    case TableView::ToroidDimensions:
      return {"Core Part Number", "OD", "ID", "Height", "Ac sq cm", "Lm cm", "Turns", "Wire", "Dia",
              "Wound OD", "Wound ID", "Wound Height"};
    case TableView::ECoreDimensions:
      return {"Core Part Number", "A", "B", "C", "D", "F", "G", "Ac sq cm", "Lm cm", "Turns", "Wire", "Dia",
              "Build", "Height", "Flange"};
  }
  return {};
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

int usage(CommandContext& context, const std::string& text) {
  context.err << "velquor design: " << text << '\n';
  return kExitUsage;
}

int runDesign(const DesignOptions& options, CommandContext& context) {
  const int application = applicationOption(options.app);
  if (application < 0) return usage(context, "unknown application " + options.app);
  const auto app = static_cast<ApplicationType>(application);
  const std::string shapeName = lowered(options.shape);
  if (shapeName != "toroid" && shapeName != "ecore") return usage(context, "unknown shape " + options.shape);
  const ShapeCode shape = shapeName == "ecore" ? kShapeECore : kShapeToroid;
  const std::string viewName = lowered(options.view);
  if (viewName != "electrical" && viewName != "dimensions") return usage(context, "unknown view " + options.view);
  const std::string format = lowered(options.format);
  if (format != "text" && format != "csv" && format != "json") return usage(context, "unknown format " + options.format);

  RecordingMessageService messages;
  Workbench bench(messages);
  if (options.params) {
    if (readParamsLogFile(bench.params, *options.params) < 0)
      return context.err << "velquor design: cannot read the parameter log " << *options.params << '\n', kExitFailed;
  }
  if (options.units) {
    static const std::map<std::string, std::uint8_t> units = {
        {"metric", kUnitsMetric}, {"english", kUnitsEnglish}, {"mixed", kUnitsMixed}};
    const auto found = units.find(lowered(*options.units));
    if (found == units.end()) return usage(context, "unknown units " + *options.units);
    bench.params.units = found->second;
  }
  bench.params.applyUnitSystem();
  if (options.gauge) {
    static const std::map<std::string, std::uint8_t> gauges = {
        {"metric", kGaugeMetric}, {"awg", kGaugeAwg}, {"swg", kGaugeSwg}};
    const auto found = gauges.find(lowered(*options.gauge));
    if (found == gauges.end()) return usage(context, "unknown gauge " + *options.gauge);
    bench.params.gaugeStd = found->second;
  }
  std::string filterError;
  if (!applyMaterialFilter(bench.materials, shape, options.families, options.grades, filterError))
    return usage(context, filterError);

  RequirementsForm& form = bench.requirements;
  form.open(app, shape, 0, &bench.catalog, &bench.material);
  if (options.winding) {
    const std::string winding = lowered(*options.winding);
    if (winding != "full" && winding != "single") return usage(context, "unknown winding " + *options.winding);
    form.WindingBoxChange(winding == "single" ? kWindingSingleLayer : kWindingFullWindow);
  }
  const auto fields = fieldsOf(app);
  for (const auto& [name, text] : options.values) {
    const auto field = fields.find(name);
    if (field == fields.end())
      return usage(context, "--" + name + " is not a value of " + std::string(applicationCode(app)));
    form.setFieldText(field->second, text);
  }
  if (options.stack) form.setFieldText(9, *options.stack);
  if (options.strands) form.setFieldText(10, *options.strands);
  // Leaving the current field updates the resonant frequency, as on the screen.
  form.fieldExit(2);

  const bool started = form.Button_OKClick();
  for (const RecordedMessage& m : messages.messages()) context.err << m.caption << ": " << m.text << '\n';

  const DesignTable& table = bench.table;
  const DesignSearchOutcome& outcome = bench.lastSearch;
  const int rowsShown = started ? outcome.count + (outcome.endRow ? 1 : 0) : 0;
  TableView view = TableView::Electrical;
  if (viewName == "dimensions") view = table.result.shape == kShapeECore ? TableView::ECoreDimensions : TableView::ToroidDimensions;
  const int columns = view == TableView::ECoreDimensions ? 15 : 12;

  if (format == "json") {
    nlohmann::json out;
    out["requirementLines"] = nlohmann::json::array();
    if (started) {
      for (const RequirementLine& line : table.requirementLines)
        out["requirementLines"].push_back({{"label", line.label}, {"value", line.value}, {"units", line.units}});
    }
    out["rows"] = nlohmann::json::array();
    for (int r = 0; r < rowsShown; ++r) {
      nlohmann::json row = designRowJson(table.row(r));
      nlohmann::json texts;
      const char* names[3] = {"electrical", "toroidDimensions", "ecoreDimensions"};
      for (int v = 0; v < kTableViews; ++v) {
        nlohmann::json cells = nlohmann::json::array();
        for (int c = 0; c < (v == 2 ? 15 : 12); ++c) cells.push_back(table.cell(static_cast<TableView>(v), r, c));
        texts[names[v]] = cells;
      }
      row["texts"] = texts;
      out["rows"].push_back(row);
    }
    out["endRow"] = started && outcome.endRow;
    out["rowCount"] = started ? outcome.count : 0;
    out["messages"] = nlohmann::json::array();
    for (const RecordedMessage& m : messages.messages())
      out["messages"].push_back({{"caption", m.caption}, {"text", m.text}});
    context.out << out.dump(2) << '\n';
    return started ? kExitOk : kExitFailed;
  }
  if (!started) return kExitFailed;

  const std::vector<std::string> head = headings(view, app);
  if (format == "csv") {
    for (int c = 0; c < columns; ++c) context.out << (c ? "," : "") << csvField(head[static_cast<std::size_t>(c)]);
    context.out << '\n';
    for (int r = 0; r < rowsShown; ++r) {
      for (int c = 0; c < columns; ++c)
        context.out << (c ? "," : "") << csvField(trimmed(table.cell(view, r, c)));
      context.out << '\n';
    }
    return kExitOk;
  }

  for (const RequirementLine& line : table.requirementLines) {
    if (line.label[0] == '\0') continue;
    context.out << line.label << ' ' << trimmed(line.value) << ' ' << line.units << '\n';
  }
  context.out << '\n';
  std::vector<std::size_t> widths(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    std::size_t width = head[static_cast<std::size_t>(c)].size();
    for (int r = 0; r < rowsShown; ++r) width = std::max(width, trimmed(table.cell(view, r, c)).size());
    widths[static_cast<std::size_t>(c)] = width;
  }
  auto line = [&](auto cellText) {
    std::ostringstream text;
    for (int c = 0; c < columns; ++c) {
      const std::string cell = cellText(c);
      const std::size_t pad = widths[static_cast<std::size_t>(c)] - cell.size();
      if (c == 0)
        text << cell << std::string(pad, ' ');
      else
        text << "  " << std::string(pad, ' ') << cell;
    }
    std::string s = text.str();
    s.erase(s.find_last_not_of(' ') + 1);
    context.out << s << '\n';
  };
  line([&](int c) { return head[static_cast<std::size_t>(c)]; });
  for (int r = 0; r < rowsShown; ++r) line([&](int c) { return trimmed(table.cell(view, r, c)); });
  return kExitOk;
}

}  // namespace

void installDesignCommand(CLI::App& app, CommandContext& context) {
  auto options = std::make_shared<DesignOptions>();
  CLI::App* command = app.add_subcommand(
      "design", "Automatic design: check a requirement as the requirements screen does, search the catalog, "
                "print the design table");
  command->add_option("--app", options->app, "dcbiased, ctrlswng, pfcboost, acinductor or resonant")->required();
  const std::vector<std::pair<std::string, std::string>> values = {
      {"L1", "inductance at the maximum current, uH"},
      {"Rs", "maximum DC resistance, ohms (0: no limit)"},
      {"I1", "maximum current, A (rms for acinductor, peak for resonant)"},
      {"L2", "inductance at the minimum current, uH"},
      {"I2", "minimum current, A"},
      {"Von", "inductor ON voltage, V"},
      {"Voff", "inductor OFF voltage, V"},
      {"Vpfc1", "PFC regulator DC output voltage, V"},
      {"Vpfc2", "PFC peak regulator input voltage, V"},
      {"Vpk", "peak inductor voltage (resonant), V"},
      {"f", "frequency, kHz (Hz for acinductor)"},
      {"Ta", "ambient temperature, deg C"},
  };
  for (const auto& [name, help] : values) {
    command->add_option_function<std::string>(
        "--" + name, [options, name = name](const std::string& text) { options->values[name] = text; }, help);
  }
  command->add_option("--shape", options->shape, "toroid or ecore");
  command->add_option("--stack", options->stack, "number of stacked cores");
  command->add_option("--strands", options->strands, "parallel wire strands");
  command->add_option("--winding", options->winding, "full or single");
  command->add_option("--gauge", options->gauge, "awg, swg or metric");
  command->add_option("--units", options->units, "english, metric or mixed");
  command->add_option("--families", options->families, "material families, e.g. QA,QC")->delimiter(',');
  command->add_option("--grades", options->grades, "permeability grades, e.g. 60,125")->delimiter(',');
  command->add_option("--params", options->params, "a parameter log to read first");
  command->add_option("--view", options->view, "electrical or dimensions");
  command->add_option("--format", options->format, "text, csv or json");
  command->callback([options, &context] { context.exitStatus = runDesign(*options, context); });
}

}  // namespace velquor
