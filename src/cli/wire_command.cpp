// SPDX-License-Identifier: MIT
// `velquor wire`: look a magnet-wire size up in one of the gauge standards, or
// read a wire-size text as the analysis form does.
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/json_values.h"
#include "cli/machine_units.h"
#include "cli/number_option.h"
#include "display/wire_listing_view.h"
#include "model/wire_record.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"
#include "wire/wire_listing.h"
#include "wire/wire_size_text.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

// Serves three uses of one command: looking up a single wire, reading a wire-size text, and
// listing a whole gauge standard. CLI11 validates and fills a shared WireOptions; the callback
// then lowers the gauge name, insists on exactly one mode and hands over to runLookup, runParse or
// runTable. Each of these returns the exit status and writes results to the context's output and
// complaints to its error stream. They rely on the callback's checks, so calling one directly
// means meeting the same conditions first.
struct WireOptions {
  std::string gauge;
  std::optional<float> size;
  std::optional<float> area;
  std::optional<float> fit;
  std::optional<std::string> parse;
  bool table = false;
  std::optional<double> length;
  std::string units = "english";
  float temperature = 20.0f;
  std::string format = "text";
};

// The lookups use at(), which throws for a missing key, so each name the --gauge check accepts
// needs an entry here in lower case.
const std::map<std::string, std::uint8_t> kGaugeNames = {
    {"metric", kGaugeMetric}, {"awg", kGaugeAwg}, {"swg", kGaugeSwg}};

// The text form labels its figures in inches, feet and circular mils and does not consult --units;
// a metric gage alone is marked in mm.
void printWire(const WireRecord& wire, const WireOptions& options, std::ostream& out) {
  if (options.format == "json") {
    const nlohmann::json json = wireRecordJson(wire);
    out << json.dump(2) << '\n';
    return;
  }
  // The cast makes the standard print as a number, since a byte-sized integer would stream as a
  // character.
  out << "gage_std    " << static_cast<int>(wire.gage_std) << " (" << gaugeStandardName(wire.gage_std)
      << ")\n"
      << "std_name    \"" << wire.std_name << "\"\n"
      << "gage        " << floatText(wire.gage) << (wire.gage_std == kGaugeMetric ? " mm" : "") << '\n'
      << "area_cmil   " << floatText(wire.area_cmil) << " circular mils\n"
      << "dia_bare    " << floatText(wire.dia_bare) << " in\n"
      << "dia_nom     " << floatText(wire.dia_nom) << " in\n"
      << "dia_max     " << floatText(wire.dia_max) << " in\n"
      << "build       " << floatText(wire.build) << " in\n"
      << "ohm_per_ft  " << floatText(wire.ohm_per_ft) << " ohm/ft at " << floatText(options.temperature)
      << " C\n"
      << "lb_per_ft   " << floatText(wire.lb_per_ft) << " lb/ft\n";
}

