// SPDX-License-Identifier: MIT
#include "analysis/report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include "analysis/descramble_text.h"
#include "design/design_params.h"
#include "toolkit/printer.h"
#include "util/autoformat.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "wire/winding.h"

namespace velquor {
namespace {

template <std::size_t N>
void setText(char (&target)[N], std::string_view text) {
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
}

template <std::size_t N>
std::string_view textOf(const char (&field)[N]) {
  return fieldText(field);
}

bool unitHas(const ReportLine& line, std::string_view word) {
  return textOf(line.unit).find(word) != std::string_view::npos;
}

// The unit system factor of a dimension, length or weight unit; 0 for others.
float unitFactor(const ReportLine& line, const DesignParams& params) {
  if (unitHas(line, "INCH")) return params.dimensionFactor();
  if (unitHas(line, "Ft")) return params.lengthFactor();
  if (unitHas(line, "Lbs")) return params.weightFactor();
  return 0;
}

std::string engText(float value) { return engFormat(value, 3, "", false); }

// Lays out one table in two columns from `top`; returns the y after its last
// line. The print and the screen share the column rule.
struct ColumnLayout {
  int lineHeight;
  int top;
  int margin;      // c
  int valueWidth;  // v
  int width;       // W
};

int columnOf(int i, int n) { return (2 * i) / (n + 1); }

void drawLines(Canvas& canvas, std::span<const ReportLine> lines, const ColumnLayout& layout,
               const DesignParams& params, bool printed) {
  const int n = static_cast<int>(lines.size());
  const int half = (n + 1) / 2;
  for (int i = 0; i < n; ++i) {
    const ReportLine& line = lines[static_cast<std::size_t>(i)];
    const int k = columnOf(i, n);
    const int columnLeft = k * (layout.width / 2 - layout.margin);
    const int x = columnLeft + layout.margin;
    const int y = (i - k * half) * layout.lineHeight + layout.top;
    canvas.textOut(x, y, textOf(line.name));
    const std::string value = reportValueText(line, params, printed);
    if (!value.empty()) canvas.textOut(x + layout.valueWidth - canvas.textWidth(value), y, value);
    const std::string unit = reportUnitText(line, params);
    if (!unit.empty()) canvas.textOut(columnLeft + 2 * layout.margin + layout.valueWidth, y, unit);
  }
}

}  // namespace

void buildReportTables(ElectricalReport& electrical, MechanicalReport& mechanical) {
  for (int i = 0; i < kElectricalLineCount; ++i) {
    const ReportLine& stored = kStoredElectricalLines[i];
    ReportLine& line = electrical[static_cast<std::size_t>(i)];
    setText(line.name, descrambleText(stored.name, sizeof stored.name));
    // Formats are stored plain: they pass with no offset and no step.
    setText(line.format, descrambleText(stored.format, sizeof stored.format, 0, 0));
    setText(line.unit, descrambleText(stored.unit, sizeof stored.unit));
  }
  for (int i = 0; i < kMechanicalLineCount; ++i) {
    const ReportLine& stored = kMechanicalLines[i];
    ReportLine& line = mechanical[static_cast<std::size_t>(i)];
    const float value = line.value;
    line = stored;
    line.value = value;
  }
  setText(electrical[0].unit, "Henry");
  setText(electrical[6].name, "PERCENT PERM");
  setText(electrical[6].unit, "PCT");
}

void clearReportValues(ElectricalReport& electrical, MechanicalReport& mechanical) {
  for (int i = 0; i < kReportValueLines; ++i) {
    electrical[static_cast<std::size_t>(i)].value = 0;
    mechanical[static_cast<std::size_t>(i)].value = 0;
  }
}

void fillElectricalValues(const DesignRow& row, Application application, ElectricalReport& electrical) {
  const float values[kReportValueLines] = {
      row.inductance,
      row.rdc,
      row.rac >= 1.001f * row.rdc ? row.rac : 0.0f,  // an AC resistance no higher than DC says nothing
      row.rippleCurrent,
      row.hdc,
      row.bac,
      row.percentPerm,
      row.al,
      row.coreLoss / 1000.0f,
      row.copperLoss / 1000.0f,
      row.build,
      row.surfaceArea,
      row.tempRise,
  };
  for (int i = 0; i < kReportValueLines; ++i) electrical[static_cast<std::size_t>(i)].value = values[i];
  if (application == Application::PfcBoost) setText(electrical[5].name, "AVG. AC FLUX DENSITY");
}

void fillMechanicalValues(const DesignRow& row, const CoreRecord& core, MechanicalReport& mechanical) {
  // A core without a window (no catalog core has one) shows no fill rather than infinity.
  const float fill = static_cast<float>(windowFillPercent(row, core));
  const float values[kMechanicalLineCount] = {
      core.OD,
      core.ID,
      core.Ht,
      core.weight,
      core.volume,
      core.Ae,
      core.le,
      row.wire.dia_max,
      row.wireLength,
      static_cast<float>(row.strands * static_cast<double>(row.wireLength) * row.wire.lb_per_ft),
      row.surfaceArea,
      (row.coreLoss + row.copperLoss) / 1000.0f,
      row.tempRise,
      row.build,
      fill,
      row.woundOd,
      row.woundHeight,
  };
  for (int i = 0; i < kMechanicalLineCount; ++i) mechanical[static_cast<std::size_t>(i)].value = values[i];
  if (core.shape == CoreShape::ECore) {
    setText(mechanical[0].name, "E Core Dimension A");
    setText(mechanical[1].name, "E Core Dimension B");
    setText(mechanical[2].name, "E Core Height");
    mechanical[0].value = core.eWidth;
    mechanical[1].value = core.eHeight;
    mechanical[2].value = core.eDepth;
    setText(mechanical[15].name, "");
    mechanical[15].value = 0;
  }
}

std::string lineFormatText(const char* format, double value) {
  // Extreme entries can drive a model past any number; show the marker the
  // engineering texts use rather than "inf" or "nan".
  if (!std::isfinite(value)) return "****";
  // The formats are data, so they are read here rather than handed to printf:
  // literal text, one %[flags][width][.precision]f, literal text.
  const std::string_view text = fieldText(format, sizeof(ReportLine::format));
  const std::size_t percent = text.find('%');
  if (percent != std::string_view::npos) {
    std::size_t p = percent + 1;
    bool leftAlign = false;
    while (p < text.size() && std::strchr("-+ 0#", text[p]) != nullptr && text[p] != '\0') {
      if (text[p] == '-') leftAlign = true;
      ++p;
    }
    int width = 0;
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])))
      width = width * 10 + (text[p++] - '0');
    int precision = 6;
    if (p < text.size() && text[p] == '.') {
      ++p;
      precision = 0;
      while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])))
        precision = precision * 10 + (text[p++] - '0');
    }
    if (p < text.size() && text[p] == 'f' && width <= 40 && precision <= 20) {
      return std::string(text.substr(0, percent)) +
             cformat("%*.*f", leftAlign ? -width : width, precision, value) + std::string(text.substr(p + 1));
    }
  }
  return cformat("%f", value);
}

