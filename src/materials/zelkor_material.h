// SPDX-License-Identifier: MIT
// The material model of the Zelkor powder cores: curve fits per family,
// permeability grade and core shape, and the family and grade lists that the
// catalog and the material selection copy.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "materials/core_material.h"

namespace velquor {

inline constexpr int kMaterialFamilyCount = kFamilyCount;
inline constexpr int kGradeListSlots = 10;  // storage per family; 9 used for toroids, 6 for E-cores
inline constexpr int kFamilyCodeSize = 8;   // characters per family code slot

class ZelkorMaterial : public CoreMaterial {
 public:
  explicit ZelkorMaterial(MessageService& messages);

  float pctPermDC(CoreShape shape, std::string_view family, int grade, float& slopeOut, float H) override;
  bool dcBiasFit(CoreShape shape, std::string_view family, int grade, DcBiasFit& fitOut) override;
  float permDCToroid(std::string_view family, int grade, float& slopeOut, float H) override;
  const PctPermPair* pctPermAC(CoreShape shape, std::string_view family, int grade, float B) override;
  bool acFluxFit(CoreShape shape, std::string_view family, int grade, AcFluxFit& fitOut) override;
  float effPermFreq(CoreShape shape, std::string_view family, int grade, float f) override;
  float coreLossDensity(CoreShape shape, std::string_view family, int grade, float f, float B) override;
  float coreLoss(CoreShape shape, std::string_view family, int grade, float volume, float fk, float B,
                 Application application, float ratio) override;
  float maxDCBias(std::string_view family, float grade) override;
  float startDCBias(std::string_view family, float grade) override;
  int acLimitIndex(std::string_view family, float& limitOut, float& factorOut) override;
  float acFluxLimit(std::string_view family, float grade, float& limitOut, float& factorOut) override;
  const CurveBuffer* acPermCurve(CoreShape shape, std::string_view family, int grade, int useSolve, int count,
                                 CoreMaterial& model) override;
  const CurveBuffer* dcBiasCurve(CoreShape shape, std::string_view family, int count, int absolute, int grade,
                                 CoreMaterial& model) override;
  int dcBiasCurveInto(CurvePoint* pointsOut, CoreShape shape, std::string_view family, int count,
                      int absolute, int grade, CoreMaterial& model) override;
  const CurveBuffer* freqCurve(CoreShape shape, std::string_view family, int grade, int count,
                               CoreMaterial& model) override;
  const CurveBuffer* lossCurve(CoreShape shape, std::string_view family, int grade, float f, int count,
                               CoreMaterial& model) override;

  // ---- the family and grade lists (fixed at construction) ----
  int toroidFamilyCount() const { return toroidFamilyCount_; }  // 5
  int toroidGradeCount() const { return toroidGradeCount_; }    // 9 slots per toroid family
  int ecoreFamilyCount() const { return ecoreFamilyCount_; }    // 5
  int ecoreGradeCount() const { return ecoreGradeCount_; }      // 6 slots per E-core family
  // Family code of a slot ("QA" .. "QE"; E-cores "" for a family without
  // E-cores); "" for a slot outside 0..4.
  const char* toroidFamilyCode(int slot) const;
  const char* ecoreFamilyCode(int slot) const;
  // Grade of a family slot and grade slot; 0 = no grade, or a slot outside the lists.
  int toroidPermeability(int familySlot, int gradeSlot) const;
  int ecorePermeability(int familySlot, int gradeSlot) const;
  // Position 0..4 of a family code among the toroid codes; -1 for any other text.
  int familyIndex(std::string_view family) const;

 private:
  // Row positions of one coefficient table by family, in table order, so a
  // lookup scans only the grades of its own family.
  struct RowIndex {
    static constexpr int kCapacity = 16;  // rows per family
    std::uint8_t rows[kMaterialFamilyCount][kCapacity];
    std::uint8_t count[kMaterialFamilyCount];
  };
  template <typename Row>
  static RowIndex indexRows(std::span<const Row> table);
  template <typename Row>
  static const Row* findRow(std::span<const Row> table, const RowIndex& index, std::string_view family,
                            int grade);

  char toroidFamilyCodes_[kMaterialFamilyCount][kFamilyCodeSize];
  char ecoreFamilyCodes_[kMaterialFamilyCount][kFamilyCodeSize];
  int toroidPermeabilities_[kMaterialFamilyCount][kGradeListSlots];
  int ecorePermeabilities_[kMaterialFamilyCount][kGradeListSlots];
  int toroidFamilyCount_;
  int toroidGradeCount_;
  int ecoreFamilyCount_;
  int ecoreGradeCount_;
  RowIndex dcBiasIndex_[2];  // toroid, E-core
  RowIndex acFluxIndex_[2];
  RowIndex frequencyIndex_[2];
  RowIndex coreLossIndex_[2];
  // Bm of each family, worked out once: the AC permeability fit reads it on
  // every pass of its solution. 0 for a family without an AC limit row,
  // whose limit is looked up (and its error shown) as asked.
  float acFitLimits_[kMaterialFamilyCount] = {};
  // The PFC loss factor of the last voltage ratio asked for (none at first).
  float pfcRatio_ = std::numeric_limits<float>::quiet_NaN();
  float pfcFactor_ = 0;
};

// Bm, the peak AC flux density (gauss) up to which the AC permeability fit of
// a family holds; above it the model lets the flux grow with the
// permeability of air, as in a saturated core.
float acFitLimit(CoreMaterial& model, std::string_view family, int grade);

}  // namespace velquor