// Looks up one wire by size, area or fit. One of the three must be set: the last branch below
// reads fit without testing it, relying on the callback having sent the other modes elsewhere.
int runLookup(const WireOptions& options, CommandContext& context) {
  if (options.gauge.empty()) {
    context.err << "velquor wire: --gauge is required with --size, --area or --fit\n";
    return kExitUsage;
  }
  const std::uint8_t standard = kGaugeNames.at(options.gauge);
  int mode = kWireBySize;
  float value = 0;
  const char* what = "size";
  // This tests whether the option was given, not its value, so --size 0, which is AWG 1/0, still
  // counts as a size.
  if (options.size) {
    value = *options.size;
  } else if (options.area) {
    mode = kWireByArea;
    value = *options.area;
    what = "area";
  } else {
    mode = kWireByFit;
    value = *options.fit;
    what = "fit";
  }
  if (mode == kWireBySize) {
    // The sizes the tables hold: a size beyond them would be clamped to the
    // nearest one without a word.
    const bool metric = standard == kGaugeMetric;
    // The check on the option spans the standards together, so the limits are narrowed here: -2
    // passes for AWG but is refused for SWG, which starts at 1, and 20 passes for both but is
    // refused for metric, which ends at 8 mm.
    const float smallest = metric ? 0.05f : standard == kGaugeSwg ? 1.0f : -3.0f;
    const float largest = metric ? 8.0f : 50.0f;
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= smallest && value <= largest)) {
      context.err << "velquor wire: --size needs a number from " << floatText(smallest) << " to "
                  << floatText(largest) << (metric ? " mm" : "") << " for " << gaugeStandardName(standard)
                  << ", not " << floatText(value) << '\n';
      return kExitUsage;
    }
  }
  WireRecord wire;
  wire.gage_std = standard;
  // A zero return means no wire was found. The arguments were well formed, so this ends as a
  // failed command and not as a usage error.
  if (wireData(wire, standard, mode, value, options.temperature) == 0) {
    context.err << "velquor wire: no " << gaugeStandardName(standard) << " wire for " << what << ' '
                << floatText(value) << '\n';
    return kExitFailed;
  }
  printWire(wire, options, context.out);
  return kExitOk;
}

// Names the conductor kind for output; a value other than foil or strip reads as "round".
const char* kindName(std::uint8_t kind) {
  switch (kind) {
    case kConductorFoil:
      return "foil";
    case kConductorStrip:
      return "strip";
    default:
      return "round";
  }
}

// Reads a wire-size text and reports what was understood. Messages raised by the reader come first
// and end the command; after that, foil and strip report two dimensions, and round wire reports a
// size with its gauge standard.
int runParse(const WireOptions& options, CommandContext& context) {
  WireRecord wire;
  // A given --gauge is the standard handed to the reader; without it the record's initial one is
  // used. The standard the reader returns replaces either.
  if (!options.gauge.empty()) wire.gage_std = kGaugeNames.at(options.gauge);
  RecordingMessageService messages;
  // The size stays NaN when the text holds no number.
  const WireSizeReading reading = readWireSize(*options.parse, wire.gage_std, NAN, messages);
  wire.gage_std = reading.standard;
  const std::string& text = reading.text;
  const float size = reading.size;
  const std::uint8_t kind = reading.kind;
  const float first = reading.first;
  const float second = reading.second;
  // The first message alone is shown, and the values of the reading are not used.
  if (!messages.messages().empty()) {
    const RecordedMessage& message = messages.messages().front();
    context.err << shownMessageLine(message.caption, message.text) << '\n';
    return kExitFailed;
  }
  // Foil and strip are described by their dimensions, so a missing gauge size is an error for
  // round wire alone.
  const bool flat = kind != kConductorRound;
  if (!flat && std::isnan(size)) {
    context.err << "velquor wire: --parse needs a wire size such as #22, 0.5 mm or 20 SWG, not \""
                << shownText(text) << "\"\n";
    return kExitUsage;
  }
  if (options.format == "json") {
    nlohmann::json json = {{"text", text}, {"kind", kindName(kind)}};
    if (flat) {
      // Foil and strip dimensions are typed in inches.
      json["firstDimension"] = siJson(first, kMetresPerInch);
      json["secondDimension"] = siJson(second, kMetresPerInch);
    } else {
      json["gauge"] = floatJson(size);
      json["gaugeStandard"] = gaugeStandardName(wire.gage_std);
    }
    context.out << json.dump(2) << '\n';
    return kExitOk;
  }
  context.out << "text      \"" << text << "\"\n"
              << "kind      " << kindName(kind) << '\n';
  if (flat) {
    // Printed as read, in inches; the JSON form above passes the same numbers with a factor to
    // metres.
    context.out << "first     " << floatText(first) << "\nsecond    " << floatText(second) << '\n';
  } else {
    context.out << "size      " << (std::isnan(size) ? std::string("none") : floatText(size)) << '\n'
                << "standard  " << gaugeStandardName(wire.gage_std) << '\n';
  }
  return kExitOk;
}

