// SPDX-License-Identifier: MIT
#include "cli/design_batch_command.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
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
#include "cli/design_row_csv.h"
#include "cli/design_run_json_line.h"
#include "cli/json_values.h"
#include "cli/material_filter.h"
#include "cli/table_text.h"
#include "design/requirement_fields.h"
#include "display/design_row_fields.h"
#include "forms/design_batch.h"
#include "materials/zelkor_material.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

constexpr const char* kCommand = "velquor design: ";

// The columns (CSV) or keys (JSON Lines) a line may have beside the values.
constexpr const char* kIdName = "id";
constexpr const char* kAppName = "app";
constexpr const char* kShapeName = "shape";
constexpr const char* kWindingName = "winding";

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
const RequirementFieldInfo* fieldOfName(Application application, const std::string& name) {
  if (const RequirementFieldInfo* field = requirementFieldOfOption(application, name)) return field;
  const std::optional<Quantity> quantity = quantityOfKey(name);
  return quantity ? requirementFieldOf(application, *quantity) : nullptr;
}

// The fields of one CSV line split at `separator`; quotes may hold
// separators and doubled quotes.
std::vector<std::string> csvFields(const std::string& line, char separator) {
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
    } else if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The separator of a CSV file, by its heading: a spreadsheet set to a
// language whose decimal mark is a comma writes ';' between the columns
// (its numbers are still read with a point). No column name holds either.
char csvSeparator(const std::string& heading) {
  bool quoted = false;
  bool comma = false;
  bool semicolon = false;
  for (char c : heading) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    comma = comma || c == ',';
    semicolon = semicolon || c == ';';
  }
  return semicolon && !comma ? ';' : ',';
}

// The byte-order mark a spreadsheet's "CSV UTF-8" puts before the first
// line; it is no part of the first column's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A batch line is a few hundred characters; a longer one is no batch file.
constexpr std::size_t kBatchLineLimit = 65536;

// The lines of a batch file, read from its descriptor: never more than one
// bounded line in memory, and a failed read is an error, not the end.
class BatchLineReader {
 public:
  explicit BatchLineReader(int fd) : fd_(fd) {}
  explicit BatchLineReader(std::istream& in) : in_(&in) {}

  // The next line without its newline; false at the end or on an error
  // (of a line too long, `line` holds its first kBatchLineLimit bytes).
  bool next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
      if (position_ == end_) {
        const ssize_t n = in_ != nullptr ? readStream() : ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          error_ = std::error_code(errno, std::generic_category()).message();
          return false;
        }
        if (n == 0) return any;
        position_ = 0;
        end_ = static_cast<std::size_t>(n);
      }
      any = true;
      const char* start = buffer_ + position_;
      const void* newline = std::memchr(start, '\n', end_ - position_);
      const std::size_t take =
          newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) : end_ - position_;
      if (line.size() + take > kBatchLineLimit) {
        // The line's first share stays, so the caller can say what it is.
        line.append(start, kBatchLineLimit - line.size());
        error_ = "a line holds more than " + std::to_string(kBatchLineLimit) + " characters";
        return false;
      }
      line.append(start, take);
      position_ += take;
      if (newline) {
        ++position_;
        return true;
      }
    }
  }
  const std::string& error() const { return error_; }

  // Whether every line of the rest can be read, where the input can be read
  // twice (a regular file, the caller's stream): the reader reads to the end
  // and goes back. Unset where it cannot go back (a pipe, a terminal).
  std::optional<bool> readsToTheEnd() {
    if (in_ != nullptr) {
      const std::istream::pos_type start = in_->tellg();
      if (start == std::istream::pos_type(-1)) return std::nullopt;
      const bool whole = readAll();
      in_->clear();
      in_->seekg(start);
      if (!*in_) return false;  // the lines from the start are lost: an error is all the reader gives
      return whole;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const off_t start = ::lseek(fd_, 0, SEEK_CUR);
    if (start < 0) return std::nullopt;
    const bool whole = readAll();
    if (::lseek(fd_, start, SEEK_SET) != start) return false;
    return whole;
  }

 private:
  bool readAll() {
    std::string line;
    while (next(line)) {
    }
    const bool whole = error_.empty();
    error_.clear();
    position_ = end_ = 0;
    return whole;
  }

  ssize_t readStream() {
    in_->read(buffer_, sizeof buffer_);
    if (in_->bad()) {
      errno = EIO;
      return -1;
    }
    return static_cast<ssize_t>(in_->gcount());
  }

  int fd_ = -1;
  std::istream* in_ = nullptr;
  char buffer_[65536];
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::string error_;
};

