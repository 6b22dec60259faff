// SPDX-License-Identifier: MIT
// A whole desktop program for a test: the main window with every other
// window, recording message boxes, scripted file dialogs and a temporary
// working folder.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/file_dialogs.h"
#include "app/reqt_window.h"
#include "app/zelkor2013_main.h"
#include "toolkit/message_service.h"

namespace velquor::testing {

// Answers each dialog with the next queued name ("" is Cancel) and keeps the
// titles, filters and initial names it was shown.
class ScriptedDialogs final : public FileDialogs {
 public:
  std::string saveFileName(const std::string& title, const std::string& filter,
                           const std::string& initialName) override {
    asked.push_back({title, filter, initialName});
    return next();
  }
  // The dialog of a file that is appended to (no overwrite question).
  std::string appendFileName(const std::string& title, const std::string& filter,
                             const std::string& initialName) override {
    asked.push_back({title, filter, initialName, true});
    return next();
  }
  std::string openFileName(const std::string& title, const std::string& filter) override {
    asked.push_back({title, filter, ""});
    return next();
  }

  int chooseItem(const std::string& title, const std::string& label,
                 const std::vector<std::string>& items) override {
    asked.push_back({title, label, ""});
    offered.push_back(items);
    if (choices.empty()) return -1;
    const int choice = choices.front();
    choices.pop_front();
    return choice < static_cast<int>(items.size()) ? choice : -1;
  }

  struct Asked {
    std::string title;
    std::string filter;
    std::string initialName;
    bool appending = false;  // asked by appendFileName
  };
  std::deque<std::string> answers;
  std::vector<Asked> asked;
  std::deque<int> choices;                        // answers of chooseItem; none is Cancel
  std::vector<std::vector<std::string>> offered;  // the items of each chooseItem

 private:
  std::string next() {
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

struct AppFixture {
  AppFixture() : services{messages, dialogs, folder.path().toStdString(), folder.path().toStdString()} {
    window = std::make_unique<TZelkor2013Main>(services);
  }
  // A program started again in the same working folder.
  void restart() {
    window.reset();
    window = std::make_unique<TZelkor2013Main>(services);
  }
  std::string lastText() const { return messages.messages().empty() ? "" : messages.messages().back().text; }

  QTemporaryDir folder;
  RecordingMessageService messages;
  ScriptedDialogs dialogs;
  AppServices services;
  std::unique_ptr<TZelkor2013Main> window;
};

// Shows `widget` and waits until the window system made it the active
// window, so key presses move the real keyboard focus.
inline bool showActive(QWidget* widget) {
  widget->show();
  widget->activateWindow();
  return QTest::qWaitForWindowActive(widget);
}

// Types `keys` one by one into `edit` and returns its text after each key.
inline QStringList typeEach(QLineEdit* edit, const QString& keys) {
  QStringList texts;
  for (QChar c : keys) {
    QTest::keyClicks(edit, QString(c));
    texts << edit->text();
  }
  return texts;
}

// Opens the requirements screen of `application`, types `texts` into its
// fields from the first on ("" leaves a field as it is) and presses OK.
inline TReqtForm* acceptRequirement(AppFixture& app, Application application,
                                    std::initializer_list<const char*> texts) {
  app.window->setApplication(application);
  TReqtForm* form = app.window->reqtForm();
  int k = 0;
  for (const char* text : texts) {
    if (text[0] != '\0' && form->param(k)->isVisible()) form->param(k)->setText(text);
    ++k;
  }
  form->Button_OKClick();
  return form;
}

// The item `item` of the main window's Files menu, or nullptr.
inline QAction* filesItem(QMainWindow& window, const QString& item) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != "&Files") continue;
    for (QAction* action : top->menu()->actions())
      if (action->text() == item) return action;
  }
  return nullptr;
}

}  // namespace velquor::testing
