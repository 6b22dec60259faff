// SPDX-License-Identifier: MIT
// The chart window: one chart or a grid of charts of the design space,
// painted through the one chart paint routine, with the readout of the
// point under the pointer in its status line, a click on a point handed to
// its owner, PRINT on a landscape page and EXPORT as SVG, PNG or PDF.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "forms/chart_panel.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;

namespace velquor {

class FileDialogs;
class MessageService;
class Printer;

class ChartWindow : public QWidget {
  Q_OBJECT
 public:
  // Opens beside `parent` the first time it shows, and later where it was
  // left (the window placer, keyed by the object name).
  ChartWindow(MessageService& messages, FileDialogs& dialogs, QWidget* parent = nullptr);

  // The charts, `columns` to a row, and the name its exports and printouts
  // take ("tradeoff-price-loss"); repaints.
  void setCharts(std::vector<Chart> charts, int columns, const std::string& fileStem);
  const ChartPanel& panel() const { return panel_; }
  const std::string& fileStem() const { return fileStem_; }
  // Told the point a click picked.
  void setPickHandler(std::function<void(const ChartPick&)> handler) { onPick_ = std::move(handler); }

  // The row above the charts, for the owner's choosers (left of PRINT and EXPORT).
  QHBoxLayout* controls() const { return controls_; }
  // A widget beside the charts (a table of the charted values).
  void setSideWidget(QWidget* widget);
  // The painted charts, in whose pixels the panel's readout and picks are.
  QWidget* chartArea() const { return area_; }
  QLabel* readout() const { return readout_; }
  QPushButton* printButton() const { return printButton_; }
  QPushButton* exportButton() const { return exportButton_; }

  // PRINT: on `printer`, or on the system's printer (a PDF file when there
  // is none) when null. False when nothing was printed.
  bool printTo(Printer* printer = nullptr);
  // The page PRINT prints, in a print preview that can print it.
  void previewPrint();
  // EXPORT without the dialog: the charts in the proportions of the window's
  // chart area, at least 1200 pixels wide, into an .svg, .png or .pdf file.
  bool exportTo(const std::string& path, std::string& error);
  // The name the EXPORT dialog offers.
  std::string exportFileName() const { return fileStem_ + ".svg"; }

  // What the pointer at a pixel of the chart area shows and what a click there does.
  void pointerMovedTo(QPoint at);
  void clickedAt(QPoint at);

 protected:
  MessageService& messages_;
  FileDialogs& dialogs_;

 private:
  std::string printTitle() const;
  bool printOn(Printer& target) const;
  void exportClick();

  ChartPanel panel_;
  std::string fileStem_;
  std::function<void(const ChartPick&)> onPick_;
  QHBoxLayout* controls_;
  QSplitter* body_;
  QWidget* area_;
  QLabel* readout_;
  QPushButton* printButton_;
  QPushButton* exportButton_;
};

}  // namespace velquor
