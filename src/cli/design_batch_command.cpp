// SPDX-License-Identifier: MIT
#include "cli/design_batch_command.h"

#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_options.h"
#include "cli/design_run_json_line.h"
#include "cli/json_values.h"
#include "cli/material_filter.h"
#include "cli/table_text.h"
#include "design/requirement_fields.h"
#include "forms/design_batch.h"
#include "materials/zelkor_material.h"

namespace velquor {
namespace {

constexpr const char* kCommand = "velquor design: ";

// The columns (CSV) or keys (JSON Lines) a line may have beside the values.
constexpr const char* kIdName = "id";
constexpr const char* kAppName = "app";
constexpr const char* kShapeName = "shape";
constexpr const char* kWindingName = "winding";

// The electrical view of every application in one set of columns: the
// resonant inductor's AC resistance and the others' percent permeability
// each have their own column, left empty where the application has none.
const std::vector<std::string> kCsvHeadings = {
    "id",       "Core Part Number", "Price",     "AL nH", "Turns",       "Wire",          "%Fill",
    "Rdc Ohms", "Rac Ohms",         "Bac Gauss", "%Perm", "Core Loss W", "Copper Loss W", "Temp Rise C"};

// One line of the input: its number in the file and its fields by name.
struct InputLine {
  int number = 0;
  std::map<std::string, std::string> fields;
};

// One requirement ready to design, or the reason its line is skipped.
struct BatchItem {
  int line = 0;
  std::string id;
  DesignRequest request;
  std::string error;  // empty when the line is sound
};

bool isValueName(const std::string& name) {
  for (const OptionHelp& option : designOptionHelp())
    if (name == option.option) return true;
  return quantityOfKey(name).has_value();
}

bool isColumnName(const std::string& name) {
  return name == kIdName || name == kAppName || name == kShapeName || name == kWindingName ||
         isValueName(name);
}

// The entry field of `application` a value name fills: its command-line
// option, or the key of its quantity.
const RequirementFieldInfo* fieldOfName(ApplicationType application, const std::string& name) {
  if (const RequirementFieldInfo* field = requirementFieldOfOption(application, name)) return field;
  const std::optional<Quantity> quantity = quantityOfKey(name);
  return quantity ? requirementFieldOf(application, *quantity) : nullptr;
}

// The fields of one CSV line; quotes may hold commas and doubled quotes.
std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Reads every line of the input, CSV or JSON Lines (a first line that opens
// a JSON object). A heading that names an unknown column is a usage error
// (empty return, `usageError` set); a line that cannot be read is kept
// with its error.
std::vector<std::pair<InputLine, std::string>> readInput(std::istream& in, std::string& usageError) {
  std::vector<std::pair<InputLine, std::string>> lines;
  std::vector<std::string> heading;
  bool json = false;
  bool first = true;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (blank(text)) continue;
    if (first) {
      first = false;
      json = text[text.find_first_not_of(" \t")] == '{';
      if (!json) {
        for (const std::string& name : csvFields(text)) {
          heading.push_back(trimmed(name));
          if (!isColumnName(heading.back())) {
            usageError = "line " + std::to_string(number) + ": unknown column \"" + heading.back() + "\"";
            return {};
          }
        }
        continue;
      }
    }
    InputLine line;
    line.number = number;
    std::string error;
    if (json) {
      const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
      if (!object.is_object()) {
        error = "not a JSON object";
      } else {
        for (const auto& [key, value] : object.items()) {
          if (!isColumnName(key)) {
            error = "unknown key \"" + key + "\"";
            break;
          }
          if (value.is_string()) {
            line.fields[key] = value.get<std::string>();
          } else if (value.is_number()) {
            line.fields[key] = value.dump();
          } else {
            error = "the value of \"" + key + "\" is neither a number nor a text";
            break;
          }
        }
      }
    } else {
      const std::vector<std::string> cells = csvFields(text);
      if (cells.size() != heading.size()) {
        error = std::to_string(cells.size()) + " fields where the heading names " +
                std::to_string(heading.size());
      } else {
        for (std::size_t c = 0; c < cells.size(); ++c) {
          // An empty cell gives no value: the line's application may not have it.
          if (!trimmed(cells[c]).empty()) line.fields[heading[c]] = cells[c];
        }
      }
    }
    lines.emplace_back(std::move(line), std::move(error));
  }
  return lines;
}

// The requirement of one line over the command line's defaults.
BatchItem itemOf(const InputLine& line, const DesignOptions& defaults) {
  BatchItem item;
  item.line = line.number;
  auto field = [&](const char* name, const std::string& fallback) {
    const auto found = line.fields.find(name);
    return found != line.fields.end() ? trimmed(found->second) : fallback;
  };
  item.id = field(kIdName, std::to_string(line.number));
  const std::string appText = field(kAppName, defaults.app);
  if (appText.empty()) {
    item.error = "no application: give an app column or --app";
    return item;
  }
  const int application = applicationOption(appText);
  if (application < 0) {
    item.error = "unknown application " + appText;
    return item;
  }
  const auto app = static_cast<ApplicationType>(application);
  item.request.application = app;
  const std::string shape = loweredOption(field(kShapeName, defaults.shape));
  if (shape != "toroid" && shape != "ecore") {
    item.error = "unknown shape " + shape;
    return item;
  }
  item.request.shape = shape == "ecore" ? kShapeECore : kShapeToroid;
  const std::string winding = loweredOption(field(kWindingName, defaults.winding.value_or("")));
  if (!winding.empty()) {
    if (winding != "full" && winding != "single") {
      item.error = "unknown winding " + winding;
      return item;
    }
    item.request.winding = winding == "single" ? kWindingSingleLayer : kWindingFullWindow;
  }

  // The command line's values first, then the line's own, by entry field.
  std::map<int, std::string> entries;
  auto enter = [&](const std::string& name, const std::string& text) {
    const RequirementFieldInfo* info = fieldOfName(app, name);
    if (info == nullptr) {
      item.error = name + " is not a value of " + std::string(applicationCode(app));
      return false;
    }
    entries[info->field] = text;
    return true;
  };
  for (const auto& [name, text] : defaults.values)
    if (!enter(name, text)) return item;
  if (defaults.stack && !enter("stack", *defaults.stack)) return item;
  if (defaults.strands && !enter("strands", *defaults.strands)) return item;
  for (const auto& [name, text] : line.fields) {
    if (name == kIdName || name == kAppName || name == kShapeName || name == kWindingName) continue;
    if (!enter(name, text)) return item;
  }
  // An operating value the computation needs is never taken as 0: a line
  // without it (or with an empty cell) is refused, as a single run is.
  for (const RequirementFieldInfo& info : requirementFields(app)) {
    if (info.option == nullptr || !isNeededOperatingValue(info.quantity)) continue;
    const auto given = entries.find(info.field);
    if (given == entries.end() || trimmed(given->second).empty()) {
      item.error = std::string(applicationCode(app)) + " needs " + info.option;
      return item;
    }
  }
  item.request.entries.assign(entries.begin(), entries.end());
  return item;
}

// The processors this process may run on (taskset narrows them).
int availableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? static_cast<int>(count) : 1;
}

std::string csvRow(const std::string& id, const DesignTable& table, int row, bool resonant) {
  std::string text = csvField(id);
  for (int c = 0; c < 12; ++c) {
    // Columns 7 and 8 of the view are Rac and Bac for a resonant inductor,
    // Bac and %Perm for the others.
    if (c == 7 && !resonant) text += ",";
    // Numbers plain, as `--format csv` writes them ("93.1 m" as 0.0931).
    const std::string cell =
        row >= 0 ? plainNumberText(trimmed(table.cell(TableView::Electrical, row, c))) : std::string();
    text += "," + csvField(cell);
    if (c == 8 && resonant) text += ",";
  }
  return text + "\n";
}

}  // namespace

