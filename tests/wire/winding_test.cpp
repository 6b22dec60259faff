// SPDX-License-Identifier: MIT
#include "wire/winding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/sample_records.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

// AWG 20: 1024 circular mils, 0.0339 in overall, 0.0101282 ohm/ft at 20 °C.
constexpr float kAwg20Nom = 0.0339f;
constexpr double kAwg20Ohm = 10.3713 / 1024.0;

CoreRecord toroid(float od, float id, float ht, float aw, CoreShape shape = CoreShape::Toroid) {
  CoreRecord core;
  core.shape = shape;
  core.OD = od;
  core.ID = id;
  core.Ht = ht;
  core.Aw = aw;
  return core;
}

CoreRecord ecore(const char* family) {
  CoreRecord core = testing::namedCore(CoreShape::ECore, "", family);
  core.eWidth = 1.0f;
  core.eHeight = 0.5f;
  core.eDepth = 0.3f;
  core.eWindowHeight = 0.35f;
  core.eLegWidth = 0.25f;
  core.eInsideWidth = 0.75f;
  return core;
}

// A row whose geometry fields hold a marker, to see which ones a call writes.
DesignRow markedRow(int strands) {
  DesignRow row;
  row.strands = strands;
  row.meanTurnLength = row.build = row.woundId = row.woundOd = row.woundHeight = row.wireLength =
      row.surfaceArea = 9.0f;
  return row;
}

struct ToroidCase {
  const char* source;
  CoreRecord core;
  int turns;
  Winding windingType;
  double build;
  double woundId;
  double woundOd;
};

// OD 1, ID 0.5, Ht 0.4 in, window 250 kcmil unless said; hand calculations.
const ToroidCase kToroids[] = {
    // 2.15 x 120 x 1024 = 264192 >= 250000: the hole is full, sqrt(1 + 0.25) outside.
    {"full window", toroid(1, 0.5f, 0.4f, 250), 120, Winding::FullWindow, 0.25, 0, 1.1180340},
    // A small hole: one wire layer outside is the larger.
    {"full window, small hole", toroid(1, 0.1f, 0.4f, 10), 120, Winding::FullWindow, 0.05, 0, 1.0678},
    // 10 turns fill 4.9 % of the window: at least one wire all round.
    {"sparse", toroid(1, 0.5f, 0.4f, 250), 10, Winding::FullWindow, 0.0339, 0.4322, 1.0678},
    // 60 turns: 0.218 x W / Cu = 0.887, held at 0.83; fill 0.2961.
    {"space factor at its limit", toroid(1, 0.5f, 0.4f, 250), 60, Winding::FullWindow, 0.0402526, 0.4194948,
     1.0678},
    // 80 turns: t = 0.6653, fill 0.4925; the hole shrinks to sqrt(1 - fill) x ID.
    {"fill rule inside", toroid(1, 0.5f, 0.4f, 250), 80, Winding::FullWindow, 0.0719098, 0.3561804, 1.0678},
    // 100 turns: the copper outside exceeds one layer too.
    {"fill rule both sides", toroid(1, 0.5f, 0.4f, 250), 100, Winding::FullWindow, 0.1299992, 0.2400015,
     1.0919704},
    {"type 2 as full window", toroid(1, 0.5f, 0.4f, 250), 100, Winding::AlternativeLayerMultiple, 0.1299992,
     0.2400015, 1.0919704},
    {"type 3 as full window", toroid(1, 0.5f, 0.4f, 250), 100, Winding::AlternativeWindowShare, 0.1299992,
     0.2400015, 1.0919704},
    {"shape 3 as a toroid", toroid(1, 0.5f, 0.4f, 250, CoreShape::AlternateToroid), 100, Winding::FullWindow,
     0.1299992, 0.2400015, 1.0919704},
    // Single layer: one wire each side, the build still by the fill rule.
    {"single layer", toroid(1, 0.5f, 0.4f, 250), 100, Winding::SingleLayer, 0.1299992, 0.4322, 1.0678},
    {"no turns: the bare core", toroid(1, 0.5f, 0.4f, 250), 0, Winding::FullWindow, 0, 0.5, 1.0},
    {"negative turns: the bare core", toroid(1, 0.5f, 0.4f, 250), -4, Winding::SingleLayer, 0, 0.5, 1.0},
};

