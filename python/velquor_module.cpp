// SPDX-License-Identifier: MIT
// The Python module `velquor`: each function runs the command of the same
// name in this process, through the same code as `velquor <command>
// --format json`, and returns that JSON as Python values. The numbers, keys
// and units are therefore those of the command line's JSON, and so are the
// refusals: a command that writes no result raises VelquorError with its
// one-line message. The engine runs with the interpreter lock released.
#include <pybind11/pybind11.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_batch_command.h"
#include "cli/design_options.h"
#include "json_python_values.h"
#include "velquor_version.h"

namespace py = pybind11;

namespace {

// A command refused its input or could not run; the text is its one line.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandOutput {
  int status = 0;
  std::string out;
  std::string err;
};

// The first line of the command's standard error: the one-line reason.
std::string firstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

CommandOutput runCommand(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv;
  argv.push_back("velquor");
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  CommandOutput output;
  std::ostringstream out;
  std::ostringstream err;
  {
    py::gil_scoped_release unlocked;
    output.status = velquor::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  }
  output.out = out.str();
  output.err = err.str();
  return output;
}

// The result of a command that writes JSON: the value when it wrote one
// (a design that kept no core, or an analysis that failed its checks, is a
// result whose messages say why), else the refusal.
py::object jsonResult(const CommandOutput& output) {
  if (output.out.find_first_not_of(" \n") == std::string::npos) {
    const std::string reason = firstLine(output.err);
    throw CommandFailure(reason.empty() ? "the command gave no result" : reason);
  }
  return py::module_::import("json").attr("loads")(output.out);
}

// A number of any kind (NumPy's among them) as Python's own int or float;
// None for anything else.
py::object nativeNumber(const py::handle& value) {
  if (py::isinstance<py::bool_>(value) || py::isinstance<py::str>(value)) return py::none();
  if (py::isinstance<py::int_>(value) ||
      (!py::isinstance<py::float_>(value) && py::hasattr(value, "__index__")))
    return py::int_(py::reinterpret_borrow<py::object>(value));
  if (py::isinstance<py::float_>(value) || py::hasattr(value, "__float__"))
    return py::float_(py::reinterpret_borrow<py::object>(value));
  return py::none();
}

// A requirement value of a batch line: a text, or a finite number.
// `index` counts the requirements from 0 and names them from 1.
py::object batchValue(std::size_t index, const py::handle& key, const py::handle& value) {
  if (py::isinstance<py::str>(value)) return py::reinterpret_borrow<py::object>(value);
  const auto where = [&] {
    return "requirement " + std::to_string(index + 1) + ": " + py::str(key).cast<std::string>();
  };
  const py::object number = nativeNumber(value);
  if (number.is_none() || py::isinstance<py::bool_>(value))
    throw CommandFailure("velquor: " + where() + ": needs a number or a text, not " +
                         py::str(py::type::of(value).attr("__name__")).cast<std::string>());
  if (py::isinstance<py::float_>(number) && !std::isfinite(number.cast<double>()))
    throw CommandFailure("velquor: " + where() + ": " + py::repr(number).cast<std::string>() +
                         " is no value");
  return number;
}

// The text an option takes for a Python value: the shortest text of a
// float that reads back to it, a whole number as written, a text as it
// stands. Anything else is refused rather than guessed.
std::string optionText(const std::string& name, const py::handle& value) {
  if (py::isinstance<py::bool_>(value))
    throw CommandFailure("velquor: " + name + ": True or False is no value");
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (const py::object number = nativeNumber(value); !number.is_none()) {
    if (py::isinstance<py::float_>(number) && !std::isfinite(number.cast<double>()))
      throw CommandFailure("velquor: " + name + ": " + py::repr(number).cast<std::string>() + " is no value");
    return py::repr(number).cast<std::string>();
  }
  throw CommandFailure("velquor: " + name + ": needs a number or a text, not " +
                       py::str(py::type::of(value).attr("__name__")).cast<std::string>());
}

// Keyword arguments as options: name=value as --name=value (save_log as
// --save-log), a list as
// --name a b c, True as the flag --name, False and None as nothing.
void appendOptions(std::vector<std::string>& arguments, const py::dict& options) {
  for (const auto& [key, value] : options) {
    std::string option = key.cast<std::string>();
    // Python names cannot hold '-': save_log is --save-log.
    std::replace(option.begin(), option.end(), '_', '-');
    if (option == "format" || option == "batch")
      throw CommandFailure("velquor: " + option + ": the function chooses it; leave it out");
    const std::string name = "--" + option;
    if (value.is_none()) continue;
    if (py::isinstance<py::bool_>(value)) {
      if (value.cast<bool>()) arguments.push_back(name);
      continue;
    }
    if (py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value)) {
      arguments.push_back(name);
      for (const py::handle& item : value) arguments.push_back(optionText(name, item));
      continue;
    }
    // --name=value: a value that starts with '-' is not read as an option.
    arguments.push_back(name + "=" + optionText(name, value));
  }
}

