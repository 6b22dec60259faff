// SPDX-License-Identifier: MIT
// Reading the values of a session or log file with every check in one place:
// each value must be there, of its type and in its range, and the first one
// that is not is named with its place and its line, so the caller can refuse
// the file before it changes anything.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace velquor {

// A float as a JSON number: the shortest decimal that reads back as the same
// float. Callers never pass a value that is not finite.
nlohmann::json floatToJson(float value);

class JsonChecker {
 public:
  // `text` is the file's text, from which the lines of the values are taken.
  explicit JsonChecker(const std::string& text);

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  int line() const { return line_; }
  // Records the first failure only.
  void fail(const std::string& pointer, const std::string& why);

  // Member `key` of `object` (whose place is `pointer`); null, with a
  // failure, when `object` is no object or lacks it.
  const nlohmann::json* member(const nlohmann::json& object, const std::string& pointer,
                               const std::string& key);
  // The same for an array of at most `most` elements.
  const nlohmann::json* array(const nlohmann::json& object, const std::string& pointer,
                              const std::string& key, std::size_t most);

  // A finite number from `lowest` to `highest`, stored as a float.
  bool number(const nlohmann::json& object, const std::string& pointer, const std::string& key, float& out,
              double lowest, double highest);
  bool number(const nlohmann::json& object, const std::string& pointer, const std::string& key, float& out);
  // A whole number from `lowest` to `highest`.
  bool integer(const nlohmann::json& object, const std::string& pointer, const std::string& key, int& out,
               int lowest, int highest);
  // A text of at most `longest` bytes.
  bool text(const nlohmann::json& object, const std::string& pointer, const std::string& key,
            std::string& out, std::size_t longest);
  // The same into a fixed array, NUL-terminated.
  template <std::size_t N>
  bool text(const nlohmann::json& object, const std::string& pointer, const std::string& key,
            char (&out)[N]) {
    std::string value;
    if (!text(object, pointer, key, value, N - 1)) return false;
    value.copy(out, N - 1);
    out[value.size()] = '\0';
    return true;
  }
  // Element `index` of an array, as a text of at most `longest` bytes.
  bool textAt(const nlohmann::json& array, const std::string& pointer, std::size_t index, std::string& out,
              std::size_t longest);
  bool boolean(const nlohmann::json& object, const std::string& pointer, const std::string& key, bool& out);

 private:
  std::string text_;  // where the line of a failure is looked up
  std::string problem_;
  int line_ = 0;
};

// The deepest nesting of objects and arrays a session or log file may hold;
// the files this program writes nest less than 10 levels.
inline constexpr std::size_t kJsonDepthLimit = 64;

// Parses `text` as JSON; false, with `problem` and `line` set, when it is not
// or when it nests deeper than kJsonDepthLimit.
bool parseJsonText(const std::string& text, nlohmann::json& json, std::string& problem, int& line);

}  // namespace velquor
