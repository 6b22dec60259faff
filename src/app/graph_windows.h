// SPDX-License-Identifier: MIT
// The graph windows of a session: the one design graph window and the five
// material graph slots, and the commands that fill and show them. The main
// window, the data table and the analysis form call these.
#pragma once

#include <array>
#include <memory>

#include "display/design_graphs.h"
#include "display/material_graph_command.h"
#include "model/application.h"
#include "model/core_record.h"

class QWidget;

namespace velquor {

class FileDialogs;
class MessageService;
class TGraphicsForm;
struct DesignRow;
struct Workbench;

class GraphWindows {
 public:
  // Windows are made top-level windows owned by `owner` (may be null).
  GraphWindows(Workbench& bench, MessageService& messages, FileDialogs& dialogs, QWidget* owner = nullptr);
  ~GraphWindows();
  GraphWindows(const GraphWindows&) = delete;
  GraphWindows& operator=(const GraphWindows&) = delete;

  // The material-property command, graph kind 1 to 6: a new window for each
  // family selected in the selection list of `shapeMode` (0 toroids, 1
  // E-cores; the selection form's mode), replacing that slot's window.
  // Unselected families keep their windows. Returns the windows opened.
  int showMaterialGraphs(int kind, int shapeMode);

  // The Data Display menu's graphs of design table row k (its scroll
  // position). Each does nothing and returns false when the row holds no
  // design. `application` is the main window's for the menu item, the
  // table's for its INDUCTANCE button (table.result.application).
  bool showPercentPermVsDcBias(int k);
  bool showPercentPermVsAcFlux(int k);
  bool showInductanceVsCurrent(int k, Application application);
  // The analysis form's inductance button: its working row, its core's shape.
  bool showDesignInductance(const DesignRow& row, CoreShape shape, Application application,
                            const OperatingCurrents& currents);

  // The design graph window (created at start, reused).
  TGraphicsForm& designGraph() { return *design_; }
  // The window of material slot i, or null.
  TGraphicsForm* materialGraph(int slot) const;

 private:
  void showDesignWindow();

  Workbench& bench_;
  MessageService& messages_;
  FileDialogs& dialogs_;
  QWidget* owner_;
  std::unique_ptr<TGraphicsForm> design_;
  std::array<std::unique_ptr<TGraphicsForm>, kMaterialGraphSlots> material_;
};

}  // namespace velquor
