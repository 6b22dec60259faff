// SPDX-License-Identifier: MIT
#include "design/requirement_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/design_params.h"
#include "design/requirements.h"

namespace velquor {
namespace {

// Checks that the tables describing requirement values, screen fields, command-line options, help
// entries and printed requirement lines agree with one another. Quantity is the common key: a
// field, an option or a line item leads to a Quantity, and from there quantityInfo and recordValue
// lead to its units, its range and its RequirementRecord member. Some tests walk every Application
// up to kApplicationCount, others only the five listed here. The final test passes whole records
// to requirementProblem and compares the message. The tests share no mutable state, so their order
// doesn't matter.
constexpr Application kScreenApplications[] = {Application::DcBiased, Application::ControlledSwing,
                                               Application::PfcBoost, Application::AcInductor,
                                               Application::Resonant};

TEST(RequirementFields, EveryQuantityHasOneKeyAndItsOwnRecordMember) {
  std::set<std::string> keys;
  const RequirementRecord record;
  // Addresses are collected rather than values, because two members of a default record may hold
  // the same number. One record serves the whole loop so that its addresses can be compared.
  std::set<const float*> members;
  for (int i = 0; i < kQuantityCount; ++i) {
    const auto q = static_cast<Quantity>(i);
    const QuantityInfo& info = quantityInfo(q);
    // The lookup goes by the enumerator's number, so an entry out of place shows up as a quantity
    // that differs from its index.
    EXPECT_EQ(info.quantity, q) << i;
    EXPECT_TRUE(keys.insert(info.key).second) << info.key;
    EXPECT_EQ(quantityOfKey(info.key), q) << info.key;
    // Stack and Strands have no member in RequirementRecord, so their entries must carry a null
    // member pointer, and the others must not.
    const bool construction = q == Quantity::Stack || q == Quantity::Strands;
    EXPECT_EQ(info.member == nullptr, construction) << info.key;
    if (info.member != nullptr) {
      EXPECT_TRUE(members.insert(recordValue(record, q)).second) << info.key;
    }
  }
  // An unknown key gives an empty optional, not a default quantity.
  EXPECT_FALSE(quantityOfKey("L3").has_value());
}

TEST(RequirementFields, RecordValueReachesTheNamedMember) {
  RequirementRecord record;
  *recordValue(record, Quantity::Vpfc2) = 370;
  *recordValue(record, Quantity::fHz) = 60;
  EXPECT_EQ(record.Vpfc2, 370);
  EXPECT_EQ(record.fHz, 60);
  // A construction quantity yields a null pointer, so callers must test the result before writing
  // through it.
  EXPECT_EQ(recordValue(record, Quantity::Stack), nullptr);
}

TEST(RequirementFields, EachApplicationListsItsFieldsOnceInScreenOrder) {
  for (Application a : kScreenApplications) {
    // Starting at -1 lets field 0 pass the strict comparison. Strictly rising numbers also rule
    // out duplicates, while gaps stay allowed.
    int last = -1;
    std::set<Quantity> quantities;
    for (const RequirementFieldInfo& f : requirementFields(a)) {
      EXPECT_GT(f.field, last) << applicationCode(a);
      EXPECT_LT(f.field, 11) << applicationCode(a);
      EXPECT_TRUE(quantities.insert(f.quantity).second) << applicationCode(a) << " " << f.field;
      // The lookup has to return the table's own entry, so the addresses are compared, not the
      // contents.
      EXPECT_EQ(requirementField(a, f.field), &f);
      last = f.field;
    }
    // Every application asks for the inductance, temperature and construction.
    for (Quantity shared : {Quantity::L1, Quantity::Rs, Quantity::Ta, Quantity::Stack, Quantity::Strands})
      EXPECT_NE(requirementFieldOf(a, shared), nullptr) << applicationCode(a);
  }
}

// One expected answer of the option lookup. When field is -1 the lookup must find nothing and
// quantity is not examined.
struct FieldCase {
  Application application;
  const char* option;
  int field;  // -1: not a value of the application
  Quantity quantity;
};

// An option means something only together with its application: "f" is fk for DcBiased, fHz for
// AcInductor and unknown for Resonant, while "I1" is I1rms for AcInductor and Ipk for Resonant.
TEST(RequirementFields, CommandLineOptionsNameTheScreensFields) {
  const FieldCase cases[] = {
      {Application::DcBiased, "L1", 0, Quantity::L1},
      {Application::DcBiased, "f", 7, Quantity::fk},
      {Application::DcBiased, "L2", -1, Quantity::L2},
      {Application::ControlledSwing, "I2", 4, Quantity::I2},
      {Application::PfcBoost, "Vpfc2", 5, Quantity::Vpfc2},
      {Application::PfcBoost, "Vpfc1", 6, Quantity::Vpfc1},
      {Application::AcInductor, "I1", 2, Quantity::I1rms},
      {Application::AcInductor, "I2", 4, Quantity::I2rms},
      {Application::AcInductor, "f", 7, Quantity::fHz},
      {Application::Resonant, "I1", 2, Quantity::Ipk},
      {Application::Resonant, "Vpk", 3, Quantity::Vpk},
      {Application::Resonant, "f", -1, Quantity::fk},
  };
  for (const FieldCase& c : cases) {
    const RequirementFieldInfo* f = requirementFieldOfOption(c.application, c.option);
    if (c.field < 0) {
      EXPECT_EQ(f, nullptr) << applicationCode(c.application) << " " << c.option;
      continue;
    }
    // A fatal assertion, since the lines below dereference f.
    ASSERT_NE(f, nullptr) << applicationCode(c.application) << " " << c.option;
    EXPECT_EQ(f->field, c.field);
    EXPECT_EQ(f->quantity, c.quantity);
  }
}

// Takes a std::string so that the comparison goes by characters, not by pointer.
bool listed(std::span<const OptionHelp> help, const std::string& option) {
  for (const OptionHelp& h : help)
    if (option == h.option) return true;
  return false;
}

TEST(RequirementFields, TheHelpListsEveryOptionAFieldTakesAndNoOther) {
  // Sets, because applications share option names: "I2" belongs to both ControlledSwing and
  // AcInductor but has to count once.
  std::set<std::string> design;
  std::set<std::string> analysis;
  for (int a = 0; a < kApplicationCount; ++a) {
    const auto app = static_cast<Application>(a);
    for (const RequirementFieldInfo& f : requirementFields(app)) {
      // The construction has options of its own beside the requirement values.
      if (f.option == nullptr || f.quantity == Quantity::Stack || f.quantity == Quantity::Strands) continue;
      design.insert(f.option);
      EXPECT_TRUE(listed(designOptionHelp(), f.option)) << f.option;
    }
    for (const OperatingFieldInfo& f : operatingFields(app)) {
      analysis.insert(f.option);
      EXPECT_TRUE(listed(analysisOptionHelp(), f.option)) << f.option;
      // A field may answer to a second name, as AcInductor's current does to both I1rms and I1.
      // Each name needs its own help entry.
      if (f.alias != nullptr) {
        analysis.insert(f.alias);
        EXPECT_TRUE(listed(analysisOptionHelp(), f.alias)) << f.alias;
      }
    }
  }
  // Every collected name was found in the help above, so equal sizes prove the converse: the help
  // has no further entry and repeats none.
  EXPECT_EQ(design.size(), designOptionHelp().size());
  EXPECT_EQ(analysis.size(), analysisOptionHelp().size());
}

TEST(RequirementFields, InductancesAreTypedInMicrohenriesAndKeptInMillihenries) {
  EXPECT_EQ(quantityInfo(requirementField(Application::ControlledSwing, 3)->quantity).units.scale,
            EntryScale::MicroToMilli);
  EXPECT_EQ(quantityInfo(requirementField(Application::AcInductor, 3)->quantity).units.scale,
            EntryScale::MicroToMilli);
  // Vpk shares the position.
  EXPECT_EQ(quantityInfo(requirementField(Application::Resonant, 3)->quantity).units.scale, EntryScale::None);
  // Typing 470 uH stores 470 / 1000 = 0.47 mH. The scaled results are compared with a float
  // tolerance, whereas an unscaled quantity must come back exactly.
  EXPECT_FLOAT_EQ(typedToValue(Quantity::L1, 470.0f), 0.47f);
  EXPECT_FLOAT_EQ(valueToTyped(Quantity::L2, 0.47f), 470.0f);
  EXPECT_EQ(typedToValue(Quantity::Vpk, 12.5f), 12.5f);
  EXPECT_FLOAT_EQ(entryToValue(EntryScale::MicroToMilli, 470.0f), 0.47f);
  EXPECT_FLOAT_EQ(valueToEntry(EntryScale::MicroToMilli, 0.47f), 470.0f);
  EXPECT_EQ(entryToValue(EntryScale::None, 12.5f), 12.5f);
}

// The requirement line of each application writes exactly the values its
// screen asks for (the construction has a line of its own), each under one
// label.
TEST(RequirementFields, EachRequirementLineWritesTheValuesItsScreenAsksFor) {
  for (Application a : kScreenApplications) {
    const RequirementLineLayout& line = requirementLineLayout(a);
    ASSERT_NE(line.code, nullptr) << applicationCode(a);
    std::set<Quantity> written;
    // Different quantities can share a label, as fk and fHz both print "f", so unique quantities
    // alone would not make the line unambiguous.
    std::set<std::string> labels;
    for (const RequirementLineItem& item : line.items) {
      EXPECT_NE(requirementFieldOf(a, item.quantity), nullptr)
          << applicationCode(a) << " " << lineItemLabel(item);
      EXPECT_TRUE(written.insert(item.quantity).second);
      EXPECT_TRUE(labels.insert(lineItemLabel(item)).second) << lineItemLabel(item);
    }
    for (const RequirementFieldInfo& f : requirementFields(a)) {
      const bool construction = f.quantity == Quantity::Stack || f.quantity == Quantity::Strands;
      // Completes the check in the other direction: each value asked for must be written, and a
      // construction quantity on this line fails just as a missing value does.
      EXPECT_EQ(written.count(f.quantity) == 1, !construction) << applicationCode(a) << " " << f.field;
    }
  }
  // A null code marks an application without a requirement line, so code must be tested before the
  // layout is used.
  EXPECT_EQ(requirementLineLayout(Application::InverterOutput).code, nullptr);
}

TEST(RequirementFields, LineItemsAreWrittenInTheirQuantitysUnits) {
  struct Case {
    // The optional second member moves the "k" of fk from the text to the label: 100 gives "f"
    // with "100 k", or "f k" with "100".
    RequirementLineItem item;
    // The printed prefix follows the size: 0.47 mH becomes "470.0 uH", while 1.5 mH stays "1.500
    // mH".
    float value;  // in the record's unit
    const char* label;
    const char* text;
  } cases[] = {
      {{Quantity::L1}, 0.47f, "L1", "470.0 uH"},   {{Quantity::L2}, 1.5f, "L2", "1.500 mH"},
      {{Quantity::I1rms}, 3, "I1", "3.000 A rms"}, {{Quantity::fk}, 100, "f", "100 k"},
      {{Quantity::fk, true}, 100, "f k", "100"},   {{Quantity::fHz}, 60, "f", "60 Hz"},
      {{Quantity::Ta}, -10, "Ta", "-10 C"},        {{Quantity::Rs}, 0.05f, "Rs", "0.05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lineItemLabel(c.item), c.label);
    EXPECT_EQ(lineItemText(c.item, c.value), c.text) << c.label;
  }
}

// Every range holds the record's default and what the screens let through
// unchanged: the parameters screen's ambient temperatures, one core and one
// strand; the typed range follows the typed unit.
TEST(RequirementFields, EachQuantityHasItsOwnRange) {
  const RequirementRecord record;
  for (int i = 0; i < kQuantityCount; ++i) {
    const auto q = static_cast<Quantity>(i);
    const QuantityInfo& info = quantityInfo(q);
    EXPECT_LT(info.lowest, info.highest) << info.key;
    // The construction quantities give null here and are checked separately below.
    if (const float* value = recordValue(record, q)) {
      EXPECT_TRUE(isInRange(q, *value)) << info.key;
    }
  }
  const DesignParamSpec& ambient = kDesignParamTable[kParamAmbient];
  EXPECT_TRUE(isInRange(Quantity::Ta, ambient.minimum));
  EXPECT_TRUE(isInRange(Quantity::Ta, ambient.maximum));
  // The range text below ends at 250 C, so the screen's maximum may not exceed 250 and one degree
  // more must fall outside.
  EXPECT_FALSE(isInRange(Quantity::Ta, ambient.maximum + 1.0));
  EXPECT_TRUE(isInRange(Quantity::Stack, 1) && isInRange(Quantity::Strands, 1));
  EXPECT_FALSE(isInRange(Quantity::Strands, 0));
  EXPECT_EQ(rangeText(Quantity::L1), "0 to 1e+06 mH");
  // The upper limit of 1e+06 mH is shown in the typed unit, 1000 times larger in number.
  EXPECT_EQ(typedRangeText(Quantity::L1), "0 to 1e+09 uH");
  EXPECT_EQ(rangeText(Quantity::Strands), "1 to 10000");
  EXPECT_EQ(rangeText(Quantity::Ta), "-273.15 to 250 C");
}

TEST(RequirementFields, EntryTextsKeepTheScreensFormats) {
  EXPECT_EQ(formatEntry(EntryFormat::Fixed2, 100.0), "100.00");
  // Fixed1 pads on the left to six characters, which "100.00" already fills in Fixed2.
  EXPECT_EQ(formatEntry(EntryFormat::Fixed1, 55.0), "  55.0");
  EXPECT_EQ(formatEntry(EntryFormat::Compact, 1.5), "1.5");
  // The largest 32-bit signed integer must keep all its digits. A float would round it to
  // 2147483648, so the value has to travel as a double.
  EXPECT_EQ(formatEntry(EntryFormat::Count, 2147483647.0), "2147483647");
}

TEST(RequirementFields, TheAnalysisOperatingPointKeepsItsRows) {
  const OperatingFieldInfo* current = operatingFieldOfOption(Application::AcInductor, "I1rms");
  ASSERT_NE(current, nullptr);
  // Both names must reach the same entry, hence the pointer comparison.
  EXPECT_EQ(current, operatingFieldOfOption(Application::AcInductor, "I1"));
  EXPECT_EQ(current->row, 4);
  EXPECT_EQ(current->quantity, Quantity::I1rms);
  EXPECT_EQ(operatingFieldOfOption(Application::AcInductor, "Von"), nullptr);
  EXPECT_EQ(operatingFieldOfOption(Application::PfcBoost, "Vpfc2")->row, 5);
  for (int a = 0; a < kApplicationCount; ++a)
    EXPECT_EQ(operatingFieldOfOption(static_cast<Application>(a), "Ta")->row, 8);
}

// One record with the exact message expected for it; an empty message means that no check fails.
struct ProblemCase {
  const char* name;
  Application application;
  RequirementRecord record;
  const char* message;
};

// When several checks fail, the later one replaces the message: I1 = 0 alone reports the current,
// but L1 = 0 together with I1 = 0 reports the inductance.
TEST(RequirementProblem, TheLastFailingCheckNamesTheProblem) {
  // Sets only the members named here. I1rms keeps its default, which is why the AcInductor row
  // fails on current although I1 is 10.
  auto record = [](float L1, float I1, float L2, float I2) {
    RequirementRecord r;
    r.L1 = L1;
    r.I1 = I1;
    r.L2 = L2;
    r.I2 = I2;
    r.Vpfc1 = 400;
    r.Vpfc2 = 300;
    r.fk = 100;
    return r;
  };
  // Equality already fails the swing checks: L1 = L2 = 0.1 and I1 = I2 = 10 are both refused.
  const ProblemCase cases[] = {
      {"fine", Application::DcBiased, record(0.1f, 10, 0, 0), ""},
      {"no current", Application::DcBiased, record(0.1f, 0, 0, 0), "Peak Current must be greater than 1 uA"},
      {"no current, no inductance", Application::DcBiased, record(0, 0, 0, 0),
       "SPECIFIED INDUCTANCE:  0.0 nH is beyond the 100 nano H lower Limit "},
      {"swing inverted", Application::ControlledSwing, record(0.1f, 10, 0.1f, 2),
       "Inductance at Max current must be < Inductance at Min current "},
      {"swing currents", Application::ControlledSwing, record(0.1f, 10, 0.2f, 10),
       "Min Current must be less than Max Current"},
      {"AC current is the rms one", Application::AcInductor, record(0.1f, 10, 0, 0),
       "Peak Current must be greater than 1 uA"},
  };
  for (const ProblemCase& c : cases)
    EXPECT_EQ(requirementProblem(c.application, c.record), c.message) << c.name;
}

}  // namespace
}  // namespace velquor
