// SPDX-License-Identifier: MIT
#include "app/qt_message_service.h"

#include <QMessageBox>
#include <QString>

namespace velquor {

MessageAnswer QtMessageService::show(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok | QMessageBox::Cancel, parent_);
  box.setObjectName("MessageBox");
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

}  // namespace velquor
