// SPDX-License-Identifier: MIT
// The message boxes the system uses: a modal text with a caption and the two
// buttons OK and Cancel, and the question of unsaved work with Save, Discard
// and Cancel.
#pragma once

#include <string>
#include <vector>

namespace velquor {

enum class MessageAnswer { Ok, Cancel, Save, Discard };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows `text` under `caption` and waits for the user's answer. Most callers
  // ignore the answer.
  virtual MessageAnswer show(const std::string& caption, const std::string& text) = 0;
  // Asks whether unsaved work is saved first: Save, Discard or Cancel. A
  // service without that box asks with OK (discard) and Cancel.
  virtual MessageAnswer askToSave(const std::string& caption, const std::string& text) {
    return show(caption, text) == MessageAnswer::Cancel ? MessageAnswer::Cancel : MessageAnswer::Discard;
  }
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
  // Recorded as a message; the preset answer, OK read as Discard.
  MessageAnswer askToSave(const std::string& caption, const std::string& text) override;

  const std::vector<RecordedMessage>& messages() const { return messages_; }
  void clear() { messages_.clear(); }
  void setAnswer(MessageAnswer answer) { answer_ = answer; }

 private:
  MessageAnswer answer_;
  std::vector<RecordedMessage> messages_;
};

}  // namespace velquor
