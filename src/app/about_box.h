// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

namespace velquor {

// The about box "About This Program", shown modally; OK closes it.
class TAboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace velquor
