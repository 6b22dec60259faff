// SPDX-License-Identifier: MIT
// `velquor catalog`: the catalog's cores in tabular form, as the Catalog
// Listings window shows them, or as CSV and JSON rows with every number field.
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/json_values.h"
#include "cli/machine_units.h"
#include "cli/number_option.h"
#include "design/catalog_listing.h"
#include "display/catalog_listing_view.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

// Lists the catalog's cores of one or both shapes. Parsing fills a shared CatalogOptions, and the
// command's callback hands a copy to runCatalog, which loads one listing view per shape, refuses a
// family or grade that none of the views offers, and then narrows the views. Text output is each
// view's own table, while CSV and JSON both walk one column table, so a quantity has the same key
// and value in either. Rows are gathered as pointers to records, and the views they came from stay
// alive until the output is written.
struct CatalogOptions {
  std::string shape;  // empty: both shapes
  std::vector<std::string> families;
  std::vector<int> grades;
  std::string format = "text";
};

// One number column of the machine listing: the SI key and unit, the
// record's field and the factor from the catalog's unit. `toroid` and
// `ecore` say which shapes have the quantity; a shape without it has no key
// (JSON) and an empty cell (CSV), never a 0 that reads as a size.
struct CatalogMachineColumn {
  const char* key;
  const char* unit;
  float CoreRecord::*field;
  double factor;
  bool toroid;
  bool ecore;
};

// A toroid's window is held in thousands of circular mils, an E-core's in
// thousands of square mils.
constexpr double kSquareMetresPerKilocircularMil = 1e3 * kSquareMetresPerCircularMil;
// With 0.0254 m to the inch, a mil is 2.54e-5 m and a square mil 6.4516e-10 m², so a thousand of
// them make 6.4516e-7 m².
constexpr double kSquareMetresPerKilosquareMil = 1e3 * (kMetresPerInch * 1e-3) * (kMetresPerInch * 1e-3);

// Built on the first call and shared afterwards. The order of the entries is the order of the CSV
// columns; JSON objects sort their keys by name instead. The 0.0 factor of windowArea is not a
// conversion: columnValue replaces it by shape, so values must be read through that function.
const std::vector<CatalogMachineColumn>& catalogMachineColumns() {
  static const std::vector<CatalogMachineColumn> columns = {
      {"permeability", "1", &CoreRecord::permeability, 1.0, true, true},
      {"price", "USD", &CoreRecord::price, 1.0, true, true},
      {"al", "H", &CoreRecord::AL, kHenriesPerNanohenry, true, true},
      {"od", "m", &CoreRecord::OD, kMetresPerInch, true, false},
      {"id", "m", &CoreRecord::ID, kMetresPerInch, true, false},
      {"height", "m", &CoreRecord::Ht, kMetresPerInch, true, false},
      {"eWidth", "m", &CoreRecord::eWidth, kMetresPerInch, false, true},
      {"eHeight", "m", &CoreRecord::eHeight, kMetresPerInch, false, true},
      {"eDepth", "m", &CoreRecord::eDepth, kMetresPerInch, false, true},
      {"eWindowHeight", "m", &CoreRecord::eWindowHeight, kMetresPerInch, false, true},
      {"eLegWidth", "m", &CoreRecord::eLegWidth, kMetresPerInch, false, true},
      {"eInsideWidth", "m", &CoreRecord::eInsideWidth, kMetresPerInch, false, true},
      {"ac", "m²", &CoreRecord::Ae, kSquareMetresPerSquareCm, true, true},
      {"pathLength", "m", &CoreRecord::le, kMetresPerCm, true, true},
      {"windowArea", "m²", &CoreRecord::Aw, 0.0, true, true},
      {"meanTurnLength", "m", &CoreRecord::MLT, kMetresPerFoot, true, true},
      {"coreVolume", "m³", &CoreRecord::volume, kCubicMetresPerCubicCm, true, true},
      {"weight", "kg", &CoreRecord::weight, kKilogramsPerPound, true, true},
  };
  return columns;
}

// A shape other than ECore counts as a toroid, here and in the functions below.
bool hasColumn(const CoreRecord& core, const CatalogMachineColumn& column) {
  return core.shape == CoreShape::ECore ? column.ecore : column.toroid;
}

nlohmann::json columnValue(const CoreRecord& core, const CatalogMachineColumn& column) {
  double factor = column.factor;
  // The window area is known by its member pointer, not its key, so renaming the key leaves the
  // choice of factor intact.
  if (column.field == &CoreRecord::Aw)
    factor = core.shape == CoreShape::ECore ? kSquareMetresPerKilosquareMil : kSquareMetresPerKilocircularMil;
  return siJson(core.*column.field, factor);
}

// The core's shape by name, as the design rows write it.
const char* coreShapeName(const CoreRecord& core) {
  return core.shape == CoreShape::ECore ? "ecore" : "toroid";
}

nlohmann::json coreJson(const CoreRecord& core) {
  nlohmann::json row = {
      {"partNumber", core.partNumber}, {"coreShape", coreShapeName(core)}, {"family", core.family}};
  // A toroid's row thus has "od" but no "eWidth", and an E-core's the reverse.
  for (const CatalogMachineColumn& column : catalogMachineColumns())
    if (hasColumn(core, column)) row[column.key] = columnValue(core, column);
  return row;
}

