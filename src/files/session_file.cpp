// SPDX-License-Identifier: MIT
#include "files/session_file.h"

#include <cstring>

#include "design/params_log.h"
#include "files/json_reading.h"
#include "files/json_text.h"
#include "files/requirement_json.h"
#include "files/text_file_reading.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "util/cformat.h"
#include "util/shown_text.h"
#include "util/staged_file.h"

namespace velquor {
namespace {

// sessionJson and readParameterBlocks both get their keys here, so the two agree. An entry with an
// empty logKey is stored as "Ambient"; a second such entry among the checked parameters would land
// on the same key and overwrite the first.
const char* paramKey(int k) {
  return kDesignParamTable[k].logKey[0] != '\0' ? kDesignParamTable[k].logKey : "Ambient";
}

// Families and grades are written as two parallel arrays: the grade list at index f belongs to the
// family at index f. readChoice relies on this order.
nlohmann::json choiceJson(const MaterialChoice& choice) {
  nlohmann::json families = nlohmann::json::array();
  nlohmann::json grades = nlohmann::json::array();
  for (std::size_t f = 0; f < choice.families.size(); ++f) {
    families.push_back(choice.families[f]);
    grades.push_back(choice.grades[f]);
  }
  return {{"families", families}, {"grades", grades}};
}

// A choice may name only what the material model offers in each slot.
bool readChoice(JsonChecker& c, const nlohmann::json& json, const std::string& at, const MaterialSet& offered,
                CoreShape shape, MaterialChoice& choice) {
  // The choice is filled slot by slot and may be partly written when a later slot fails. That does
  // no harm in parseSession, which drops its whole local session once the checker holds a failure.
  const nlohmann::json* families = c.array(json, at, "families", kSelectFamilySlots);
  const nlohmann::json* grades = c.array(json, at, "grades", kSelectFamilySlots);
  if (families == nullptr || grades == nullptr) return false;
  // Both lists must have exactly the number of slots, because the loop below indexes them without
  // further tests.
  if (families->size() != kSelectFamilySlots || grades->size() != kSelectFamilySlots) {
    c.fail(at, cformat("needs %d families and %d grade lists", kSelectFamilySlots, kSelectFamilySlots));
    return false;
  }
  for (int f = 0; f < kSelectFamilySlots; ++f) {
    std::string& family = choice.families[static_cast<std::size_t>(f)];
    if (!c.textAt(*families, at + "/families", static_cast<std::size_t>(f), family, 3)) return false;
    // An empty family is accepted in any slot. Any other text must be the family offered at this
    // very position, so a family that exists in another slot is still refused.
    if (!family.empty() && family != offered.family(shape, f)) {
      c.fail(at + "/families/" + std::to_string(f), "\"" + family + "\" is not the family of this slot");
      return false;
    }
    const nlohmann::json& list = (*grades)[static_cast<std::size_t>(f)];
    const std::string listAt = at + "/grades/" + std::to_string(f);
    if (!list.is_array() || list.size() != kSelectGradeSlots) {
      c.fail(listAt, cformat("is not a list of %d grades", kSelectGradeSlots));
      return false;
    }
    for (int g = 0; g < kSelectGradeSlots; ++g) {
      const nlohmann::json& value = list[static_cast<std::size_t>(g)];
      const int offeredGrade = offered.grade(shape, f, g);
      // The type is tested first because the library's get throws on a value that is not a number.
      // A slot takes 0 or its own grade: where 60 is offered, 0 and 60 pass and 125 fails, even if
      // another slot offers 125.
      if (!value.is_number_integer() ||
          (value.get<long long>() != 0 && value.get<long long>() != offeredGrade)) {
        c.fail(listAt + "/" + std::to_string(g),
               cformat("is not 0 or the grade %d of this slot", offeredGrade));
        return false;
      }
      choice.grades[static_cast<std::size_t>(f)][static_cast<std::size_t>(g)] =
          static_cast<int>(value.get<long long>());
    }
  }
  return true;
}

bool readUnitsAndGauge(JsonChecker& c, const nlohmann::json& json, const std::string& at,
                       DesignParams& params) {
  std::string units;
  std::string gauge;
  if (!c.text(json, at, "units", units, 16) || !c.text(json, at, "gauge", gauge, 16)) return false;
  // -1 marks a name that was not found. The tables are searched by name, and the index found is
  // what DesignParams stores, so the file does not depend on the order of the tables.
  int u = -1;
  int g = -1;
  for (int k = 0; k < kUnitSystemCount; ++k)
    if (units == kUnitSystemTable[k].name) u = k;
  for (int k = 0; k < kGaugeStandardCount; ++k)
    if (gauge == kGaugeLogCodes[k]) g = k;
  if (u < 0) c.fail(at + "/units", "\"" + units + "\" is no unit system");
  if (g < 0) c.fail(at + "/gauge", "\"" + gauge + "\" is no gauge standard");
  // The checker is shared by the whole session, so an earlier failure elsewhere also stops the two
  // settings from being stored.
  if (!c.ok()) return false;
  params.units = static_cast<std::uint8_t>(u);
  params.gaugeStd = static_cast<std::uint8_t>(g);
  return true;
}

// The section readers return nothing: what goes wrong is recorded in the checker, and parseSession
// asks for it once at the end.
void readHeader(JsonChecker& c, const nlohmann::json& json, Session& s) {
  std::string format;
  int version = 0;
  // The version is looked at only when the format is the expected one, since a number from another
  // kind of file would mean nothing. Its upper limit is far above kSessionVersion so that a newer
  // session gets the message naming the readable versions and not a plain range error.
  if (c.text(json, "", "format", format, 32)) {
    if (format != kSessionFormat)
      c.fail("/format", "is \"" + format + "\", not \"" + kSessionFormat + "\"");
    else if (c.integer(json, "", "version", version, 1, 1000000) && version > kSessionVersion)
      c.fail("/version", cformat("is %d; this program reads versions 1 to %d", version, kSessionVersion));
  }
  c.text(json, "", "saved", s.saved, 64);
  readApplication(c, json, "", "application", s.application);
  readShape(c, json, "", "coreShape", s.coreShape);
}

void readRequirements(JsonChecker& c, const nlohmann::json& r, SessionRequirements& state) {
  readApplication(c, r, "/requirements", "application", state.application);
  readShape(c, r, "/requirements", "shape", state.shape);
  // The two windings share one check. "winding" goes to windg and "windingBeforeResonant" to
  // savedWindg. An unknown word is still stored as a full window, but the failure recorded just
  // before keeps that value from leaving parseSession.
  for (const char* key : {"winding", "windingBeforeResonant"}) {
    std::string winding;
    if (!c.text(r, "/requirements", key, winding, 8)) break;
    if (winding != "full" && winding != "single")
      c.fail(std::string("/requirements/") + key, "is neither \"full\" nor \"single\"");
    (std::strcmp(key, "winding") == 0 ? state.windg : state.savedWindg) =
        winding == "single" ? Winding::SingleLayer : Winding::FullWindow;
  }
  readQuantityValue(c, r, "/requirements", Quantity::Stack, state.stack);
  readQuantityCount(c, r, "/requirements", Quantity::Strands, state.strands);
  if (const nlohmann::json* entered = c.member(r, "/requirements", "entered")) {
    // Each application code needs a record of its own here. The test of the checker in the loop
    // condition stops the walk at the first failure.
    for (int a = 0; a < kApplicationCount && c.ok(); ++a) {
      const std::string code = applicationCode(static_cast<Application>(a));
      if (const nlohmann::json* record = c.member(*entered, "/requirements/entered", code))
        readRequirementRecord(c, *record, "/requirements/entered/" + code,
                              state.entered[static_cast<std::size_t>(a)]);
    }
  }
  if (const nlohmann::json* record = c.member(r, "/requirements", "record"))
    readRequirementRecord(c, *record, "/requirements/record", state.record);
}

// Each application's block of parameters, every value in its range.
void readParameterBlocks(JsonChecker& c, const nlohmann::json& blocks, DesignParams& params) {
  // Parameters are found by key and not by position, and each must be present within its limits.
  // Both loops end at the first failure.
  for (int a = 0; a < kApplicationCount && c.ok(); ++a) {
    const std::string codeText = applicationCode(static_cast<Application>(a));
    const std::string at = "/parameters/blocks/" + codeText;
    const nlohmann::json* block = c.member(blocks, "/parameters/blocks", codeText);
    for (int k = 0; k < kParamCheckedCount && block != nullptr && c.ok(); ++k) {
      const DesignParamSpec& param = kDesignParamTable[k];
      // The copper area is checked against stored limits of its own; the other parameters use the
      // minimum and maximum of their table row.
      const bool copper = k == kParamCopperArea;
      float value = 0;
      if (c.number(*block, at, paramKey(k), value, copper ? kCopperAreaStoredMin : param.minimum,
                   copper ? kCopperAreaStoredMax : param.maximum))
        params.setValue(static_cast<Application>(a), k, value);
    }
  }
}

void readParameters(JsonChecker& c, const nlohmann::json& p, DesignParams& params) {
  // The result is not needed here, because a failure is already in the checker.
  readUnitsAndGauge(c, p, "/parameters", params);
  // A session saved before the setting existed took the copper at the ambient.
  params.copperAtWindingTemperature = false;
  if (p.is_object() && p.contains(kSessionCopperTemperatureKey))
    c.boolean(p, "/parameters", kSessionCopperTemperatureKey, params.copperAtWindingTemperature);
  Application shown = Application::DcBiased;
  std::string code;
  if (c.text(p, "/parameters", "application", code, 15)) {
    // Any known application code will do here, whereas readApplication also demands one that a
    // design can run for. The fallback to DcBiased only keeps the variable valid after a failure.
    const std::optional<Application> a = applicationFromCode(code.c_str());
    if (!a) c.fail("/parameters/application", "\"" + code + "\" names no application");
    shown = a.value_or(Application::DcBiased);
  }
  params.application = shown;
  if (const nlohmann::json* blocks = c.member(p, "/parameters", "blocks"))
    readParameterBlocks(c, *blocks, params);
}

void readMaterials(JsonChecker& c, const nlohmann::json& m, const ZelkorMaterial& material, Session& s) {
  // The offer is built from the material model passed in and not from the file, so a session that
  // names a family or grade this model does not have in that slot is refused.
  const MaterialSet offered(material);
  readShape(c, m, "/materials", "shape", s.materialShape);
  // Both choices are read whichever shape is current, so each must be present and valid in the
  // file.
  if (const nlohmann::json* t = c.member(m, "/materials", "toroid"))
    readChoice(c, *t, "/materials/toroid", offered, CoreShape::Toroid, s.toroidMaterials);
  if (const nlohmann::json* e = c.member(m, "/materials", "ecore"))
    readChoice(c, *e, "/materials/ecore", offered, CoreShape::ECore, s.eCoreMaterials);
}

}  // namespace

// The object is built from the inside out: records and parameter blocks by application code first,
// then the sections, then the whole. Every key written here has its counterpart in the readers
// above, so a renamed key must change in both places or saved sessions stop loading.
std::string sessionJson(const Session& s) {
  const SessionRequirements& r = s.requirements;
  nlohmann::json entered = nlohmann::json::object();
  for (int a = 0; a < kApplicationCount; ++a)
    entered[applicationCode(static_cast<Application>(a))] =
        requirementRecordJson(r.entered[static_cast<std::size_t>(a)]);
  // In nlohmann::json a braced list becomes an object only if each element is a pair that starts
  // with a string; otherwise it silently becomes an array. Additions must keep this form.
  const nlohmann::json requirements = {
      {"application", applicationCode(r.application)},
      {"shape", shapeKey(r.shape)},
      {"winding", r.windg == Winding::SingleLayer ? "single" : "full"},
      {"windingBeforeResonant", r.savedWindg == Winding::SingleLayer ? "single" : "full"},
      {"stack", floatToJson(r.stack)},
      {"strands", r.strands},
      {"entered", entered},
      {"record", requirementRecordJson(r.record)}};
  nlohmann::json blocks = nlohmann::json::object();
  for (int a = 0; a < kApplicationCount; ++a) {
    nlohmann::json block = nlohmann::json::object();
    // Only the first kParamCheckedCount parameters are saved, the same count that
    // readParameterBlocks asks for.
    for (int k = 0; k < kParamCheckedCount; ++k)
      block[paramKey(k)] = floatToJson(s.params.value(static_cast<Application>(a), k));
    blocks[applicationCode(static_cast<Application>(a))] = block;
  }
  nlohmann::json parameters = {{"units", unitSystemSpec(s.params.units).name},
                               {"gauge", gaugeLogCode(s.params.gaugeStd)},
                               {"application", applicationCode(s.params.application)},
                               {"blocks", blocks}};
  // Written when on only: a session of the default settings reads as before.
  if (s.params.copperAtWindingTemperature) parameters[kSessionCopperTemperatureKey] = true;
  const nlohmann::json json = {{"format", kSessionFormat},
                               {"version", kSessionVersion},
                               {"saved", s.saved},
                               {"application", applicationCode(s.application)},
                               {"coreShape", shapeKey(s.coreShape)},
                               {"requirements", requirements},
                               {"parameters", parameters},
                               {"materials",
                                {{"shape", shapeKey(s.materialShape)},
                                 {"toroid", choiceJson(s.toroidMaterials)},
                                 {"ecore", choiceJson(s.eCoreMaterials)}}},
                               {"notes", s.notes},
                               {"result", designLogObject(s.result)}};
  return jsonText(json, 2) + "\n";
}

// The text is parsed first, then each section is read into a local session with one shared
// checker, and a single test at the end decides. The caller gets either a complete session with ok
// set, or a problem and its line.
SessionReading parseSession(const std::string& text, const ZelkorMaterial& material) {
  SessionReading reading;
  nlohmann::json json;
  // Text that is not JSON ends here, with the parser's own message and line, as there is nothing
  // for the checker to look at.
  if (!parseJsonText(text, json, reading.problem, reading.line)) return reading;
  JsonChecker c(text);
  Session s;
  readHeader(c, json, s);
  if (const nlohmann::json* r = c.member(json, "", "requirements")) readRequirements(c, *r, s.requirements);
  if (const nlohmann::json* p = c.member(json, "", "parameters")) readParameters(c, *p, s.params);
  if (const nlohmann::json* m = c.member(json, "", "materials")) readMaterials(c, *m, material, s);
  c.text(json, "", "notes", s.notes, 100000);
  if (const nlohmann::json* result = c.member(json, "", "result"))
    readDesignLogObject(c, *result, "/result", s.result);
  // No section stops the ones after it, so this test is what keeps a partly read session from
  // being returned. Anything that uses the values must come after it.
  if (!c.ok()) {
    reading.problem = c.problem();
    reading.line = c.line();
    return reading;
  }
  // The unit system is applied once the units and the parameter blocks have both been read and
  // accepted, since it works on the finished parameters.
  s.params.applyUnitSystem();
  reading.ok = true;
  reading.session = std::move(s);
  return reading;
}

SessionReading readSessionFile(const std::filesystem::path& file, const ZelkorMaterial& material) {
  const TextFileReading text = readTextFile(file);
  // A file that cannot be read is reported through the same fields as a bad session, so callers
  // have one result to test.
  if (!text.ok) {
    SessionReading reading;
    reading.problem = text.problem;
    reading.line = text.badLine;
    return reading;
  }
  return parseSession(text.text, material);
}

bool writeSessionFile(const Session& session, const std::filesystem::path& file, std::string& error) {
  std::string reason;
  // The JSON text is complete before the file is touched. The error text is set only on failure
  // and names both the file and the reason.
  if (!replaceFileWhole(file, sessionJson(session), reason)) {
    error = cformat("The session file %s could not be written: %s.", shownPath(file.string()).c_str(),
                    reason.c_str());
    return false;
  }
  return true;
}

// The note holds a single path. An empty result means that nothing is remembered, and an
// unreadable, empty or malformed note gives the same answer, so the caller has no error to handle.
std::filesystem::path lastSessionFile(const std::filesystem::path& folder) {
  const TextFileReading note = readTextFile(folder / kLastSessionNoteName, 8192);
  if (!note.ok) return {};
  std::string path = note.text;
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  // Line ends at the end of the text were removed above, so "run.json\n" gives "run.json". A
  // newline still inside means more than one line, which is not taken as a path.
  if (path.empty() || path.find('\n') != std::string::npos) return {};
  return path;
}

bool rememberLastSessionFile(const std::filesystem::path& folder, const std::filesystem::path& session) {
  std::error_code error;
  // The path is made absolute so that the note still points to the same file when the program
  // later starts in another folder. If that fails, the path is written as it was given. The
  // newline added to it is the one lastSessionFile strips.
  const std::filesystem::path full = std::filesystem::absolute(session, error);
  return replaceFileWhole(folder / kLastSessionNoteName, (error ? session : full).string() + "\n");
}

}  // namespace velquor
