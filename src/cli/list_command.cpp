// SPDX-License-Identifier: MIT
// `velquor list`: the ordered candidate list that a design search walks.
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/zelkor_catalog.h"
#include "cli/cli.h"
#include "cli/command.h"
#include "cli/material_filter.h"
#include "cli/number_option.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Registers the list command and prints the candidate cores of one shape, as aligned text or as a
// JSON array. The command line fills a ListOptions, and the callback hands it to runList, which
// narrows a MaterialSet by family and grade, builds the catalog's core list from it and prints the
// entries in list order. The list goes to the output stream, while filter errors and recorded
// messages go to the error stream, so they do not mix with the JSON.
struct ListOptions {
  std::string shape = "toroid";
  std::vector<std::string> families;
  std::vector<int> grades;
  std::string format = "text";
};

int runList(const ListOptions& options, CommandContext& context) {
  // The check on --shape admits toroid and ecore alone, so whatever is not ecore here is toroid.
  const CoreShape shape = options.shape == "ecore" ? CoreShape::ECore : CoreShape::Toroid;
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  MaterialSet selection(material);
  std::string filterError;
  // Narrows the selection in place, so it has to run before the catalog is built from that
  // selection.
  if (!applyMaterialFilter(selection, shape, options.families, options.grades, filterError)) {
    context.err << "velquor list: " << filterError << '\n';
    return kExitUsage;
  }
  ZelkorCatalog catalog(selection, messages);
  catalog.buildCoreList(shape);
  // Messages recorded up to here are shown but do not change the exit status, which stays kExitOk.
  for (const RecordedMessage& message : messages.messages()) {
    context.err << shownMessageLine(message.caption, message.text) << '\n';
  }
  const auto list = catalog.coreList(shape);
  // An empty list prints [] as JSON and nothing as text.
  if (options.format == "json") {
    nlohmann::json json = nlohmann::json::array();
    for (const CoreListEntry& entry : list) {
      json.push_back({{"partNumber", std::string(entry.partNumber)},
                      {"sizeCode", entry.sizeCode},
                      {"rowIndex", entry.rowIndex},
                      {"family", std::string(entry.family)},
                      {"permeability", entry.permeability}});
    }
    context.out << json.dump(2) << '\n';
  } else {
    for (const CoreListEntry& entry : list) {
      context.out << cformat("%-16s size %3d  row %3d  %-2s  %3d\n", entry.partNumber, entry.sizeCode,
                             entry.rowIndex, entry.family, entry.permeability);
    }
  }
  return kExitOk;
}

}  // namespace

void installListCommand(CLI::App& app, CommandContext& context) {
  // Shared because parsing happens after this function returns: the options write into these
  // fields, and the callback's copy of the pointer keeps them alive. The context is held by
  // reference and must outlive the parse.
  auto options = std::make_shared<ListOptions>();
  CLI::App* command =
      app.add_subcommand("list", "List the candidate cores of the selected materials in search order");
  command->add_option("--shape", options->shape, "Core shape (default toroid)")
      ->check(CLI::IsMember({"toroid", "ecore"}));
  command->add_option("--families", options->families, "Families to list, comma separated (QA,QC)")
      ->delimiter(',');
  // The range check works on the text of each grade, after the split at commas and before the
  // conversion to int.
  command->add_option("--grades", options->grades, "Permeability grades to list, comma separated (60,125)")
      ->delimiter(',')
      ->transform(wholeNumberInRange(1, 100000));
  command->add_option("--format", options->format, "Output format")->check(CLI::IsMember({"text", "json"}));
  command->callback([options, &context] { context.exitStatus = runList(*options, context); });
}

}  // namespace velquor
