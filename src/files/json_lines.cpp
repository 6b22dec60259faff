// SPDX-License-Identifier: MIT
#include "files/json_lines.h"

#include <vector>

namespace velquor {
namespace {

// The tokens of a JSON pointer, "~1" and "~0" read back as '/' and '~'.
std::vector<std::string> pointerTokens(const std::string& pointer) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < pointer.size()) {
    const std::size_t next = pointer.find('/', at + 1);
    const std::string raw =
        pointer.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    std::string token;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '~' && i + 1 < raw.size() && (raw[i + 1] == '0' || raw[i + 1] == '1')) {
        token += raw[i + 1] == '0' ? '~' : '/';
        ++i;
      } else {
        token += raw[i];
      }
    }
    tokens.push_back(std::move(token));
    if (next == std::string::npos) break;
    at = next;
  }
  return tokens;
}

}  // namespace

int jsonLineOf(std::string_view text, const std::string& pointer) {
  const std::vector<std::string> target = pointerTokens(pointer);
  // One frame per open object or array: whether it lies on the way to the
  // target, its next array index, and the key of the member being read.
  // Only the frames on the way need their key, so no pointer is ever built.
  struct Frame {
    bool onPath;
    bool array;
    int index;
    std::string key;
  };
  std::vector<Frame> frames;
  int line = 1;
  int found = 1;  // the line of the deepest value on the way seen so far
  bool expectKey = false;
  // Whether the value beginning now lies on the way; true at the target itself
  // sets `exact`.
  bool exact = false;
  auto beginValue = [&]() -> bool {
    if (frames.empty()) {
      found = line;
      exact = target.empty();
      return true;
    }
    const Frame& top = frames.back();
    const std::size_t depth = frames.size();
    if (!top.onPath || depth > target.size()) return false;
    const std::string& wanted = target[depth - 1];
    const bool match = top.array ? wanted == std::to_string(top.index) : wanted == top.key;
    if (!match) return false;
    found = line;
    exact = depth == target.size();
    return true;
  };
  for (std::size_t i = 0; i < text.size() && !exact; ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '"') {
      const bool isKey = expectKey && !frames.empty();
      const bool keep = isKey && frames.back().onPath;
      std::string value;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
          ++i;
          if (keep) value += text[i] == 'n' ? '\n' : text[i];
        } else if (keep) {
          value += text[i];
        }
      }
      if (isKey) {
        frames.back().key = std::move(value);
        expectKey = false;
      } else {
        beginValue();
      }
      continue;
    }
    if (c == '{' || c == '[') {
      const bool onPath = beginValue();
      if (exact) break;
      frames.push_back({onPath, c == '[', 0, {}});
      expectKey = c == '{';
      continue;
    }
    if (c == '}' || c == ']') {
      if (!frames.empty()) frames.pop_back();
      expectKey = false;
      continue;
    }
    if (c == ',') {
      if (!frames.empty()) {
        if (frames.back().array) {
          ++frames.back().index;
        } else {
          expectKey = true;
        }
      }
      continue;
    }
    if (c == ':') continue;
    // A number, true, false or null: one token.
    beginValue();
    while (i + 1 < text.size() && text[i + 1] != ',' && text[i + 1] != '}' && text[i + 1] != ']' &&
           text[i + 1] != '\n' && text[i + 1] != ' ' && text[i + 1] != '\t' && text[i + 1] != '\r')
      ++i;
  }
  return found;
}

std::size_t jsonNestingDepth(std::string_view text, std::size_t limit, int& line) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  line = 1;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (inText) {
      if (c == '\\' && i + 1 < text.size()) {
        ++i;
        if (text[i] == '\n') ++line;
      } else if (c == '"') {
        inText = false;
      }
      continue;
    }
    if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) deepest = depth;
      if (depth > limit) return depth;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace velquor
