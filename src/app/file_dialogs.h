// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace velquor {

// The open and save dialogs the file commands use; an empty name means the
// user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // `filter` is written "Description (*.ext)|*.EXT|..." in pairs.
  virtual std::string saveFileName(const std::string& title, const std::string& filter,
                                   const std::string& initialName) = 0;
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
  std::string openFileName(const std::string& title, const std::string& filter) override;
  int chooseItem(const std::string& title, const std::string& label,
                 const std::vector<std::string>& items) override;

 private:
  QWidget* parent_;
};

// "Requirement files (*.req)|*.REQ|..." as a Qt name filter list
// "Requirement files (*.req *.REQ);;...": file names on this system are case
// sensitive, so both spellings of a pattern are offered.
QString qtNameFilters(const std::string& filter);

}  // namespace velquor