std::string reportValueText(const ReportLine& line, const DesignParams& params, bool printed) {
  const float value = line.value;
  if (printed ? !(std::fabs(value) > 1e-12f) : value == 0.0f) return {};
  const bool engineering = unitHas(line, "Henry") || unitHas(line, "OHMS") || unitHas(line, "W") ||
                           (printed && unitHas(line, "AMPS"));
  if (printed && engineering && value > 1e-12f) return engText(value);
  const float factor = unitFactor(line, params);
  if (factor != 0.0f) return lineFormatText(line.format, static_cast<double>(value) * factor);
  if (!printed && engineering && value > 1e-12f) return engText(value);
  return lineFormatText(line.format, value);
}

std::string reportUnitText(const ReportLine& line, const DesignParams& params) {
  std::string unit(textOf(line.unit));
  const char* words[3] = {"INCH", "Ft", "Lbs"};
  const char* names[3] = {params.dimensionUnit(), params.lengthUnit(), params.weightUnit()};
  for (int w = 0; w < 3; ++w) {
    const std::size_t at = unit.find(words[w]);
    if (at == std::string::npos) continue;
    // The name is copied over the word, at most 7 characters; a shorter name
    // ends the text, a longer one runs over what followed the word.
    const std::string name(names[w], strnlen(names[w], 7));
    std::string rest;
    if (name.size() == 7 && at + 7 < unit.size()) rest = unit.substr(at + 7);
    unit = unit.substr(0, at) + name + rest;
    if (unit.size() > sizeof(ReportLine::unit) - 1) unit.resize(sizeof(ReportLine::unit) - 1);
    break;
  }
  return unit;
}

