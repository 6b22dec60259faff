// SPDX-License-Identifier: MIT
// The logic of the design data table window TDataTablPFE: the three views
// with their heading blocks and captions, the paint routine on a canvas, the
// printout on one landscape page, and the button actions. The widget hands
// in its metrics, places its scroll bar and buttons as paint says, and
// forwards clicks.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>

#include "display/design_table.h"
#include "display/table_layout.h"

namespace velquor {

class Printer;
class RequirementsForm;
struct DesignParams;

inline constexpr int kElectricalColumns = 12;
inline constexpr int kToroidDimensionColumns = 12;
inline constexpr int kECoreDimensionColumns = 15;
inline constexpr const char* kStackedMarkText = " ( # Stacked ) ";
inline constexpr const char* kShortLabelReplacement = "Inductance At Max Current:";

// What a table button asks of the other windows.
struct DesignTableHooks {
  // INDUCTANCE: the graph of design row `row` for `application`.
  std::function<void(int row, int application)> inductanceGraph;
  // ANALYSIS: load the analysis form for `application` (taking row `row`
  // when the table holds results) and show it.
  std::function<void(int application, int row)> analysis;
  // The window should repaint (a view changed).
  std::function<void()> repaint;
  std::function<void()> close;
};

// Where the widget places its controls after a paint, in client pixels.
struct TablePlacement {
  ScrollBarGeometry scrollBar;
  int scrollMaximum = 0;
  int printButtonTop = 0;
  int closeButtonTop = 0;
};

class DesignTableView : public DataTableProto {
 public:
  // `created` is the local time shown as the table's date.
  DesignTableView(DesignTable& table, const DesignParams& params, const RequirementsForm& requirements,
                  const std::tm& created);

  // --- buttons
  void ElectricalClick();
  // Selects the dimension view of `shape` (0 or 3 toroid, 1 E-core); other
  // shapes keep the current view.
  void DimensionClick();
  void InductanceClick();
  void AnalysisBtnClick();
  // Prints the current view; false when the printer could not print.
  bool PrintBtnClick(Printer& printer);
  void OnClose();

  // The paint routine (OnActivate): the whole window on `canvas`, whose
  // size is the client area. `buttonHeight` is the PRINT button's height.
  TablePlacement paint(Canvas& canvas, const TableWindowMetrics& window, int buttonHeight);

  // Headings from the current units, wire standard and application.
  void refreshHeadings();

  void setHooks(DesignTableHooks hooks) { hooks_ = std::move(hooks); }
  void setScrollPosition(int position) { scrollBar_.setPosition(position); }

  const std::string& caption() const { return caption_; }
  TableView view() const { return view_; }
  const HeaderBlock& headings(TableView view) const { return headings_.at(static_cast<std::size_t>(view)); }
  const HeaderBlock& currentHeadings() const { return headings(view_); }
  bool enabled() const { return enabled_; }
  DesignTable& table() { return table_; }
  const DesignTable& table() const { return table_; }

 private:
  void selectView(TableView view);
  void buildHeadings();
  void drawTitleBlock(Canvas& canvas);
  void drawRows(Canvas& canvas, int y, std::optional<Color> frame);

  DesignTable& table_;
  const DesignParams& params_;
  const RequirementsForm& requirements_;
  DesignTableHooks hooks_;
  std::array<HeaderBlock, kTableViews> headings_{};
  TableView view_ = TableView::Electrical;
  std::string caption_ = kElectricalCaption;
  bool enabled_ = true;
};

}  // namespace velquor