py::object runJsonCommand(std::vector<std::string> arguments, const py::dict& options) {
  appendOptions(arguments, options);
  arguments.push_back("--format");
  arguments.push_back("json");
  return jsonResult(runCommand(arguments));
}

py::object design(const std::string& app, const py::kwargs& options) {
  return runJsonCommand({"design", "--app", app}, options);
}

py::object analyze(const std::string& app, const py::kwargs& options) {
  return runJsonCommand({"analyze", "--app", app}, options);
}

py::object material(const std::string& quantity, const py::kwargs& options) {
  return runJsonCommand({"material", quantity}, options);
}

py::object wire(const py::kwargs& options) { return runJsonCommand({"wire"}, options); }
py::object catalog(const py::kwargs& options) { return runJsonCommand({"catalog"}, options); }

py::object sweep(const std::string& app, const std::string& vary, const py::kwargs& options) {
  return runJsonCommand({"sweep", "--app", app, "--vary", vary}, options);
}

// The text a command writes, handed over line by line to a thread that
// waits for it: a line is taken once it has its newline, so a reader never
// sees half of one.
class WrittenLines : public std::streambuf {
 public:
  // Waits for whole lines and puts them in place of `lines`' text; false
  // when the writer has finished and every line has been taken.
  bool take(std::string& lines) {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [&] { return finished_ || pending_.find('\n') != std::string::npos; });
    const std::size_t end = finished_ ? pending_.size() : pending_.rfind('\n') + 1;
    if (end == 0) return false;
    // The writer writes whole lines: the text is mostly handed over whole.
    if (end == pending_.size()) {
      lines.swap(pending_);
      pending_.clear();
    } else {
      lines.assign(pending_, 0, end);
      pending_.erase(0, end);
    }
    return true;
  }
  void finish() {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    written_.notify_one();
  }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const auto length = static_cast<std::size_t>(count);
    bool line = false;
    {
      const std::lock_guard lock(mutex_);
      pending_.append(text, length);
      line = std::memchr(text, '\n', length) != nullptr;
    }
    if (line) written_.notify_one();
    return count;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    xsputn(&character, 1);
    return c;
  }

 private:
  std::mutex mutex_;
  std::condition_variable written_;
  std::string pending_;
  bool finished_ = false;
};