void drawReportView(Canvas& canvas, std::span<const ReportLine> lines, int fontHeight, int formWidth,
                    const DesignParams& params, Color background) {
  const int h = fontHeight < 0 ? -fontHeight : fontHeight;
  const int n = static_cast<int>(lines.size());
  ColumnLayout layout{};
  layout.lineHeight = static_cast<int>(1.4 * h);
  layout.top = reportViewBand(h, n).top;
  layout.margin = formWidth / 36;
  // Just below 5/16: a width divisible by 16 gives one pixel less. As a
  // double the constant would round to 5/16 itself, so it is kept long.
  layout.valueWidth = static_cast<int>(0.31249999999999998L * formWidth);
  layout.width = formWidth;
  canvas.fillRect(0, layout.top, formWidth, reportViewBand(h, n).bottom, background);
  drawLines(canvas, lines, layout, params, false);
}

ReportViewBand reportViewBand(int fontHeight, int lineCount) {
  const int h = fontHeight < 0 ? -fontHeight : fontHeight;
  const int lineHeight = static_cast<int>(1.4 * h);
  ReportViewBand band;
  band.top = static_cast<int>(24.0 * h);
  band.bottom = band.top + ((std::max(lineCount, 0) + 3) / 2) * lineHeight;
  return band;
}

std::vector<std::string> wrapText(Canvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
      std::size_t next = paragraph.find(' ', i);
      if (next == std::string::npos) next = paragraph.size();
      const std::string word = paragraph.substr(i, next - i);
      const std::string tried = line.empty() ? word : line + " " + word;
      if (!line.empty() && canvas.textWidth(tried) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tried;
      }
      // A word wider than the line is cut where it must be.
      while (line.size() > 1 && canvas.textWidth(line) > width) {
        std::size_t fit = line.size() - 1;
        while (fit > 1 && canvas.textWidth(line.substr(0, fit)) > width) --fit;
        lines.push_back(line.substr(0, fit));
        line = line.substr(fit);
      }
      i = next + 1;
    }
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

