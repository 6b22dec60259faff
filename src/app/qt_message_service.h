// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/message_service.h"

class QWidget;

namespace velquor {

// A modal QMessageBox with exactly the buttons OK and Cancel (Save, Discard
// and Cancel for unsaved work), the caption as its window title.
class QtMessageService final : public MessageService {
 public:
  explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
  MessageAnswer show(const std::string& caption, const std::string& text) override;
  MessageAnswer askToSave(const std::string& caption, const std::string& text) override;
  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_;
};

}  // namespace velquor
