// SPDX-License-Identifier: MIT
#include "app/qt_message_service.h"

#include <QMessageBox>
#include <QString>

#include "util/shown_text.h"

namespace velquor {

MessageAnswer QtMessageService::show(const std::string& caption, const std::string& text) {
  // The texts a message quotes come from users and files: shown escaped and
  // bounded, as on standard error.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(shownText(caption)),
                  QString::fromStdString(shownMessage(text)), QMessageBox::Ok | QMessageBox::Cancel, parent_);
  box.setObjectName("MessageBox");
  // A quoted "<b>" or "<img>" is text, never markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

MessageAnswer QtMessageService::askToSave(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.setObjectName("MessageBox");
  box.setDefaultButton(QMessageBox::Save);
  box.setWindowModality(Qt::ApplicationModal);
  switch (box.exec()) {
    case QMessageBox::Save:
      return MessageAnswer::Save;
    case QMessageBox::Discard:
      return MessageAnswer::Discard;
    default:
      return MessageAnswer::Cancel;
  }
}

}  // namespace velquor
