// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace velquor {

// The open and save dialogs the file commands use; an empty name means the
// user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // `filter` is written "Description (*.ext)|*.EXT|..." in pairs.
  // A file the command replaces: an existing one is replaced only when the
  // user confirms it.
  virtual std::string saveFileName(const std::string& title, const std::string& filter,
                                   const std::string& initialName) = 0;
  // A file the command appends to: an existing one is kept, so there is
  // nothing to confirm.
  virtual std::string appendFileName(const std::string& title, const std::string& filter,
                                     const std::string& initialName) {
    return saveFileName(title, filter, initialName);
  }
  virtual std::string openFileName(const std::string& title, const std::string& filter) = 0;
  // Lets the user pick one of `items` (listed under `label`); -1 when the
  // user cancelled or there was nothing to pick.
  virtual int chooseItem(const std::string& title, const std::string& label,
                         const std::vector<std::string>& items) = 0;
};

// Qt's file dialogs, modal over `parent`.
class QtFileDialogs final : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  std::string saveFileName(const std::string& title, const std::string& filter,
                           const std::string& initialName) override;
  std::string appendFileName(const std::string& title, const std::string& filter,
                             const std::string& initialName) override;
  std::string openFileName(const std::string& title, const std::string& filter) override;
  int chooseItem(const std::string& title, const std::string& label,
                 const std::vector<std::string>& items) override;

 private:
  QWidget* parent_;
};

// How the dialog replaces an existing file.
enum class SaveTarget { Replace, Append };

// The save dialog of `saveFileName` and `appendFileName`: for a file that is
// replaced, Qt asks before an existing file is chosen.
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const std::string& title,
                                            const std::string& filter, const std::string& initialName,
                                            SaveTarget target);

// Where a file dialog starts: the folder of the last file chosen in one,
// while it exists; otherwise the documents folder, or the home folder.
QString dialogStartFolder();
// Notes the folder of a file chosen in a dialog for the next one.
void rememberDialogFolder(const QString& chosenFile);
// A dialog's offered name: an absolute one as it is, a bare name in the start folder.
QString dialogStartPath(const std::string& initialName);

// "Requirement files (*.req)|*.REQ|..." as a Qt name filter list
// "Requirement files (*.req *.REQ);;...": file names on this system are case
// sensitive, so both spellings of a pattern are offered.
QString qtNameFilters(const std::string& filter);

}  // namespace velquor
