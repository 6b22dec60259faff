// SPDX-License-Identifier: MIT
// Hostile texts as a message shows them: no control character, no byte that
// is not UTF-8 and no endless text reaches the terminal or a message box.
#include "util/shown_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace velquor {
namespace {

using namespace std::string_literals;

// No byte that a terminal acts on: C0 controls, DEL, and (as UTF-8) C1.
bool isInert(const std::string& text, bool lineBreaks = false) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n' && lineBreaks) continue;
    if (c < 0x20 || c == 0x7f) return false;
    if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0) return false;
  }
  return true;
}

TEST(ShownText, HostileTexts) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "QA-106060-2", "QA-106060-2"},
      {"UTF-8 kept", "100 µH, 25 °C, naïve", "100 µH, 25 °C, naïve"},
      {"title and clear", "\x1b]0;PWNED\a\x1b[2J", "\\x1b]0;PWNED\\x07\\x1b[2J"},
      {"colour in a path", "/tmp/\x1b[31mx.json", "/tmp/\\x1b[31mx.json"},
      {"line breaks and tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
      {"NUL", "wire\0type"s, "wire\\x00type"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"C1 CSI",
       "a\xc2\x9b"
       "2J",
       "a\\u009b2J"},
      {"bidi override", "abc\u202edcba", "abc\\u202edcba"},
      {"line separator", "a\u2028b", "a\\u2028b"},
      {"stray continuation", "a\x80z", "a\\x80z"},
      {"lone lead byte", "a\xff", "a\\xff"},
      {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"cut sequence", "x\xe2\x82", "x\\xe2\\x82"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"100 kB", std::string(100000, 'a'), std::string(60, 'a') + "…"},
      {"60 exactly", std::string(60, 'b'), std::string(60, 'b')},
      {"escapes count once", std::string(100, '\x1b'),
       [] {
         std::string s;
         for (int i = 0; i < 60; ++i) s += "\\x1b";
         return s + "…";
       }()},
      {"multibyte counts once",
       [] {
         std::string s;
         for (int i = 0; i < 61; ++i) s += "µ";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 60; ++i) s += "µ";
         return s + "…";
       }()},
  };
  for (const auto& c : cases) {
    const std::string shown = shownText(c.text);
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_TRUE(isInert(shown)) << c.what;
  }
}

TEST(ShownText, MessagesKeepTheirLineBreaksAndStandardErrorHasOneLine) {
  EXPECT_EQ(shownMessage("FIRST\nsecond \x1b[2J\n"), "FIRST\nsecond \\x1b[2J\n");
  EXPECT_EQ(shownMessage(std::string(5000, 'm')), std::string(kShownMessageLength, 'm') + "…");
  EXPECT_EQ(shownMessageLine("UNKNOWN CORE PART NUMBER", "\"x\" is not a part.\nA part number is...\n"),
            "UNKNOWN CORE PART NUMBER: \"x\" is not a part. A part number is...");
  EXPECT_EQ(shownMessageLine("C", "a\x1b]0;t\a"), "C: a\\x1b]0;t\\x07");
  EXPECT_EQ(shownPath("/tmp/" + std::string(1000, 'd')),
            "/tmp/" + std::string(kShownPathLength - 5, 'd') + "…");
}

TEST(ShownText, TheStandardErrorFilterEscapesEachLineAndHoldsLittle) {
  const struct {
    const char* what;
    std::string written;
    std::string shown;
  } cases[] = {
      {"lines pass", "velquor: one\nvelquor: two\n", "velquor: one\nvelquor: two\n"},
      {"escapes", "velquor core: \x1b]0;PWNED\a\x1b[2J\n", "velquor core: \\x1b]0;PWNED\\x07\\x1b[2J\n"},
      {"a carriage return cannot overwrite", "fake\rvelquor: fine\n", "fake\\rvelquor: fine\n"},
      {"NUL bytes", std::string(300, '\0') + "\n",
       [] {
         std::string s;
         for (int i = 0; i < 300; ++i) s += "\\x00";
         return s + "\n";
       }()},
      {"a last line without its newline", "end", "end"},
      {"a huge line", std::string(1 << 20, 'z') + "\nnext\n",
       std::string(kShownMessageLength, 'z') + "…\nnext\n"},
      {"a huge line of NUL", std::string(1 << 20, '\0'),
       [] {
         std::string s;
         for (std::size_t i = 0; i < kShownMessageLength; ++i) s += "\\x00";
         return s + "…";
       }()},
  };
  for (const auto& c : cases) {
    std::ostringstream target;
    {
      ShownTextBuffer buffer(target);
      std::ostream err(&buffer);
      // Written in pieces, as the commands write: the filter works by line.
      for (std::size_t at = 0; at < c.written.size(); at += 7) err << c.written.substr(at, 7);
    }
    EXPECT_EQ(target.str(), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace velquor
