// SPDX-License-Identifier: MIT
#include "util/shown_text.h"

#include <cstdint>

#include "util/cformat.h"

namespace velquor {

namespace {

// The code point of the UTF-8 character at text[i] and its length in bytes;
// length 0 when the bytes there are no character (a stray continuation, a
// cut or overlong sequence, a surrogate, beyond U+10FFFF).
struct Decoded {
  std::uint32_t code = 0;
  std::size_t length = 0;
};

Decoded decodeUtf8(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t least = 0;
  if ((lead & 0xe0) == 0xc0) {
    length = 2, code = lead & 0x1fu, least = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, code = lead & 0x0fu, least = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return {};
  }
  if (i + length > text.size()) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xc0) != 0x80) return {};
    code = (code << 6) | (next & 0x3fu);
  }
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return {};
  return {code, length};
}

// Characters a terminal or a text layout acts on instead of showing.
bool isControl(std::uint32_t code) {
  return code < 0x20 || code == 0x7f || (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029 ||
         (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) || code == 0x200e ||
         code == 0x200f || code == 0x061c;
}

std::string shown(std::string_view text, std::size_t limit, bool keepLineBreaks) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (characters == limit) return out + "…";
    const Decoded c = decodeUtf8(text, i);
    if (c.length == 0) {
      out += cformat("\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
      ++i;
    } else {
      if (c.code == '\n' && keepLineBreaks) {
        out += '\n';
      } else if (c.code == '\n') {
        out += "\\n";
      } else if (c.code == '\r') {
        out += "\\r";
      } else if (c.code == '\t') {
        out += "\\t";
      } else if (c.code < 0x80 && isControl(c.code)) {
        out += cformat("\\x%02x", static_cast<unsigned>(c.code));
      } else if (isControl(c.code)) {
        out += cformat("\\u%04x", static_cast<unsigned>(c.code));
      } else {
        out.append(text.substr(i, c.length));
      }
      i += c.length;
    }
    ++characters;
  }
  return out;
}

}  // namespace

std::size_t utf8Length(std::string_view text, std::size_t i) {
  return i < text.size() ? decodeUtf8(text, i).length : 0;
}

std::string shownText(std::string_view text, std::size_t limit) { return shown(text, limit, false); }

std::string shownMessage(std::string_view text, std::size_t limit) { return shown(text, limit, true); }

std::string shownMessageLine(std::string_view caption, std::string_view text) {
  std::string joined(caption);
  joined += ": ";
  // A message's own lines read as sentences of one line; a line break at
  // the end ends nothing.
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  for (const char c : text) joined += c == '\n' ? ' ' : c;
  return shownText(joined, kShownMessageLength);
}

// A line of kShownMessageLength characters takes at most four bytes each;
// what lies beyond is cut anyway.
constexpr std::size_t kHeldBytes = 4 * kShownMessageLength + 4;

ShownTextBuffer::~ShownTextBuffer() {
  if (!line_.empty() || cut_) emitLine(false);
  target_.flush();
}

void ShownTextBuffer::take(char c) {
  if (c == '\n') {
    emitLine(true);
    return;
  }
  if (line_.size() < kHeldBytes)
    line_ += c;
  else
    cut_ = true;
}

void ShownTextBuffer::emitLine(bool newline) {
  std::string text = shownText(line_, kShownMessageLength);
  // Bytes dropped beyond the held share are past the limit, so the text was
  // cut there already; a cut UTF-8 character at the end shows as escapes.
  if (cut_ && text.size() >= 3 && text.compare(text.size() - 3, 3, "…") != 0) text += "…";
  target_ << text;
  if (newline) target_ << '\n';
  line_.clear();
  cut_ = false;
}

ShownTextBuffer::int_type ShownTextBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  take(traits_type::to_char_type(c));
  return c;
}

std::streamsize ShownTextBuffer::xsputn(const char* text, std::streamsize count) {
  for (std::streamsize i = 0; i < count; ++i) take(text[i]);
  return count;
}

int ShownTextBuffer::sync() {
  target_.flush();
  return target_ ? 0 : -1;
}

}  // namespace velquor
