// SPDX-License-Identifier: MIT
#include "exchange/mas_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/toroid_geometry.h"
#include "catalog/zelkor_catalog.h"
#include "exchange/mas_export.h"
#include "exchange/mas_units.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/number_text.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

using nlohmann::json;
using namespace mas;

// Turns a parsed MAS document into the part number, winding, wire and operating values an analysis
// starts from. A Reader walks the document in a fixed order, core, coil, then operating point, and
// fills the MasImportResult it refers to. Nothing is thrown for a refusal: the first one is stored
// as the result's error, helpers return an empty value, and callers test failed() before going on.
// Disagreements that do not stop the analysis are collected as warnings. The document's output and
// required inductances must be read before the ripple check that uses them. This list holds the
// applications an operating point's name may select.
constexpr Application kImportableApplications[] = {Application::DcBiased,   Application::ControlledSwing,
                                                   Application::WideSwing,  Application::PfcBoost,
                                                   Application::AcInductor, Application::Resonant};
// Above this a sinusoidal current is no powerline current.
constexpr double kPowerlineFrequencyLimit = 1000.0;
constexpr int kLargestAwg = 50;
// The sizes above 1 AWG run on as numbers: 1/0 is 0, 2/0 is -1, 3/0 is -2 and 4/0 is -3, so one
// numeric range covers them all.
constexpr int kSmallestAwg = -3;  // 4/0
constexpr double kMillimetresPerMetre = 1000.0;

// The cast to unsigned char is required: std::tolower is undefined for a negative char, which a
// UTF-8 byte can be.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The tolerance is a fraction of b, so b must be the reference value from the catalog or table and
// a the document's. With b = 60 and a tolerance of 0.01, a may lie from 59.4 to 60.6. With b = 0
// only an exact 0 matches.
bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance * std::fabs(b); }

// The reader of one document; the first refusal is kept.
class Reader {
 public:
  // The result is held by reference and must outlive the reader.
  explicit Reader(MasImportResult& result) : result_(result) {}

  bool failed() const { return !result_.error.empty(); }
  // Later refusals are dropped, so a caller may run several checks in a row and test failed()
  // once; the message then names the first field that went wrong.
  void refuse(const std::string& field, const std::string& why) {
    if (result_.error.empty()) result_.error = field + ": " + why;
  }

  // Null stands for a missing object, a value that is not an object, or an absent key alike, so
  // calls can be nested without a check at each level. The pointer refers into the document and is
  // valid only while that lives.
  const json* member(const json* object, const char* key) const {
    if (object == nullptr || !object->is_object()) return nullptr;
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
  }

  // A member that must be there, of the right kind.
  const json* object(const json* parent, const char* key, const std::string& path) {
    const json* value = member(parent, key);
    if (value == nullptr) {
      refuse(path, "missing");
      return nullptr;
    }
    if (!value->is_object()) {
      refuse(path, "not an object");
      return nullptr;
    }
    return value;
  }

