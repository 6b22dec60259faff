// SPDX-License-Identifier: MIT
// `velquor core PART`: the catalog record of one core.
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "catalog/zelkor_catalog.h"
#include "cli/cli.h"
#include "cli/command.h"
#include "cli/json_values.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

struct CoreOptions {
  std::string partNumber;
  std::string format = "text";
};

void printCore(const CoreRecord& core, const std::string& format, std::ostream& out) {
  if (format == "json") {
    const nlohmann::json json = {{"partNumber", std::string(core.partNumber)},
                                 {"shape", indexOf(core.shape)},
                                 {"family", std::string(core.family)},
                                 {"permeability", floatJson(core.permeability)},
                                 {"price", floatJson(core.price)},
                                 {"AL", floatJson(core.AL)},
                                 {"OD", floatJson(core.OD)},
                                 {"ID", floatJson(core.ID)},
                                 {"Ht", floatJson(core.Ht)},
                                 {"eWidth", floatJson(core.eWidth)},
                                 {"eHeight", floatJson(core.eHeight)},
                                 {"eDepth", floatJson(core.eDepth)},
                                 {"eWindowHeight", floatJson(core.eWindowHeight)},
                                 {"eLegWidth", floatJson(core.eLegWidth)},
                                 {"eInsideWidth", floatJson(core.eInsideWidth)},
                                 {"Ae", floatJson(core.Ae)},
                                 {"le", floatJson(core.le)},
                                 {"Aw", floatJson(core.Aw)},
                                 {"MLT", floatJson(core.MLT)},
                                 {"volume", floatJson(core.volume)},
                                 {"weight", floatJson(core.weight)}};
    out << json.dump(2) << '\n';
    return;
  }
  const bool toroid = core.shape == CoreShape::Toroid;
  out << "partNumber     " << core.partNumber << '\n'
      << "shape          " << indexOf(core.shape) << (toroid ? " (toroid)" : " (E-core)") << '\n'
      << "family         " << core.family << '\n'
      << "permeability   " << floatText(core.permeability) << '\n'
      << "price          " << floatText(core.price) << '\n'
      << "AL             " << floatText(core.AL) << " nH/turn^2\n";
  if (toroid) {
    out << "OD             " << floatText(core.OD) << " in\n"
        << "ID             " << floatText(core.ID) << " in\n"
        << "Ht             " << floatText(core.Ht) << " in\n";
  } else {
    out << "eWidth         " << floatText(core.eWidth) << " in\n"
        << "eHeight        " << floatText(core.eHeight) << " in\n"
        << "eDepth         " << floatText(core.eDepth) << " in\n"
        << "eWindowHeight  " << floatText(core.eWindowHeight) << " in\n"
        << "eLegWidth      " << floatText(core.eLegWidth) << " in\n"
        << "eInsideWidth   " << floatText(core.eInsideWidth) << " in\n";
  }
  // The catalog keeps an E-core's window in square mils, a toroid's in circular mils.
  const char* windowUnit = toroid ? " kcmil" : " ksqmil";
  out << "Ae             " << floatText(core.Ae) << " cm^2\n"
      << "le             " << floatText(core.le) << " cm\n"
      << "Aw             " << floatText(core.Aw) << windowUnit << "\n"
      << "MLT            " << floatText(core.MLT) << " ft\n"
      << "volume         " << floatText(core.volume) << " cm^3\n"
      << "weight         " << floatText(core.weight) << " lb\n";
}

int runCore(const CoreOptions& options, CommandContext& context) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  const MaterialSet selection(material);
  ZelkorCatalog catalog(selection, messages);
  CoreRecord core;
  const int found = catalog.lookUpCore(core, options.partNumber);
  for (const RecordedMessage& message : messages.messages()) {
    context.err << shownMessageLine(message.caption, message.text) << '\n';
  }
  if (found <= 0) return kExitFailed;
  printCore(core, options.format, context.out);
  return kExitOk;
}

}  // namespace

void installCoreCommand(CLI::App& app, CommandContext& context) {
  auto options = std::make_shared<CoreOptions>();
  CLI::App* command = app.add_subcommand("core", "Show the catalog record of one core");
  command->add_option("part", options->partNumber, "Part number (QB-096060-8, EQD-0301511-060)")->required();
  command->add_option("--format", options->format, "Output format")->check(CLI::IsMember({"text", "json"}));
  command->callback([options, &context] { context.exitStatus = runCore(*options, context); });
}

}  // namespace velquor
