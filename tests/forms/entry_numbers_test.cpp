// SPDX-License-Identifier: MIT
// OK on the requirements screen reads every field whole and refuses, by the
// field's label, a text that is not one number or an operating value that
// must be above 0.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "design/design_params.h"
#include "design/design_table.h"
#include "forms/requirements_form.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

CoreCatalog* const kSomeCatalog = reinterpret_cast<CoreCatalog*>(0x1000);

TEST(EntryNumbers, OkRefusesAFieldReadInPartOrAMeaninglessZero) {
  struct Case {
    Application application;
    int field;
    const char* text;
    const char* message;  // empty: the design starts
  };
  const Case cases[] = {
      {Application::DcBiased, 2, "1 2", "INVALID NUMBER in Maximum Current.  1 2 "},
      {Application::DcBiased, 0, "1.2.3", "INVALID NUMBER in Inductance at Maximum Current.  1.2.3 "},
      {Application::DcBiased, 7, ".", "INVALID NUMBER in Frequency.  . "},
      {Application::DcBiased, 7, "", "INVALID NUMBER in Frequency.  (empty) "},
      {Application::DcBiased, 9, "1..5", "INVALID NUMBER in Stacked Cores.  1..5 "},
      {Application::DcBiased, 10, "1 2", "INVALID NUMBER in Wire Strands.  1 2 "},
      {Application::DcBiased, 7, "0", "Frequency must be greater than 0"},
      {Application::DcBiased, 5, "  0.00", "Switch Mode Inductor ON Voltage must be greater than 0"},
      {Application::DcBiased, 6, "0", "Switch Mode Inductor OFF Voltage must be greater than 0"},
      {Application::Resonant, 3, "0", "Peak inductor voltage must be greater than 0"},
      // Padded texts as the screen writes them, and an empty optional field.
      {Application::DcBiased, 0, "  100.00 ", ""},
      {Application::DcBiased, 1, "", ""},
      {Application::DcBiased, 1, "  0.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " \"" + c.text + "\"");
    RecordingMessageService messages;
    DesignParams params;
    DesignTable table;
    RequirementsForm form(messages, params, table);
    bool started = false;
    form.setDesignStarter([&](DesignSession&) { started = true; });
    form.open(c.application, CoreShape::Toroid, 0, kSomeCatalog, nullptr);
    const char* texts[] = {"100", "0", "10", "100", "", "12", "5", "100", "25", "1", "1"};
    for (int k = 0; k < kRequirementFieldCount; ++k) form.setFieldText(k, texts[k]);
    form.setFieldText(c.field, c.text);
    // The resonant frequency follows from the inputs, as on leaving a field.
    form.fieldExit(3);
    const bool ok = form.accept();
    const std::string shown = messages.messages().empty() ? "" : messages.messages().back().text;
    EXPECT_EQ(ok, std::string(c.message).empty()) << shown;
    EXPECT_EQ(started, ok);
    EXPECT_EQ(shown, c.message);
  }
}

}  // namespace
}  // namespace velquor