  // An empty return has two meanings: the member is absent and optional, or it was refused. Only
  // failed() tells them apart, which is why callers test it before they treat an empty value as
  // "not given".
  std::optional<double> number(const json* parent, const char* key, const std::string& path, bool required) {
    const json* value = member(parent, key);
    if (value == nullptr) {
      if (required) refuse(path, "missing");
      return std::nullopt;
    }
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
      refuse(path, "not a number");
      return std::nullopt;
    }
    return value->get<double>();
  }

  // A dimension: a number, or an object with a nominal value (or the middle
  // of its minimum and maximum).
  std::optional<double> dimension(const json* parent, const char* key, const std::string& path) {
    const json* value = member(parent, key);
    if (value == nullptr) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_object()) {
      // A nominal value wins over the limits. Without one, both limits are needed: 9.8 and 10.2
      // give 10.0, while a minimum alone falls through to the refusal.
      const auto nominal = number(value, "nominal", path + "/nominal", false);
      if (nominal) return nominal;
      const auto lo = number(value, "minimum", path + "/minimum", false);
      const auto hi = number(value, "maximum", path + "/maximum", false);
      if (lo && hi) return (*lo + *hi) / 2.0;
    }
    refuse(path, "not a dimension (a number or a nominal value)");
    return std::nullopt;
  }

  void read(const json& doc) {
    if (!doc.is_object()) {
      refuse("(document)", "not a JSON object");
      return;
    }
    // Both members are looked up before the test; if both are missing, the refusal of "magnetic"
    // is the one kept.
    const json* magnetic = object(&doc, "magnetic", "magnetic");
    const json* inputs = object(&doc, "inputs", "inputs");
    if (failed()) return;
    const json* core = object(magnetic, "core", "magnetic/core");
    if (failed()) return;
    readCore(*core);
    if (failed()) return;
    // A missing coil arrives in readCoil as null. The refusal made by object() is already stored,
    // so the second one made there has no effect.
    readCoil(object(magnetic, "coil", "magnetic/coil"));
    if (failed()) return;
    // Must come before readOperatingPoint, whose ripple check prefers this inductance to the
    // required one.
    outputInductance_ = documentInductance(doc);
    readOperatingPoint(*inputs);
  }

  // ---- core ------------------------------------------------------------------

  struct ToroidSize {
    double od, id, ht;  // m
  };

  // A core is a catalog part by its name, else a toroid matched by its
  // dimensions and permeability.
  void readCore(const json& core) {
    // These four objects refer to one another in this order and live only for this call. What is
    // learned of the core leaves through result_, as a part number and, for a toroid of no catalog
    // size, a customCore.
    RecordingMessageService messages;
    ZelkorMaterial material(messages);
    MaterialSet selection(material);
    ZelkorCatalog catalog(selection, messages);

    const json* functional = member(&core, "functionalDescription");
    // The stack count is read first because it holds for a catalog part and for a toroid found by
    // its size.
    if (!readStack(functional)) return;
    const json* name = member(&core, "name");
    if (readCatalogPart(catalog, name)) return;
    const std::optional<ToroidSize> size = toroidDimensions(member(functional, "shape"), name != nullptr);
    if (!size) return;
    matchToroid(catalog, material, functional, *size);
  }

  bool readStack(const json* functional) {
    // An absent count, or no functional description at all, is no error and leaves the result's
    // stack at its initial value.
    if (const json* stacks = member(functional, "numberStacks")) {
      if (!stacks->is_number_integer() || stacks->get<long long>() < 1 || stacks->get<long long>() > 100) {
        refuse("magnetic/core/functionalDescription/numberStacks", "not a count of 1 to 100 cores");
        return false;
      }
      result_.stack = static_cast<int>(stacks->get<long long>());
    }
    return true;
  }

  // True when the core's name is a part number of the catalog, which is
  // then the core read.
  bool readCatalogPart(ZelkorCatalog& catalog, const json* name) {
    // False here is not a refusal: the name may be free text, and the caller goes on to match the
    // shape.
    if (name == nullptr || !name->is_string()) return false;
    CoreRecord record;
    const std::string part = name->get<std::string>();
    // The length test comes before the lookup, and the >= keeps one char of the record's field
    // free for the terminating zero.
    if (part.empty() || part.size() >= sizeof record.partNumber || catalog.lookUpCore(record, part) < 1)
      return false;
    result_.partNumber = part;
    return true;
  }

  // The toroid a shape describes: by its name alone, or by its dimensions;
  // nothing, refused, when it describes none.
  std::optional<ToroidSize> toroidDimensions(const json* shape, bool named) {
    const std::string shapePath = "magnetic/core/functionalDescription/shape";
    std::optional<double> od, id, ht;
    // A shape given by its name alone ("T 24.66/13.59/11.23", as Velquor
    // writes a toroid: OD/ID/height in mm), as a text or as the object's name.
    const json* shapeName = shape != nullptr && shape->is_string() ? shape : member(shape, "name");
    // Dimensions take precedence: a shape that has them is not read by its name, whatever that
    // name says.
    const bool hasDimensions =
        shape != nullptr && shape->is_object() && member(shape, "dimensions") != nullptr;
    if (!hasDimensions && shapeName != nullptr && shapeName->is_string()) {
      const auto size = toroidOfName(shapeName->get<std::string>());
      if (!size) {
        // The refusal names the place the text came from: the shape itself when it is a string,
        // else its name member.
        refuse(shape->is_string() ? shapePath : shapePath + "/name",
               "the shape \"" + shapeName->get<std::string>() +
                   "\" is not a toroid's \"T OD/ID/height\" in mm, and no dimensions are given");
        return std::nullopt;
      }
      od = size->od;
      id = size->id;
      ht = size->ht;
    } else {
      // Neither a readable name nor a shape object is left to work with. If the document did name
      // a core, the message points at that name, since the catalog did not know it.
      if (shape == nullptr || !shape->is_object()) {
        refuse(named ? "magnetic/core/name" : shapePath,
               "names no core of the catalog, and no toroid dimensions are given to find one by");
        return std::nullopt;
      }
      const json* family = member(shape, "family");
      // The family is compared in lower case, so "T" and "t" both pass; a shape with dimensions
      // but no family is refused.
      if (family == nullptr || !family->is_string() || lower(family->get<std::string>()) != "t") {
        refuse(shapePath + "/family",
               "not a catalog part number, and only toroids are matched by their dimensions");
        return std::nullopt;
      }
      const json* dims = member(shape, "dimensions");
      // An absent dimension comes back empty without a refusal, so failed() here catches malformed
      // values and the test after the branches catches missing ones.
      od = dimension(dims, "A", shapePath + "/dimensions/A");
      id = dimension(dims, "B", shapePath + "/dimensions/B");
      ht = dimension(dims, "C", shapePath + "/dimensions/C");
      if (failed()) return std::nullopt;
    }
    if (!od || !id || !ht) {
      refuse(shapePath + "/dimensions",
             "a toroid needs its outside diameter A, inside diameter B and height C");
      return std::nullopt;
    }
    return ToroidSize{*od, *id, *ht};
  }

  // The catalog toroid of a size and material; a custom toroid when the
  // catalog has none of that size.
  void matchToroid(ZelkorCatalog& catalog, const ZelkorMaterial& material, const json* functional,
                   const ToroidSize& size) {
    // The material first: a material the catalog lacks is said to be so,
    // whatever the dimensions.
    catalog.buildCoreList(CoreShape::Toroid);
    const json* materialValue = member(functional, "material");
    // False means the refusal has already been stored, so there is nothing more to report here.
    if (!isCatalogMaterial(materialValue, toroidFamilies(catalog))) return;
    const auto mu = initialPermeability(materialValue);
    // initialPermeability either returns a value or refuses, so passing this test is what allows
    // mu to be dereferenced below.
    if (failed()) return;
    const std::string wantedFamily = familyOf(materialValue);

    const std::vector<std::string> matches = catalogToroids(catalog, size, *mu, wantedFamily);
    // No catalog size fits, but the material may still be one the model can compute;
    // readCustomToroid then decides between a custom core and a refusal.
    if (matches.empty()) {
      readCustomToroid(material, wantedFamily, *mu, size);
      return;
    }
    // Several parts can share a size and permeability, for instance in different families when the
    // document gives no family. Picking one would be a guess, so the candidates are listed
    // instead.
    if (matches.size() > 1) {
      std::string list;
      for (const std::string& part : matches) list += (list.empty() ? "" : ", ") + part;
      refuse("magnetic/core/name", "the dimensions and permeability fit several catalog cores (" + list +
                                       "); the document must name one");
      return;
    }
    result_.partNumber = matches.front();
  }

  // The families of the catalog's toroids, in catalog order; the core list
  // is built.
  static std::vector<std::string> toroidFamilies(ZelkorCatalog& catalog) {
    // A linear search keeps the first appearance of each family and so the catalog's order, which
    // the refusal text of isCatalogMaterial shows.
    std::vector<std::string> families;
    for (const CoreListEntry& entry : catalog.coreList(CoreShape::Toroid))
      if (std::find(families.begin(), families.end(), entry.family) == families.end())
        families.push_back(entry.family);
    return families;
  }

  // The catalog toroids whose dimensions and permeability come within the
  // match tolerance (of `family` only, unless it is empty).
  static std::vector<std::string> catalogToroids(ZelkorCatalog& catalog, const ToroidSize& size, double mu,
                                                 const std::string& family) {
    std::vector<std::string> matches;
    for (const CoreListEntry& entry : catalog.coreList(CoreShape::Toroid)) {
      CoreRecord record;
      // A list entry without a record has no dimensions to compare and is passed over.
      if (catalog.lookUpCore(record, entry.partNumber) < 1) continue;
      // Catalog records hold inches and the document metres, so the record is converted and serves
      // as the reference of the relative tolerance. All three dimensions and the permeability must
      // agree.
      if (near(size.od, record.OD * kMetresPerInch, kMasCoreMatchTolerance) &&
          near(size.id, record.ID * kMetresPerInch, kMasCoreMatchTolerance) &&
          near(size.ht, record.Ht * kMetresPerInch, kMasCoreMatchTolerance) &&
          near(mu, record.permeability, kMasCoreMatchTolerance) && (family.empty() || family == entry.family))
        matches.push_back(entry.partNumber);
    }
    return matches;
  }

  // A toroid of a family and grade the material model knows is analysed
  // as what it is, though no catalog part has its size.
  void readCustomToroid(const ZelkorMaterial& material, const std::string& family, double mu,
                        const ToroidSize& size) {
    const int grade = modelGrade(material, family, mu);
    // customToroidName and customToroid take millimetres, while ToroidSize is in metres.
    const double odMm = size.od * kMillimetresPerMetre;
    const double idMm = size.id * kMillimetresPerMetre;
    const double htMm = size.ht * kMillimetresPerMetre;
    const std::string name = customToroidName(family, grade, odMm, idMm, htMm);
    // The name must fit the core record, whose part number the analysis
    // screen's entry holds whole.
    if (grade > 0 && odMm > idMm && idMm > 0 && htMm > 0 && name.size() < sizeof(CoreRecord::partNumber)) {
      // The part number and the custom core are set together and carry the same name; setting one
      // without the other would leave the result describing two different cores.
      result_.partNumber = name;
      result_.customCore = customToroid(family, grade, odMm, idMm, htMm);
      return;
    }
    refuse("magnetic/core/functionalDescription/shape",
           cformat("no catalog toroid has these dimensions and a permeability of %g within 1 %%", mu));
  }

  // The grade of `family` in the material model that `mu` names (within
  // the match tolerance); 0 when the model has no such family or grade.
  static int modelGrade(const ZelkorMaterial& material, const std::string& family, double mu) {
    // An empty family also ends as 0, so a document that gives only a permeability can match a
    // catalog toroid but cannot become a custom one.
    const int slot = material.familyIndex(family);
    if (family.empty() || slot < 0) return 0;
    for (int g = 0; g < material.toroidGradeCount(); ++g) {
      const int grade = material.toroidPermeability(slot, g);
      // The model's own grade is returned, not the document's figure: at a 1 % tolerance a
      // permeability of 60.2 gives grade 60. Grades of 0 or less are skipped as empty places.
      if (grade > 0 && near(mu, grade, kMasCoreMatchTolerance)) return grade;
    }
    return 0;
  }

  // Refuses a material the catalog does not hold: a text that is not one
  // of its families with a grade ("QE 60"), or a family it lacks.
  bool isCatalogMaterial(const json* material, const std::vector<std::string>& families) {
    // A true result means only that nothing was refused here. The material may still lack a
    // permeability, which initialPermeability checks next.
    const std::string path = "magnetic/core/functionalDescription/material";
    std::string named;
    std::string family;
    if (material != nullptr && material->is_string()) {
      named = material->get<std::string>();
      // The text is split at its last blank, so "QE 60" gives the family "QE" and only the final
      // word is taken as the grade. A text without a blank is taken as a family whole.
      const auto blank = named.find_last_of(' ');
      family = blank == std::string::npos ? std::string() : named.substr(0, blank);
      while (!family.empty() && family.back() == ' ') family.pop_back();
      if (family.empty()) family = named;
    } else if (material != nullptr && material->is_object()) {
      family = familyOf(material);
      if (family.empty()) return true;  // a permeability alone: matched by it
      const json* name = member(material, "name");
      named = name != nullptr && name->is_string() ? name->get<std::string>() : family;
    } else {
      return true;  // initialPermeability says what is missing
    }
    if (std::find(families.begin(), families.end(), family) != families.end()) return true;
    // Treated apart because the text below uses families.back(), which an empty list does not
    // have.
    if (families.empty()) {
      refuse(path, "the material \"" + named + "\" is not in Velquor's catalog, which lists no toroid");
      return false;
    }
    std::string list;
    // Joins the names as a sentence does: one family stands alone, two become "X and Y", three "X,
    // Y and Z".
    for (std::size_t f = 0; f < families.size(); ++f)
      list += (f == 0 ? "" : f + 1 == families.size() ? " and " : ", ") + families[f];
    refuse(path, "the material \"" + named + "\" is not in Velquor's catalog, whose toroid materials are " +
                     list + ", each with its permeability grade (\"" + families.back() + " 60\")");
    return false;
  }

  // "T 24.66/13.59/11.23": outside diameter, inside diameter and height in
  // mm, as the export names a toroid; nothing for any other text.
  static std::optional<ToroidSize> toroidOfName(const std::string& text) {
    double od = 0, id = 0, ht = 0;
    char rest = 0;
    // The letter T is matched but not stored, so it does not count: exactly 3 means three numbers
    // and nothing after them. A trailing character fills rest, makes the count 4 and rejects the
    // text.
    if (std::sscanf(text.c_str(), " %*1[Tt] %lf/%lf/%lf %c", &od, &id, &ht, &rest) != 3) return std::nullopt;
    // Written as a negation so that a NaN, which sscanf accepts, fails too. The inside diameter
    // needs no finiteness test of its own, since it is below a finite outside diameter.
    if (!(od > id && id > 0 && ht > 0) || !std::isfinite(od) || !std::isfinite(ht)) return std::nullopt;
    // Converted from the name's millimetres: "T 24.66/13.59/11.23" becomes 0.02466, 0.01359 and
    // 0.01123 m.
    return ToroidSize{od / 1000, id / 1000, ht / 1000};
  }

  // The family a material names ("QA", or the "QA" of "QA 60"); "" when it names none.
  std::string familyOf(const json* material) const {
    const json* named = material;
    // In an object the family member is taken whole and wins over the name; a name is cut at its
    // first blank.
    if (material != nullptr && material->is_object()) {
      if (const json* family = member(material, "family"); family != nullptr && family->is_string())
        return family->get<std::string>();
      named = member(material, "name");
    }
    if (named == nullptr || !named->is_string()) return {};
    const std::string text = named->get<std::string>();
    // Without a blank, find returns npos and substr keeps the whole text, so "QA" stays "QA".
    return text.substr(0, text.find(' '));
  }

  std::optional<double> initialPermeability(const json* material) {
    const std::string path = "magnetic/core/functionalDescription/material";
    if (material == nullptr) {
      refuse(path, "missing; a toroid is matched by its dimensions and permeability");
      return std::nullopt;
    }
    if (material->is_string()) {
      // "QA 60": a family and a grade.
      const std::string text = material->get<std::string>();
      // Only the part after the last blank is read as the grade: "QA 60" gives 60. A text without
      // a blank, or whose last word is no positive number, is refused.
      const auto blank = text.find_last_of(' ');
      if (blank != std::string::npos) {
        const std::optional<double> grade = readPlainNumber(std::string_view(text).substr(blank + 1));
        if (grade && *grade > 0) return *grade;
      }
      refuse(path, "the material \"" + text + "\" names no permeability");
      return std::nullopt;
    }
    // An object must state permeability/initial/value; a grade inside its name, such as "QA 60",
    // is not used in its place.
    const json* initial = member(member(material, "permeability"), "initial");
    // The initial permeability may be a single entry or a list of them; of a list the first entry
    // is used.
    if (initial != nullptr && initial->is_array() && !initial->empty()) initial = &initial->front();
    const auto value = number(initial, "value", path + "/permeability/initial/value", true);
    return value;
  }

  // ---- coil ------------------------------------------------------------------

  void readCoil(const json* coil) {
    const std::string path = "magnetic/coil/functionalDescription";
    const json* windings = member(coil, "functionalDescription");
    if (windings == nullptr || !windings->is_array() || windings->empty()) {
      refuse(path, "missing; the inductor needs its winding");
      return;
    }
    // The result has room for one set of turns, strands and wire, so further windings are refused
    // rather than dropped silently.
    if (windings->size() != 1) {
      refuse(path, cformat("%zu windings; Velquor analyses inductors of one winding", windings->size()));
      return;
    }
    const json& winding = windings->front();
    const std::string w = path + "/0";
    result_.turns = count(&winding, "numberTurns", w + "/numberTurns", 100000);
    result_.strands = count(&winding, "numberParallels", w + "/numberParallels", 10000);
    if (failed()) return;
    // The comparison uses the text masWindingName gives, which keeps import and export in step.
    // Any other name, or none, leaves the winding at its initial value and is not an error.
    const json* name = member(&winding, "name");
    if (name != nullptr && name->is_string() &&
        name->get<std::string>() == masWindingName(Winding::SingleLayer))
      result_.winding = Winding::SingleLayer;
    const json* wire = member(&winding, "wire");
    if (wire == nullptr) {
      refuse(w + "/wire", "missing");
      return;
    }
    readWire(*wire, w + "/wire");
  }

  // Returns 0 only together with a refusal, since 1 is the smallest count accepted. A count
  // written as 20.0 is a floating-point value in JSON and is refused as well.
  int count(const json* parent, const char* key, const std::string& path, int largest) {
    const json* value = member(parent, key);
    if (value == nullptr) {
      refuse(path, "missing");
      return 0;
    }
    if (!value->is_number_integer() || value->get<long long>() < 1 || value->get<long long>() > largest) {
      refuse(path, cformat("not a whole number from 1 to %d", largest));
      return 0;
    }
    return static_cast<int>(value->get<long long>());
  }

  // The meaning of size depends on standard: millimetres for a metric wire, else the gauge number,
  // with AWG 2/0 held as -1. The two must be passed on together.
  struct WireSize {
    std::uint8_t standard = kGaugeAwg;
    double size = 0;  // gauge number, or mm
  };

  // "22 AWG", "AWG 22", "2/0 AWG", "20 SWG", "0.50 mm", "Round 0.80 - Grade 1".
  static std::optional<WireSize> sizeFromName(const std::string& raw) {
    const std::string text = lower(raw);
    // strtod leaves end at the start when it finds no number, which is how a failed read is told
    // from a value of 0. It stops at the first character that does not belong, so "2/0" reads as
    // 2.
    auto numberAt = [&](std::size_t at, double& value) {
      char* end = nullptr;
      value = std::strtod(text.c_str() + at, &end);
      return end != text.c_str() + at;
    };
    double value = 0;
    for (const char* unit : {"awg", "swg"}) {
      const auto at = text.find(unit);
      if (at == std::string::npos) continue;
      // The unit's first letter decides, as the loop knows just the two units "awg" and "swg".
      const std::uint8_t standard = unit[0] == 'a' ? kGaugeAwg : kGaugeSwg;
      // The digit before "/0" counts the zeros: "2/0 AWG" reads 2 and gives 1 - 2 = -1, and "4/0
      // AWG" gives -3.
      const auto slash = text.find("/0");
      if (standard == kGaugeAwg && slash != std::string::npos && slash > 0 && numberAt(slash - 1, value))
        return WireSize{standard, 1.0 - value};
      // The number after the unit, else before it.
      const auto digit = text.find_first_of("0123456789", at);
      if (digit != std::string::npos && numberAt(digit, value)) return WireSize{standard, value};
      // The number must begin before the unit: in "22 awg" the digits start at 0 and the unit at
      // 3, giving 22.
      const auto first = text.find_first_of("0123456789");
      if (first != std::string::npos && first < at && numberAt(first, value))
        return WireSize{standard, value};
      // Once a gauge unit was found without a number, the text is not tried as a metric size.
      return std::nullopt;
    }
    const auto mm = text.find("mm");
    // Searching backwards from position 0 tests whether the text begins with "round"; the word
    // further inside does not count.
    const auto round = text.rfind("round", 0);
    if (mm != std::string::npos || round != std::string::npos) {
      // The first number is the diameter: "Round 0.80 - Grade 1" gives 0.80 mm, and the grade's 1
      // is not reached.
      const auto first = text.find_first_of("0123456789.");
      if (first != std::string::npos && numberAt(first, value)) return WireSize{kGaugeMetric, value};
    }
    return std::nullopt;
  }

  // The table wire of a size, when the tables hold that exact size.
  static std::optional<WireRecord> tableWire(const WireSize& size) {
    if (size.standard == kGaugeMetric) {
      for (float mm : metricWireSizesMm()) {
        // The table holds floats and the document gives doubles, so 0.8f and 0.8 are not equal.
        // Half a micrometre absorbs that difference, and the lookup is then made with the table's
        // own value.
        if (std::fabs(mm - size.size) < 0.0005) {
          WireRecord wire;
          if (wireByGauge(wire, kGaugeMetric, mm, 20.0f) == 1) return wire;
        }
      }
      return std::nullopt;
    }
    const double n = size.size;
    // Gauge numbers are whole; a 22.5 is dropped here rather than looked up.
    if (n != std::floor(n)) return std::nullopt;
    // The range is checked before the lookup: AWG from -3 (4/0) to 50, SWG from 1 to the table's
    // count.
    if (size.standard == kGaugeAwg && (n < kSmallestAwg || n > kLargestAwg)) return std::nullopt;
    if (size.standard == kGaugeSwg && (n < 1 || n > static_cast<double>(swgGageCount()))) return std::nullopt;
    WireRecord wire;
    if (wireByGauge(wire, size.standard, static_cast<float>(n), 20.0f) != 1) return std::nullopt;
    return wire;
  }

  // Every table wire whose bare diameter comes within the tolerance.
  static std::vector<WireSize> sizesOfDiameter(double metres, std::optional<std::uint8_t> standard) {
    std::vector<WireSize> candidates;
    // Without a standard all three tables are searched, so one diameter can fit wires of different
    // standards, which the caller then refuses as ambiguous.
    if (!standard || *standard == kGaugeMetric)
      for (float mm : metricWireSizesMm()) candidates.push_back({kGaugeMetric, mm});
    if (!standard || *standard == kGaugeAwg)
      for (int n = kSmallestAwg; n <= kLargestAwg; ++n)
        candidates.push_back({kGaugeAwg, static_cast<double>(n)});
    if (!standard || *standard == kGaugeSwg)
      for (int n = 1; n <= swgGageCount(); ++n) candidates.push_back({kGaugeSwg, static_cast<double>(n)});
    std::vector<WireSize> found;
    for (const WireSize& size : candidates) {
      // Each candidate goes through tableWire, so a number in the range that the table does not
      // hold drops out here.
      const auto wire = tableWire(size);
      if (wire && near(metres, wire->dia_bare * kMetresPerInch, kMasWireMatchTolerance))
        found.push_back(size);
    }
    return found;
  }

  // The spelling stored in result_.wire: "0.8 mm", "20 SWG" or "#22". sizeName below gives the
  // spelling used in messages.
  static std::string typedText(const WireSize& size) {
    if (size.standard == kGaugeMetric) return cformat("%g mm", size.size);
    if (size.standard == kGaugeSwg) return cformat("%g SWG", size.size);
    if (size.size > 0) return cformat("#%g", size.size);
    // Sizes of 0 and below are written as a row of zeros: 2/0, held as -1, gives 1 + 1 = 2 zeros
    // and so "#00".
    return "#" + std::string(static_cast<std::size_t>(1.0 - size.size), '0');
  }

  static std::string sizeName(const WireSize& size) {
    if (size.standard == kGaugeMetric) return cformat("%g mm", size.size);
    if (size.standard == kGaugeSwg) return cformat("%g SWG", size.size);
    if (size.size > 0) return cformat("%g AWG", size.size);
    // The inverse of the conversion in sizeFromName: -1 becomes 1 + 1 = 2, shown as "2/0 AWG".
    return cformat("%d/0 AWG", static_cast<int>(1.0 - size.size));
  }

  // What a document says of its wire: a size by name, a bare diameter, the
  // standard the diameter is of.
  struct WireDescription {
    std::optional<WireSize> named;
    std::optional<double> diameter;  // m
    std::optional<std::uint8_t> standard;
  };

  // A wire is a table wire by its name (which a diameter given too must
  // agree with), else by its bare diameter.
  void readWire(const json& wire, const std::string& path) {
    // An empty description means the refusal is already stored.
    const std::optional<WireDescription> described = describedWire(wire, path);
    if (!described) return;
    if (described->named)
      readNamedWire(*described->named, described->diameter, path);
    else
      readWireOfDiameter(described->diameter, described->standard, path);
  }

  // Nothing, refused, when the wire is not round copper magnet wire of one
  // conductor.
  std::optional<WireDescription> describedWire(const json& wire, const std::string& path) {
    WireDescription described;
    if (wire.is_string()) {
      // A wire given as plain text has nothing but that text, so an unreadable name is refused at
      // once.
      described.named = sizeFromName(wire.get<std::string>());
      if (!described.named) {
        refuse(path, "the wire \"" + wire.get<std::string>() + "\" names no AWG, SWG or metric size");
        return std::nullopt;
      }
      return described;
    }
    if (!wire.is_object()) {
      refuse(path, "neither a wire nor the name of one");
      return std::nullopt;
    }
    const json* type = member(&wire, "type");
    // An absent type, material or conductor count is accepted; only a stated value that
    // contradicts round, copper or one conductor is refused.
    if (type != nullptr && (!type->is_string() || type->get<std::string>() != "round")) {
      refuse(path + "/type", (type->is_string() ? type->get<std::string>() : std::string("this")) +
                                 " wire; Velquor's tables hold round magnet wire only");
      return std::nullopt;
    }
    const json* material = member(&wire, "material");
    // The material may be an object with a name or the name itself. An object without a name gives
    // null here and passes like an absent material.
    const json* materialName =
        material != nullptr && material->is_object() ? member(material, "name") : material;
    if (materialName != nullptr &&
        (!materialName->is_string() || lower(materialName->get<std::string>()) != "copper")) {
      refuse(path + "/material", "Velquor's wire tables are of copper wire");
      return std::nullopt;
    }
    const json* strands = member(&wire, "numberConductors");
    if (strands != nullptr && (!strands->is_number_integer() || strands->get<long long>() != 1)) {
      refuse(path + "/numberConductors",
             "a round wire of several conductors is a litz wire, which the tables lack");
      return std::nullopt;
    }
    // Two standards narrow the later search by diameter. Any other text leaves standard unset, and
    // all tables are searched.
    if (const json* s = member(&wire, "standard"); s != nullptr && s->is_string()) {
      if (s->get<std::string>() == "NEMA MW 1000 C") described.standard = kGaugeAwg;
      if (s->get<std::string>() == "IEC 60317") described.standard = kGaugeMetric;
    }
    // standardName is tried first, and name only if that gave no size. Unlike a wire given as
    // text, an unreadable name is not refused here, because the diameter may still identify the
    // wire.
    for (const char* key : {"standardName", "name"}) {
      const json* text = member(&wire, key);
      if (!described.named && text != nullptr && text->is_string())
        described.named = sizeFromName(text->get<std::string>());
    }
    described.diameter = dimension(&wire, "conductingDiameter", path + "/conductingDiameter");
    if (failed()) return std::nullopt;
    return described;
  }

  void readNamedWire(const WireSize& named, std::optional<double> diameter, const std::string& path) {
    const auto table = tableWire(named);
    // The size was readable, but the tables have no such wire, for example a gauge number outside
    // their range.
    if (!table) {
      refuse(path, sizeName(named) + " is not a size of Velquor's wire tables");
      return;
    }
    // The name decides and the diameter only confirms it; without a diameter the name is taken
    // alone.
    if (diameter && !near(*diameter, table->dia_bare * kMetresPerInch, kMasWireMatchTolerance)) {
      refuse(path + "/conductingDiameter",
             cformat("%g m is not the %.6g m of %s", *diameter, table->dia_bare * kMetresPerInch,
                     sizeName(named).c_str()));
      return;
    }
    result_.wire = typedText(named);
  }

  // The one table wire of a bare diameter (of the standard, when one is given).
  void readWireOfDiameter(std::optional<double> diameter, std::optional<std::uint8_t> standard,
                          const std::string& path) {
    if (!diameter) {
      refuse(path, "names no size and gives no conducting diameter");
      return;
    }
    // The search compares bare copper diameters within the match tolerance, so neighbouring sizes
    // or other standards can fit too; one match is needed to go on.
    const auto sizes = sizesOfDiameter(*diameter, standard);
    if (sizes.empty()) {
      refuse(path + "/conductingDiameter",
             cformat("no wire of the tables has a bare diameter of %g m", *diameter));
      return;
    }
    if (sizes.size() > 1) {
      std::string list;
      for (const WireSize& size : sizes) list += (list.empty() ? "" : ", ") + sizeName(size);
      refuse(path + "/conductingDiameter",
             "fits several wires (" + list + "); the document must name its standard");
      return;
    }
    result_.wire = typedText(sizes.front());
  }

  // ---- operating point ---------------------------------------------------------

  const json* processedOf(const json* excitation, const char* key, const std::string& path, bool required) {
    // An absent signal is refused only when required, but a signal present without a processed
    // description is refused in either case. After an optional call, null therefore has to be
    // followed by a test of failed().
    const json* signal = member(excitation, key);
    if (signal == nullptr) {
      if (required) refuse(path + "/" + key, "missing");
      return nullptr;
    }
    const json* processed = member(signal, "processed");
    if (processed == nullptr || !processed->is_object()) {
      refuse(path + "/" + key,
             "only a processed description (label, offset, peak to peak) is read; a sampled waveform is not "
             "reduced");
      return nullptr;
    }
    return processed;
  }

  std::string labelOf(const json* processed) {
    // A missing label becomes an empty text, which matches no waveform in structuralApplication
    // and is refused there.
    const json* label = member(processed, "label");
    return label != nullptr && label->is_string() ? label->get<std::string>() : std::string();
  }

  // The switch voltages from a rectangular voltage: its two peaks, or its
  // swing and duty cycle (volt-seconds balance: on × D = off × (1 − D)).
  bool switchVoltages(const json* voltage, const std::string& path, double& on, double& off) {
    const auto positive = number(voltage, "positivePeak", path + "/positivePeak", false);
    const auto negative = number(voltage, "negativePeak", path + "/negativePeak", false);
    if (failed()) return false;
    // Given peaks are used before swing and duty cycle. The negative peak carries its sign, so
    // peaks of 300 and -100 give on = 300 and off = 100.
    if (positive && negative) {
      on = *positive;
      off = -*negative;
      return true;
    }
    const auto swing = number(voltage, "peakToPeak", path + "/peakToPeak", false);
    const auto duty = number(voltage, "dutyCycle", path + "/dutyCycle", false);
    if (failed()) return false;
    if (swing && duty) {
      // A swing of 400 V at a duty cycle of 0.25 gives on = 300 V and off = 100 V; both sides of
      // the balance are then 75 (300 × 0.25 and 100 × 0.75).
      on = *swing * (1.0 - *duty);
      off = *swing * *duty;
      return true;
    }
    refuse(path,
           "a rectangular voltage needs its positive and negative peaks, or its peak to peak and duty cycle");
    return false;
  }

  // The application from the document's structure: the current's waveform
  // and offset, the topology, the frequency. The operating point's name is
  // free text; it only tells apart the applications of one structure (a
  // controlled-swing choke from a DC-biased one, as Velquor names them),
  // and a name that contradicts the structure is warned about and not used.
  Application applicationOf(const json* point, const json* requirements, const json* current,
                            double frequency, const std::string& path) {
    const Application structural = structuralApplication(requirements, current, frequency, path);
    // After a refusal the returned application is only a filler, so it goes back without looking
    // at the name.
    if (failed()) return structural;
    const json* name = member(point, "name");
    if (name == nullptr || !name->is_string()) return structural;
    for (Application a : kImportableApplications) {
      if (name->get<std::string>() != masOperatingPointName(a)) continue;
      // A triangular current without a power-factor topology is read as DcBiased, and the name may
      // refine that to one of the two swinging chokes. A boost name on the same structure
      // contradicts it and leads to the warning.
      const bool sameStructure = a == structural || (isSwitchedFilter(a) && isSwitchedFilter(structural));
      if (sameStructure) return a;
      result_.warnings.push_back(
          cformat("inputs/operatingPoints/0/name: \"%s\" names the %s application, but the excitation is "
                  "a %s's; analysed as %s",
                  name->get<std::string>().c_str(), applicationCode(a), applicationCode(structural),
                  applicationCode(structural)));
      return structural;
    }
    return structural;
  }

  // These three applications look the same in a document's waveform and topology, so only the
  // operating point's name separates them.
  static bool isSwitchedFilter(Application a) {
    return a == Application::DcBiased || a == Application::ControlledSwing || a == Application::WideSwing;
  }

  Application structuralApplication(const json* requirements, const json* current, double frequency,
                                    const std::string& path) {
    const json* topologyValue = member(requirements, "topology");
    const std::string topology = topologyValue != nullptr && topologyValue->is_string()
                                     ? topologyValue->get<std::string>()
                                     : std::string();
    const std::string label = labelOf(current);
    // Read before the label is examined, so a malformed offset is refused for a triangular current
    // as well. An absent offset counts as 0 for a sinusoid.
    const auto offset = number(current, "offset", path + "/current/processed/offset", false);
    if (label == "triangular")
      return topology == "powerFactorCorrection" ? Application::PfcBoost : Application::DcBiased;
    if (label == "sinusoidal" && (!offset || *offset == 0)) {
      // Any topology whose name contains "Resonant", with that capital, counts, and it is tested
      // before the frequency, so a resonant current below 1 kHz stays resonant.
      if (topology.find("Resonant") != std::string::npos) return Application::Resonant;
      // Needs both no topology and at most 1000 Hz: 50 Hz without a topology is a powerline
      // inductor, while 50 Hz with some other topology is refused.
      if (topology.empty() && frequency <= kPowerlineFrequencyLimit) return Application::AcInductor;
      refuse(path + "/current",
             "a sinusoidal current above 1 kHz outside a resonant topology is neither a "
             "powerline nor a resonant inductor's");
      return Application::DcBiased;
    }
    if (label == "sinusoidal")
      refuse(path + "/current/processed/offset",
             "a sinusoidal current with a DC offset is neither a powerline nor a resonant inductor's, and "
             "a switch-mode inductor's ripple is triangular");
    else
      refuse(path + "/current/processed/label",
             "\"" + label +
                 "\" is a waveform Velquor cannot reduce to a DC current with a triangular ripple or to a "
                 "sinusoid");
    // Reached only after one of the refusals above; the value has no meaning and callers must test
    // failed().
    return Application::DcBiased;
  }

  // The inductance the document requires, kept to be checked against the
  // analysis.
  void readInductanceRequirement(const json* requirements) {
    const json* inductance = member(requirements, "magnetizingInductance");
    if (inductance == nullptr || !inductance->is_object()) return;
    // The minimum is looked at first and wins when both are given. A value that is no positive
    // number is skipped without a refusal, since the requirement serves only for later warnings.
    for (const char* key : {"minimum", "nominal"}) {
      const json* value = member(inductance, key);
      if (value != nullptr && value->is_number() && value->get<double>() > 0 &&
          std::isfinite(value->get<double>())) {
        result_.requiredInductance = value->get<double>();
        result_.inductanceIsMinimum = std::string(key) == "minimum";
        return;
      }
    }
  }

  // The inductance the document says its design has: its outputs' value,
  // else its requirement; 0 when it gives neither.
  double documentInductance(const json& doc) const {
    const json* outputs = member(&doc, "outputs");
    if (outputs != nullptr && outputs->is_array() && !outputs->empty()) {
      // The path below the first output is inductance, magnetizingInductance,
      // magnetizingInductance, nominal; member() passes null through, so a gap at any level ends
      // in the 0 below.
      const json* inductance = member(
          member(member(&outputs->front(), "inductance"), "magnetizingInductance"), "magnetizingInductance");
      const json* nominal = member(inductance, "nominal");
      if (nominal != nullptr && nominal->is_number() && nominal->get<double>() > 0)
        return nominal->get<double>();
    }
    return 0;
  }

  // A switch-mode inductor's ripple follows from its voltages, frequency
  // and inductance (ΔI = Von·Voff / ((Von + Voff)·L·f)); the analysis
  // computes it so, and says so when the document's differs.
  void checkRipple(double ripple, double on, double off, double frequency, const std::string& path) {
    // The outputs' inductance is preferred, as it describes the design itself; the requirement
    // stands in when there is none. With neither, there is nothing to compare and the check ends
    // quietly.
    const double henry = outputInductance_ > 0 ? outputInductance_ : result_.requiredInductance;
    if (!(henry > 0) || !(on + off > 0)) return;
    // With 12 V on, 12 V off, 100 µH and 100 kHz this is 144 / (24 × 0.0001 × 100000) = 0.6 A peak
    // to peak.
    const double expected = on * off / ((on + off) * henry * frequency);
    if (std::fabs(ripple - expected) <= kMasRippleTolerance * expected) return;
    result_.warnings.push_back(
        cformat("%s: the ripple %.4g A p-p disagrees with the voltages %.4g V on and %.4g V off at %.4g kHz "
                "and %.4g µH (%.4g A p-p); the analysis computes the ripple from the voltages",
                path.c_str(), ripple, on, off, frequency / kHertzPerKilohertz, henry * 1e6, expected));
  }

  // The one excitation of the first operating point, with what every
  // application reads of it.
  struct Excitation {
    // The three pointers refer into the document being read, so an Excitation must not be kept
    // beyond it.
    const json* point = nullptr;
    const json* excitation = nullptr;
    const json* current = nullptr;  // its processed description
    double frequency = 0;           // Hz
    double ambient = 0;             // °C
    std::string path;               // of the excitation, for refusals
  };

  void readOperatingPoint(const json& inputs) {
    const std::optional<Excitation> excitation = excitationOf(inputs);
    if (!excitation) return;
    const json* requirements = member(&inputs, "designRequirements");
    // Must precede readSwitchedCurrent, whose ripple check may fall back on this requirement.
    readInductanceRequirement(requirements);
    const Application app = applicationOf(excitation->point, requirements, excitation->current,
                                          excitation->frequency, excitation->path);
    if (failed()) return;
    result_.application = app;
    result_.values[Quantity::Ta] = excitation->ambient;
    // applicationOf does not return TesselonDcBiased or InverterOutput; their cases stand here
    // because the switch has no default.
    switch (app) {
      case Application::AcInductor:
      case Application::Resonant:
        readSinusoidalCurrent(app, *excitation);
        return;
      case Application::DcBiased:
      case Application::ControlledSwing:
      case Application::WideSwing:
      case Application::PfcBoost:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        readSwitchedCurrent(app, *excitation);
        return;
    }
  }

  // Nothing, refused, when the document has no operating point of one
  // excitation with a frequency and a processed current.
  std::optional<Excitation> excitationOf(const json& inputs) {
    const json* points = member(&inputs, "operatingPoints");
    if (points == nullptr || !points->is_array() || points->empty()) {
      refuse("inputs/operatingPoints", "missing; the analysis needs an operating point");
      return std::nullopt;
    }
    const std::string p = "inputs/operatingPoints/0";
    Excitation found;
    // Only the first operating point is read; further ones are neither analysed nor refused.
    found.point = &points->front();
    const json* conditions = object(found.point, "conditions", p + "/conditions");
    if (failed()) return std::nullopt;
    const auto ta = number(conditions, "ambientTemperature", p + "/conditions/ambientTemperature", true);
    const json* excitations = member(found.point, "excitationsPerWinding");
    if (failed()) return std::nullopt;
    if (excitations == nullptr || !excitations->is_array() || excitations->size() != 1) {
      refuse(p + "/excitationsPerWinding", "the one winding needs exactly one excitation");
      return std::nullopt;
    }
    found.path = p + "/excitationsPerWinding/0";
    found.excitation = &excitations->front();
    const auto frequency = number(found.excitation, "frequency", found.path + "/frequency", true);
    found.current = processedOf(found.excitation, "current", found.path, true);
    // Frequency and current were both read as required, so passing this test means the values
    // dereferenced below are there.
    if (failed()) return std::nullopt;
    // The frequency is a divisor in the ripple formula, so 0 and negative values are stopped here.
    if (!(*frequency > 0)) {
      refuse(found.path + "/frequency", "an operating point needs a frequency above 0");
      return std::nullopt;
    }
    found.frequency = *frequency;
    found.ambient = *ta;
    return found;
  }

  // A powerline or resonant inductor's current is a sinusoid.
  void readSinusoidalCurrent(Application app, const Excitation& x) {
    auto& v = result_.values;
    const std::string& e = x.path;
    const std::string c = e + "/current/processed";
    auto peak = number(x.current, "peak", c + "/peak", false);
    const auto rms = number(x.current, "rms", c + "/rms", false);
    const auto swing = number(x.current, "peakToPeak", c + "/peakToPeak", false);
    if (failed()) return;
    // Peak is preferred, then rms, then half the swing: an rms of 10 A gives a peak of 14.14 A.
    if (!peak && rms) peak = *rms * std::sqrt(2.0);
    if (!peak && swing) peak = *swing / 2.0;
    if (!peak) {
      refuse(c, "a sinusoidal current needs its peak, rms or peak to peak");
      return;
    }
    if (app == Application::AcInductor) {
      // A given rms is used as it stands, not recomputed from the peak; otherwise a peak of 14.14
      // A gives 10 A.
      v[Quantity::I1rms] = rms ? *rms : *peak / std::sqrt(2.0);
      // The powerline inductor takes its frequency in Hz, the other applications in kHz, under a
      // different quantity.
      v[Quantity::fHz] = x.frequency;
      return;
    }
    v[Quantity::Ipk] = *peak;
    v[Quantity::fk] = x.frequency / kHertzPerKilohertz;
    // The voltage is optional for a resonant inductor. Without it Vpk is left unset, but a voltage
    // without a processed description still refuses the document.
    if (const json* voltage = processedOf(x.excitation, "voltage", e, false)) {
      auto vpk = number(voltage, "peak", e + "/voltage/processed/peak", false);
      const auto vswing = number(voltage, "peakToPeak", e + "/voltage/processed/peakToPeak", false);
      if (!vpk && vswing) vpk = *vswing / 2.0;
      if (vpk) v[Quantity::Vpk] = *vpk;
    }
  }

  // A switch-mode inductor's current is a DC current under its switch
  // voltages.
  void readSwitchedCurrent(Application app, const Excitation& x) {
    auto& v = result_.values;
    const std::string& e = x.path;
    const std::string c = e + "/current/processed";
    auto dc = number(x.current, "offset", c + "/offset", false);
    // The average stands in for a missing offset, since it is the DC part of a current with a
    // symmetrical triangular ripple.
    if (!dc) dc = number(x.current, "average", c + "/average", false);
    if (failed()) return;
    if (!dc) {
      refuse(c + "/offset", "missing; the DC current of the inductor");
      return;
    }
    const json* voltage = processedOf(x.excitation, "voltage", e, false);
    // Separates a voltage that was refused from one that is simply absent, which gets its own
    // message next.
    if (failed()) return;
    if (voltage == nullptr) {
      refuse(e + "/voltage",
             "missing; the switch voltages of a switch-mode inductor cannot be reduced from its "
             "current alone");
      return;
    }
    double on = 0;
    double off = 0;
    if (!switchVoltages(voltage, e + "/voltage/processed", on, off)) return;
    const auto ripple = number(x.current, "peakToPeak", c + "/peakToPeak", false);
    if (failed()) return;
    // The boost inductor's ripple is not compared; for the other switched applications a mismatch
    // only adds a warning.
    if (ripple && app != Application::PfcBoost) checkRipple(*ripple, on, off, x.frequency, c + "/peakToPeak");
    v[Quantity::I1] = *dc;
    v[Quantity::fk] = x.frequency / kHertzPerKilohertz;
    if (app == Application::PfcBoost) {
      // The peak of the line: the input during the on time, the output
      // less the input during the off time.
      v[Quantity::Vpfc2] = on;
      // For example, 200 V during the on time and 180 V during the off time give a Vpfc2 of 200 V
      // and a Vpfc1 of 380 V.
      v[Quantity::Vpfc1] = on + off;
    } else {
      v[Quantity::Von] = on;
      v[Quantity::Voff] = off;
    }
  }

 private:
  MasImportResult& result_;
  double outputInductance_ = 0;  // H, the inductance the document's outputs give
};

}  // namespace

