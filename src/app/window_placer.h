// SPDX-License-Identifier: MIT
// Secondary windows open beside the window they come from, and every
// window comes back where the user left it (QSettings).
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace velquor {

class WindowPlacer final : public QObject {
 public:
  // The first time `window` shows it goes where the settings remember it
  // or, the first time ever, beside the active window (else `parent`); its
  // place is remembered whenever it is hidden. The placer lives as a child
  // of the window.
  static void manage(QWidget* window, QWidget* parent);

  // The main window's place: put back (true when one was remembered) and kept.
  static bool restore(QWidget* window);
  // Moves (and if need be shrinks) the window into the available screen.
  static void keepOnScreen(QWidget* window);
  static void remember(QWidget* window);
  // Forgets every remembered place (tests start from none).
  static void forgetAll();

  // The available area of the screen that holds most of `rect`, or of the
  // primary screen.
  static QRect availableAround(const QRect& rect);

  // Puts `content` into a scroll area of `window`'s, never smaller than the
  // content's own minimum unless the screen is: on a screen smaller than
  // the content (a small screen at scale 2) the window fits the screen and
  // the content scrolls; elsewhere nothing changes. Returns the scroll area.
  static QScrollArea* scrollingContent(QWidget* window, QWidget* content);
  // The window's size for its content: `preferred` (when valid) or the
  // content's size hint, never below the content's minimum, within the screen.
  static void fitToContent(QWidget* window, QScrollArea* scroll, QSize preferred = QSize());

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowPlacer(QWidget* window, QWidget* parent);
  void place();

  QWidget* window_;
  QPointer<QWidget> parent_;
  bool placed_ = false;
  bool clamping_ = false;
};

}  // namespace velquor