// Why a line is not text: a NUL or another control character than tab, or
// bytes that are no UTF-8; empty when it is text.
std::string notTextProblem(const std::string& line) {
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7f) return "it is not a text file (it holds binary data)";
    const std::size_t length = utf8Length(line, i);
    if (length == 0) return "it is not a text file (bytes that are no UTF-8 text)";
    i += length;
  }
  return {};
}

// The lines of the input one by one, CSV or JSON Lines (a first line that
// opens a JSON object). A heading that names an unknown column is a usage
// error (`usageError` set); input that is not text or cannot be read is
// refused whole (`readError` set); a line that cannot be used comes with
// its error.
class BatchInput {
 public:
  explicit BatchInput(BatchLineReader& in) : in_(in) {}

  // The next line that holds anything and why it cannot be used (empty when
  // it can); false at the end, or when the input is refused.
  bool next(InputLine& line, std::string& error) {
    line = InputLine{};
    error.clear();
    if (!usageError.empty() || !readError.empty()) return false;
    std::string text;
    const LineKind kind = nextLine(text, error);
    if (kind == LineKind::End) return false;
    line.number = number_++;
    if (kind == LineKind::NotText) return true;
    if (json_)
      readJsonFields(text, line, error);
    else
      readCsvFields(text, line, error);
    return true;
  }

  std::string usageError;
  std::string readError;

 private:
  enum class LineKind { End, NotText, Record };

  // Reads on to the next line that holds anything, taking the heading on the
  // way: a record, or a line that is not text (`notText` says why); End at
  // the end of the input, or when the input is refused.
  LineKind nextLine(std::string& text, std::string& notText) {
    for (;; ++number_) {
      if (!in_.next(text)) {
        if (!in_.error().empty()) refuseUnreadable(text);
        return LineKind::End;
      }
      if (!text.empty() && text.back() == '\r') text.pop_back();
      if (first_ && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
      const std::string problem = notTextProblem(text);
      // A binary file is refused at its first line, not read to its end.
      if (first_ && !problem.empty()) {
        readError = "line " + std::to_string(number_) + ": " + problem;
        return LineKind::End;
      }
      if (!problem.empty()) {
        notText = problem;
        return LineKind::NotText;
      }
      if (blank(text)) continue;
      if (first_) {
        first_ = false;
        json_ = text[text.find_first_not_of(" \t")] == '{';
        if (!json_) {
          if (!readHeading(text)) return LineKind::End;
          continue;
        }
      }
      return LineKind::Record;
    }
  }

  // `text` is what was read of a line the reader could not finish.
  void refuseUnreadable(const std::string& text) {
    // A file of one endless line is mostly a binary one; a character cut
    // at the limit is no fault of the file.
    std::size_t end = text.size();
    for (int k = 0; k < 3 && end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0x80); ++k) --end;
    const std::string notText = notTextProblem(text.substr(0, end));
    readError = "line " + std::to_string(number_) + ": " + (notText.empty() ? in_.error() : notText);
  }

  // False, with the usage error, when the heading names an unknown column.
  bool readHeading(const std::string& text) {
    separator_ = csvSeparator(text);
    for (const std::string& name : csvFields(text, separator_)) {
      heading_.push_back(trimmed(name));
      if (!isColumnName(heading_.back())) {
        usageError =
            "line " + std::to_string(number_) + ": unknown column \"" + shownText(heading_.back()) + "\"";
        return false;
      }
    }
    return true;
  }

