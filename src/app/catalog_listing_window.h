// SPDX-License-Identifier: MIT
// The Catalog Listings window ("Cores Catalog"): the catalog's cores of one
// shape in tabular form, filtered by family and grade, sorted by a click on
// a column heading, printed, copied, and a chosen part sent to the analysis
// screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/listing_window.h"
#include "design/design_params.h"
#include "display/catalog_listing_view.h"
#include "model/core_record.h"

class QComboBox;

namespace velquor {

class TCatalogListingForm final : public TListingWindow {
  Q_OBJECT
 public:
  // The dimensions are shown in the units of `params`, read each time the listing is shown.
  TCatalogListingForm(MessageService& messages, const DesignParams& params, QWidget* parent = nullptr);
  ~TCatalogListingForm() override;

  // Where "To Analysis" sends the chosen core's part number.
  void setAnalysisTarget(std::function<void(const std::string& partNumber)> target) {
    toAnalysis_ = std::move(target);
  }

  void showCatalog(CoreShape shape);
  // The family and grade boxes' choice applied; the sort order kept.
  void applyFilter();
  // A click on the heading of `column`.
  void sortBy(int column);
  // Sends the selected row's part to the analysis screen; a message when no row is selected.
  void ToAnalysisClick();
  // The parameters' units changed: an open listing is shown again in the new ones.
  void parametersChanged();

  QComboBox* shapeBox() const { return shape_; }
  QComboBox* familyBox() const { return family_; }
  QComboBox* gradeBox() const { return grade_; }
  CatalogListingView& view();

 private:
  void selectShape(CoreShape shape);
  void showView();

  const DesignParams& params_;
  std::unique_ptr<CatalogListingView> views_[2];
  CoreShape current_ = CoreShape::Toroid;
  QComboBox* shape_;
  QComboBox* family_;
  QComboBox* grade_;
  std::function<void(const std::string&)> toAnalysis_;
};

}  // namespace velquor