std::vector<std::string> masInductanceWarnings(const MasImportResult& imported, double analysedHenry) {
  std::vector<std::string> warnings;
  const double required = imported.requiredInductance;
  // No comparison is possible without a positive requirement and a positive result; the negated
  // form also catches NaN.
  if (!(required > 0) || !(analysedHenry > 0)) return warnings;
  // A minimum is missed only from below, so any larger inductance passes. A nominal value is
  // missed on either side once the difference exceeds the tolerance.
  const bool missed = imported.inductanceIsMinimum
                          ? analysedHenry < required * (1 - kMasInductanceTolerance)
                          : std::fabs(analysedHenry - required) > required * kMasInductanceTolerance;
  if (missed)
    warnings.push_back(
        cformat("inputs/designRequirements/magnetizingInductance: the design gives %.4g µH, "
                "the document requires %s%.4g µH",
                analysedHenry * 1e6, imported.inductanceIsMinimum ? "at least " : "", required * 1e6));
  return warnings;
}

MasImportResult readMasDocument(const json& document) {
  MasImportResult result;
  Reader reader(result);
  reader.read(document);
  // The absence of an error alone decides ok; warnings do not count against it. After a refusal
  // the fields read so far remain filled, so callers must test ok first.
  result.ok = result.error.empty();
  return result;
}

MasImportResult readMasText(const std::string& text) {
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // becomes an ordinary refusal below.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    MasImportResult result;
    result.error = "(document): not readable as JSON";
    return result;
  }
  return readMasDocument(document);
}

}  // namespace velquor