  void readJsonFields(const std::string& text, InputLine& line, std::string& error) {
    // The key being read, so a number beyond the range of a double
    // (1e400), which the parser cannot hold, is named by its key.
    std::string key;
    nlohmann::json object;
    try {
      object = nlohmann::json::parse(
          text, [&key](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (depth == 1 && event == nlohmann::json::parse_event_t::key) key = parsed.get<std::string>();
            return true;
          });
    } catch (const nlohmann::json::out_of_range&) {
      error = "the value of \"" + shownText(key) + "\" is no finite number";
    } catch (const nlohmann::json::exception&) {
      object = nullptr;
    }
    if (error.empty() && !object.is_object()) {
      error = "not a JSON object";
    } else if (error.empty()) {
      for (const auto& [key, value] : object.items()) {
        if (!isColumnName(key)) {
          error = "unknown key \"" + shownText(key) + "\"";
          break;
        }
        if (value.is_string()) {
          line.fields[key] = value.get<std::string>();
        } else if (value.is_number()) {
          line.fields[key] = value.dump();
        } else {
          error = "the value of \"" + shownText(key) + "\" is neither a number nor a text";
          break;
        }
      }
    }
  }

  void readCsvFields(const std::string& text, InputLine& line, std::string& error) const {
    const std::vector<std::string> cells = csvFields(text, separator_);
    if (cells.size() != heading_.size()) {
      error =
          std::to_string(cells.size()) + " fields where the heading names " + std::to_string(heading_.size());
      return;
    }
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // An empty cell gives no value: the line's application may not have it.
      if (!trimmed(cells[c]).empty()) line.fields[heading_[c]] = cells[c];
    }
  }

  BatchLineReader& in_;
  std::vector<std::string> heading_;
  bool json_ = false;
  char separator_ = ',';
  bool first_ = true;
  int number_ = 1;
};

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
  const std::optional<Application> application = applicationOption(appText);
  if (!application) {
    item.error = "unknown application " + shownText(appText);
    return item;
  }
  const Application app = *application;
  item.request.application = app;
  const std::string shape = loweredOption(field(kShapeName, defaults.shape));
  if (shape != "toroid" && shape != "ecore") {
    item.error = "unknown shape " + shownText(shape);
    return item;
  }
  item.request.shape = shape == "ecore" ? CoreShape::ECore : CoreShape::Toroid;
  const std::string winding = loweredOption(field(kWindingName, defaults.winding.value_or("")));
  if (!winding.empty()) {
    if (winding != "full" && winding != "single") {
      item.error = "unknown winding " + shownText(winding);
      return item;
    }
    item.request.winding = winding == "single" ? Winding::SingleLayer : Winding::FullWindow;
  }

  // The command line's values first, then the line's own, by entry field.
  std::map<int, std::string> entries;
  auto enter = [&](const std::string& name, const std::string& text) {
    const RequirementFieldInfo* info = fieldOfName(app, name);
    if (info == nullptr) {
      item.error = shownText(name) + " is not a value of " + std::string(applicationCode(app));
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

// The id, the row's fields and the temperature its copper's resistance was
// taken at; a requirement without a row has the id alone.
std::string csvRow(const std::string& id, const DesignTable& table, int row, float ambient) {
  std::string text = csvField(id) + ",";
  if (row < 0) return text + emptyDesignRowCsvCells() + ",,\n";
  return text + designRowCsvCells(table.row(row)) +
         copperCsvCells(table.result.copperAtWindingTemperature, ambient, table.row(row).tempRise) + "\n";
}

// Why the output options of a batch are refused, or "".
std::string refusedBatchOutput(const std::string& output, const std::string& view,
                               const BatchOptions& batch) {
  if (output != "json" && output != "csv") return "a batch is written as json (JSON Lines) or csv";
  if (output == "csv" && loweredOption(view) != "electrical")
    return "--view chooses the columns of the text table; CSV carries every field";
  if (output == "csv" && (batch.texts || batch.full))
    return std::string(batch.texts ? "--texts" : "--full") + " adds to the JSON Lines rows, not to CSV";
  if (batch.jobs && *batch.jobs < 1) return "--jobs needs at least one thread";
  return "";
}

// The batch file opened for reading without waiting (a pipe or a device
// would be waited on or read as nothing): only a regular file; -1 with the
// reason otherwise.
int openBatchFile(const std::string& file, std::string& reason) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reason = std::error_code(errno, std::generic_category()).message();
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    reason = "not a regular file";
    return -1;
  }
  return fd;
}

