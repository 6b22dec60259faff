// SPDX-License-Identifier: MIT
#include "cli/design_run_json_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/json_values.h"
#include "cli/machine_units.h"
#include "design/design_search.h"
#include "design/design_table.h"
#include "design/required_points.h"
#include "design/requirement_record.h"
#include "display/design_row_fields.h"
#include "files/json_text.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

bool plainJsonCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u <= 0x7e && c != '"' && c != '\\';
}

// A JSON string as nlohmann writes it: printable ASCII without a quote or
// backslash as it is, any other text through nlohmann itself, so escapes
// and the check of UTF-8 stay its own.
void appendString(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (!plainJsonCharacter(c)) {
      out += nlohmann::json(std::string(text)).dump();
      return;
    }
  }
  out += '"';
  out += text;
  out += '"';
}

// A fixed char field as a JSON string: its end and whether it needs
// escapes found in one pass, since a batch writes some forty of them a row.
void appendField(std::string& out, const char* field, std::size_t capacity) {
  std::size_t length = 0;
  bool plain = true;
  for (; length < capacity && field[length] != '\0'; ++length)
    plain = plain && plainJsonCharacter(field[length]);
  if (!plain) {
    appendString(out, std::string_view(field, length));
    return;
  }
  out += '"';
  out.append(field, length);
  out += '"';
}

// The texts of the floats a thread wrote last, by bit pattern. Most of a
// row's values recur from row to row and from requirement to requirement
// (wire sizes, core data, the requirement's own values), and the text of a
// float is a pure function of its bits, so a cached text is the text. The
// slots fill 32 KB: more of them find more texts but miss the processor's
// caches, which costs more than they find.
struct alignas(32) FloatTextSlot {
  std::uint32_t bits = 0;
  std::uint8_t length = 0;  // 0: the slot holds nothing yet
  char text[27] = {};
};
constexpr std::size_t kFloatTextSlots = 1024;  // the top ten bits of the hash

// The float's shortest text that reads back as the same float.
void appendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  thread_local std::array<FloatTextSlot, kFloatTextSlots> slots;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  FloatTextSlot& slot = slots[(bits * 2654435761u) >> 22];
  if (slot.length == 0 || slot.bits != bits) {
    const auto written = std::to_chars(slot.text, slot.text + sizeof slot.text, value);
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(written.ptr - slot.text);
  }
  out.append(slot.text, slot.length);
}

template <typename Integer>
void appendInteger(std::string& out, Integer value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

void appendKey(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}

// The wire's record as the other commands write it. A batch's rows use a
// few wire sizes over and over, so a thread keeps the texts of the last
// records it wrote; the text is a function of the record's bytes alone.
void appendWire(std::string& out, const WireRecord& wire) {
  static_assert(sizeof(WireRecord) == 12 + 8 * sizeof(float),
                "a record without padding compares by its bytes");
  struct Written {
    WireRecord wire;
    std::string text;
  };
  thread_local std::array<Written, 16> written;
  thread_local std::size_t next = 0;
  for (const Written& w : written) {
    if (!w.text.empty() && std::memcmp(&w.wire, &wire, sizeof wire) == 0) {
      out += w.text;
      return;
    }
  }
  Written& slot = written[next];
  next = (next + 1) % written.size();
  slot.wire = wire;
  slot.text = jsonText(wireRecordJson(wire));
  out += slot.text;
}

// A row with the texts of its three views.
struct ShownRow {
  const DesignTable& table;
  const DesignRow& row;
  int index;
};

void appendTexts(std::string& out, const ShownRow& shown) {
  static constexpr std::pair<const char*, TableView> kViews[] = {
      {"ecoreDimensions", TableView::ECoreDimensions},
      {"electrical", TableView::Electrical},
      {"toroidDimensions", TableView::ToroidDimensions}};
  out += '{';
  bool firstView = true;
  for (const auto& [name, view] : kViews) {
    if (!firstView) out += ',';
    firstView = false;
    appendKey(out, name);
    out += '[';
    const std::size_t columns = view == TableView::ECoreDimensions ? 15 : 12;
    const auto cells = shown.table.rowCells(view, shown.index);
    for (std::size_t c = 0; c < columns; ++c) {
      if (c > 0) out += ',';
      if (c < cells.size())
        appendField(out, cells[c].data(), cells[c].size());
      else
        out += "\"\"";
    }
    out += ']';
  }
  out += '}';
}

// The row's fields in the order of designRowFields(), as designRowJson has
// them, then the wire's record and the views' texts where asked.
void appendRow(std::string& out, const ShownRow& shown, const RunJsonParts& parts) {
  const DesignRow& row = shown.row;
  bool first = true;
  for (const DesignRowField& field : designRowFields()) {
    out += first ? "{\"" : ",\"";
    first = false;
    out += field.key;
    out += "\":";
    switch (field.kind) {
      case RowFieldKind::Text:
        appendString(out, designRowText(row, field));
        break;
      case RowFieldKind::Whole:
        appendInteger(out, designRowWhole(row, field));
        break;
      case RowFieldKind::Number: {
        const std::optional<float> value = designRowNumber(row, field);
        if (value)
          appendFloat(out, *value);
        else
          out += "null";
        break;
      }
    }
  }
  if (parts.wire) {
    // The wire's record is written as the other commands write it.
    out += ",\"wire\":";
    appendWire(out, row.wire);
  }
  if (parts.texts) {
    out += ",\"texts\":";
    appendTexts(out, shown);
  }
  out += '}';
}

}  // namespace

