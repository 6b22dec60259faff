// SPDX-License-Identifier: MIT
// The help topics' contents name only topics the text has, and the text's
// topics are all in the contents.
#include "forms/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velquor {
namespace {

TEST(HelpText, EveryContentsEntryHasItsTopic) {
  const std::vector<std::string> contents = helpContents();
  ASSERT_GT(contents.size(), 20u);
  EXPECT_EQ(contents.front(), "PROGRAM DESCRIPTION");
  EXPECT_EQ(contents.back(), "TECHNICAL SUPPORT");
  std::size_t previous = 0;
  for (const std::string& entry : contents) {
    const std::size_t at = helpTopicOffset(entry);
    ASSERT_NE(at, std::string::npos) << entry;
    EXPECT_GT(at, previous) << entry << " is listed out of the text's order";
    previous = at;
  }
  EXPECT_EQ(helpTopicOffset("OPTIONS"), std::string::npos);
}

TEST(HelpText, EveryTopicOfTheTextIsInTheContents) {
  // A topic's heading is a line of capitals ending in a colon that follows an empty line.
  const std::string text = helpTopicsText();
  const std::vector<std::string> contents = helpContents();
  for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 1)) {
    const std::size_t start = at + 2;
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.size() < 2 || line.back() != ':' ||
        line.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
      continue;
    const std::string heading = line.substr(0, line.size() - 1);
    // The kinds of design are sub-headings of DESIGN TYPES AVAILABLE.
    if (helpTopicOffset(heading) > helpTopicOffset("DESIGN TYPES AVAILABLE") &&
        helpTopicOffset(heading) < helpTopicOffset("DESIGN REQUIREMENTS"))
      continue;
    EXPECT_NE(std::find(contents.begin(), contents.end(), heading), contents.end()) << heading;
  }
}

}  // namespace
}  // namespace velquor