py::object designMany(const py::iterable& requirements, const py::object& jobs, bool best, bool texts,
                      bool full, const std::string& errors, const py::kwargs& defaults) {
  if (errors != "raise" && errors != "return")
    throw CommandFailure("velquor: errors is \"raise\" or \"return\", not \"" + errors + "\"");
  // The requirements as the JSON Lines a batch file holds, each with its
  // place in the list as its id (in place of any id it has). A number is
  // written as Python writes it, the shortest text that reads back to it.
  std::string lines;
  std::size_t count = 0;
  for (const py::handle& item : requirements) {
    if (!py::isinstance<py::dict>(item))
      throw CommandFailure("velquor: requirement " + std::to_string(count + 1) + " is not a dict");
    lines += '{';
    for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(item)) {
      const std::string name = py::str(key).cast<std::string>();
      if (name == "id") continue;
      const py::object given = batchValue(count, key, value);
      lines += nlohmann::json(name).dump();
      lines += ':';
      lines += py::isinstance<py::str>(given) ? nlohmann::json(given.cast<std::string>()).dump()
                                              : py::repr(given).cast<std::string>();
      lines += ',';
    }
    lines += "\"id\":\"" + std::to_string(count) + "\"}\n";
    ++count;
  }

  // The batch's defaults are the options a command line would give.
  std::vector<std::string> arguments = {"design"};
  appendOptions(arguments, defaults);
  if (!jobs.is_none()) {
    arguments.push_back("--jobs");
    arguments.push_back(optionText("--jobs", jobs));
  }
  arguments.push_back("--batch");
  arguments.push_back("-");
  if (best) arguments.push_back("--best");

  // The options through the command's own parser, then the batch from
  // memory: run the parser on the command line and take the batch over.
  auto options = std::make_shared<velquor::DesignOptions>();
  velquor::BatchOptions batch;
  std::string usageError;
  {
    CLI::App app{"velquor"};
    CLI::App* command = app.add_subcommand("design");
    velquor::addDesignOptions(*command, options, false);
    command->add_option("--jobs", batch.jobs);
    command->add_option("--batch", batch.file);
    command->add_flag("--best", batch.best);
    // As the batch writes its rows: the views' texts and the wire's record
    // on request, each result then the one design() gives.
    batch.texts = texts;
    batch.full = full;
    std::vector<const char*> argv = {"velquor"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    try {
      app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& error) {
      throw CommandFailure(std::string("velquor: ") + error.what());
    }
  }
  if (!options->app.empty()) throw CommandFailure("velquor design: each requirement names its own app");

  std::istringstream input(lines);
  batch.input = &input;
  WrittenLines out;
  std::ostream outStream(&out);
  std::ostringstream err;
  // The batch runs on a thread of its own, and each line it writes is made
  // into Python values here as soon as it is written: the interpreter lock
  // is held only for that, and the values are made while the designs go on.
  std::exception_ptr failure;
  std::thread running([&] {
    try {
      velquor::CommandContext context{outStream, err, 0, nullptr, nullptr};
      velquor::runDesignBatchCommand(*options, batch, "json", "electrical", context);
    } catch (...) {
      failure = std::current_exception();
    }
    out.finish();
  });
  // However the reading ends, the batch is waited for, without the lock.
  struct Joined {
    std::thread& thread;
    ~Joined() {
      if (!thread.joinable()) return;
      py::gil_scoped_release unlocked;
      thread.join();
    }
  } joined{running};

  // One result per requirement, in order; a requirement the batch skipped
  // has its reason instead.
  py::list results;
  for (std::size_t i = 0; i < count; ++i) results.append(py::none());
  const py::str idKey("id");
  const py::str lineKey("line");
  velquor::python::JsonValueReader reader;
  std::string written;
  for (;;) {
    {
      py::gil_scoped_release unlocked;
      if (!out.take(written)) break;
    }
    for (std::size_t start = 0; start < written.size();) {
      std::size_t end = written.find('\n', start);
      if (end == std::string::npos) end = written.size();
      const std::string_view line = std::string_view(written).substr(start, end - start);
      start = end + 1;
      if (line.empty()) continue;
      const py::object value = py::reinterpret_steal<py::object>(reader.read(line));
      if (!value) throw py::error_already_set();
      py::dict result = value;
      const std::size_t index = std::stoul(result[idKey].cast<std::string>());
      if (PyDict_DelItem(result.ptr(), idKey.ptr()) < 0 || PyDict_DelItem(result.ptr(), lineKey.ptr()) < 0)
        throw py::error_already_set();
      results[index] = result;
    }
  }
  {
    py::gil_scoped_release unlocked;
    running.join();
  }
  if (failure) std::rethrow_exception(failure);
  std::string text;
  const std::string errText = err.str();
  for (std::size_t i = 0; i < count; ++i) {
    if (!results[i].is_none()) continue;
    // "velquor design: line N: reason; skipped" names the line from 1.
    const std::string mark = "line " + std::to_string(i + 1) + ": ";
    std::string reason;
    std::istringstream errLines(errText);
    while (std::getline(errLines, text)) {
      const std::size_t at = text.find(mark);
      if (at != std::string::npos) {
        reason = text;
        break;
      }
    }
    if (reason.empty()) reason = firstLine(errText);
    if (reason.empty()) reason = "velquor design: line " + std::to_string(i + 1) + ": no result";
    if (errors == "raise") throw CommandFailure(reason);
    py::dict failed;
    failed["error"] = reason;
    results[i] = failed;
  }
  return results;
}

// The reader of design_many's results on its own, for its tests: the
// values of one JSON text.
py::object jsonValues(const std::string& text) {
  velquor::python::JsonValueReader reader;
  const py::object value = py::reinterpret_steal<py::object>(reader.read(text));
  if (!value) throw py::error_already_set();
  return value;
}

py::object toMas(const py::dict& row, const std::string& app, const py::kwargs& operating) {
  for (const char* key : {"partNumber", "turns", "texts"})
    if (!row.contains(key)) throw CommandFailure(std::string("velquor: the row has no ") + key);
  std::string wireText = row["texts"]["electrical"][py::int_(4)].cast<std::string>();
  wireText.erase(0, wireText.find_first_not_of(' '));
  std::vector<std::string> arguments = {"analyze",
                                        "--app",
                                        app,
                                        "--part",
                                        row["partNumber"].cast<std::string>(),
                                        "--turns",
                                        std::to_string(static_cast<long>(row["turns"].cast<double>())),
                                        "--wire",
                                        wireText};
  if (row.contains("strands")) {
    arguments.push_back("--strands");
    arguments.push_back(std::to_string(row["strands"].cast<long>()));
  }
  if (row.contains("stackedCores")) {
    arguments.push_back("--stack");
    arguments.push_back(std::to_string(static_cast<long>(row["stackedCores"].cast<double>())));
  }
  appendOptions(arguments, operating);
  arguments.push_back("--format");
  arguments.push_back("mas");
  return jsonResult(runCommand(arguments));
}

