// SPDX-License-Identifier: MIT
#include "app/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/help_text.h"

namespace velquor {

// The narrowest the topics' text is let be beside the contents.
constexpr int kTopicsMinimum = 200;
namespace {

QPlainTextEdit* makeMemo(const char* name, const char* text, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setPlainText(text);
  memo->hide();
  return memo;
}

}  // namespace

THelp::THelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Help");
  setWindowTitle(kHelpCaption);
  auto* layout = new QVBoxLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setAlignment(Qt::AlignCenter);
  QFont font = label1_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  label1_->setFont(font);
  layout->addWidget(label1_);
  memo1_ = makeMemo("Memo1", gettingStartedText(), this);
  memo2_ = makeMemo("Memo2", helpTopicsText(), this);
  contents_ = new QListWidget(this);
  contents_->setObjectName("HelpContents");
  contents_->setToolTip("Click a topic to go to it");
  for (const std::string& entry : helpContents()) {
    // Sub-topics are indented as in the text's own contents.
    const bool sub = entry.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
    auto* item = new QListWidgetItem(QString::fromStdString((sub ? "    " : "") + entry), contents_);
    item->setData(Qt::UserRole, QString::fromStdString(entry));
    // A narrow list cuts an entry short: the tooltip names it whole.
    item->setToolTip(QString::fromStdString(entry));
  }
  // As wide as its longest entry, so every entry reads whole; the splitter
  // lets the user give the topics more room.
  contents_->ensurePolished();
  int longest = 0;
  for (int i = 0; i < contents_->count(); ++i)
    longest = std::max(longest, contents_->fontMetrics().horizontalAdvance(contents_->item(i)->text()));
  contentsWidth_ = longest + 2 * contents_->frameWidth() +
                   contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
  contents_->setMaximumWidth(contentsWidth_);
  contents_->setMinimumWidth(std::min(contentsWidth_, 120));
  contents_->hide();
  connect(contents_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString().toStdString()); });
  connect(contents_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString().toStdString()); });
  // The guide is 640 pixels wide, centred, so lines stay readable on a wide window; the topics
  // share the width with their contents.
  memo1_->setFixedWidth(640);
  memo2_->setMinimumWidth(kTopicsMinimum);
  layout->addWidget(memo1_, 1, Qt::AlignHCenter);
  topics_ = new QSplitter(Qt::Horizontal, this);
  topics_->setObjectName("HelpSplitter");
  topics_->setChildrenCollapsible(false);
  topics_->addWidget(contents_);
  topics_->addWidget(memo2_);
  topics_->setStretchFactor(0, 0);
  topics_->setStretchFactor(1, 1);
  layout->addWidget(topics_, 1);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(static_cast<int>(0.2 * s.width()), static_cast<int>(0.2 * s.height()));
    resize(static_cast<int>(0.6 * s.width()), static_cast<int>(0.68 * s.height()));
  }
}

void THelp::fitTopics() {
  // The contents get their whole width where the topics keep theirs; a
  // window too narrow for both is widened as far as its screen allows, and
  // the splitter gives either side more.
  const QMargins margins = layout()->contentsMargins();
  const int sides = margins.left() + margins.right() + topics_->handleWidth();
  const int needed = contentsWidth_ + kTopicsMinimum + sides;
  if (width() < needed && screen() != nullptr) {
    const QRect area = screen()->availableGeometry();
    const int frame = frameGeometry().width() - width();
    const int wide = std::min(needed, area.width() - frame);
    if (wide > width()) {
      resize(wide, height());
      const int overRight = frameGeometry().right() - area.right();
      if (overRight > 0) move(std::max(area.left(), x() - overRight), y());
    }
  }
  const int room = width() - sides;
  const int contentsShare = std::min(contentsWidth_, std::max(room / 3, room - kTopicsMinimum));
  topics_->setSizes({contentsShare, room - contentsShare});
}

void THelp::showGettingStarted() {
  memo2_->hide();
  contents_->hide();
  memo1_->show();
  label1_->setText(kGettingStartedHeading);
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

void THelp::showHelpTopics() {
  memo1_->hide();
  memo2_->show();
  contents_->show();
  QTextCursor start = memo2_->textCursor();
  start.movePosition(QTextCursor::Start);
  memo2_->setTextCursor(start);
  memo2_->ensureCursorVisible();
  label1_->setText(kHelpTopicsHeading);
  setEnabled(true);
  show();
  fitTopics();
  raise();
  activateWindow();
}

void THelp::showTopic(const std::string& entry) {
  const std::size_t offset = helpTopicOffset(entry);
  if (offset == std::string::npos) return;
  // The heading at the top of the view: to the end first, then back to it.
  QTextCursor cursor = memo2_->textCursor();
  cursor.movePosition(QTextCursor::End);
  memo2_->setTextCursor(cursor);
  memo2_->ensureCursorVisible();
  // The offset counts bytes of UTF-8; the document counts UTF-16 units.
  cursor.setPosition(
      static_cast<int>(QString::fromUtf8(helpTopicsText(), static_cast<qsizetype>(offset)).size()));
  memo2_->setTextCursor(cursor);
  memo2_->ensureCursorVisible();
}

}  // namespace velquor