// The size text with the listing's alignment blanks taken out: "# 22 AWG".
std::string sizeText(const std::string& text) {
  // Drops a blank at the start or after another blank. That leaves at most one at the end, which
  // the last step removes: " #  22 AWG " becomes "# 22 AWG".
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The listing in SI units: the sizes' numbers as numbers, whatever --units
// says; the resistance of the length asked, when one is, in ohm.
nlohmann::json wireTableJson(std::uint8_t standard, const std::string& title, const WireOptions& options,
                             double lengthFt) {
  // The keys are paired by index with the entries of diaMax, so their order must follow the order
  // of the film builds there.
  static const char* const kBuildKeys[kFilmBuildCount] = {"maxDiameterSingle", "maxDiameterHeavy",
                                                          "maxDiameterTriple", "maxDiameterQuad"};
  nlohmann::json out = {{"title", title}, {"gaugeStandard", gaugeStandardName(standard)}};
  if (options.length) {
    // As typed when in metres; feet as the float the resistance was taken of.
    out["length"] = options.units == "metric" ? nlohmann::json(*options.length)
                                              : siJson(static_cast<float>(*options.length), kMetresPerFoot);
    out["temperature"] = floatJson(options.temperature);
  }
  nlohmann::json rows = nlohmann::json::array();
  for (const WireListingRow& row : wireListing(standard)) {
    nlohmann::json object = {{"size", sizeText(row.size)},
                             {"gauge", floatJson(row.gage)},
                             {"bareDiameter", siJson(row.diaBare, kMetresPerInch)}};
    for (int b = 0; b < kFilmBuildCount; ++b)
      object[kBuildKeys[b]] = siJson(row.diaMax[static_cast<std::size_t>(b)], kMetresPerInch);
    object["copperArea"] = siJson(row.areaCmil, kSquareMetresPerCircularMil);
    // The foot is in the denominator, so the factor is inverted: 0.001 ohm/ft is about 0.00328
    // ohm/m.
    object["resistancePerLength"] = siJson(row.ohmPerFt20, 1.0 / kMetresPerFoot);
    if (options.length) {
      double ohm = 0;
      std::string reason;
      // A size whose resistance cannot be given has none, rather than a made-up number.
      object["resistance"] = wireResistance(row, lengthFt, options.temperature, ohm, reason)
                                 ? floatJson(static_cast<float>(ohm))
                                 : nlohmann::json(nullptr);
    }
    rows.push_back(std::move(object));
  }
  out["rows"] = std::move(rows);
  return out;
}

// Lists a gauge standard, AWG when none is named. The listing table is built for JSON as well,
// because its title goes into the JSON and its error ends the command in either format.
int runTable(const WireOptions& options, CommandContext& context) {
  const std::uint8_t standard = options.gauge.empty() ? kGaugeAwg : kGaugeNames.at(options.gauge);
  std::optional<WireLengthAtTemperature> extra;
  // Holds the length as typed, in the unit of --units, while lengthFt below is in feet for the
  // JSON resistances. With metric units, 100 stays 100 here and becomes about 328.08 there.
  if (options.length) extra = WireLengthAtTemperature{*options.length, options.temperature};
  const bool metric = options.units == "metric";
  const double lengthFt = options.length ? (metric ? *options.length * kFeetPerMetre : *options.length) : 0;
  ListingTable table;
  std::string error;
  if (!wireListingTable(standard, metric, extra, table, error)) {
    context.err << "velquor wire: " << error << '\n';
    return kExitFailed;
  }
  if (options.format == "json") {
    context.out << wireTableJson(standard, table.title, options, lengthFt).dump(2) << '\n';
    return kExitOk;
  }
  context.out << table.title << "\n";
  for (const std::string& line : table.preamble) context.out << line << '\n';
  context.out << '\n' << listingAlignedText(table);
  return kExitOk;
}

}  // namespace

