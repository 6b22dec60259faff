// SPDX-License-Identifier: MIT
#include "files/json_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "files/json_lines.h"
#include "util/cformat.h"

namespace velquor {
namespace {

// Where a parse stops. A number too large for a double stops nlohmann's
// parser with an out_of_range error that carries no place, so the text is
// parsed once more, building nothing, to find it.
class StopPlace : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Counted from 1, as nlohmann reports it; lineOfByte takes the one off again. It stays 0 when no
  // error is met.
  std::size_t byte = 0;

  // Each event answers true so that the parser goes on to the next one, and drops its value, so
  // this pass needs no memory for a tree.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // nlohmann reports a number too large for a double here as well as bad syntax. Returning false
  // ends the parse without an exception, with the place kept in `byte`.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    byte = position;
    return false;
  }
};

int lineOfByte(const std::string& text, std::size_t byte) {
  const std::size_t at = std::min<std::size_t>(byte > 0 ? byte - 1 : 0, text.size());
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) line += text[i] == '\n' ? 1 : 0;
  return line;
}

}  // namespace

// Goes through the float's own shortest text, because widening it directly would bring in digits
// the float never had: 0.1f becomes the double 0.1, not 0.10000000149011612. JSON has no infinity
// or NaN, so those become null.
nlohmann::json floatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::stod(std::string(buffer, result.ptr));
}

JsonChecker::JsonChecker(const std::string& text) : text_(text) {}

// The first failure stays, since later ones may only follow from it. The line is looked up here,
// so a file that passes never pays for the scan. A pointer that is not empty must start with '/',
// which is cut off for the message: "/rows/3" with "is not an object" reads "rows/3" is not an
// object.
void JsonChecker::fail(const std::string& pointer, const std::string& why) {
  if (!problem_.empty()) return;
  line_ = jsonLineOf(text_, pointer);
  problem_ = (pointer.empty() ? std::string("the file") : "\"" + pointer.substr(1) + "\"") + " " + why;
}

// After a failure this returns null without looking, and the typed readers built on it then return
// too. A caller can therefore make a run of reads and ask ok() once at the end. The pointer
// returned points into `object` and lasts no longer than that value.
const nlohmann::json* JsonChecker::member(const nlohmann::json& object, const std::string& pointer,
                                          const std::string& key) {
  if (!ok()) return nullptr;
  if (!object.is_object()) {
    fail(pointer, "is not an object");
    return nullptr;
  }
  const auto found = object.find(key);
  if (found == object.end()) {
    // Reported at the object's place, because a missing member has no line of its own.
    fail(pointer, "lacks \"" + key + "\"");
    return nullptr;
  }
  return &*found;
}

// Checks the list and its size only; the entries are left to the caller. A list of exactly `most`
// entries passes.
const nlohmann::json* JsonChecker::array(const nlohmann::json& object, const std::string& pointer,
                                         const std::string& key, std::size_t most) {
  const nlohmann::json* value = member(object, pointer, key);
  if (value == nullptr) return nullptr;
  if (!value->is_array()) {
    fail(pointer + "/" + key, "is not a list");
    return nullptr;
  }
  if (value->size() > most) {
    fail(pointer + "/" + key, cformat("holds %zu entries, more than %zu", value->size(), most));
    return nullptr;
  }
  return value;
}

// `out` is written only on success, so a default already in it survives a failure. Whole numbers
// are accepted too.
bool JsonChecker::number(const nlohmann::json& object, const std::string& pointer, const std::string& key,
                         float& out, double lowest, double highest) {
  const nlohmann::json* value = member(object, pointer, key);
  if (value == nullptr) return false;
  const std::string place = pointer + "/" + key;
  if (!value->is_number()) {
    fail(place, "is not a number");
    return false;
  }
  const double v = value->get<double>();
  const float f = static_cast<float>(v);
  // The range is tested on the double as read, before rounding to float. The float is tested as
  // well, because a finite double such as 1e39 has no finite float.
  if (!std::isfinite(v) || !std::isfinite(f) || v < lowest || v > highest) {
    fail(place, cformat("is %g, outside %g to %g", v, lowest, highest));
    return false;
  }
  out = f;
  return true;
}

