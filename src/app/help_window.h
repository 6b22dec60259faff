// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSplitter;

namespace velquor {

// The help window "KANDRIX HELP": the getting-started guide or the help topics.
class THelp final : public QWidget {
  Q_OBJECT
 public:
  explicit THelp(QWidget* parent = nullptr);

  void showGettingStarted();
  void showHelpTopics();

  QPlainTextEdit* memo1() const { return memo1_; }
  QPlainTextEdit* memo2() const { return memo2_; }
  QLabel* label1() const { return label1_; }
  // The clickable contents beside the topics: a click shows that topic at the top.
  QListWidget* contents() const { return contents_; }
  void showTopic(const std::string& entry);

 private:
  // The contents beside the topics, widening the window where it is too narrow for both.
  void fitTopics();
  QLabel* label1_;
  QPlainTextEdit* memo1_;
  QPlainTextEdit* memo2_;
  QListWidget* contents_;
  QSplitter* topics_;
  int contentsWidth_ = 0;  // the contents list with its longest entry whole
};

}  // namespace velquor
