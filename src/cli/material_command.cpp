// SPDX-License-Identifier: MIT
// `velquor material`: query the material model for one family and grade —
// permeability under DC bias and AC flux, the AC flux solution, effective
// permeability versus frequency, core loss density and the operating limits.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/json_values.h"
#include "cli/machine_units.h"
#include "cli/number_option.h"
#include "materials/core_material.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"
#include "util/number_text.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

constexpr double kMaxH = 1e4;  // oersted
constexpr double kMaxB = 1e5;  // gauss
constexpr double kMaxF = 1e8;  // hertz

struct MaterialOptions {
  std::string quantity;
  std::string family;
  int grade = 0;
  std::string shape = "toroid";
  std::optional<double> H;  // oersted
  std::optional<double> B;  // gauss
  std::optional<double> f;  // hertz
  std::string format = "text";
};

// One named result value with its unit for the text form, and its key and
// factor to the SI unit for JSON.
struct Value {
  const char* key;
  std::optional<float> value;  // empty: the model has no answer ("none")
  const char* unit;
  const char* jsonKey;
  double siFactor;
};

void print(const std::vector<Value>& values, const RecordingMessageService& messages,
           const std::string& format, std::ostream& out) {
  if (format == "json") {
    nlohmann::json json = nlohmann::json::object();
    for (const Value& v : values)
      json[v.jsonKey] = v.value ? siJson(*v.value, v.siFactor) : nlohmann::json(nullptr);
    if (!messages.messages().empty()) {
      nlohmann::json shown = nlohmann::json::array();
      for (const RecordedMessage& m : messages.messages())
        shown.push_back({{"caption", shownMessage(m.caption)}, {"text", shownMessage(m.text)}});
      json["messages"] = shown;
    }
    out << json.dump(2) << '\n';
    return;
  }
  for (const Value& v : values) {
    std::string line = v.key;
    line.resize(std::max<std::size_t>(line.size() + 1, 13), ' ');
    if (!v.value) {
      line += "none";
    } else {
      line += floatText(*v.value);
      if (v.unit[0] != '\0') line += std::string(" ") + v.unit;
    }
    out << line << '\n';
  }
}

// Which measurement each quantity needs.
struct Needs {
  bool H = false;
  bool B = false;
  bool f = false;
};

const std::map<std::string, Needs> kQuantities = {
    {"dcbias", {true, false, false}}, {"acflux", {false, true, false}}, {"acsolve", {false, true, false}},
    {"freq", {false, false, true}},   {"loss", {false, true, true}},    {"limits", {false, false, false}},
};

// A family or grade the catalog does not make would be answered with
// invented values (the limit tables are keyed by grade alone, so "QB" 147
// gets a limit although no "QB" core has that grade): the answer names the
// ones there are. The grade lists are the ones the catalog parts and the
// material selection use. Empty when the family makes the grade.
std::string unknownMaterial(CoreShape shape, const std::string& family, int grade) {
  RecordingMessageService quiet;
  const ZelkorMaterial lists(quiet);
  const bool ecore = shape == CoreShape::ECore;
  const char* shapeName = ecore ? "E-core" : "toroid";
  const int families = ecore ? lists.ecoreFamilyCount() : lists.toroidFamilyCount();
  std::string familyNames;
  int slot = -1;
  for (int i = 0; i < families; ++i) {
    const std::string code = ecore ? lists.ecoreFamilyCode(i) : lists.toroidFamilyCode(i);
    if (code.empty()) continue;
    familyNames += (familyNames.empty() ? "" : ", ") + code;
    if (code == family) slot = i;
  }
  if (slot < 0)
    return "no " + std::string(shapeName) + " family " + shownText(family) + "; the families are " +
           familyNames;
  std::string gradeNames;
  bool made = false;
  for (int g = 0; g < kGradeListSlots; ++g) {
    const int listed = ecore ? lists.ecorePermeability(slot, g) : lists.toroidPermeability(slot, g);
    if (listed <= 0) continue;
    gradeNames += (gradeNames.empty() ? "" : ", ") + std::to_string(listed);
    made = made || listed == grade;
  }
  if (made) return {};
  return "no grade " + std::to_string(grade) + " in " + shapeName + " family " + shownText(family) +
         "; the grades are " + gradeNames;
}