void appendDesignRunJsonLine(std::string& out, const DesignTable& table, const DesignSearchOutcome& outcome,
                             bool started, const std::vector<RecordedMessage>& messages, int rowLimit,
                             const std::string& id, int line, const RunJsonParts& parts) {
  int rowsShown = started ? outcome.count + (outcome.endRow ? 1 : 0) : 0;
  if (rowLimit >= 0) rowsShown = std::min(rowsShown, rowLimit);
  // A row takes about a kilobyte; room for all of them at once spares the
  // copies of a growing text.
  out.reserve(out.size() + 2048 + 1536 * static_cast<std::size_t>(std::max(rowsShown, 0)));
  // The keys by name: copperAtWindingTemperature, endRow, id, line, messages,
  // operatingPoints, requirementLines, rowCount, rows.
  out += "{\"copperAtWindingTemperature\":";
  out += started && table.result.copperAtWindingTemperature ? "true" : "false";
  out += ",\"endRow\":";
  out += started && outcome.endRow ? "true" : "false";
  out += ",\"id\":";
  appendString(out, id);
  out += ",\"line\":";
  appendInteger(out, line);
  out += ",\"messages\":[";
  for (std::size_t m = 0; m < messages.size(); ++m) {
    if (m > 0) out += ',';
    out += "{\"caption\":";
    appendString(out, shownMessage(messages[m].caption));
    out += ",\"text\":";
    appendString(out, shownMessage(messages[m].text));
    out += '}';
  }
  out += "],\"operatingPoints\":";
  out += '[';
  for (int k = 0; started && k < table.result.required.count; ++k) {
    // As requiredPointsJson has them, each float as its shortest text.
    const RequiredPoint& p = table.result.required.points[static_cast<std::size_t>(k)];
    if (k > 0) out += ',';
    out += "{\"current\":";
    appendFloat(out, p.current);
    out += ",\"given\":";
    out += p.given ? "true" : "false";
    out += ",\"inductance\":";
    appendFloat(out, henries(p.inductance));
    out += ",\"rule\":";
    appendString(out, p.text);
    out += '}';
  }
  out += ']';
  out += ",\"requirementLines\":[";
  if (started) {
    bool first = true;
    for (const RequirementLine& requirement : table.requirementLines) {
      if (!first) out += ',';
      first = false;
      out += "{\"label\":";
      appendField(out, requirement.label, sizeof requirement.label);
      out += ",\"units\":";
      appendField(out, requirement.units, sizeof requirement.units);
      out += ",\"value\":";
      appendField(out, requirement.value, sizeof requirement.value);
      out += '}';
    }
  }
  out += "],\"rowCount\":";
  appendInteger(out, started ? outcome.count : 0);
  out += ",\"rows\":[";
  for (int r = 0; r < rowsShown; ++r) {
    if (r > 0) out += ',';
    appendRow(out, ShownRow{table, table.row(r), r}, parts);
  }
  out += "]}";
}

}  // namespace velquor