// What every design of the batch starts from: the parameters and, per
// shape, the material selection, as a separate run would set them up.
struct BatchSetup {
  BatchSetup() : material(materialMessages), selections(2, MaterialSet(material)) {}
  DesignParams params;
  RecordingMessageService materialMessages;
  ZelkorMaterial material;
  std::vector<MaterialSet> selections;
  std::string filterErrors[2];  // why a shape has no material to design with
};

int prepareSetup(const DesignOptions& defaults, BatchSetup& setup, CommandContext& context) {
  const int prepared = prepareDesignParams(defaults, setup.params, context, "design");
  if (prepared != kExitOk) return prepared;
  for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    if (!applyMaterialFilter(setup.selections[indexOf(shape)], shape, defaults.families, defaults.grades,
                             setup.filterErrors[indexOf(shape)]) &&
        setup.filterErrors[indexOf(shape)].empty())
      setup.filterErrors[indexOf(shape)] = "no material selected";
  }
  return kExitOk;
}

// The value of designRunJson with the id and line, without building the
// value of every row first.
void writeJsonLine(std::string& out, DesignWorker& worker, const BatchItem& item, bool started,
                   const BatchOptions& batch) {
  const DesignSearchOutcome& outcome = worker.bench.lastSearch;
  const int rowLimit = batch.best ? std::min(outcome.count, 1) : -1;
  appendDesignRunJsonLine(out, worker.bench.table, outcome, started, worker.messages.messages(), rowLimit,
                          item.id, item.line, RunJsonParts{batch.texts, batch.full});
  out += '\n';
}

// A requirement without a kept design still has its row, with the id
// alone, so every line of the input is found in the output.
void writeCsvRows(std::string& out, DesignWorker& worker, const BatchItem& item, bool started,
                  const BatchOptions& batch) {
  const DesignSearchOutcome& outcome = worker.bench.lastSearch;
  const int rows = started ? (batch.best ? std::min(outcome.count, 1) : outcome.count) : 0;
  const float ambient = worker.form().record().Ta;
  for (int r = 0; r < rows; ++r) out += csvRow(item.id, worker.bench.table, r, ambient);
  if (rows == 0) out = csvRow(item.id, worker.bench.table, -1, ambient);
}

void writeCsvHeading(std::ostream& out) {
  out << kIdName << ',' << designRowCsvHeadings() << copperCsvHeadings() << '\n';
}

// The design of one line and what it writes: its JSON line or CSV rows,
// and on standard error why it failed.
BatchResult designItem(DesignWorker& worker, const BatchItem& item, const BatchSetup& setup,
                       const BatchOptions& batch, bool json) {
  BatchResult result;
  // A line that cannot be designed is named where its result would be.
  if (!item.error.empty()) {
    result.failed = true;
    result.err =
        std::string(kCommand) + "line " + std::to_string(item.line) + ": " + item.error + "; skipped\n";
    return result;
  }
  const bool started = worker.run(item.request, setup.params, setup.selections[indexOf(item.request.shape)]);
  const DesignSearchOutcome& outcome = worker.bench.lastSearch;
  // A refused requirement, or a search that kept no core, is no design: as
  // for a separate run, the batch ends with status 1, and the messages say
  // why, named by line.
  const bool kept = started && outcome.count > 0;
  if (!kept) {
    result.failed = true;
    const std::string where = std::string(kCommand) + "line " + std::to_string(item.line) + ": ";
    for (const RecordedMessage& m : worker.messages.messages())
      result.err += shownMessageLine(where + m.caption, m.text) + "\n";
    if (started && worker.messages.messages().empty()) result.err += where + "the search kept no core\n";
  }
  if (json)
    writeJsonLine(result.out, worker, item, started, batch);
  else
    writeCsvRows(result.out, worker, item, started, batch);
  return result;
}