// Declares the options and the callback. Validators run during the parse, so the ranges of the
// numbers are already settled when the callback starts; rules that join several options are left
// to the callback.
void installWireCommand(CLI::App& app, CommandContext& context) {
  CLI::App* command = app.add_subcommand(
      "wire", "Look a magnet-wire size up (by size, copper area or fit), or read a wire-size text");
  // Owned by the command, which lives as long as the parse that fills it.
  auto options = std::make_shared<WireOptions>();
  command->add_option("--gauge", options->gauge, "Gauge standard")
      ->check(CLI::IsMember({"awg", "swg", "metric"}, CLI::ignore_case));
  command
      ->add_option("--size", options->size,
                   "AWG number -3 (0000, 4/0) to 50, SWG 1 to 50, or metric bare diameter 0.05 to 8 mm")
      // An aught size as typed ("0000", "4/0") is its AWG number, as --parse reads it.
      ->transform(CLI::Validator(
          [](std::string& text) -> std::string {
            // The rewrite has to come before the range check: "4/0" is no plain number and "0000"
            // would read as 0, while both mean -3. Returning an empty string tells CLI11 the text
            // is accepted.
            if (const std::optional<float> aught = aughtSizeOfText(text)) {
              text = std::to_string(static_cast<int>(*aught));
              return {};
            }
            // A longer run of zeros is no size the tables hold, not 1/0.
            if (text.size() > 1 && text.find_first_not_of('0') == std::string::npos)
              return "\"" + text + "\" is no AWG size: 0000 (4/0) is the largest";
            return {};
          },
          "aught sizes"))
      ->check(numberInRange(-3, 50, "(AWG, SWG) or 0.05 to 8 mm (metric)"));
  command->add_option("--area", options->area, "Largest copper area allowed, circular mils")
      ->check(numberInRange(0, 1e9, "circular mils", true));
  command->add_option("--fit", options->fit, "Largest overall diameter allowed, inches")
      ->check(numberInRange(0, 1000, "in", true));
  command->add_option("--parse", options->parse, "A wire-size text to read, as typed on the analysis form");
  command->add_flag("--table", options->table, "List every size of the gauge standard (default AWG)");
  command
      ->add_option("--length", options->length,
                   "With --table: a length whose resistance at --temp is listed (ft, m with --units metric)")
      ->check(numberInRange(0, 1e9, "", true));
  command->add_option("--units", options->units, "With --table: english (in, ft) or metric (mm, m)")
      ->check(CLI::IsMember({"english", "metric"}));
  command
      ->add_option("--temp", options->temperature,
                   "Temperature of the resistance, C (default 20), -200 to 250")
      ->check(numberInRange(-200, 250, "C"));
  command->add_option("--format", options->format, "Output format")->check(CLI::IsMember({"text", "json"}));
  command->callback([options, &context] {
    // The check accepts any case; the table of names is in lower case.
    for (char& c : options->gauge) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Counts the modes that were given. Requiring exactly one also ensures that, once --table and
    // --parse are ruled out below, runLookup finds a size, an area or a fit.
    const int chosen = (options->size ? 1 : 0) + (options->area ? 1 : 0) + (options->fit ? 1 : 0) +
                       (options->parse ? 1 : 0) + (options->table ? 1 : 0);
    if (chosen != 1) {
      context.err << "velquor wire: give exactly one of --size, --area, --fit, --parse or --table\n";
      context.exitStatus = kExitUsage;
      return;
    }
    // Refused rather than ignored, since the lookup and the parse do not use a length.
    if (!options->table && options->length) {
      context.err << "velquor wire: --length goes with --table\n";
      context.exitStatus = kExitUsage;
      return;
    }
    context.exitStatus = options->table   ? runTable(*options, context)
                         : options->parse ? runParse(*options, context)
                                          : runLookup(*options, context);
  });
}

}  // namespace velquor
