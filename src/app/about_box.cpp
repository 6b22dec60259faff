// SPDX-License-Identifier: MIT
#include "app/about_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program_icon.h"
#include "velquor_version.h"

namespace velquor {

// Builds the whole dialog once. Every widget and layout hangs from the dialog or its frame, so Qt
// deletes them with it and nothing is kept in members.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("About This Program");
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setObjectName("Panel1");
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(20, 16, 20, 16);

  auto* head = new QHBoxLayout;
  auto* icon = new QLabel(frame);
  icon->setObjectName("ProgramIcon");
  icon->setPixmap(programPixmap(64));
  head->addWidget(icon, 0, Qt::AlignTop);
  auto* title = new QLabel("Velquor", frame);
  title->setObjectName("ProductName");
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  // Twice the size the label starts with, so the title follows the font in use: 10 points become
  // 20.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
  title->setFont(titleFont);
  head->addWidget(title, 1);
  layout->addLayout(head);

  // Adds one wrapped, centred line to the frame's layout, so the order of the calls is the order
  // on the screen. The name given is the label's object name, by which it can be found from
  // outside.
  auto addLine = [&](const char* name, const QString& text) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
  };
  addLine("Version", QString::fromUtf8(kVersionDateText));
  addLine("Copyright", "Written by the Velquor developers");
  addLine("Comments", "Free software, distributed under the MIT licence.");
  addLine("Offer",
          "Inductor design on powder cores: automatic design for DC biased, controlled swing, PFC boost, "
          "AC and resonant inductors, analysis of existing designs, material data, wire tables and "
          "catalog listings, with session and log files.");
  addLine("Contact", "Contact: the Velquor project, see its README.md (\"Using Velquor\").");
  outer->addWidget(frame);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  // The button is also the dialog's default, so Enter ends the dialog through accept() just as a
  // click does.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  outer->addWidget(ok, 0, Qt::AlignHCenter);
  // The texts wrap, so without a least width a narrow dialog would break them into many short
  // lines.
  setMinimumWidth(440);
}

}  // namespace velquor