// The count of designs done on the terminal, on one line that the
// messages of failed lines interrupt.
struct BatchProgress {
  std::ostream* terminal = nullptr;
  bool enabled = false;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  bool shown = false;       // the progress line is the last thing on standard error
  bool finalShown = false;  // it gave the whole count
  std::size_t designed = 0;

  void show(bool inputEnded, std::size_t designs) {
    *terminal << '\r' << kCommand << designed;
    // Until the input has ended the number of designs is not known.
    if (inputEnded) *terminal << " of " << designs;
    *terminal << " designed" << std::flush;
    finalShown = inputEnded && designed == designs;
    shown = true;
  }
  void interrupt() {
    if (shown) *terminal << '\n';
    shown = false;
  }
  void designedOne(bool inputEnded, std::size_t designs) {
    ++designed;
    const auto now = std::chrono::steady_clock::now();
    if (enabled && (now - last > std::chrono::milliseconds(200) || (inputEnded && designed == designs))) {
      last = now;
      show(inputEnded, designs);
    }
  }
  void finish(bool inputEnded, std::size_t designs) {
    // Lines skipped after the last design may have put their messages below it.
    if (enabled && designed > 0 && !(finalShown && shown)) show(inputEnded, designs);
    if (shown) *terminal << '\n';
  }
};

// One batch from its input to its exit status: the lines read a window
// ahead of the designs, each kept until its result is written, and the
// results written in the order of the input.
class BatchRun {
 public:
  BatchRun(const DesignOptions& defaults, const BatchOptions& batch, bool json, CommandContext& context)
      : defaults_(defaults), batch_(batch), json_(json), context_(context) {}
  BatchRun(const BatchRun&) = delete;
  BatchRun& operator=(const BatchRun&) = delete;
  // The descriptor is closed however the batch ends.
  ~BatchRun() {
    if (ownsFd_) ::close(fd_);
  }

  int run() {
    if (const int refused = openInput(); refused >= 0) return refused;
    if (const int refused = readFirstWindow(); refused >= 0) return refused;
    setup_.emplace();
    if (const int prepared = prepareSetup(defaults_, *setup_, context_); prepared != kExitOk) return prepared;
    for (std::size_t i = 0; i < ahead_; ++i) admit(ring_[i]);
    if (!json_) writeCsvHeading(context_.out);
    designAll();
    // Of an input read once (a pipe), a read error after the first window
    // ends the batch there.
    if (!input_->readError.empty()) return unreadable(input_->readError);
    return anyFailed_ ? kExitFailed : kExitOk;
  }

 private:
  int usage(const std::string& text) {
    context_.err << kCommand << text << '\n';
    return kExitUsage;
  }
  int unreadable(const std::string& reason) {
    context_.err << kCommand << "cannot read the batch file " << shownFile_ << ": " << reason << '\n';
    return kExitFailed;
  }

  // The input: only a regular file, opened without waiting (a pipe or a
  // device would be waited on or read as nothing), standard input, or the
  // caller's own stream (the Python module's list of requirements). The
  // exit status when it cannot be read, -1 when it is open.
  int openInput() {
    const bool standardInput = batch_.file == "-" || batch_.input != nullptr;
    shownFile_ = batch_.input != nullptr ? std::string("the requirements given")
                 : standardInput         ? std::string("standard input")
                                         : shownPath(batch_.file);
    if (!standardInput) {
      std::string reason;
      fd_ = openBatchFile(batch_.file, reason);
      if (fd_ < 0) return unreadable(reason);
      ownsFd_ = true;
    }
    if (batch_.input != nullptr)
      reader_.emplace(*batch_.input);
    else
      reader_.emplace(fd_);
    // An input that cannot be read to its end is refused before anything is
    // written, as a file read whole before designing would be: where it can be
    // read twice, it is checked first; elsewhere the first window is.
    readable_ = reader_->readsToTheEnd();
    input_.emplace(*reader_);
    return -1;
  }

