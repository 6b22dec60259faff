// SPDX-License-Identifier: MIT
#include "app/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace velquor {

QString qtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const qsizetype open = description.lastIndexOf('(');
    if (open > 0) description = description.left(open).trimmed();
    const QString pattern = parts[i + 1].trimmed();
    QStringList patterns;
    if (pattern == "*.*") {
      patterns << "*";
    } else {
      patterns << pattern.toLower();
      if (pattern.toLower() != pattern) patterns << pattern;
    }
    filters << QString("%1 (%2)").arg(description, patterns.join(' '));
  }
  return filters.join(";;");
}

std::string QtFileDialogs::saveFileName(const std::string& title, const std::string& filter,
                                        const std::string& initialName) {
  QFileDialog dialog(parent_, QString::fromStdString(title));
  dialog.setObjectName("SaveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(qtNameFilters(filter));
  dialog.selectFile(QString::fromStdString(initialName));
  // An existing file is appended to, so there is nothing to confirm.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::string QtFileDialogs::openFileName(const std::string& title, const std::string& filter) {
  return QFileDialog::getOpenFileName(parent_, QString::fromStdString(title), QString(),
                                      qtNameFilters(filter))
      .toStdString();
}

}  // namespace velquor
