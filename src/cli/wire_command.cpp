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
#include "cli/number_option.h"
#include "display/wire_listing_view.h"
#include "model/wire_record.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"
#include "wire/wire_size_text.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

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

const std::map<std::string, std::uint8_t> kGaugeNames = {
    {"metric", kGaugeMetric}, {"awg", kGaugeAwg}, {"swg", kGaugeSwg}};

const char* standardName(std::uint8_t standard) {
  switch (standard) {
    case kGaugeMetric:
      return "metric";
    case kGaugeSwg:
      return "SWG";
    default:
      return "AWG";
  }
}

void printWire(const WireRecord& wire, const WireOptions& options, std::ostream& out) {
  if (options.format == "json") {
    const nlohmann::json json = wireRecordJson(wire);
    out << json.dump(2) << '\n';
    return;
  }
  out << "gage_std    " << static_cast<int>(wire.gage_std) << " (" << standardName(wire.gage_std) << ")\n"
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

int runLookup(const WireOptions& options, CommandContext& context) {
  if (options.gauge.empty()) {
    context.err << "velquor wire: --gauge is required with --size, --area or --fit\n";
    return kExitUsage;
  }
  const std::uint8_t standard = kGaugeNames.at(options.gauge);
  int mode = kWireBySize;
  float value = 0;
  const char* what = "size";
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
    const float smallest = metric ? 0.05f : standard == kGaugeSwg ? 1.0f : -3.0f;
    const float largest = metric ? 8.0f : 50.0f;
    if (!(value >= smallest && value <= largest)) {
      context.err << "velquor wire: --size needs a number from " << floatText(smallest) << " to "
                  << floatText(largest) << (metric ? " mm" : "") << " for " << standardName(standard)
                  << ", not " << floatText(value) << '\n';
      return kExitUsage;
    }
  }
  WireRecord wire;
  wire.gage_std = standard;
  if (get_wire_data(wire, standard, mode, value, options.temperature) == 0) {
    context.err << "velquor wire: no " << standardName(standard) << " wire for " << what << ' '
                << floatText(value) << '\n';
    return kExitFailed;
  }
  printWire(wire, options, context.out);
  return kExitOk;
}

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

int runParse(const WireOptions& options, CommandContext& context) {
  WireRecord wire;
  if (!options.gauge.empty()) wire.gage_std = kGaugeNames.at(options.gauge);
  std::string text = *options.parse;
  float size = NAN;  // stays NaN when the text holds no number
  std::uint8_t kind = kConductorRound;
  float first = NAN;
  float second = NAN;
  RecordingMessageService messages;
  parse_wire_size(text, size, kind, wire, first, second, messages);
  if (!messages.messages().empty()) {
    const RecordedMessage& message = messages.messages().front();
    context.err << shownMessageLine(message.caption, message.text) << '\n';
    return kExitFailed;
  }
  const bool flat = kind != kConductorRound;
  if (!flat && std::isnan(size)) {
    context.err << "velquor wire: --parse needs a wire size such as #22, 0.5 mm or 20 SWG, not \""
                << shownText(text) << "\"\n";
    return kExitUsage;
  }
  if (options.format == "json") {
    nlohmann::json json = {{"text", text}, {"kind", kindName(kind)}};
    if (flat) {
      json["first"] = floatJson(first);
      json["second"] = floatJson(second);
    } else {
      json["size"] = floatJson(size);
      json["gage_std"] = wire.gage_std;
      json["standard"] = standardName(wire.gage_std);
    }
    context.out << json.dump(2) << '\n';
    return kExitOk;
  }
  context.out << "text      \"" << text << "\"\n"
              << "kind      " << kindName(kind) << '\n';
  if (flat) {
    context.out << "first     " << floatText(first) << "\nsecond    " << floatText(second) << '\n';
  } else {
    context.out << "size      " << (std::isnan(size) ? std::string("none") : floatText(size)) << '\n'
                << "standard  " << standardName(wire.gage_std) << '\n';
  }
  return kExitOk;
}

int runTable(const WireOptions& options, CommandContext& context) {
  const std::uint8_t standard = options.gauge.empty() ? kGaugeAwg : kGaugeNames.at(options.gauge);
  std::optional<WireLengthAtTemperature> extra;
  if (options.length) extra = WireLengthAtTemperature{*options.length, options.temperature};
  ListingTable table;
  std::string error;
  if (!wireListingTable(standard, options.units == "metric", extra, table, error)) {
    context.err << "velquor wire: " << error << '\n';
    return kExitFailed;
  }
  if (options.format == "json") {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : table.rows) {
      nlohmann::json object;
      for (std::size_t c = 0; c < row.size() && c < table.headings.size(); ++c) {
        std::string key = table.headings[c];
        for (char& ch : key)
          if (ch == '\n') ch = ' ';
        object[key] = row[c];
      }
      rows.push_back(object);
    }
    context.out << nlohmann::json{{"title", table.title}, {"rows", rows}}.dump(2) << '\n';
    return kExitOk;
  }
  context.out << table.title << "\n";
  for (const std::string& line : table.preamble) context.out << line << '\n';
  context.out << '\n' << listingAlignedText(table);
  return kExitOk;
}

}  // namespace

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
    const int chosen = (options->size ? 1 : 0) + (options->area ? 1 : 0) + (options->fit ? 1 : 0) +
                       (options->parse ? 1 : 0) + (options->table ? 1 : 0);
    if (chosen != 1) {
      context.err << "velquor wire: give exactly one of --size, --area, --fit, --parse or --table\n";
      context.exitStatus = kExitUsage;
      return;
    }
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
