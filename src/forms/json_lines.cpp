// SPDX-License-Identifier: MIT
#include "forms/json_lines.h"

#include <vector>

namespace velquor {
namespace {

std::string escapeToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::map<std::string, int> jsonValueLines(const std::string& text) {
  std::map<std::string, int> lines;
  // One frame per open object or array: its pointer, its next array index,
  // and the key of the member being read.
  struct Frame {
    std::string pointer;
    bool array;
    int index;
    std::string key;
  };
  std::vector<Frame> frames;
  int line = 1;
  bool expectKey = false;
  auto valuePointer = [&]() -> std::string {
    if (frames.empty()) return "";
    Frame& top = frames.back();
    if (top.array) return top.pointer + "/" + std::to_string(top.index);
    return top.pointer + "/" + escapeToken(top.key);
  };
  auto beginValue = [&]() {
    const std::string pointer = valuePointer();
    lines.emplace(pointer, line);
    return pointer;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '"') {
      std::string value;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
          ++i;
          value += text[i] == 'n' ? '\n' : text[i];
        } else {
          value += text[i];
        }
      }
      if (expectKey && !frames.empty()) {
        frames.back().key = value;
        expectKey = false;
      } else {
        beginValue();
      }
      continue;
    }
    if (c == '{' || c == '[') {
      const std::string pointer = beginValue();
      frames.push_back({pointer, c == '[', 0, {}});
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
  return lines;
}

int jsonLineOf(const std::map<std::string, int>& lines, std::string pointer) {
  for (;;) {
    const auto found = lines.find(pointer);
    if (found != lines.end()) return found->second;
    if (pointer.empty()) return 1;
    pointer.erase(pointer.rfind('/'));
  }
}

}  // namespace velquor
