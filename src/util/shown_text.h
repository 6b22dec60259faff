// SPDX-License-Identifier: MIT
// The one way a text reaches a message, on screen or on standard error.
// Texts in messages come from users and files (arguments, file names, a
// log's cells, session notes), so a message could otherwise move the
// terminal's cursor, retitle its window, hide its own text behind a bidi
// override or run to megabytes. Every character that is not plain printable
// text is shown escaped, a byte that is not UTF-8 as "\xNN", and a long
// text is cut with "…".
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace velquor {

// The length of the UTF-8 character at text[i], 0 when the bytes there are
// none (a stray continuation byte, a cut or overlong sequence, a surrogate).
std::size_t utf8Length(std::string_view text, std::size_t i);

// An argument, name or value quoted inside a message.
inline constexpr std::size_t kShownTextLength = 60;
// A file name inside a message: the name is at its end, so it may be longer.
inline constexpr std::size_t kShownPathLength = 240;
// A whole message, and each line written on standard error.
inline constexpr std::size_t kShownMessageLength = 2000;

// `text` with every control character escaped ("\n", "\r", "\t", "\x1b",
// "\x00", "\u009b" for the C1 controls, "\u202e" for the bidi controls and
// line separators), every byte that is not part of a UTF-8 character as
// "\xNN", and at most `limit` characters of it, then "…". An escape counts
// as the one character it stands for.
std::string shownText(std::string_view text, std::size_t limit = kShownTextLength);

// A file name as a message quotes it: shownText up to kShownPathLength.
inline std::string shownPath(std::string_view path) { return shownText(path, kShownPathLength); }

// A message as a box shows it: the same, except that line breaks stay.
std::string shownMessage(std::string_view text, std::size_t limit = kShownMessageLength);

// "caption: text" on one line, for standard error: the message's own line
// breaks become blanks.
std::string shownMessageLine(std::string_view caption, std::string_view text);

// A stream buffer that passes each line written to it through shownMessage
// (one line at a time, at most kShownMessageLength characters) to `target`,
// holding no more than one line's bounded share in memory. The rest of a
// line without its newline goes out on flush and on destruction.
class ShownTextBuffer final : public std::streambuf {
 public:
  explicit ShownTextBuffer(std::ostream& target) : target_(target) {}
  ~ShownTextBuffer() override;
  ShownTextBuffer(const ShownTextBuffer&) = delete;
  ShownTextBuffer& operator=(const ShownTextBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void take(char c);
  void emitLine(bool newline);

  std::ostream& target_;
  std::string line_;
  bool cut_ = false;
};

}  // namespace velquor
