// SPDX-License-Identifier: MIT
// The two texts of the help window "KANDRIX HELP": the getting-started guide
// and the help topics.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velquor {

inline constexpr const char* kHelpCaption = "KANDRIX HELP";
inline constexpr const char* kGettingStartedHeading = "GETTING STARTED";
inline constexpr const char* kHelpTopicsHeading = "HELP TOPICS";

const char* gettingStartedText();
const char* helpTopicsText();

// The entries of the topics' contents, as listed at the top of the text
// ("DESIGN PARAMETERS", "DC Resistance").
std::vector<std::string> helpContents();
// Where in helpTopicsText() the topic `entry` starts: the offset of its
// heading line ("DESIGN PARAMETERS:"), or npos when the text has none.
std::size_t helpTopicOffset(const std::string& entry);

}  // namespace velquor