py::object analyzeMas(const py::dict& document) {
  const std::string text = py::module_::import("json").attr("dumps")(document).cast<std::string>();
  // The command reads a document from a file: one of its own, in a folder
  // of its own, so the name in a message is the document's, not a path.
  std::string folder = (std::filesystem::temp_directory_path() / "velquor-mas-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr)
    throw CommandFailure("velquor analyze: cannot make a temporary folder");
  const std::filesystem::path file = std::filesystem::path(folder) / "document.json";
  {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
      throw CommandFailure("velquor analyze: cannot write the document to a temporary file");
    }
  }
  CommandOutput output = runCommand({"analyze", "--mas", file.string(), "--format", "json"});
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  const std::string where = file.string() + ": ";
  for (std::size_t at; (at = output.err.find(where)) != std::string::npos;)
    output.err.erase(at, where.size());
  return jsonResult(output);
}

constexpr const char* kRowKeys = R"(
Keys of a design row (SI units, as `velquor design --format json`; schemas/design.schema.json):
  partNumber, materialName     core part number and material family
  catalogKind, shape           catalog and core shape codes
  price USD, ac m^2, al H (per turn^2), turns, stackedCores, strands
  wireSize, wireGauge, wireStandard, wireDiameter m   the wire: table text, gauge number, standard
  wire                         dict (SI): gaugeStandard, gauge, copperArea m^2,
                               bareDiameter/nominalDiameter/maxDiameter/build m,
                               resistancePerLength ohm/m, massPerLength kg/m
  rdc, rac ohm                 DC and AC winding resistance
  inductance, inductanceAtZero, inductanceAtMinimum  H
  hdc A/m, bac T (peak), percentPerm % of initial, permeability (initial)
  rippleCurrent A peak-to-peak, currentScale m, pfcVoltageRatio
  frequency Hz, lineFrequency Hz
  coreLoss W, copperLoss W, totalLoss W, tempRise K
  meanTurnLength m, build m, woundId/woundOd/woundHeight m, wireLength m
  surfaceArea m^2, coreVolume m^3, weight kg
  wire                         dict: the wire's record
  texts                        the table's cell texts of each view
)";

}  // namespace

