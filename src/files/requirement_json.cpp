// SPDX-License-Identifier: MIT
#include "files/requirement_json.h"

#include "design/requirement_fields.h"
#include "files/json_reading.h"

namespace velquor {
namespace {

// Requirement values beyond these are no requirement anyone enters; the
// requirements screen checks the rest when OK is pressed.
constexpr double kLargestValue = 1.0e9;

bool isRecordQuantity(const QuantityInfo& info) { return info.member != nullptr; }

}  // namespace

nlohmann::json requirementRecordJson(const RequirementRecord& record) {
  nlohmann::json json = nlohmann::json::object();
  for (int q = 0; q < kQuantityCount; ++q) {
    const QuantityInfo& info = quantityInfo(static_cast<Quantity>(q));
    if (isRecordQuantity(info)) json[info.key] = floatToJson(record.*info.member);
  }
  return json;
}

bool readRequirementRecord(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                           RequirementRecord& record) {
  RequirementRecord read;
  for (int q = 0; q < kQuantityCount; ++q) {
    const QuantityInfo& info = quantityInfo(static_cast<Quantity>(q));
    if (!isRecordQuantity(info)) continue;
    // Only the temperature may be below 0; no inductance, current,
    // voltage, frequency or resistance of a requirement is.
    const double lowest = info.quantity == Quantity::Ta ? -273.15 : 0.0;
    if (!checker.number(object, pointer, info.key, read.*info.member, lowest, kLargestValue)) return false;
  }
  record = read;
  return true;
}

const char* shapeKey(CoreShape shape) {
  return shape == CoreShape::ECore ? "ecore" : shape == CoreShape::Composite ? "composite" : "toroid";
}

bool readShape(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
               const std::string& key, CoreShape& shape) {
  std::string text;
  if (!checker.text(object, pointer, key, text, 16)) return false;
  for (CoreShape s : {CoreShape::Toroid, CoreShape::ECore, CoreShape::Composite}) {
    if (text == shapeKey(s)) {
      shape = s;
      return true;
    }
  }
  checker.fail(pointer + "/" + key, "is none of \"toroid\", \"ecore\" and \"composite\"");
  return false;
}

bool readApplication(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                     const std::string& key, Application& application) {
  std::string code;
  if (!checker.text(object, pointer, key, code, 15)) return false;
  const std::optional<Application> found = applicationFromCode(code.c_str());
  if (!found || !isDesignable(*found)) {
    checker.fail(pointer + "/" + key, "\"" + code + "\" is none of the applications a design runs for");
    return false;
  }
  application = *found;
  return true;
}

nlohmann::json acceptedRequirementJson(const AcceptedRequirement& r) {
  return {{"application", applicationCode(r.application)},
          {"record", requirementRecordJson(r.record)},
          {"shape", shapeKey(r.shape)},
          {quantityKey(Quantity::Stack), floatToJson(r.stack)},
          {"winding", r.windg == Winding::SingleLayer ? "single" : "full"},
          {quantityKey(Quantity::Strands), r.strands}};
}

bool readAcceptedRequirement(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                             AcceptedRequirement& requirement) {
  AcceptedRequirement read;
  if (!readApplication(checker, object, pointer, "application", read.application)) return false;
  const nlohmann::json* record = checker.member(object, pointer, "record");
  if (record == nullptr || !readRequirementRecord(checker, *record, pointer + "/record", read.record))
    return false;
  if (!readShape(checker, object, pointer, "shape", read.shape)) return false;
  if (!checker.number(object, pointer, quantityKey(Quantity::Stack), read.stack, 0.001, 100)) return false;
  std::string winding;
  if (!checker.text(object, pointer, "winding", winding, 8)) return false;
  if (winding != "full" && winding != "single") {
    checker.fail(pointer + "/winding", "is neither \"full\" nor \"single\"");
    return false;
  }
  read.windg = winding == "single" ? Winding::SingleLayer : Winding::FullWindow;
  int strands = 1;
  if (!checker.integer(object, pointer, quantityKey(Quantity::Strands), strands, 1, 10000)) return false;
  read.strands = strands;
  requirement = read;
  return true;
}

}  // namespace velquor
