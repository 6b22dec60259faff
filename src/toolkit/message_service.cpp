// SPDX-License-Identifier: MIT
#include "toolkit/message_service.h"

#include <cstdio>

#include "util/shown_text.h"

namespace velquor {

MessageAnswer ConsoleMessageService::show(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s\n", shownMessageLine(caption, text).c_str());
  return MessageAnswer::Ok;
}

MessageAnswer RecordingMessageService::show(const std::string& caption, const std::string& text) {
  messages_.push_back({caption, text});
  return answer_;
}

MessageAnswer RecordingMessageService::askToSave(const std::string& caption, const std::string& text) {
  messages_.push_back({caption, text});
  return answer_ == MessageAnswer::Ok ? MessageAnswer::Discard : answer_;
}

}  // namespace velquor
