// SPDX-License-Identifier: MIT
// TGraphicsForm: the graph window. It paints its GraphState through the
// one graph paint routine, prints it on a landscape page ("PRINT GRAPH") and
// exports it as SVG, PNG or PDF ("EXPORT").
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "display/graph_paint.h"
#include "display/graph_state.h"

class QLabel;
class QPushButton;

namespace velquor {

class FileDialogs;
class MessageService;
class Printer;

class TGraphicsForm final : public QWidget {
  Q_OBJECT
 public:
  // Placed as a new graph window goes on the primary screen.
  TGraphicsForm(MessageService& messages, FileDialogs& dialogs, QWidget* parent = nullptr);
  ~TGraphicsForm() override;

  // The curves, labels, axis settings and texts; fill them, then show() or
  // refresh() the window.
  GraphState& state() { return *state_; }
  const GraphState& state() const { return *state_; }
  // Copies the state's caption and labels into the window's controls and repaints.
  void refresh();
  // Width of the Y_label control, pixels: the most it takes, for it is no
  // wider than its lines.
  void setYLabelWidth(int width);

  // "PRINT GRAPH": prints on `printer`, or on the system's printer (a PDF
  // file when there is none) when null. False when nothing was printed.
  bool printGraphTo(Printer* printer = nullptr);
  // The page PRINT GRAPH prints, in a print preview that can print it.
  void previewGraph();
  // "EXPORT" without the dialog: the window as it is, at its size (at least
  // 1200 pixels wide), into an .svg, .png or .pdf file. False, with `error`,
  // when it could not.
  bool exportTo(const std::string& path, std::string& error);

  QPushButton* printButton() const { return Button_PrintGraph; }
  QPushButton* exportButton() const { return Button_Export; }
  QLabel* xLabel() const { return X_Label; }
  QLabel* yLabel() const { return Y_label; }
  // The values under the mouse pointer, empty when it is off the plot.
  QLabel* readout() const { return Readout; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Button_PrintGraphClick();
  void Button_ExportClick();
  void placeLabels();
  // What the buttons, readout and labels take around the plot.
  GraphControlRoom controlRoom() const;

  MessageService& messages_;
  FileDialogs& dialogs_;
  std::unique_ptr<GraphState> state_;
  int yLabelWidth_ = 90;
  QLabel* TitleLabel;
  QLabel* X_Label;
  QLabel* Y_label;
  QLabel* Readout;
  QPushButton* Button_PrintGraph;
  QPushButton* Button_Export;
};

}  // namespace velquor