bool JsonChecker::number(const nlohmann::json& object, const std::string& pointer, const std::string& key,
                         float& out) {
  // Just inside the largest float, about 3.4e38, so what passes is finite as a float.
  return number(object, pointer, key, out, -3.0e38, 3.0e38);
}

bool JsonChecker::integer(const nlohmann::json& object, const std::string& pointer, const std::string& key,
                          int& out, int lowest, int highest) {
  const nlohmann::json* value = member(object, pointer, key);
  if (value == nullptr) return false;
  const std::string place = pointer + "/" + key;
  // Goes by how the number is written: 3 passes, while 3.0 is held as a float and refused.
  if (!value->is_number_integer()) {
    fail(place, "is not a whole number");
    return false;
  }
  // Compared in the wider type before the cast, so 3000000000 is refused with its own value
  // instead of being narrowed to some other int.
  const auto v = value->get<long long>();
  if (v < lowest || v > highest) {
    fail(place, cformat("is %lld, outside %d to %d", v, lowest, highest));
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

bool JsonChecker::text(const nlohmann::json& object, const std::string& pointer, const std::string& key,
                       std::string& out, std::size_t longest) {
  const nlohmann::json* value = member(object, pointer, key);
  if (value == nullptr) return false;
  const std::string place = pointer + "/" + key;
  if (!value->is_string()) {
    fail(place, "is not a text");
    return false;
  }
  const std::string& s = value->get_ref<const std::string&>();
  if (s.size() > longest || s.find('\0') != std::string::npos) {
    fail(place, cformat("is longer than %zu characters", longest));
    return false;
  }
  out = s;
  return true;
}

bool JsonChecker::textAt(const nlohmann::json& array, const std::string& pointer, std::size_t index,
                         std::string& out, std::size_t longest) {
  // This reader does not go through member(), so it has to stop after an earlier failure by
  // itself.
  if (!ok()) return false;
  const std::string place = pointer + "/" + std::to_string(index);
  // Must come before array[index], which is undefined past the end of a const array.
  if (!array.is_array() || index >= array.size()) {
    fail(pointer, "lacks entry " + std::to_string(index));
    return false;
  }
  const nlohmann::json& value = array[index];
  if (!value.is_string()) {
    fail(place, "is not a text");
    return false;
  }
  const std::string& s = value.get_ref<const std::string&>();
  if (s.size() > longest || s.find('\0') != std::string::npos) {
    fail(place, cformat("is longer than %zu characters", longest));
    return false;
  }
  out = s;
  return true;
}

bool JsonChecker::boolean(const nlohmann::json& object, const std::string& pointer, const std::string& key,
                          bool& out) {
  const nlohmann::json* value = member(object, pointer, key);
  if (value == nullptr) return false;
  // Strict: 0, 1 and "true" are refused.
  if (!value->is_boolean()) {
    fail(pointer + "/" + key, "is neither true nor false");
    return false;
  }
  out = value->get<bool>();
  return true;
}

// `json` is assigned only once the whole parse succeeds. `line` is written by the depth scan even
// for a good text, so it has a meaning only when false is returned.
bool parseJsonText(const std::string& text, nlohmann::json& json, std::string& problem, int& line) {
  // Refused before the parse, so a deep text costs neither the parser's
  // stack of levels nor the tree it would build.
  if (jsonNestingDepth(text, kJsonDepthLimit, line) > kJsonDepthLimit) {
    problem = cformat("its values nest more than %zu levels deep", kJsonDepthLimit);
    return false;
  }
  try {
    json = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::parse_error& error) {
    // At the end of the input nlohmann's position is one past the last byte: "[1," is 3 bytes and
    // fails at byte 4, so `at` is 3, the size, and the text counts as truncated. "[1 x" fails at
    // its fourth and last byte, so `at` is 3 of 4 and it is invalid.
    const std::size_t at = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    line = lineOfByte(text, error.byte);
    problem = at >= text.size() ? "it ends before its data is complete (truncated)" : "it is not valid JSON";
    return false;
  } catch (const nlohmann::json::out_of_range&) {
    StopPlace place;
    // The same number, 1e400 for example, stops this pass too, and `place` then holds its byte.
    // The result is not needed, as the failure is already known.
    nlohmann::json::sax_parse(text, &place);
    line = lineOfByte(text, place.byte);
    problem = "it holds a number too large to read";
    return false;
  }
}

}  // namespace velquor
