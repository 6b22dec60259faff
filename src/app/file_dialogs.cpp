// SPDX-License-Identifier: MIT
#include "app/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace velquor {

namespace {

constexpr const char* kLastFolderKey = "dialogs/lastFolder";

// The program's settings file, where the window places are kept too.
QSettings dialogSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Velquor", "velquor");
}

}  // namespace

QString dialogStartFolder() {
  const QString last = dialogSettings().value(kLastFolderKey).toString();
  if (!last.isEmpty() && QDir(last).exists()) return last;
  // Never the program's working folder, which may be anywhere it was started from.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

void rememberDialogFolder(const QString& chosenFile) {
  if (chosenFile.isEmpty()) return;
  dialogSettings().setValue(kLastFolderKey, QFileInfo(chosenFile).absolutePath());
}

QString dialogStartPath(const std::string& initialName) {
  const QString name = QString::fromStdString(initialName);
  if (QFileInfo(name).isAbsolute()) return name;
  return QDir(dialogStartFolder()).filePath(name);
}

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

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const std::string& title,
                                            const std::string& filter, const std::string& initialName,
                                            SaveTarget target) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(title));
  dialog->setObjectName("SaveDialog");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(qtNameFilters(filter));
  const QString start = dialogStartPath(initialName);
  dialog->setDirectory(QFileInfo(start).absolutePath());
  dialog->selectFile(start);
  // An appended file keeps what it holds; a replaced one is lost, so Qt
  // asks first.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, target == SaveTarget::Append);
  return dialog;
}

namespace {

std::string chosenFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  rememberDialogFolder(dialog.selectedFiles().front());
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::string QtFileDialogs::saveFileName(const std::string& title, const std::string& filter,
                                        const std::string& initialName) {
  return chosenFile(*makeSaveDialog(parent_, title, filter, initialName, SaveTarget::Replace));
}

std::string QtFileDialogs::appendFileName(const std::string& title, const std::string& filter,
                                          const std::string& initialName) {
  return chosenFile(*makeSaveDialog(parent_, title, filter, initialName, SaveTarget::Append));
}

std::string QtFileDialogs::openFileName(const std::string& title, const std::string& filter) {
  const QString chosen = QFileDialog::getOpenFileName(parent_, QString::fromStdString(title),
                                                      dialogStartFolder(), qtNameFilters(filter));
  rememberDialogFolder(chosen);
  return chosen.toStdString();
}

int QtFileDialogs::chooseItem(const std::string& title, const std::string& label,
                              const std::vector<std::string>& items) {
  if (items.empty()) return -1;
  QStringList list;
  for (const std::string& item : items) list << QString::fromStdString(item);
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent_, QString::fromStdString(title),
                                               QString::fromStdString(label), list, 0, false, &ok);
  if (!ok) return -1;
  return static_cast<int>(list.indexOf(chosen));
}

}  // namespace velquor