// Headings are the JSON keys with their units; numbers the JSON's texts.
std::string coresCsv(const std::vector<const CoreRecord*>& cores) {
  std::string text = "partNumber,coreShape (text),family";
  // Gives headings such as "od (m)" for both shapes, even when only one is listed.
  for (const CatalogMachineColumn& column : catalogMachineColumns())
    text += "," + std::string(column.key) + " (" + column.unit + ")";
  text += '\n';
  for (const CoreRecord* core : cores) {
    text += csvField(core->partNumber) + "," + coreShapeName(*core) + "," + csvField(core->family);
    for (const CatalogMachineColumn& column : catalogMachineColumns()) {
      // The comma comes before the test, so a quantity the shape lacks still takes up its cell and
      // the later values stay under their headings.
      text += ',';
      if (hasColumn(*core, column)) text += columnValue(*core, column).dump();
    }
    text += '\n';
  }
  return text;
}

// Takes the options by value because the family names are changed in place. Messages go to
// context.err, which keeps the CSV or JSON on context.out parseable.
int runCatalog(CatalogOptions options, CommandContext& context) {
  // The comparison with the offered families is exact, so "qa" has to become "QA" first. The cast
  // to unsigned char is needed because toupper is undefined for negative char values.
  for (std::string& family : options.families)
    for (char& c : family) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<CoreShape> shapes;
  // An empty shape passes both tests and gives toroids, then E-cores; "ecore" fails the first and
  // leaves E-cores alone.
  if (options.shape != "ecore") shapes.push_back(CoreShape::Toroid);
  if (options.shape != "toroid") shapes.push_back(CoreShape::ECore);

  RecordingMessageService messages;
  std::vector<CatalogListingView> views;
  // Loading problems are recorded here and printed once both listings are in, rather than ending
  // the command.
  for (CoreShape shape : shapes) views.emplace_back(shape, catalogListing(shape, messages));
  for (const RecordedMessage& message : messages.messages())
    context.err << shownMessageLine(message.caption, message.text) << '\n';

  // A family or grade that no listed shape offers is a usage error.
  for (const std::string& family : options.families) {
    // One view offering the family is enough: a family found only among toroids passes when both
    // shapes are listed, but is refused with --shape ecore.
    const bool offered = std::any_of(views.begin(), views.end(), [&](const CatalogListingView& view) {
      return std::find(view.families().begin(), view.families().end(), family) != view.families().end();
    });
    if (!offered) {
      context.err << "velquor catalog: no family " << family << " among the listed cores\n";
      return kExitUsage;
    }
  }
  for (int grade : options.grades) {
    const bool offered = std::any_of(views.begin(), views.end(), [&](const CatalogListingView& view) {
      return std::find(view.grades().begin(), view.grades().end(), grade) != view.grades().end();
    });
    // Like an unknown family, the first unknown grade ends the command before anything reaches
    // context.out.
    if (!offered) {
      context.err << "velquor catalog: no grade " << grade << " among the listed cores\n";
      return kExitUsage;
    }
  }

  std::vector<const CoreRecord*> all;
  for (CatalogListingView& view : views) {
    // The filter must be set before shown() and table() are read.
    view.setFilter(options.families, options.grades);
    all.insert(all.end(), view.shown().begin(), view.shown().end());
  }
  if (options.format == "csv") {
    context.out << coresCsv(all);
  } else if (options.format == "json") {
    // Made an array explicitly, so that a listing without rows prints [] and not null.
    nlohmann::json rows = nlohmann::json::array();
    for (const CoreRecord* core : all) rows.push_back(coreJson(*core));
    context.out << rows.dump(2) << '\n';
  } else {
    bool first = true;
    for (const CatalogListingView& view : views) {
      const ListingTable table = view.table();
      // A blank line separates the two tables; none precedes the first.
      if (!first) context.out << '\n';
      first = false;
      context.out << table.title << '\n';
      for (const std::string& line : table.preamble) context.out << line << '\n';
      context.out << '\n' << listingAlignedText(table);
    }
  }
  return kExitOk;
}

}  // namespace

void installCatalogCommand(CLI::App& app, CommandContext& context) {
  // The callback runs during parsing, after this function has returned, so its copy of the pointer
  // keeps the options alive. The context is held by reference and must outlive the app.
  auto options = std::make_shared<CatalogOptions>();
  CLI::App* command =
      app.add_subcommand("catalog", "List the catalog's cores with their dimensions and data");
  command->add_option("--shape", options->shape, "toroid or ecore (default both)")
      ->check(CLI::IsMember({"toroid", "ecore"}));
  command->add_option("--families", options->families, "Families to list, comma separated (QA,QC)")
      ->delimiter(',');
  // The delimiter splits "60,125" into two values, and the range check then applies to each.
  command->add_option("--grades", options->grades, "Permeability grades to list, comma separated (60,125)")
      ->delimiter(',')
      ->transform(wholeNumberInRange(1, 100000));
  command->add_option("--format", options->format, "Output format")
      ->check(CLI::IsMember({"text", "csv", "json"}));
  // A callback returns nothing, so the exit status travels through the context.
  command->callback([options, &context] { context.exitStatus = runCatalog(*options, context); });
}

}  // namespace velquor
