// SPDX-License-Identifier: MIT
#include "app/help_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include "forms/help_text.h"

namespace velquor {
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
  // The memos are 640 pixels wide, centred, so lines stay readable on a wide window.
  memo1_->setFixedWidth(640);
  memo2_->setMinimumWidth(640);
  layout->addWidget(memo1_, 1, Qt::AlignHCenter);
  layout->addWidget(memo2_, 1);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(static_cast<int>(0.2 * s.width()), static_cast<int>(0.2 * s.height()));
    resize(static_cast<int>(0.6 * s.width()), static_cast<int>(0.68 * s.height()));
  }
}

void THelp::showGettingStarted() {
  memo2_->hide();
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
  QTextCursor start = memo2_->textCursor();
  start.movePosition(QTextCursor::Start);
  memo2_->setTextCursor(start);
  memo2_->ensureCursorVisible();
  label1_->setText(kHelpTopicsHeading);
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

}  // namespace velquor