int runDesignBatchCommand(const DesignOptions& defaults, const BatchOptions& batch, const std::string& format,
                          const std::string& view, CommandContext& context) {
  auto usage = [&](const std::string& text) {
    context.err << kCommand << text << '\n';
    return kExitUsage;
  };
  const std::string output = format.empty() ? "json" : loweredOption(format);
  if (output != "json" && output != "csv") return usage("a batch is written as json (JSON Lines) or csv");
  if (output == "csv" && loweredOption(view) != "electrical")
    return usage("a batch in CSV gives the electrical view");
  if (batch.jobs && *batch.jobs < 1) return usage("--jobs needs at least one thread");

  // The input.
  std::ifstream file;
  std::istream* in = batch.input ? batch.input : &std::cin;
  if (!batch.input && batch.file != "-") {
    // Only a regular file: a folder or a pipe would be waited on or read as
    // nothing. The message says which it is.
    std::error_code error;
    const auto status = std::filesystem::status(batch.file, error);
    std::string reason;
    if (status.type() == std::filesystem::file_type::not_found)
      reason = std::make_error_code(std::errc::no_such_file_or_directory).message();
    else if (error)
      reason = error.message();
    else if (status.type() != std::filesystem::file_type::regular)
      reason = "not a regular file";
    if (reason.empty()) {
      errno = 0;
      file.open(batch.file);
      if (!file)
        reason = errno != 0 ? std::error_code(errno, std::generic_category()).message() : "cannot open";
    }
    if (!reason.empty()) {
      context.err << kCommand << "cannot read the batch file " << batch.file << ": " << reason << '\n';
      return kExitFailed;
    }
    in = &file;
  }
  std::string headingError;
  const auto lines = readInput(*in, headingError);
  if (!headingError.empty()) return usage(headingError);

  // What every design starts from: the parameters and, per shape, the
  // material selection, as a separate run would set them up.
  DesignParams params;
  const int prepared = prepareDesignParams(defaults, params, context, "design");
  if (prepared != kExitOk) return prepared;
  RecordingMessageService materialMessages;
  ZelkorMaterial material(materialMessages);
  std::vector<MaterialSet> selections(2, MaterialSet(material));
  std::string filterErrors[2];
  for (ShapeCode shape : {kShapeToroid, kShapeECore}) {
    if (!applyMaterialFilter(selections[shape], shape, defaults.families, defaults.grades,
                             filterErrors[shape]) &&
        filterErrors[shape].empty())
      filterErrors[shape] = "no material selected";
  }

  std::vector<BatchItem> items;
  bool anyFailed = false;
  for (const auto& [line, error] : lines) {
    BatchItem item = error.empty() ? itemOf(line, defaults) : BatchItem{line.number, {}, {}, error};
    if (item.error.empty() && !filterErrors[item.request.shape].empty())
      item.error = filterErrors[item.request.shape];
    if (!item.error.empty()) {
      context.err << kCommand << "line " << item.line << ": " << item.error << "; skipped\n";
      anyFailed = true;
      continue;
    }
    items.push_back(std::move(item));
  }

  if (output == "csv") {
    for (std::size_t c = 0; c < kCsvHeadings.size(); ++c)
      context.out << (c ? "," : "") << csvField(kCsvHeadings[c]);
    context.out << '\n';
  }
  const bool progress = &context.err == &std::cerr && isatty(fileno(stderr)) && items.size() > 1;
  auto lastProgress = std::chrono::steady_clock::now();

  auto job = [&](DesignWorker& worker, std::size_t index) {
    const BatchItem& item = items[index];
    BatchResult result;
    const bool started = worker.run(item.request, params, selections[item.request.shape]);
    const DesignSearchOutcome& outcome = worker.bench.lastSearch;
    // A refused requirement, or a search that kept no core, is no design:
    // as for a separate run, the batch ends with status 1, and the messages
    // say why, named by line.
    const bool kept = started && outcome.count > 0;
    if (!kept) {
      result.failed = true;
      const std::string where = std::string(kCommand) + "line " + std::to_string(item.line) + ": ";
      for (const RecordedMessage& m : worker.messages.messages())
        result.err += where + m.caption + ": " + m.text + "\n";
      if (started && worker.messages.messages().empty()) result.err += where + "the search kept no core\n";
    }
    if (output == "json") {
      const int rowLimit = batch.best ? std::min(outcome.count, 1) : -1;
      // The bytes nlohmann would write of designRunJson with the id and
      // line, without building the value of every row first.
      appendDesignRunJsonLine(result.out, worker.bench.table, outcome, started, worker.messages.messages(),
                              rowLimit, item.id, item.line);
      result.out += '\n';
    } else {
      const bool resonant = item.request.application == kAppResonant;
      const int rows = started ? (batch.best ? std::min(outcome.count, 1) : outcome.count) : 0;
      for (int r = 0; r < rows; ++r) result.out += csvRow(item.id, worker.bench.table, r, resonant);
      if (rows == 0) result.out = csvRow(item.id, worker.bench.table, -1, resonant);
    }
    return result;
  };
  bool progressShown = false;  // the progress line is the last thing on standard error
  auto deliver = [&](std::size_t index, BatchResult& result) {
    context.out << result.out;
    if (!result.err.empty()) {
      if (progressShown) context.err << '\n';
      progressShown = false;
      context.err << result.err;
    }
    anyFailed = anyFailed || result.failed;
    const auto now = std::chrono::steady_clock::now();
    if (progress && (now - lastProgress > std::chrono::milliseconds(200) || index + 1 == items.size())) {
      lastProgress = now;
      context.err << '\r' << kCommand << index + 1 << " of " << items.size() << " designed" << std::flush;
      progressShown = true;
    }
  };
  runDesignBatch(items.size(), batch.jobs.value_or(availableProcessors()), job, deliver);
  if (progressShown) context.err << '\n';
  context.out.flush();
  return anyFailed ? kExitFailed : kExitOk;
}

}  // namespace velquor
