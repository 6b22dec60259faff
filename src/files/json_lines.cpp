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

// One pass over a JSON text towards the value at a pointer. One frame per
// open object or array: whether it lies on the way to the target, its next
// array index, and the key of the member being read. Only the frames on the
// way need their key, so no pointer is ever built.
class PointerScan {
 public:
  PointerScan(std::string_view text, const std::string& pointer)
      : text_(text), target_(pointerTokens(pointer)) {}

  int line() {
    for (std::size_t i = 0; i < text_.size() && !exact_; ++i) {
      const char c = text_[i];
      if (c == '\n') {
        ++line_;
      } else if (c == '"') {
        i = readString(i);
      } else if (c == '{' || c == '[') {
        if (!open(c)) break;
      } else if (c == '}' || c == ']') {
        if (!frames_.empty()) frames_.pop_back();
        expectKey_ = false;
      } else if (c == ',') {
        nextMember();
      } else if (c != ' ' && c != '\t' && c != '\r' && c != ':') {
        // A number, true, false or null: one token.
        beginValue();
        i = tokenEnd(i);
      }
    }
    return found_;
  }

 private:
  struct Frame {
    bool onPath;
    bool array;
    int index;
    std::string key;
  };

  // Whether the value beginning now lies on the way; true at the target
  // itself sets `exact_`.
  bool beginValue() {
    if (frames_.empty()) {
      found_ = line_;
      exact_ = target_.empty();
      return true;
    }
    const Frame& top = frames_.back();
    const std::size_t depth = frames_.size();
    if (!top.onPath || depth > target_.size()) return false;
    const std::string& wanted = target_[depth - 1];
    const bool match = top.array ? wanted == std::to_string(top.index) : wanted == top.key;
    if (!match) return false;
    found_ = line_;
    exact_ = depth == target_.size();
    return true;
  }

  // A key or a text value opening at `i`; the index of its closing quote.
  std::size_t readString(std::size_t i) {
    const bool isKey = expectKey_ && !frames_.empty();
    const bool keep = isKey && frames_.back().onPath;
    std::string value;
    for (++i; i < text_.size() && text_[i] != '"'; ++i) {
      if (text_[i] == '\\' && i + 1 < text_.size()) {
        ++i;
        if (keep) value += text_[i] == 'n' ? '\n' : text_[i];
      } else if (keep) {
        value += text_[i];
      }
    }
    if (isKey) {
      frames_.back().key = std::move(value);
      expectKey_ = false;
    } else {
      beginValue();
    }
    return i;
  }

  // An object or array opening; false when it is the target, so the scan ends.
  bool open(char c) {
    const bool onPath = beginValue();
    if (exact_) return false;
    frames_.push_back({onPath, c == '[', 0, {}});
    expectKey_ = c == '{';
    return true;
  }

  void nextMember() {
    if (frames_.empty()) return;
    if (frames_.back().array) {
      ++frames_.back().index;
    } else {
      expectKey_ = true;
    }
  }

  // The index of the last character of the token starting at `i`.
  std::size_t tokenEnd(std::size_t i) const {
    while (i + 1 < text_.size() && text_[i + 1] != ',' && text_[i + 1] != '}' && text_[i + 1] != ']' &&
           text_[i + 1] != '\n' && text_[i + 1] != ' ' && text_[i + 1] != '\t' && text_[i + 1] != '\r')
      ++i;
    return i;
  }

  std::string_view text_;
  const std::vector<std::string> target_;
  std::vector<Frame> frames_;
  int line_ = 1;
  int found_ = 1;  // the line of the deepest value on the way seen so far
  bool expectKey_ = false;
  bool exact_ = false;
};

}  // namespace

int jsonLineOf(std::string_view text, const std::string& pointer) {
  return PointerScan(text, pointer).line();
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
