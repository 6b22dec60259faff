// SPDX-License-Identifier: MIT
// The analysis report: the electrical and mechanical tables made from an
// analysed design row, one view of them drawn on the analysis screen, and the
// inputs with both tables printed on one portrait page.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"
#include "toolkit/canvas.h"

namespace velquor {

class Printer;
struct DesignParams;

struct ReportLine {
  char name[24];   // line name
  char format[8];  // "%6.3f"-style format of the value
  float value;     // in the unit of the line (before the unit system's factor)
  char unit[12];   // unit text; "INCH", "Ft" and "Lbs" are shown in the unit system's names
};

inline constexpr int kElectricalLineCount = 15;    // the printout lists all
inline constexpr int kElectricalScreenLines = 13;  // the screen shows lines 0 to 12
inline constexpr int kMechanicalLineCount = 17;
inline constexpr int kReportValueLines = 13;  // lines 0 to 12 of each table carry values

using ElectricalReport = std::array<ReportLine, kElectricalLineCount>;
using MechanicalReport = std::array<ReportLine, kMechanicalLineCount>;

// The electrical lines as stored: names and units scrambled, formats plain.
extern const ReportLine kStoredElectricalLines[kElectricalLineCount];
// The mechanical lines, stored plain.
extern const ReportLine kMechanicalLines[kMechanicalLineCount];

// Descrambles the electrical lines and copies the mechanical ones; values of
// `electrical` and `mechanical` are kept.
void buildReportTables(ElectricalReport& electrical, MechanicalReport& mechanical);
// Sets the values of lines 0 to 12 of both tables to 0, after a failed analysis.
void clearReportValues(ElectricalReport& electrical, MechanicalReport& mechanical);
void fillElectricalValues(const DesignRow& row, Application application, ElectricalReport& electrical);
// `core` as the analysis scaled it for stacking.
void fillMechanicalValues(const DesignRow& row, const CoreRecord& core, MechanicalReport& mechanical);

// The value of a line as text by its own format; a bad format gives "%f".
std::string lineFormatText(const char* format, double value);
// The value text of a line, on the screen or in print; empty where the
// value is not shown (0 on the screen, magnitude 1e-12 or less in print).
std::string reportValueText(const ReportLine& line, const DesignParams& params, bool printed);
// The unit text with "INCH", "Ft" or "Lbs" replaced by the unit system's name.
std::string reportUnitText(const ReportLine& line, const DesignParams& params);

// Draws `lines` (13 electrical or 17 mechanical) in two columns below the
// input rows of a form `formWidth` pixels wide whose font is `fontHeight`
// pixels high, after clearing their rectangle with `background`.
void drawReportView(Canvas& canvas, std::span<const ReportLine> lines, int fontHeight, int formWidth,
                    const DesignParams& params, Color background = colors::kWhite);

// The rows drawReportView clears and writes for a view of `lineCount` lines
// in a font `fontHeight` pixels high: from `top` down to `bottom`.
struct ReportViewBand {
  int top = 0;
  int bottom = 0;
};
ReportViewBand reportViewBand(int fontHeight, int lineCount);

// The texts of one input row of the analysis screen as the printout shows them.
struct ReportInputRow {
  std::string label;       // name label
  std::string entry;       // entry text
  std::string unit;        // unit label (rows 4 and up)
  std::string count;       // rows 1 and 2: stacked cores, strands
  std::string countLabel;  // rows 1 and 2: the text after the count
  bool hidden = false;
};

inline constexpr int kPrintedInputRows = 8;

struct ReportInputs {
  std::string applicationTitle;
  std::string dateTime;
  std::array<ReportInputRow, kPrintedInputRows> rows;  // rows 1 to 8
  bool markRow1 = true;                                // " X " between the part number and the stacked cores
  bool markRow2 = true;                                // " X " between the wire and the strands
  // Where the copper's resistance was taken (the ambient, or the winding's
  // temperature); printed below the tables.
  std::string copperNote;
  // That the core is not the catalog's (a toroid given by its dimensions);
  // printed below the copper's note. Empty for a catalog part.
  std::string coreNote;
};

// What the Files menu's "Print" adds to the page of one design: the
// requirement it was designed for, above the inputs, and the user's notes
// below the tables.
struct ReportExtras {
  std::vector<std::string> requirement;
  std::string notes;
};

// Prints the inputs and both tables on one portrait page. `fontSize` is the
// form's font size in points. False when the printer could not start or
// finish the document. Notes longer than the page has room for end with a
// line saying they were cut.
bool printReport(Printer& printer, int fontSize, const ReportInputs& inputs,
                 const ElectricalReport& electrical, const MechanicalReport& mechanical,
                 const DesignParams& params, const ReportExtras* extras = nullptr);

// `text` broken into lines no wider than `width` pixels on `canvas`, at
// blanks where it can; its own line breaks are kept.
std::vector<std::string> wrapText(Canvas& canvas, const std::string& text, int width);

}  // namespace velquor