TEST(Winding, ToroidGeometry) {
  for (const ToroidCase& c : kToroids) {
    DesignRow row = markedRow(1);
    const float leadInch = 1.0f;
    const float r =
        windCore(row, c.core, c.turns, kGaugeAwg, 20, leadInch, 20, c.windingType, BobbinRecord{});
    EXPECT_NEAR(row.build, c.build, 1e-6) << c.source;
    EXPECT_NEAR(row.woundId, c.woundId, 1e-6) << c.source;
    EXPECT_NEAR(row.woundOd, c.woundOd, 1e-6) << c.source;
    const double od = c.core.OD;
    const double ht = c.core.Ht;
    EXPECT_NEAR(row.woundHeight, ht + c.woundOd - od, 1e-6) << c.source;
    EXPECT_NEAR(row.surfaceArea, 3.14159 * c.woundOd * (c.woundOd / 2 + ht + c.woundOd - od) * 6.4516, 1e-4)
        << c.source;
    const double mlt = (od - c.core.ID + 2 * ht + 3.14159 * c.build) / 12;
    EXPECT_NEAR(row.meanTurnLength, mlt, 1e-6) << c.source;
    const double length = c.turns * mlt + 2.0 / 12;
    EXPECT_NEAR(row.wireLength, length, 1e-5) << c.source;
    EXPECT_NEAR(r, length * kAwg20Ohm, 1e-6) << c.source;
    // The sparse rules: never less than one wire on each side.
    if (c.turns > 0) {
      EXPECT_GE(row.build, kAwg20Nom - 1e-7f) << c.source;
      EXPECT_LE(row.woundId, c.core.ID - 2 * kAwg20Nom + 1e-6f) << c.source;
      EXPECT_GE(row.woundOd, c.core.OD + 2 * kAwg20Nom - 1e-6f) << c.source;
    }
    EXPECT_FLOAT_EQ(row.wire.gage, 20) << c.source;
  }
}

TEST(Winding, UnknownWindingTypeKeepsTheDiameters) {
  DesignRow row = markedRow(1);
  windCore(row, toroid(1, 0.5f, 0.4f, 250), 100, kGaugeAwg, 20, 1, 20, static_cast<Winding>(7),
           BobbinRecord{});
  EXPECT_FLOAT_EQ(row.woundId, 9.0f);
  EXPECT_FLOAT_EQ(row.woundOd, 9.0f);
  EXPECT_NEAR(row.build, 0.1299992, 1e-6);
  EXPECT_NEAR(row.woundHeight, 0.4 + 9.0 - 1.0, 1e-6);  // from the kept wound OD
}

TEST(Winding, ResistanceAtTemperatureAndStrands) {
  const CoreRecord core = toroid(1, 0.5f, 0.4f, 250);
  DesignRow one = markedRow(1);
  const float cold = windCore(one, core, 10, kGaugeAwg, 20, 1, 20, Winding::FullWindow, BobbinRecord{});
  DesignRow hot = markedRow(1);
  const float warm = windCore(hot, core, 10, kGaugeAwg, 20, 1, 100, Winding::FullWindow, BobbinRecord{});
  EXPECT_NEAR(warm, cold * (80.0 / 254.4 + 1), 1e-6);
  // Two strands of the same wire: the copper doubles, so the build may change;
  // the resistance is that strand length over two.
  DesignRow two = markedRow(2);
  const float paired = windCore(two, core, 10, kGaugeAwg, 20, 1, 20, Winding::FullWindow, BobbinRecord{});
  EXPECT_NEAR(paired, two.wireLength * kAwg20Ohm / 2, 1e-7);
}

TEST(Winding, WireLengthAndStrands) {
  // 20 turns of 0.1 ft with 1 in leads: 2 + 2/12 ft per strand.
  EXPECT_NEAR(windingWireLength(20, 0.1f, 1.0f), 2.0 + 2.0 / 12, 1e-6);
  EXPECT_NEAR(windingWireLength(0, 0.1f, 6.0f), 1.0, 1e-6);
  // A core without a geometry keeps the row's mean turn, so the same example
  // runs through windCore: two strands give half the resistance.
  CoreRecord composite;
  composite.shape = CoreShape::Composite;
  DesignRow one = markedRow(1);
  one.meanTurnLength = 0.1f;
  const float single =
      windCore(one, composite, 20, kGaugeAwg, 20, 1, 20, Winding::FullWindow, BobbinRecord{});
  EXPECT_NEAR(one.wireLength, 2.0 + 2.0 / 12, 1e-6);
  EXPECT_NEAR(single, (2.0 + 2.0 / 12) * kAwg20Ohm, 1e-7);
  EXPECT_FLOAT_EQ(one.build, 9.0f);  // no geometry written
  DesignRow two = markedRow(2);
  two.meanTurnLength = 0.1f;
  EXPECT_NEAR(windCore(two, composite, 20, kGaugeAwg, 20, 1, 20, Winding::FullWindow, BobbinRecord{}),
              single / 2, 1e-7);
}

