// SPDX-License-Identifier: MIT
// The one kind of message box the system uses: a modal text with a caption
// and the two buttons OK and Cancel.
#pragma once

#include <string>
#include <vector>

namespace velquor {

enum class MessageAnswer { Ok, Cancel };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows `text` under `caption` and waits for the user's answer. Most callers
  // ignore the answer.
  virtual MessageAnswer show(const std::string& caption, const std::string& text) = 0;
};

// Prints "caption: text" on standard error and answers OK; for the command line.
class ConsoleMessageService final : public MessageService {
 public:
  MessageAnswer show(const std::string& caption, const std::string& text) override;
};

struct RecordedMessage {
  std::string caption;
  std::string text;
  bool operator==(const RecordedMessage&) const = default;
};

// Keeps every message in order and answers with a preset answer; for tests,
// and for the command line's JSON output, which lists the messages shown.
class RecordingMessageService final : public MessageService {
 public:
  explicit RecordingMessageService(MessageAnswer answer = MessageAnswer::Ok) : answer_(answer) {}
  MessageAnswer show(const std::string& caption, const std::string& text) override;

  const std::vector<RecordedMessage>& messages() const { return messages_; }
  void clear() { messages_.clear(); }
  void setAnswer(MessageAnswer answer) { answer_ = answer; }

 private:
  MessageAnswer answer_;
  std::vector<RecordedMessage> messages_;
};

}  // namespace velquor
