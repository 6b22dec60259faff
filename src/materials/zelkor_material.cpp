// SPDX-License-Identifier: MIT
#include "materials/zelkor_material.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "materials/coefficients/coefficient_tables.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "util/number_text.h"
#include "util/shown_text.h"

namespace velquor {

namespace {

constexpr const char* kToroidFamilies[kMaterialFamilyCount] = {"QA", "QB", "QC", "QD", "QE"};
constexpr const char* kECoreFamilies[kMaterialFamilyCount] = {"", "QB", "", "QD", ""};

constexpr int kToroidGrades[kMaterialFamilyCount][kGradeListSlots] = {
    {14, 26, 60, 125, 147, 160, 173, 205, 250, 0}, {14, 26, 40, 60, 75, 90, 125, 0, 0, 0},
    {14, 26, 60, 125, 147, 160, 0, 0, 0, 0},       {14, 26, 40, 60, 75, 90, 0, 0, 0, 0},
    {14, 26, 40, 60, 75, 90, 125, 0, 0, 0},
};
constexpr int kECoreGrades[kMaterialFamilyCount][kGradeListSlots] = {
    {0}, {14, 26, 40, 60, 75, 90, 0, 0, 0, 0}, {0}, {14, 26, 40, 60, 75, 90, 0, 0, 0, 0}, {0},
};

// Family slot of a coefficient row's family: the tables hold only the five
// two-letter codes, so a text of another length or letter has no row.
int codeSlot(std::string_view family) {
  if (family.size() != 2 || family[0] != 'Q' || family[1] < 'A' || family[1] > 'E') return -1;
  return family[1] - 'A';
}

const AcLimitRow* findLimits(std::string_view family, int& index) {
  const std::span<const AcLimitRow> rows = acLimitsTable();
  // The rows stand in family order, so a family's slot is its row; the AC
  // solution asks this many times per core, so the scan is the fallback.
  const int slot = codeSlot(family);
  // The family is a two-letter code here, so the row matches when it holds
  // the same two letters and no more.
  const auto sameCode = [&](const AcLimitRow& row) {
    return row.family[0] == family[0] && row.family[1] == family[1] && row.family[2] == '\0';
  };
  if (slot >= 0 && slot < static_cast<int>(rows.size()) && sameCode(rows[static_cast<std::size_t>(slot)])) {
    index = slot;
    return &rows[static_cast<std::size_t>(slot)];
  }
  for (index = 0; index < static_cast<int>(rows.size()); ++index) {
    if (family == rows[index].family) return &rows[index];
  }
  return nullptr;
}

}  // namespace

template <typename Row>
ZelkorMaterial::RowIndex ZelkorMaterial::indexRows(std::span<const Row> table) {
  RowIndex index{};
  for (std::size_t i = 0; i < table.size() && i < 256; ++i) {
    const int slot = codeSlot(table[i].family);
    if (slot < 0 || index.count[slot] >= RowIndex::kCapacity) continue;
    index.rows[slot][index.count[slot]++] = static_cast<std::uint8_t>(i);
  }
  return index;
}

// The first row of the family with the grade, as a scan of the whole table finds it.
template <typename Row>
const Row* ZelkorMaterial::findRow(std::span<const Row> table, const RowIndex& index, std::string_view family,
                                   int grade) {
  const int slot = codeSlot(family);
  if (slot < 0) return nullptr;
  for (int k = 0; k < index.count[slot]; ++k) {
    const Row& row = table[index.rows[slot][k]];
    if (row.permeability == grade) return &row;
  }
  return nullptr;
}

ZelkorMaterial::ZelkorMaterial(MessageService& messages)
    : CoreMaterial(messages),
      toroidFamilyCodes_{},
      ecoreFamilyCodes_{},
      toroidPermeabilities_{},
      ecorePermeabilities_{},
      toroidFamilyCount_(kMaterialFamilyCount),
      toroidGradeCount_(9),
      ecoreFamilyCount_(kMaterialFamilyCount),
      ecoreGradeCount_(6),
      dcBiasIndex_{indexRows(dcBiasToroidTable()), indexRows(dcBiasECoreTable())},
      acFluxIndex_{indexRows(acFluxToroidTable()), indexRows(acFluxECoreTable())},
      frequencyIndex_{indexRows(frequencyToroidTable()), indexRows(frequencyECoreTable())},
      coreLossIndex_{indexRows(coreLossToroidTable()), indexRows(coreLossECoreTable())} {
  for (int f = 0; f < kMaterialFamilyCount; ++f) {
    copyBounded(toroidFamilyCodes_[f], kToroidFamilies[f]);
    copyBounded(ecoreFamilyCodes_[f], kECoreFamilies[f]);
    for (int g = 0; g < kGradeListSlots; ++g) {
      toroidPermeabilities_[f][g] = kToroidGrades[f][g];
      ecorePermeabilities_[f][g] = kECoreGrades[f][g];
    }
    // The same product acFitLimit forms from the family's limit row.
    const char code[3] = {'Q', static_cast<char>('A' + f), '\0'};
    int index = 0;
    if (const AcLimitRow* row = findLimits(code, index))
      acFitLimits_[f] = row->limit * (f <= 1 ? 1.6f : 1.2f);
  }
}

const char* ZelkorMaterial::toroidFamilyCode(int slot) const {
  return slot >= 0 && slot < kMaterialFamilyCount ? toroidFamilyCodes_[slot] : "";
}

const char* ZelkorMaterial::ecoreFamilyCode(int slot) const {
  return slot >= 0 && slot < kMaterialFamilyCount ? ecoreFamilyCodes_[slot] : "";
}

int ZelkorMaterial::toroidPermeability(int familySlot, int gradeSlot) const {
  if (familySlot < 0 || familySlot >= kMaterialFamilyCount || gradeSlot < 0 || gradeSlot >= kGradeListSlots) {
    return 0;
  }
  return toroidPermeabilities_[familySlot][gradeSlot];
}

int ZelkorMaterial::ecorePermeability(int familySlot, int gradeSlot) const {
  if (familySlot < 0 || familySlot >= kMaterialFamilyCount || gradeSlot < 0 || gradeSlot >= kGradeListSlots) {
    return 0;
  }
  return ecorePermeabilities_[familySlot][gradeSlot];
}

int ZelkorMaterial::familyIndex(std::string_view family) const {
  // The codes stand in letter order, so a code's slot is its letter; the
  // design search asks for every candidate, and the scan is the fallback.
  const int slot = codeSlot(family);
  if (slot >= 0 && slot < toroidFamilyCount_) {
    const char* code = toroidFamilyCodes_[slot];
    if (code[0] == family[0] && code[1] == family[1] && code[2] == '\0') return slot;
  }
  for (int f = 0; f < toroidFamilyCount_; ++f) {
    if (family == toroidFamilyCodes_[f]) return f;
  }
  return -1;
}

float ZelkorMaterial::pctPermDC(CoreShape shape, std::string_view family, int grade, float& slopeOut,
                                float H) {
  if (shape > CoreShape::ECore) return 0;
  const DcBiasCoefficients* row =
      findRow(shape == CoreShape::Toroid ? dcBiasToroidTable() : dcBiasECoreTable(),
              dcBiasIndex_[indexOf(shape)], family, grade);
  if (row == nullptr) return 0;
  return dcBiasPercent({row->a, row->b, row->c, row->d}, H, slopeOut);
}

bool ZelkorMaterial::dcBiasFit(CoreShape shape, std::string_view family, int grade, DcBiasFit& fitOut) {
  if (shape > CoreShape::ECore) return false;
  const DcBiasCoefficients* row =
      findRow(shape == CoreShape::Toroid ? dcBiasToroidTable() : dcBiasECoreTable(),
              dcBiasIndex_[indexOf(shape)], family, grade);
  if (row == nullptr) return false;
  fitOut = {row->a, row->b, row->c, row->d};
  return true;
}

float ZelkorMaterial::permDCToroid(std::string_view family, int grade, float& slopeOut, float H) {
  float slope = 0;
  const float percent = pctPermDC(CoreShape::Toroid, family, grade, slope, H);
  slopeOut = 0.01f * static_cast<float>(grade) * slope;
  return 0.01f * static_cast<float>(grade) * percent;
}

float acFitLimit(CoreMaterial& model, std::string_view family, int grade) {
  // "QA" and "QB" run further past their AC limit.
  float limit = 0;
  float factor = 0;
  const bool farFamily = std::string_view("QA QB").find(family) != std::string_view::npos;
  return model.acFluxLimit(family, static_cast<float>(grade), limit, factor) * (farFamily ? 1.6f : 1.2f);
}

bool ZelkorMaterial::acFluxFit(CoreShape shape, std::string_view family, int grade, AcFluxFit& fitOut) {
  if (shape > CoreShape::ECore) return false;
  const AcFluxCoefficients* row =
      findRow(shape == CoreShape::Toroid ? acFluxToroidTable() : acFluxECoreTable(),
              acFluxIndex_[indexOf(shape)], family, grade);
  if (row == nullptr) return false;
  // The row was found, so the family is one of the five codes. A family
  // whose limit is not known ahead is looked up on every pass, as asked.
  const float known = acFitLimits_[codeSlot(family)];
  if (!(known > 0)) return false;
  fitOut = {row->a, row->b, row->c, row->d, row->e, known};
  return true;
}

const PctPermPair* ZelkorMaterial::pctPermAC(CoreShape shape, std::string_view family, int grade, float B) {
  if (B < 0) return nullptr;
  if (shape > CoreShape::ECore) return nullptr;
  const AcFluxCoefficients* row =
      findRow(shape == CoreShape::Toroid ? acFluxToroidTable() : acFluxECoreTable(),
              acFluxIndex_[indexOf(shape)], family, grade);
  if (row == nullptr) return nullptr;
  // The row was found, so the family is one of the five codes.
  const float known = acFitLimits_[codeSlot(family)];
  const float Bm = known > 0 ? known : acFitLimit(*this, family, grade);
  acPair_ = acFluxPercent({row->a, row->b, row->c, row->d, row->e, Bm}, grade, B, acPair_);
  return &acPair_;
}

float ZelkorMaterial::effPermFreq(CoreShape shape, std::string_view family, int grade, float f) {
  if (shape > CoreShape::ECore) return 0;
  const FrequencyCoefficients* row =
      findRow(shape == CoreShape::Toroid ? frequencyToroidTable() : frequencyECoreTable(),
              frequencyIndex_[indexOf(shape)], family, grade);
  if (row == nullptr) return 0;
  return 1.0f / (row->a + row->b * std::pow(f, row->c)) + row->d;
}

float ZelkorMaterial::coreLossDensity(CoreShape shape, std::string_view family, int grade, float f, float B) {
  if (B * f < 1.0f) return 0;
  if (shape > CoreShape::ECore) return 0;
  const CoreLossCoefficients* row =
      findRow(shape == CoreShape::Toroid ? coreLossToroidTable() : coreLossECoreTable(),
              coreLossIndex_[indexOf(shape)], family, grade);
  if (row == nullptr) return 0;
  const float Bf = B * f;
  const float inverse = row->a / (B * B * B) + row->b / std::pow(B, 2.3f) + row->c / std::pow(B, 1.65f);
  // A flux density beyond the float range leaves no inverse: the loss is unbounded.
  const float hysteresis = inverse > 0 ? f / inverse : std::numeric_limits<float>::infinity();
  return row->d * Bf * Bf + hysteresis;
}

float ZelkorMaterial::coreLoss(CoreShape shape, std::string_view family, int grade, float volume, float fk,
                               float B, Application application, float ratio) {
  float factor = 1;
  if (application == Application::PfcBoost) {
    // A PFC choke sees the full swing only at the crest of the line; the
    // factor averages the swing term over the half cycle.
    B = 0.5f * B;
    // The factor depends on the requirement's voltage ratio alone, the same
    // for every candidate of a search: it is worked out when the ratio changes.
    if (!(ratio == pfcRatio_)) {
      pfcRatio_ = ratio;
      pfcFactor_ = pfcLossFactor(ratio, 2, 12);
    }
    factor = pfcFactor_;
  }
  if (fk * 1000.0f * B > 0.01f)
    return coreLossDensity(shape, family, grade, fk * 1000.0f, B) * factor * volume;
  return 0;
}

float ZelkorMaterial::maxDCBias(std::string_view family, float grade) {
  const int index = familyIndex(family);
  if (index < 0) return 0;
  const int group = std::min(index, 2);
  // The grades arrive as floats; a value no int can hold is no grade.
  const int g = truncatedInt(grade);
  for (const DcBiasLimitRow& row : dcBiasLimitTable()) {
    if (row.permeability == g) return row.limit[group];
  }
  return 0;
}

float ZelkorMaterial::startDCBias(std::string_view family, float grade) {
  // A grade of zero or below has no permeability to start from.
  if (familyIndex(family) < 0 || !(grade > 0)) return 0;
  return 6000.0f / grade;
}

int ZelkorMaterial::acLimitIndex(std::string_view family, float& limitOut, float& factorOut) {
  int index = 0;
  const AcLimitRow* row = findLimits(family, index);
  if (row == nullptr) {
    const std::string name = shownText(family);
    messages().show("ERROR in  calc_ac_mag Limits Table",
                    cformat("Error. unrecognized material %s\n index jm=%2d last material in Table %s ..",
                            name.c_str(), index, acLimitsTable().back().family));
    return -1;
  }
  limitOut = row->limit;
  factorOut = row->factor;
  return index;
}

float ZelkorMaterial::acFluxLimit(std::string_view family, float, float& limitOut, float& factorOut) {
  int index = 0;
  const AcLimitRow* row = findLimits(family, index);
  if (row == nullptr) {
    const std::string name = shownText(family);
    messages().show("ERROR in  calc_ac_mag Limits Table",
                    cformat("Error. unrecognized material %s\n index jm=%2d last material is %s ..",
                            name.c_str(), index, acLimitsTable().back().family));
    return -1;
  }
  limitOut = row->limit;
  factorOut = row->factor;
  return row->limit;
}

const CurveBuffer* ZelkorMaterial::acPermCurve(CoreShape shape, std::string_view family, int grade,
                                               int useSolve, int count, CoreMaterial& model) {
  return fillAcPermCurve(shape, family, grade, useSolve, count, model, false);
}

const CurveBuffer* ZelkorMaterial::dcBiasCurve(CoreShape shape, std::string_view family, int count,
                                               int absolute, int grade, CoreMaterial& model) {
  dcCurve_.fill(CurvePoint{});
  dcBiasCurveInto(dcCurve_.data(), shape, family, count, absolute, grade, model);
  return &dcCurve_;
}

int ZelkorMaterial::dcBiasCurveInto(CurvePoint* pointsOut, CoreShape shape, std::string_view family,
                                    int count, int absolute, int grade, CoreMaterial& model) {
  if (pointsOut == nullptr) return 0;
  const int n = std::clamp(count, 0, kCurvePointCount);
  // H from 1 to 1000 oersted, evenly in log H, whole oersteds.
  const float ratio = std::pow(2000.0f, 1.0f / static_cast<float>(std::max(n - 1, 1)));
  for (int i = 0; i < n; ++i) {
    const float H = std::min(std::floor(std::pow(ratio, static_cast<float>(i))), 1000.0f);
    float slope = 0;
    float y = model.pctPermDC(shape, family, grade, slope, H);
    if (absolute == 1) y = 0.01f * static_cast<float>(grade) * y;
    pointsOut[i] = {H, y};
  }
  return 1;
}

const CurveBuffer* ZelkorMaterial::freqCurve(CoreShape shape, std::string_view family, int grade, int count,
                                             CoreMaterial& model) {
  const int n = std::clamp(count, 0, kCurvePointCount);
  freqCurve_.fill(CurvePoint{});
  for (int i = 0; i < n; ++i) {
    const float f = std::pow(1.2154f, static_cast<float>(i)) * 1000.0f;
    freqCurve_[i] = {f, model.effPermFreq(shape, family, grade, f)};
  }
  return &freqCurve_;
}

const CurveBuffer* ZelkorMaterial::lossCurve(CoreShape shape, std::string_view family, int grade, float f,
                                             int count, CoreMaterial& model) {
  const int n = std::clamp(count, 0, kCurvePointCount);
  lossCurve_.fill(CurvePoint{});
  for (int i = 0; i < n; ++i) {
    const float B = std::floor(std::pow(1.12421f, static_cast<float>(i)) + 0.5f) * 10.0f;
    lossCurve_[i] = {B, model.coreLossDensity(shape, family, grade, f, B)};
  }
  return &lossCurve_;
}

}  // namespace velquor