TEST(Winding, ECoreLayers) {
  // 10 turns, 2 strands, winding length 0.5 in, 0.05 in wire: 9 turns a
  // layer, ceil(20 / 9) = 3 layers, 0.15 in build.
  ECoreLayers layers;
  ASSERT_TRUE(ecoreLayers(0.5f, 0.05f, 10, 2, layers));
  EXPECT_EQ(layers.turnsPerLayer, 9);
  EXPECT_EQ(layers.layers, 3);
  EXPECT_NEAR(layers.build, 0.15, 1e-7);
  // Exactly two diameters: one turn a layer.
  ASSERT_TRUE(ecoreLayers(0.1f, 0.05f, 3, 1, layers));
  EXPECT_EQ(layers.turnsPerLayer, 1);
  EXPECT_EQ(layers.layers, 3);
  // 1.9 diameters do not hold a winding.
  EXPECT_FALSE(ecoreLayers(0.095f, 0.05f, 3, 1, layers));
  EXPECT_FALSE(ecoreLayers(NAN, 0.05f, 3, 1, layers));
}

TEST(Winding, ECoreGeometry) {
  // AWG 20 on a 0.5 in winding length: floor(14.75 - 1) = 13 a layer,
  // 20 windings in 2 layers, build 0.0678 in.
  BobbinRecord bobbin;
  bobbin.windingLength = 0.5f;
  bobbin.windingInnerPerimeter = 2.0f;
  DesignRow row = markedRow(2);
  const float r = windCore(row, ecore("QA"), 10, kGaugeAwg, 20, 1, 20, Winding::FullWindow, bobbin);
  EXPECT_NEAR(row.build, 0.0678, 1e-6);
  const double mlt = (3.14159 * 0.0678 + 2.0) / 12;
  EXPECT_NEAR(row.meanTurnLength, mlt, 1e-6);
  EXPECT_NEAR(row.woundHeight, 2 * 0.0678 + 0.3, 1e-6);
  // Two cores side by side (QA): 3.625 in² with the winding's factor 6.451.
  EXPECT_NEAR(row.surfaceArea, 3.625 * 6.451, 1e-4);
  EXPECT_FLOAT_EQ(row.woundId, 9.0f);
  EXPECT_FLOAT_EQ(row.woundOd, 9.0f);
  EXPECT_NEAR(row.wireLength, 10 * mlt + 2.0 / 12, 1e-5);
  EXPECT_NEAR(r, row.wireLength * kAwg20Ohm / 2, 1e-7);
}

TEST(Winding, FailuresWriteNoGeometry) {
  BobbinRecord narrow;
  narrow.windingLength = 1.9f * kAwg20Nom;
  struct Case {
    const char* source;
    CoreRecord core;
    int standard;
    float size;
    int strands;
    float result;
  } cases[] = {
      {"wire not in the table", toroid(1, 0.5f, 0.4f, 250), kGaugeSwg, 0, 1, 0},
      {"metric below the smallest", toroid(1, 0.5f, 0.4f, 250), kGaugeMetric, 0.01f, 1, 0},
      {"no strand", toroid(1, 0.5f, 0.4f, 250), kGaugeAwg, 20, 0, 0},
      {"bobbin of 1.9 wire diameters", ecore("QE"), kGaugeAwg, 20, 1, -1},
  };
  for (const Case& c : cases) {
    DesignRow row = markedRow(c.strands);
    EXPECT_EQ(windCore(row, c.core, 10, c.standard, c.size, 1, 20, Winding::FullWindow, narrow), c.result)
        << c.source;
    for (const float field : {row.meanTurnLength, row.build, row.woundId, row.woundOd, row.woundHeight,
                              row.wireLength, row.surfaceArea}) {
      EXPECT_FLOAT_EQ(field, 9.0f) << c.source;
    }
  }
}

