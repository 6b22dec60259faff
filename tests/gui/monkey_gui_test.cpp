// SPDX-License-Identifier: MIT
// A monkey on the whole desktop program: a few thousand random keys, clicks
// and menu commands, from a fixed seed, into every window the main window
// owns, with recording message boxes and file dialogs that cancel. No handler
// may throw, the event loop must still answer at the end, and no message may
// show "nan" or "inf".
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;

namespace {

constexpr unsigned kSeed = 20261231u;
constexpr int kActions = 3000;

// Keys an engineer (or a cat) might press in a form.
const std::vector<Qt::Key> kSpecialKeys = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Up,      Qt::Key_Down,
                                           Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Escape,
                                           Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Home,    Qt::Key_End,
                                           Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Backtab, Qt::Key_Space};
constexpr const char kCharacters[] = "0123456789012345678901234567890123456789..--  #xXmAaSsWGeE+,;/";

bool isTarget(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
         qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractScrollArea*>(w) != nullptr ||
         qobject_cast<QScrollBar*>(w) != nullptr || qobject_cast<QTabBar*>(w) != nullptr ||
         qobject_cast<QMenuBar*>(w) != nullptr;
}

// Every menu command of the main window but Exit, which would end the program.
void collectActions(const QList<QAction*>& actions, std::vector<QAction*>& out) {
  for (QAction* action : actions) {
    if (action->menu() != nullptr) {
      collectActions(action->menu()->actions(), out);
    } else if (!action->isSeparator() &&
               !QString(action->text()).remove('&').contains("Exit", Qt::CaseInsensitive)) {
      out.push_back(action);
    }
  }
}

// "nan" or "inf" as a word of its own, as printf writes a value that is no
// number ("nano" and "information" are words).
bool showsNoNumber(const std::string& text) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool before = at > 0 && letter(text[at - 1]);
      const bool after = at + 3 < text.size() && letter(text[at + 3]);
      if (!before && !after) return true;
    }
  }
  return false;
}

}  // namespace

class MonkeyGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void randomKeysClicksAndCommandsLeaveTheProgramAnswering() {
    AppFixture app;
    // Printouts go to a file in the test's folder, never to a printer.
    const QByteArray savedPdf = qgetenv("VELQUOR_PRINT_PDF");
    qputenv("VELQUOR_PRINT_PDF", (app.folder.path() + "/monkey.pdf").toUtf8());
    QVERIFY(testing::showActive(app.window.get()));

    // Modal boxes and popups the monkey opens are closed again, as a user
    // would; the timer runs inside their own event loops too.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog != nullptr && dialog->isVisible())
          dialog->reject();
      }
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start();

    std::vector<QAction*> commands;
    collectActions(app.window->menuBar()->actions(), commands);
    QVERIFY(!commands.empty());

    std::mt19937 rng(kSeed);
    auto below = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };

    for (int step = 0; step < kActions; ++step) {
      // The windows of the program: the main window and the ones it created.
      std::vector<QWidget*> shown;
      std::vector<QWidget*> hidden;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        // Dialogs are opened by their commands only, as modal boxes.
        if (qobject_cast<QMenu*>(w) != nullptr || qobject_cast<QDialog*>(w) != nullptr ||
            w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
          continue;
        (w->isVisible() ? shown : hidden).push_back(w);
      }
      QWidget* window = nullptr;
      if (shown.empty() || (!hidden.empty() && below(20) == 0)) {
        window = hidden.empty() ? app.window.get() : hidden[below(hidden.size())];
        window->show();
      } else {
        window = shown[below(shown.size())];
      }

      std::vector<QWidget*> targets{window};
      for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && isTarget(w)) targets.push_back(w);
      }
      QWidget* target = targets[below(targets.size())];
      const std::size_t kind = below(20);
      std::string what = window->objectName().toStdString() + "/" + target->objectName().toStdString() +
                         " step " + std::to_string(step);
      try {
        if (kind < 8) {
          const QPoint at(static_cast<int>(below(static_cast<std::size_t>(std::max(1, target->width())))),
                          static_cast<int>(below(static_cast<std::size_t>(std::max(1, target->height())))));
          QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
          what += " click";
        } else if (kind < 9) {
          QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier,
                             QPoint(target->width() / 2, target->height() / 2));
          what += " double click";
        } else if (kind < 18) {
          const std::size_t count = 1 + below(4);
          for (std::size_t k = 0; k < count; ++k) {
            if (below(3) == 0) {
              QTest::keyClick(target, kSpecialKeys[below(kSpecialKeys.size())]);
            } else {
              QTest::keyClick(target, kCharacters[below(sizeof kCharacters - 1)]);
            }
          }
          what += " keys";
        } else {
          QAction* command = commands[below(commands.size())];
          what += " command " + command->text().toStdString();
          if (command->isEnabled()) command->trigger();
        }
        QCoreApplication::processEvents();
      } catch (const std::exception& e) {
        QFAIL(("a handler threw at " + what + ": " + e.what()).c_str());
      } catch (...) {
        QFAIL(("a handler threw at " + what).c_str());
      }
    }
    closer.stop();

    // Still answering: a queued call runs, and the main window comes back.
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
    QVERIFY(testing::showActive(app.window.get()));
    for (const RecordedMessage& m : app.messages.messages()) {
      QVERIFY2(!showsNoNumber(m.text), (m.caption + ": " + m.text).c_str());
    }
    if (savedPdf.isEmpty()) {
      qunsetenv("VELQUOR_PRINT_PDF");
    } else {
      qputenv("VELQUOR_PRINT_PDF", savedPdf);
    }
  }
};

VELQUOR_GUI_TEST(MonkeyGuiTest);

}  // namespace velquor

#include "monkey_gui_test.moc"
