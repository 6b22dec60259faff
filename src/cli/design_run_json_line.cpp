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

#include "cli/float_json_text.h"
#include "cli/json_values.h"
#include "cli/machine_units.h"
#include "design/design_search.h"
#include "design/design_table.h"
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

void appendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  thread_local std::array<FloatTextSlot, kFloatTextSlots> slots;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  FloatTextSlot& slot = slots[(bits * 2654435761u) >> 22];
  if (slot.length == 0 || slot.bits != bits) {
    char buffer[kFloatJsonTextCapacity];
    const std::size_t length = writeFloatJsonText(buffer, value);
    if (length >= sizeof slot.text) {
      out.append(buffer, length);
      return;
    }
    std::memcpy(slot.text, buffer, length);
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(length);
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

// The members of an object in the order nlohmann keeps them: by key.
template <typename Record>
struct Member {
  const char* key;
  void (*write)(std::string& out, const Record& record);
};

// The members by key, each with the text that opens it (`{"key":` for the
// first, `,"key":` for the others), worked out once.
template <typename Record, std::size_t N>
struct ObjectLayout {
  std::array<Member<Record>, N> members;
  std::array<std::string, N> openings;
};

template <typename Record, std::size_t N>
ObjectLayout<Record, N> byKey(std::array<Member<Record>, N> members) {
  std::sort(members.begin(), members.end(), [](const Member<Record>& a, const Member<Record>& b) {
    return std::string_view(a.key) < std::string_view(b.key);
  });
  ObjectLayout<Record, N> layout{members, {}};
  for (std::size_t i = 0; i < N; ++i) {
    std::string& opening = layout.openings[i];
    opening.push_back(i == 0 ? '{' : ',');
    opening.push_back('"');
    opening.append(members[i].key);
    opening.append("\":");
  }
  return layout;
}

template <typename Record, std::size_t N>
void appendObject(std::string& out, const ObjectLayout<Record, N>& layout, const Record& record) {
  for (std::size_t i = 0; i < N; ++i) {
    out += layout.openings[i];
    layout.members[i].write(out, record);
  }
  out += '}';
}

#define VELQUOR_FLOAT(name)                                                 \
  Member<Record> {                                                          \
#name, [](std::string & o, const Record& r) { appendFloat(o, r.name); } \
  }

// The float nearest `value` times `factor`, as wireRecordJson writes it.
void appendSi(std::string& out, float value, double factor) {
  appendFloat(out, static_cast<float>(static_cast<double>(value) * factor));
}

void appendWire(std::string& out, const WireRecord& wire) {
  using Record = WireRecord;
  static const auto members = byKey<Record, 9>({{
      {"gaugeStandard",
       [](std::string& o, const Record& r) {
         o += '"';
         o += gaugeStandardName(r.gage_std);
         o += '"';
       }},
      {"gauge", [](std::string& o, const Record& r) { appendFloat(o, r.gage); }},
      {"copperArea",
       [](std::string& o, const Record& r) { appendSi(o, r.area_cmil, kSquareMetresPerCircularMil); }},
      {"bareDiameter", [](std::string& o, const Record& r) { appendSi(o, r.dia_bare, kMetresPerInch); }},
      {"nominalDiameter", [](std::string& o, const Record& r) { appendSi(o, r.dia_nom, kMetresPerInch); }},
      {"maxDiameter", [](std::string& o, const Record& r) { appendSi(o, r.dia_max, kMetresPerInch); }},
      {"build", [](std::string& o, const Record& r) { appendSi(o, r.build, kMetresPerInch); }},
      {"resistancePerLength",
       [](std::string& o, const Record& r) { appendSi(o, r.ohm_per_ft, 1.0 / kMetresPerFoot); }},
      {"massPerLength",
       [](std::string& o, const Record& r) {
         appendSi(o, r.lb_per_ft, kKilogramsPerPound / kMetresPerFoot);
       }},
  }});
  appendObject(out, members, wire);
}

// A row with the texts of its three views.
struct ShownRow {
  const DesignTable& table;
  const DesignRow& row;
  int index;
};

void appendTexts(std::string& out, const ShownRow& shown) {
  // "electrical", "ecoreDimensions", "toroidDimensions": by key.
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

#undef VELQUOR_FLOAT
#define VELQUOR_FLOAT(name)                                                     \
  Member<Record> {                                                              \
#name, [](std::string & o, const Record& r) { appendFloat(o, r.row.name); } \
  }

void appendRow(std::string& out, const ShownRow& shown) {
  using Record = ShownRow;
  static const auto members = byKey<Record, 38>({{
      {"catalogKind",
       [](std::string& o, const Record& r) { appendInteger(o, static_cast<unsigned>(r.row.catalogKind)); }},
      {"partNumber",
       [](std::string& o, const Record& r) { appendField(o, r.row.partNumber, sizeof r.row.partNumber); }},
      {"materialName",
       [](std::string& o, const Record& r) {
         appendField(o, r.row.materialName, sizeof r.row.materialName);
       }},
      {"shape",
       [](std::string& o, const Record& r) { appendInteger(o, static_cast<unsigned>(r.row.shape)); }},
      VELQUOR_FLOAT(ac),
      VELQUOR_FLOAT(al),
      VELQUOR_FLOAT(turns),
      VELQUOR_FLOAT(stackedCores),
      {"strands", [](std::string& o, const Record& r) { appendInteger(o, r.row.strands); }},
      {"wire", [](std::string& o, const Record& r) { appendWire(o, r.row.wire); }},
      VELQUOR_FLOAT(rdc),
      VELQUOR_FLOAT(rac),
      VELQUOR_FLOAT(inductance),
      VELQUOR_FLOAT(inductanceAtZero),
      VELQUOR_FLOAT(inductanceAtMinimum),
      VELQUOR_FLOAT(hdc),
      VELQUOR_FLOAT(bac),
      VELQUOR_FLOAT(percentPerm),
      VELQUOR_FLOAT(permeability),
      VELQUOR_FLOAT(rippleCurrent),
      VELQUOR_FLOAT(currentScale),
      VELQUOR_FLOAT(pfcVoltageRatio),
      VELQUOR_FLOAT(frequency),
      VELQUOR_FLOAT(lineFrequency),
      VELQUOR_FLOAT(coreLoss),
      VELQUOR_FLOAT(copperLoss),
      VELQUOR_FLOAT(tempRise),
      VELQUOR_FLOAT(meanTurnLength),
      VELQUOR_FLOAT(build),
      VELQUOR_FLOAT(woundId),
      VELQUOR_FLOAT(woundOd),
      VELQUOR_FLOAT(woundHeight),
      VELQUOR_FLOAT(wireLength),
      VELQUOR_FLOAT(surfaceArea),
      VELQUOR_FLOAT(coreVolume),
      VELQUOR_FLOAT(price),
      VELQUOR_FLOAT(weight),
      {"texts", [](std::string& o, const Record& r) { appendTexts(o, r); }},
  }});
  appendObject(out, members, shown);
}

#undef VELQUOR_FLOAT

}  // namespace

void appendDesignRunJsonLine(std::string& out, const DesignTable& table, const DesignSearchOutcome& outcome,
                             bool started, const std::vector<RecordedMessage>& messages, int rowLimit,
                             const std::string& id, int line) {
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
  // A few values, once a line: nlohmann writes them as the whole run's dump does.
  out += started ? requiredPointsJson(table.result).dump() : std::string("[]");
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
    appendRow(out, ShownRow{table, table.row(r), r});
  }
  out += "]}";
}

}  // namespace velquor
