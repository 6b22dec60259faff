// SPDX-License-Identifier: MIT
#include "files/json_text.h"

#include <charconv>
#include <cmath>

namespace velquor {
namespace {

// Independent of the locale. The buffer holds the longest result, 24 characters for a double and
// 20 for a 64-bit integer, so the error code is not looked at. A whole double gets no fraction:
// 7.0 is written as 7.
template <typename Number>
void appendNumber(std::string& out, Number value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

// `depth` is the level of the value itself: its members stand one level deeper and its closing
// bracket returns to `depth`. With an indent of 2 at depth 1, members get 4 spaces and the bracket
// 2.
void appendValue(std::string& out, const nlohmann::json& value, int indent, int depth) {
  const bool pretty = indent >= 0;
  // Called only when `pretty`, since a negative indent would turn into a huge count here.
  auto newline = [&](int level) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
  };
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      if (value.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (auto member = value.begin(); member != value.end(); ++member) {
        if (!first) out += ',';
        first = false;
        if (pretty) newline(depth + 1);
        // Keys and texts through nlohmann: its escapes and its check of UTF-8.
        out += nlohmann::json(member.key()).dump();
        out += pretty ? ": " : ":";
        appendValue(out, member.value(), indent, depth + 1);
      }
      if (pretty) newline(depth);
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      if (value.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      bool first = true;
      for (const nlohmann::json& item : value) {
        if (!first) out += ',';
        first = false;
        if (pretty) newline(depth + 1);
        appendValue(out, item, indent, depth + 1);
      }
      if (pretty) newline(depth);
      out += ']';
      return;
    }
    case nlohmann::json::value_t::number_float: {
      const double number = value.get<double>();
      // std::to_chars would write inf or nan, which is not JSON.
      if (!std::isfinite(number)) {
        out += "null";  // as nlohmann writes it
        return;
      }
      appendNumber(out, number);
      return;
    }
    case nlohmann::json::value_t::number_integer:
      appendNumber(out, value.get<std::int64_t>());
      return;
    case nlohmann::json::value_t::number_unsigned:
      appendNumber(out, value.get<std::uint64_t>());
      return;
    // Texts, true, false and null need no layout of their own. dump() throws on a text that is not
    // valid UTF-8, which leaves `out` with the part written so far.
    default:
      out += value.dump();
      return;
  }
}

}  // namespace

void appendJsonText(std::string& out, const nlohmann::json& value, int indent) {
  appendValue(out, value, indent, 0);
}

std::string jsonText(const nlohmann::json& value, int indent) {
  std::string out;
  appendJsonText(out, value, indent);
  return out;
}

}  // namespace velquor
