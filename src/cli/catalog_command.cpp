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
#include "cli/number_option.h"
#include "design/catalog_listing.h"
#include "display/catalog_listing_view.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

struct CatalogOptions {
  std::string shape;  // empty: both shapes
  std::vector<std::string> families;
  std::vector<int> grades;
  std::string format = "text";
};

int runCatalog(CatalogOptions options, CommandContext& context) {
  for (std::string& family : options.families)
    for (char& c : family) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<ShapeCode> shapes;
  if (options.shape != "ecore") shapes.push_back(kShapeToroid);
  if (options.shape != "toroid") shapes.push_back(kShapeECore);

  RecordingMessageService messages;
  std::vector<CatalogListingView> views;
  for (ShapeCode shape : shapes) views.emplace_back(shape, catalogListing(shape, messages));
  for (const RecordedMessage& message : messages.messages())
    context.err << shownMessageLine(message.caption, message.text) << '\n';

  // A family or grade that no listed shape offers is a usage error.
  for (const std::string& family : options.families) {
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
    if (!offered) {
      context.err << "velquor catalog: no grade " << grade << " among the listed cores\n";
      return kExitUsage;
    }
  }

  std::vector<const CoreRecord*> all;
  for (CatalogListingView& view : views) {
    view.setFilter(options.families, options.grades);
    all.insert(all.end(), view.shown().begin(), view.shown().end());
  }
  if (options.format == "csv") {
    context.out << coreRecordsCsv(all);
  } else if (options.format == "json") {
    nlohmann::json rows = nlohmann::json::array();
    for (const CoreRecord* core : all) {
      nlohmann::json row = {
          {"partNumber", core->partNumber}, {"shape", core->shape}, {"family", core->family}};
      for (const CoreNumberField& field : coreNumberFields()) row[field.name] = floatJson(core->*field.field);
      rows.push_back(row);
    }
    context.out << rows.dump(2) << '\n';
  } else {
    bool first = true;
    for (const CatalogListingView& view : views) {
      const ListingTable table = view.table();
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
  auto options = std::make_shared<CatalogOptions>();
  CLI::App* command =
      app.add_subcommand("catalog", "List the catalog's cores with their dimensions and data");
  command->add_option("--shape", options->shape, "toroid or ecore (default both)")
      ->check(CLI::IsMember({"toroid", "ecore"}));
  command->add_option("--families", options->families, "Families to list, comma separated (QA,QC)")
      ->delimiter(',');
  command->add_option("--grades", options->grades, "Permeability grades to list, comma separated (60,125)")
      ->delimiter(',')
      ->transform(wholeNumberInRange(1, 100000));
  command->add_option("--format", options->format, "Output format")
      ->check(CLI::IsMember({"text", "csv", "json"}));
  command->callback([options, &context] { context.exitStatus = runCatalog(*options, context); });
}

}  // namespace velquor
