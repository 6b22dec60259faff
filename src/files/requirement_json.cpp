// SPDX-License-Identifier: MIT
#include "files/requirement_json.h"

#include "design/requirement_fields.h"
#include "files/json_reading.h"
#include "util/cformat.h"

namespace velquor {
namespace {

// A quantity without a member pointer has no field in the record. Both record loops ask this
// before they use the pointer, because going through a null one is undefined.
bool isRecordQuantity(const QuantityInfo& info) { return info.member != nullptr; }

// The number under `key`, or null with the checker told why.
const nlohmann::json* numberMember(JsonChecker& checker, const nlohmann::json& object,
                                   const std::string& pointer, const char* key, bool whole) {
  const nlohmann::json* value = checker.member(object, pointer, key);
  if (value == nullptr) return nullptr;
  // With whole set, the test is on how the number is written: 3 passes, while 3.0 is stored by the
  // JSON library as a floating-point number and is refused.
  if (whole ? !value->is_number_integer() : !value->is_number()) {
    checker.fail(pointer + "/" + key, whole ? "is not a whole number" : "is not a number");
    return nullptr;
  }
  return value;
}

// Despite the name, true means that the value is in range. False means that it is not and that the
// checker has been told so.
bool refuseOutOfRange(JsonChecker& checker, const std::string& pointer, Quantity quantity, double value) {
  if (isInRange(quantity, value)) return true;
  const QuantityInfo& info = quantityInfo(quantity);
  checker.fail(pointer + "/" + info.key,
               cformat("is %g, outside the %s range of %s, %s", value, dimensionName(info.units.dimension),
                       info.key, rangeText(quantity).c_str()));
  return false;
}

}  // namespace

bool readQuantityValue(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                       Quantity quantity, float& value) {
  const nlohmann::json* json = numberMember(checker, object, pointer, quantityKey(quantity), false);
  if (json == nullptr) return false;
  // No range reaches past a float, so a value in range is one.
  const double v = json->get<double>();
  // The range is tested on the double, before it is narrowed, so a number such as 1e300 is refused
  // without being cast. The output keeps its old content on failure.
  if (!refuseOutOfRange(checker, pointer, quantity, v)) return false;
  value = static_cast<float>(v);
  return true;
}

bool readQuantityCount(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                       Quantity quantity, std::int32_t& count) {
  const nlohmann::json* json = numberMember(checker, object, pointer, quantityKey(quantity), true);
  if (json == nullptr) return false;
  // The library keeps signed and unsigned integers apart. Read as a signed number,
  // 18446744073709551615 would turn into -1; as a double it stays huge and the range test sees its
  // real size. The cast to 32 bits comes after that test.
  const double v = json->is_number_unsigned() ? static_cast<double>(json->get<unsigned long long>())
                                              : static_cast<double>(json->get<long long>());
  if (!refuseOutOfRange(checker, pointer, quantity, v)) return false;
  count = static_cast<std::int32_t>(v);
  return true;
}

nlohmann::json requirementRecordJson(const RequirementRecord& record) {
  nlohmann::json json = nlohmann::json::object();
  // The loop follows the quantity table, as the one in readRequirementRecord does, so a quantity
  // added there with a record member is both written and required on reading.
  for (int q = 0; q < kQuantityCount; ++q) {
    const QuantityInfo& info = quantityInfo(static_cast<Quantity>(q));
    if (isRecordQuantity(info)) json[info.key] = floatToJson(record.*info.member);
  }
  return json;
}

bool readRequirementRecord(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                           RequirementRecord& record) {
  // The values go into a local record that is copied out only when each one was read. The first
  // missing or refused quantity ends the loop and leaves the caller's record as it was.
  RequirementRecord read;
  for (int q = 0; q < kQuantityCount; ++q) {
    const QuantityInfo& info = quantityInfo(static_cast<Quantity>(q));
    if (isRecordQuantity(info) &&
        !readQuantityValue(checker, object, pointer, info.quantity, read.*info.member))
      return false;
  }
  record = read;
  return true;
}

// Any shape other than the two tested is written as "toroid", so a new shape needs its own case
// here and a place in the list in readShape.
const char* shapeKey(CoreShape shape) {
  return shape == CoreShape::ECore ? "ecore" : shape == CoreShape::Composite ? "composite" : "toroid";
}

bool readShape(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
               const std::string& key, CoreShape& shape) {
  std::string text;
  if (!checker.text(object, pointer, key, text, 16)) return false;
  // The text is compared with what shapeKey writes, which keeps one spelling for saving and
  // reading.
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
  // A code that is known but cannot be designed for is refused with the same message as an unknown
  // one.
  if (!found || !isDesignable(*found)) {
    checker.fail(pointer + "/" + key, "\"" + code + "\" is none of the applications a design runs for");
    return false;
  }
  application = *found;
  return true;
}

// The keys here must stay those that readAcceptedRequirement asks for. Stack and strands take
// theirs from the quantity table on both sides, while the others are spelled out twice.
nlohmann::json acceptedRequirementJson(const AcceptedRequirement& r) {
  return {{"application", applicationCode(r.application)},
          {"record", requirementRecordJson(r.record)},
          {"shape", shapeKey(r.shape)},
          {quantityKey(Quantity::Stack), floatToJson(r.stack)},
          {"winding", r.windg == Winding::SingleLayer ? "single" : "full"},
          {quantityKey(Quantity::Strands), r.strands}};
}

// The members are read in turn and the first failure ends the reading. The caller's requirement is
// assigned only after the last one, so it is not left half filled.
bool readAcceptedRequirement(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                             AcceptedRequirement& requirement) {
  AcceptedRequirement read;
  if (!readApplication(checker, object, pointer, "application", read.application)) return false;
  const nlohmann::json* record = checker.member(object, pointer, "record");
  // The null test must come first, since the record is dereferenced in the second half of the
  // condition.
  if (record == nullptr || !readRequirementRecord(checker, *record, pointer + "/record", read.record))
    return false;
  if (!readShape(checker, object, pointer, "shape", read.shape)) return false;
  if (!readQuantityValue(checker, object, pointer, Quantity::Stack, read.stack)) return false;
  std::string winding;
  if (!checker.text(object, pointer, "winding", winding, 8)) return false;
  // The word is checked before the choice below, which would otherwise take any unknown winding as
  // full.
  if (winding != "full" && winding != "single") {
    checker.fail(pointer + "/winding", "is neither \"full\" nor \"single\"");
    return false;
  }
  read.windg = winding == "single" ? Winding::SingleLayer : Winding::FullWindow;
  if (!readQuantityCount(checker, object, pointer, Quantity::Strands, read.strands)) return false;
  requirement = read;
  return true;
}

}  // namespace velquor