namespace {

// The printed page's measures, all from its size, and the pen's height as
// the report goes down the page.
struct PrintedPage {
  Canvas& canvas;
  int W;
  int H;
  int lineHeight;
  int c;  // the margin
  int v;  // the width of a value column
  int nameColumn;
  int y;
};

PrintedPage printedPage(Printer& printer) {
  const int W = printer.pageWidth();
  const int H = printer.pageHeight();
  return PrintedPage{printer.canvas(), W, H, H / 60, W / 17, static_cast<int>(W * 2.0 / 7.0), W / 5, H / 10};
}

// The document's name carries the part number, so a saved PDF names its design.
std::string reportDocumentName(const ReportInputs& inputs) {
  std::string documentName = inputs.applicationTitle + "  ANALYSIS";
  const std::string& part = inputs.rows[0].entry;
  if (part.find_first_not_of(' ') != std::string::npos)
    documentName += "  " + part.substr(part.find_first_not_of(' '));
  return documentName;
}

// The title, the application, the date and the requirement the design was
// made for; the page's font is set here.
void printHeading(PrintedPage& page, int fontSize, const ReportInputs& inputs, const ReportExtras* extras) {
  Canvas& canvas = page.canvas;
  const int W = page.W;
  const int c = page.c;
  const int lineHeight = page.lineHeight;
  int& y = page.y;
  canvas.setFontColor(colors::kBlack);
  canvas.setFontSize(fontSize);
  canvas.setFontHeight(static_cast<int>(1.25 * canvas.fontHeight()));
  const std::string title = "KANDRIX VELQUOR";
  canvas.textOut((W - canvas.textWidth(title)) / 2, y, title);
  canvas.setFontHeight(static_cast<int>(0.8 * canvas.fontHeight()));
  y += static_cast<int>(1.5 * lineHeight);
  const std::string heading = cformat("%s  ANALYSIS", inputs.applicationTitle.c_str());
  canvas.textOut((W - canvas.textWidth(heading)) / 2, y, heading);
  y += static_cast<int>(1.5 * lineHeight);
  canvas.textOut(W - 2 * c - canvas.textWidth(inputs.dateTime), y, inputs.dateTime);
  y += static_cast<int>(2.5 * lineHeight);
  if (extras != nullptr && !extras->requirement.empty()) {
    canvas.textOut(c, y, "REQUIREMENT:");
    y += lineHeight;
    for (const std::string& line : extras->requirement) {
      canvas.textOut(c + c / 2, y, line);
      y += lineHeight;
    }
    y += lineHeight;
  }
}

// The analysis screen's entries, each with its label and unit.
void printInputRows(PrintedPage& page, const ReportInputs& inputs) {
  Canvas& canvas = page.canvas;
  const int W = page.W;
  const int c = page.c;
  const int nameColumn = page.nameColumn;
  int& y = page.y;
  int e = static_cast<int>(0.54 * W);
  // A long part number would run into its label: the entries move right.
  const ReportInputRow& first = inputs.rows[0];
  if (e - canvas.textWidth(first.entry) < nameColumn + canvas.textWidth(first.label))
    e = static_cast<int>(0.75 * W);

  for (int r = 0; r < kPrintedInputRows; ++r) {
    const ReportInputRow& row = inputs.rows[static_cast<std::size_t>(r)];
    const int number = r + 1;
    if (row.hidden && (number == 5 || number == 6)) continue;
    canvas.textOut(nameColumn, y, row.label);
    canvas.textOut(e - canvas.textWidth(row.entry), y, row.entry);
    if ((number == 1 && inputs.markRow1) || (number == 2 && inputs.markRow2)) {
      canvas.textOut(e + c / 2, y, " X ");
      canvas.textOut(e + c, y, row.count);
      canvas.textOut(e + static_cast<int>(1.5 * c), y, row.countLabel);
    } else if (number >= 4) {
      canvas.textOut(e + c, y, row.unit);
    }
    y += page.lineHeight;
  }
}

void printTable(PrintedPage& page, const char* heading, std::span<const ReportLine> lines,
                const DesignParams& params) {
  const int lineHeight = page.lineHeight;
  int& y = page.y;
  ColumnLayout layout{};
  layout.lineHeight = lineHeight;
  layout.margin = page.c;
  layout.valueWidth = page.v;
  layout.width = page.W;
  page.canvas.textOut(page.c, y, heading);
  y += static_cast<int>(1.5 * lineHeight);
  layout.top = y;
  drawLines(page.canvas, lines, layout, params, true);
  const int n = static_cast<int>(lines.size());
  // The pen ends under the right column's last line, then moves half a line more.
  y += (n - (n + 1) / 2) * lineHeight + (n % 2) * lineHeight + lineHeight / 2;
}

// The copper and core notes, then the user's notes as far as the page holds them.
void printNotes(PrintedPage& page, const ReportInputs& inputs, const ReportExtras* extras) {
  Canvas& canvas = page.canvas;
  const int c = page.c;
  const int H = page.H;
  const int lineHeight = page.lineHeight;
  int& y = page.y;
  if (!inputs.copperNote.empty()) {
    canvas.textOut(c, y, inputs.copperNote);
    y += lineHeight;
  }
  if (!inputs.coreNote.empty()) {
    canvas.textOut(c, y, inputs.coreNote);
    y += lineHeight;
  }
  if (extras != nullptr && !extras->notes.empty()) {
    y += lineHeight;
    canvas.textOut(c, y, "NOTES:");
    y += static_cast<int>(1.5 * lineHeight);
    const std::vector<std::string> lines = wrapText(canvas, extras->notes, page.W - 3 * c);
    const int bottom = H - H / 20;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      // The page is one page: what does not fit is said to be cut.
      if (y + 2 * lineHeight > bottom && k + 1 < lines.size()) {
        canvas.textOut(c + c / 2, y,
                       cformat("(%zu more lines of notes do not fit on the page)", lines.size() - k));
        break;
      }
      canvas.textOut(c + c / 2, y, lines[k]);
      y += lineHeight;
    }
  }
}

}  // namespace

bool printReport(Printer& printer, int fontSize, const ReportInputs& inputs,
                 const ElectricalReport& electrical, const MechanicalReport& mechanical,
                 const DesignParams& params, const ReportExtras* extras) {
  if (!printer.beginDocument(PageOrientation::Portrait, reportDocumentName(inputs))) return false;
  PrintedPage page = printedPage(printer);
  printHeading(page, fontSize, inputs, extras);
  printInputRows(page, inputs);
  page.y += 2 * page.lineHeight;
  printTable(page, "ELECTRICAL PROPERTIES:", electrical, params);
  printTable(page, "MECHANICAL PROPERTIES:", mechanical, params);
  printNotes(page, inputs, extras);
  return printer.endDocument();
}

}  // namespace velquor