PYBIND11_MODULE(velquor, m) {
  m.doc() =
      "Velquor: design and analysis of inductors on magnetic powder cores, from Python.\n\n"
      "Each function runs the command of the same name (`velquor design`, `velquor analyze`, ...)\n"
      "and returns its JSON output as dicts and lists, with the same keys, units and numbers.\n"
      "Options are keyword arguments named as the command's options (L1=100 for --L1 100); a list\n"
      "gives an option several values (families=['QA', 'QC']). A refused input raises VelquorError\n"
      "with the command's one-line message.";
  m.attr("__version__") = velquor::kVersion;
  py::register_exception<CommandFailure>(m, "VelquorError", PyExc_ValueError);

  m.def(
      "design", &design, py::arg("app"),
      (std::string("design(app, **requirement) -> dict\n\n"
                   "Automatic design, as `velquor design --format json`.\n"
                   "app: dcbiased, ctrlswng, pfcboost, acinductor or resonant.\n"
                   "Requirement values (numbers or texts): L1, L2 uH; Rs ohm (0: no limit); I1, I2 A\n"
                   "(rms for acinductor, peak for resonant); Von, Voff, Vpfc1, Vpfc2, Vpk V; f kHz (Hz for\n"
                   "acinductor); Ta deg C. Construction: shape='toroid'|'ecore', stack, strands,\n"
                   "winding='full'|'single', gauge='awg'|'swg'|'metric', units, families=[...],\n"
                   "grades=[...], params=parameter log file.\n\n"
                   "Returns {rows, rowCount, endRow, messages, requirementLines}; a search that keeps no\n"
                   "core gives no rows and messages that say why.\n") +
       kRowKeys)
          .c_str());
  m.def("design_many", &designMany, py::arg("requirements"), py::arg("jobs") = py::none(),
        py::arg("best") = false, py::arg("texts") = false, py::arg("full") = false,
        py::arg("errors") = "raise",
        "design_many(requirements, jobs=None, best=False, texts=False, full=False, errors='raise',\n"
        "            **defaults) -> list\n\n"
        "Designs every requirement dict of the list (keys as design's: app, L1, I1, ..., shape,\n"
        "winding) on the engine's threads (jobs, default: the processors available), as\n"
        "`velquor design --batch`; the interpreter lock is released meanwhile. Returns one dict per\n"
        "requirement, in order, with the rows the batch writes: every field, without the views'\n"
        "texts (texts=True adds them) and the wire's record (full=True adds it); with both, the\n"
        "same as design() gives for it. best=True: its first kept row alone, as --best. A\n"
        "requirement the batch refuses raises VelquorError, or with errors='return' gives\n"
        "{'error': message}.\n"
        "defaults: families, grades, params, units, gauge, as for design().");
  m.def("_json_values", &jsonValues, py::arg("text"),
        "_json_values(text) -> value\n\n"
        "The values json.loads(text) gives, made as design_many makes its results (not for use: it\n"
        "is there for the module's tests).");
  m.def("analyze", &analyze, py::arg("app"),
        (std::string("analyze(app, part=..., turns=..., wire=..., **operating) -> dict\n\n"
                     "Analysis of one design, as `velquor analyze --format json`: part number, turns,\n"
                     "wire ('#22', '0.5 mm', '20 SWG'), stack, strands and the operating values (I1 A,\n"
                     "Von/Voff V, f kHz, ...). Returns the row's keys below plus application,\n"
                     "analysed, core (dimensions m), wireWeight kg, totalLoss W, windowFill %,\n"
                     "electrical and mechanical (lists of {name, text, unit, key}: the screen's texts\n"
                     "and the key of the number in SI units) and messages.\n") +
         kRowKeys)
            .c_str());
  m.def("material", &material, py::arg("quantity"),
        "material(quantity, family=..., grade=..., **options) -> dict\n\n"
        "A material property, as `velquor material QUANTITY --format json`: quantity dcbias (H Oe),\n"
        "acflux or acsolve (B gauss peak), freq (f Hz), loss (B gauss, f Hz) or limits. Returns\n"
        "SI units, e.g. {percentPerm: % of initial permeability, percentPermPerH: %/(A/m)} for\n"
        "dcbias, lossDensity W/m^3, acFluxLimit T, maxDCBias A/m.");
  m.def("wire", &wire,
        "wire(**options) -> dict or list\n\n"
        "Magnet wire, as `velquor wire --format json`: gauge='awg'|'swg'|'metric' with size (AWG\n"
        "number, SWG number or bare diameter mm), area (circular mils) or fit (overall diameter,\n"
        "in); parse='#22' reads a wire text; table=True lists the gauge standard. Returns SI\n"
        "units: diameters m, copperArea m^2, resistancePerLength ohm/m, massPerLength kg/m.");
  m.def("catalog", &catalog,
        "catalog(**options) -> list\n\n"
        "The catalog's cores, as `velquor catalog --format json`: shape, families=[...],\n"
        "grades=[...]. Keys (SI): partNumber, shape (0 toroid, 1 E-core), family, permeability,\n"
        "price, al H/turn^2, od/id/height m (toroids), eWidth/eHeight/eDepth/... m (E-cores),\n"
        "ac m^2, pathLength m, windowArea m^2, meanTurnLength m, coreVolume m^3, weight kg.");
  m.def("sweep", &sweep, py::arg("app"), py::arg("vary"),
        "sweep(app, vary, **requirement) -> dict\n\n"
        "Steps one requirement value, as `velquor sweep --format json`: vary='I1=1:20:40'\n"
        "(KEY=FROM:TO:COUNT), log=True for equal ratios, best='price'|'loss'|..., jobs; the\n"
        "requirement as for design().");
  m.def("to_mas", &toMas, py::arg("row"), py::arg("app"),
        "to_mas(row, app, **operating) -> dict\n\n"
        "The MAS document of a design row (a dict from design()), as `velquor analyze ...\n"
        "--format mas` of its part, turns, wire, stack and strands at the operating point given\n"
        "(I1 A, Von/Voff V, f kHz, ...).");
  m.def("analyze_mas", &analyzeMas, py::arg("document"),
        "analyze_mas(document) -> dict\n\n"
        "Analyses the design a MAS document (a dict) describes, as `velquor analyze --mas FILE\n"
        "--format json`; the keys are analyze()'s. A document that cannot be mapped raises\n"
        "VelquorError naming the field and the reason.");
}
