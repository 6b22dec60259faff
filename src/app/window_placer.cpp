// SPDX-License-Identifier: MIT
#include "app/window_placer.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "forms/window_placement.h"

namespace velquor {

namespace {

// One settings file for the program's window places, INI format, so that a
// test can point it at a folder of its own (QSettings::setPath).
QSettings placesSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Velquor", "velquor");
}

QString keyOf(const QWidget* window) { return "windows/" + window->objectName() + "/geometry"; }
QString scaleKeyOf(const QWidget* window) { return "windows/" + window->objectName() + "/scale"; }

// The scale of the screen a window is on: a size kept at one scale is no
// size for another (683 x 453 at scale 2 is a tiny window at scale 1).
double screenScale(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

ScreenRect rectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
QRect qRect(const ScreenRect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

QRect WindowPlacer::availableAround(const QRect& rect) {
  const QScreen* best = QGuiApplication::screenAt(rect.center());
  if (best == nullptr) best = QGuiApplication::primaryScreen();
  return best != nullptr ? best->availableGeometry() : QRect(0, 0, 1280, 1024);
}

WindowPlacer::WindowPlacer(QWidget* window, QWidget* parent)
    : QObject(window), window_(window), parent_(parent) {}

void WindowPlacer::manage(QWidget* window, QWidget* parent) {
  if (window == nullptr) return;
  window->installEventFilter(new WindowPlacer(window, parent));
}

bool WindowPlacer::restore(QWidget* window) {
  QSettings settings = placesSettings();
  const QVariant value = settings.value(keyOf(window));
  if (!value.canConvert<QRect>()) return false;
  // A place kept at another scale (or by a version that kept none) is not put back.
  bool known = false;
  const double scale = settings.value(scaleKeyOf(window)).toDouble(&known);
  if (!known || std::fabs(scale - screenScale(window)) > 1e-3) return false;
  const QRect remembered = value.toRect();
  if (!remembered.isValid()) return false;
  const QRect area = availableAround(remembered);
  window->setGeometry(qRect(velquor::keepOnScreen(rectOf(remembered), rectOf(area))));
  keepOnScreen(window);
  return true;
}

void WindowPlacer::keepOnScreen(QWidget* window) {
  // The frame (title bar, borders) is kept inside too.
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  const QRect area = availableAround(frame);
  const ScreenRect kept = velquor::keepOnScreen(rectOf(frame), rectOf(area));
  if (kept == rectOf(frame)) return;
  window->setGeometry(kept.left + client.left() - frame.left(), kept.top + client.top() - frame.top(),
                      kept.width - (frame.width() - client.width()),
                      kept.height - (frame.height() - client.height()));
}

void WindowPlacer::remember(QWidget* window) {
  if (window->objectName().isEmpty()) return;
  QSettings settings = placesSettings();
  settings.setValue(keyOf(window), window->geometry());
  settings.setValue(scaleKeyOf(window), screenScale(window));
}

void WindowPlacer::forgetAll() { placesSettings().remove("windows"); }

namespace {
// Room a window's frame, title, menu and status bars may take on a screen.
constexpr int kFrameRoomWidth = 16;
constexpr int kFrameRoomHeight = 100;
// Room for a title bar and the frame below the window, before the window
// manager has said how much it takes.
constexpr int kTitleRoom = 40;

// The height the window's frame takes around its client area: what the
// window manager reports once the window was shown with its title bar, else
// kTitleRoom more than the borders known so far.
int frameHeightRoom(const QWidget* window) {
  const int known = std::max(0, window->frameGeometry().height() - window->geometry().height());
  return known >= kTitleRoom / 2 ? known : kTitleRoom + known;
}

// The height of what the window's layout holds besides the scroll area (a
// status bar under it), with the layout's margins and spacing.
int chromeHeight(const QWidget* window, const QScrollArea* scroll) {
  const QLayout* layout = window->layout();
  if (layout == nullptr) return 0;
  const QMargins margins = layout->contentsMargins();
  int height = margins.top() + margins.bottom();
  for (int i = 0; i < layout->count(); ++i) {
    const QWidget* widget = layout->itemAt(i)->widget();
    if (widget == nullptr || widget == scroll || widget->isHidden()) continue;
    height += widget->sizeHint().height() + std::max(0, layout->spacing());
  }
  return height;
}
}  // namespace

QScrollArea* WindowPlacer::scrollingContent(QWidget* window, QWidget* content) {
  auto* scroll = new QScrollArea(window);
  scroll->setObjectName(window->objectName() + "Scroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  const QRect area = availableAround(window->geometry());
  const QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
  scroll->setMinimumSize(std::min(least.width(), area.width() - kFrameRoomWidth),
                         std::min(least.height(), area.height() - kFrameRoomHeight));
  return scroll;
}

void WindowPlacer::fitToContent(QWidget* window, QScrollArea* scroll, QSize preferred) {
  QWidget* content = scroll->widget();
  if (content == nullptr) return;
  const QRect area = availableAround(window->frameGeometry());
  const QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
  // The scroll area's least size follows the content as it is now (panels
  // shown or hidden since it was made).
  scroll->setMinimumSize(std::min(least.width(), area.width() - kFrameRoomWidth),
                         std::min(least.height(), area.height() - kFrameRoomHeight));
  QSize want = (preferred.isValid() ? preferred : content->sizeHint()).expandedTo(content->minimumSize());
  const int widest = area.width() - kFrameRoomWidth;
  // The screen's height less the frame's: a page that must scroll does so
  // only once the window fills the screen.
  const int chrome = chromeHeight(window, scroll);
  const int tallest = area.height() - frameHeightRoom(window);
  want.rheight() += chrome;
  // A content that must scroll one way keeps room for that scroll bar, so
  // that it does not have to scroll the other way as well.
  const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  if (least.height() + chrome > tallest) want.rwidth() += bar;
  if (least.width() > widest) want.rheight() += bar;
  window->resize(std::min(want.width(), widest), std::min(want.height(), tallest));
}

void WindowPlacer::place() {
  if (restore(window_)) return;
  // Beside the window it comes from: the active one, else its parent; a
  // window without a parent (the main window) only keeps to the screen.
  QWidget* from = nullptr;
  if (parent_ != nullptr) {
    from = QApplication::activeWindow();
    if (from == nullptr || from == window_) from = parent_;
  }
  if (from == nullptr || !from->isVisible()) {
    keepOnScreen(window_);
    return;
  }
  const QRect parentFrame = from->frameGeometry();
  const QRect area = availableAround(parentFrame);
  // The frame around the client area (title bar, borders) is kept inside too.
  const QRect frame = window_->frameGeometry();
  const QRect client = window_->geometry();
  const int dx = std::max(0, client.left() - frame.left());
  const int dy = std::max(0, client.top() - frame.top());
  const int extraWidth = std::max(0, frame.width() - client.width());
  const int extraHeight = std::max(0, frame.height() - client.height());
  const ScreenRect outer = placeBeside(rectOf(parentFrame), client.width() + extraWidth,
                                       client.height() + extraHeight, rectOf(area));
  window_->setGeometry(outer.left + dx, outer.top + dy, outer.width - extraWidth, outer.height - extraHeight);
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::Show && !placed_) {
      placed_ = true;
      place();
    } else if (event->type() == QEvent::Resize && placed_ && window_->isVisible() && !clamping_) {
      // A window that grows to its content after it was placed stays on the screen.
      const QRect area = availableAround(window_->frameGeometry());
      if (!area.contains(window_->frameGeometry())) {
        clamping_ = true;
        keepOnScreen(window_);
        clamping_ = false;
      }
    } else if (event->type() == QEvent::Hide) {
      remember(window_);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velquor