  bool readItem(BatchItem& item) {
    InputLine line;
    std::string error;
    if (!input_->next(line, error)) return false;
    item = error.empty() ? itemOf(line, defaults_) : BatchItem{line.number, {}, {}, error};
    return true;
  }

  // The exit status when the input is refused, -1 when its first window
  // holds a requirement.
  int readFirstWindow() {
    while (ahead_ < kBatchWindow && readItem(ring_[ahead_])) ++ahead_;
    ended_ = ahead_ < kBatchWindow;
    if (!ended_ && readable_ == false) {
      // The error comes further on: the lines before it go unused.
      BatchItem unused;
      while (readItem(unused)) {
      }
      if (input_->readError.empty() && input_->usageError.empty())
        input_->readError = "it changed while it was read";
    }
    if (!input_->readError.empty()) return unreadable(input_->readError);
    if (!input_->usageError.empty()) return usage(input_->usageError);
    if (ahead_ == 0) {
      context_.err << kCommand << "the batch file " << shownFile_ << " holds no requirement\n";
      return kExitFailed;
    }
    return -1;
  }

  // The requirements to design are counted as they are read; the count is
  // whole once the input has ended.
  void admit(BatchItem& item) {
    if (item.error.empty() && !setup_->filterErrors[indexOf(item.request.shape)].empty())
      item.error = setup_->filterErrors[indexOf(item.request.shape)];
    if (item.error.empty()) ++designs_;
  }

  void designAll() {
    BatchProgress progress;
    progress.terminal = context_.terminal;
    progress.enabled = context_.terminal != nullptr && (!ended_ || designs_ > 1);
    std::atomic<bool> inputEnded = ended_;
    // Runs on the reader's thread, in order: the first window is in the ring
    // already.
    auto fetch = [&](std::size_t index) {
      if (index < ahead_) return true;
      if (inputEnded) return false;
      BatchItem& item = ring_[index % kBatchWindow];
      if (!readItem(item)) {
        inputEnded = true;
        return false;
      }
      admit(item);
      return true;
    };
    auto job = [&](DesignWorker& worker, std::size_t index) {
      return designItem(worker, ring_[index % kBatchWindow], *setup_, batch_, json_);
    };
    auto deliver = [&](std::size_t index, BatchResult& result) {
      context_.out << result.out;
      if (!result.err.empty()) {
        progress.interrupt();
        context_.err << result.err;
      }
      anyFailed_ = anyFailed_ || result.failed;
      if (ring_[index % kBatchWindow].error.empty()) progress.designedOne(inputEnded, designs_);
    };
    const int threads = batch_.jobs.value_or(availableProcessors());
    // A short batch starts no more workers than it has lines.
    runDesignStream(ended_
                        ? static_cast<int>(std::min<std::size_t>(threads, std::max<std::size_t>(designs_, 1)))
                        : threads,
                    kBatchWindow, fetch, job, deliver);
    progress.finish(inputEnded, designs_);
    context_.out.flush();
  }

  const DesignOptions& defaults_;
  const BatchOptions& batch_;
  const bool json_;
  CommandContext& context_;
  std::string shownFile_;
  int fd_ = STDIN_FILENO;
  bool ownsFd_ = false;
  std::optional<BatchLineReader> reader_;
  std::optional<bool> readable_;
  std::optional<BatchInput> input_;
  std::vector<BatchItem> ring_ = std::vector<BatchItem>(kBatchWindow);
  std::size_t ahead_ = 0;  // the lines of the first window
  bool ended_ = false;
  std::optional<BatchSetup> setup_;
  std::atomic<std::size_t> designs_ = 0;
  bool anyFailed_ = false;
};

}  // namespace

int runDesignBatchCommand(const DesignOptions& defaults, const BatchOptions& batch, const std::string& format,
                          const std::string& view, CommandContext& context) {
  const std::string output = format.empty() ? "json" : loweredOption(format);
  if (const std::string refused = refusedBatchOutput(output, view, batch); !refused.empty()) {
    context.err << kCommand << refused << '\n';
    return kExitUsage;
  }
  BatchRun run(defaults, batch, output == "json", context);
  return run.run();
}

}  // namespace velquor
