// SPDX-License-Identifier: MIT
// The two texts of the help window "KANDRIX HELP": the getting-started guide
// and the help topics.
#pragma once

namespace velquor {

inline constexpr const char* kHelpCaption = "KANDRIX HELP";
inline constexpr const char* kGettingStartedHeading = "GETTING STARTED";
inline constexpr const char* kHelpTopicsHeading = "HELP TOPICS";

const char* gettingStartedText();
const char* helpTopicsText();

}  // namespace velquor