int run(const MaterialOptions& options, CommandContext& context) {
  const Needs needs = kQuantities.at(options.quantity);
  const std::pair<bool, const char*> missing[] = {
      {needs.H && !options.H, "--H"}, {needs.B && !options.B, "--B"}, {needs.f && !options.f, "--f"}};
  for (const auto& [absent, name] : missing) {
    if (absent) {
      context.err << "velquor material: " << options.quantity << " needs " << name << '\n';
      return kExitUsage;
    }
  }
  // The model computes in single precision; a measurement it cannot hold is
  // no number for it.
  const std::pair<const std::optional<double>&, const char*> given[] = {
      {options.H, "--H"}, {options.B, "--B"}, {options.f, "--f"}};
  for (const auto& [value, name] : given) {
    if (value && !roundsToFiniteFloat(*value)) {
      context.err << "velquor material: " << name << " needs a finite number within the range of a float\n";
      return kExitUsage;
    }
  }
  const CoreShape shape = options.shape == "ecore" ? CoreShape::ECore : CoreShape::Toroid;
  const std::string unknown = unknownMaterial(shape, options.family, options.grade);
  if (!unknown.empty()) {
    context.err << "velquor material: " << unknown << '\n';
    return kExitFailed;
  }
  const float H = static_cast<float>(options.H.value_or(0));
  const float B = static_cast<float>(options.B.value_or(0));
  const float f = static_cast<float>(options.f.value_or(0));

  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  std::vector<Value> values;
  int status = kExitOk;
  if (options.quantity == "dcbias") {
    float slope = 0;
    const float percent = material.pctPermDC(shape, options.family, options.grade, slope, H);
    values = {{"percent", percent, "%", "percentPerm", 1.0},
              {"slope", slope, "%/Oe", "percentPermPerH", 1.0 / kAmperesPerMetrePerOersted}};
  } else if (options.quantity == "acflux" || options.quantity == "acsolve") {
    const PctPermPair* pair = options.quantity == "acflux"
                                  ? material.pctPermAC(shape, options.family, options.grade, B)
                                  : acPercentPermeability(B, shape, options.family, options.grade, material);
    if (pair == nullptr) {
      values = {{"percent", std::nullopt, "%", "percentPerm", 1.0},
                {"slope", std::nullopt, "%/G", "percentPermPerB", 1.0 / kTeslasPerGauss}};
      status = kExitFailed;
    } else {
      values = {{"percent", pair->percent, "%", "percentPerm", 1.0},
                {"slope", pair->slope, "%/G", "percentPermPerB", 1.0 / kTeslasPerGauss}};
    }
  } else if (options.quantity == "freq") {
    values = {{"permeability", material.effPermFreq(shape, options.family, options.grade, f), "",
               "permeability", 1.0}};
  } else if (options.quantity == "loss") {
    values = {{"lossDensity", material.coreLossDensity(shape, options.family, options.grade, f, B), "mW/cm3",
               "lossDensity", kWattsPerCubicMetrePerMwPerCubicCm}};
  } else {
    const float grade = static_cast<float>(options.grade);
    float limit = 0;
    float factor = 0;
    const float acLimit = material.acFluxLimit(options.family, grade, limit, factor);
    values = {{"maxDCBias", material.maxDCBias(options.family, grade), "Oe", "maxDCBias",
               kAmperesPerMetrePerOersted},
              {"startDCBias", material.startDCBias(options.family, grade), "Oe", "startDCBias",
               kAmperesPerMetrePerOersted},
              {"acFluxLimit", acLimit, "G", "acFluxLimit", kTeslasPerGauss},
              {"acFactor", factor, "", "acFactor", 1.0}};
  }
  // The model's messages go to standard error as "caption: text", one line each.
  for (const RecordedMessage& m : messages.messages()) {
    std::string text = m.text;
    for (char& c : text) {
      if (c == '\n') c = ' ';
    }
    context.err << shownMessageLine(m.caption, text) << '\n';
  }
  // A result the model cannot give as a number is refused, never printed.
  for (const Value& v : values) {
    if (v.value && !std::isfinite(*v.value)) {
      context.err << "velquor material: the model gives no finite " << v.key << " here\n";
      return kExitFailed;
    }
  }
  print(values, messages, options.format, context.out);
  return status;
}

}  // namespace

void installMaterialCommand(CLI::App& app, CommandContext& context) {
  CLI::App* command =
      app.add_subcommand("material",
                         "Permeability under DC bias or AC flux, the AC flux solution, permeability versus "
                         "frequency, core loss density or the operating limits of one material grade");
  // Owned by the command, which lives as long as the parse that fills it.
  auto options = std::make_shared<MaterialOptions>();
  command->add_option("quantity", options->quantity, "dcbias, acflux, acsolve, freq, loss or limits")
      ->required()
      ->check(CLI::IsMember({"dcbias", "acflux", "acsolve", "freq", "loss", "limits"}));
  command->add_option("--family", options->family, "Material family code (QA .. QE)")->required();
  command->add_option("--grade", options->grade, "Permeability grade (14, 26, 60, ...)")
      ->required()
      ->transform(wholeNumberInRange(1, 100000));
  command->add_option("--shape", options->shape, "Core shape (default toroid)")
      ->check(CLI::IsMember({"toroid", "ecore"}));
  // The ranges the curve fits are used over, with a wide margin: beyond them
  // the fits give no meaningful number (a nan slope at 1e20 Oe, an infinite
  // loss at 1e30 G).
  command->add_option("--H", options->H, "DC magnetising force, oersted (dcbias), 0 to 10000")
      ->check(numberInRange(0, kMaxH, "Oe"));
  command->add_option("--B", options->B, "Peak AC flux density, gauss (acflux, acsolve, loss), 0 to 100000")
      ->check(numberInRange(0, kMaxB, "G"));
  command->add_option("--f", options->f, "Frequency, hertz (freq, loss), 0 to 1e8")
      ->check(numberInRange(0, kMaxF, "Hz"));
  command->add_option("--format", options->format, "Output format")->check(CLI::IsMember({"text", "json"}));
  command->callback([options, &context] { context.exitStatus = run(*options, context); });
}

}  // namespace velquor