TEST(SurfaceArea, ToroidMatchesTheWinding) {
  // The search's area equals the row's, for every toroid case with copper.
  for (const ToroidCase& c : kToroids) {
    if (c.turns <= 0) continue;
    DesignRow row = markedRow(1);
    windCore(row, c.core, c.turns, kGaugeAwg, 20, 1, 20, c.windingType, BobbinRecord{});
    RecordingMessageService messages;
    EXPECT_NEAR(
        calcSurfaceArea(c.windingType, c.turns, 1, row.wire.area_cmil, row.wire.dia_nom, c.core, messages),
        row.surfaceArea, 1e-4)
        << c.source;
    EXPECT_TRUE(messages.messages().empty());
  }
}

TEST(SurfaceArea, NoCopperShowsTheErrorAndGoesOn) {
  const CoreRecord core = toroid(1, 0.5f, 0.4f, 250);
  struct Case {
    int turns;
    int strands;
    float area;
    double expected;
    const char* text;
  } cases[] = {
      // Turns but no strand: taken as a full window.
      {10, 0, 1024, 3.14159 * 1.1180340 * (1.1180340 / 2 + 0.4 + 0.1180340) * 6.4516,
       " Wire / strands error \n A_Cu: 1024.0000, Dia: 0.034,Turns 10, Strands 0"},
      // No turns: the bare core.
      {0, 1, 1024, 3.14159 * 1.0 * (0.5 + 0.4) * 6.4516,
       " Wire / strands error \n A_Cu: 1024.0000, Dia: 0.034,Turns 0, Strands 1"},
      {5, 1, 0, 3.14159 * 1.1180340 * (1.1180340 / 2 + 0.4 + 0.1180340) * 6.4516,
       " Wire / strands error \n A_Cu: 0.0000, Dia: 0.034,Turns 5, Strands 1"},
  };
  for (const Case& c : cases) {
    RecordingMessageService messages;
    EXPECT_NEAR(calcSurfaceArea(Winding::FullWindow, c.turns, c.strands, c.area, kAwg20Nom, core, messages),
                c.expected, 1e-4);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0], (RecordedMessage{"calcSurfaceArea ", c.text}));
  }
}

TEST(SurfaceArea, ECoreByFamilyAndOtherShapes) {
  RecordingMessageService messages;
  // QA to QD: 2(1)(1 + 0.3) + 2(0.5)(0.3) + (0.7 + 0.75)(0.5) = 3.625 in².
  for (const char* family : {"QA", "QB", "QC", "QD"}) {
    EXPECT_NEAR(calcSurfaceArea(Winding::FullWindow, 10, 1, 1024, kAwg20Nom, ecore(family), messages),
                3.625 * 6.4516, 1e-4)
        << family;
  }
  // Other families: 2(1)(0.8) + 0.15 + (1.1)(0.5) = 2.3 in².
  EXPECT_NEAR(calcSurfaceArea(Winding::FullWindow, 10, 1, 1024, kAwg20Nom, ecore("QE"), messages),
              2.3 * 6.4516, 1e-4);
  // The family is found by a substring test of the list.
  EXPECT_NEAR(calcSurfaceArea(Winding::FullWindow, 10, 1, 1024, kAwg20Nom, ecore("B QC"), messages),
              3.625 * 6.4516, 1e-4);
  // The E-core area does not depend on the winding, and needs no copper.
  EXPECT_NEAR(calcSurfaceArea(Winding::SingleLayer, 0, 0, 0, 0, ecore("QE"), messages), 2.3 * 6.4516, 1e-4);
  EXPECT_TRUE(messages.messages().empty());
  CoreRecord composite;
  composite.shape = CoreShape::Composite;
  EXPECT_EQ(calcSurfaceArea(Winding::FullWindow, 10, 1, 1024, kAwg20Nom, composite, messages), -1.0f);
  // A winding type without a geometry is taken as a full window.
  const CoreRecord core = toroid(1, 0.5f, 0.4f, 250);
  EXPECT_FLOAT_EQ(calcSurfaceArea(static_cast<Winding>(9), 100, 1, 1024, kAwg20Nom, core, messages),
                  calcSurfaceArea(Winding::FullWindow, 100, 1, 1024, kAwg20Nom, core, messages));
}

}  // namespace
}  // namespace velquor
