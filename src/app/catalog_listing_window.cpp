// SPDX-License-Identifier: MIT
#include "app/catalog_listing_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "design/catalog_listing.h"
#include "toolkit/message_service.h"

namespace velquor {

TCatalogListingForm::TCatalogListingForm(MessageService& messages, const DesignParams& params,
                                         QWidget* parent)
    : TListingWindow(messages, "CatalogListingForm", "Cores Catalog", parent), params_(params) {
  shape_ = new QComboBox(this);
  shape_->setObjectName("ShapeBox");
  shape_->addItem("TOROID");
  shape_->addItem("E-CORE");
  family_ = new QComboBox(this);
  family_->setObjectName("FamilyBox");
  grade_ = new QComboBox(this);
  grade_->setObjectName("GradeBox");
  auto* toAnalysis = new QPushButton("To &Analysis", this);
  toAnalysis->setObjectName("ToAnalysisBtn");
  toAnalysis->setToolTip("Opens the analysis screen with the selected core");
  controls()->addWidget(new QLabel("Shape:", this));
  controls()->addWidget(shape_);
  controls()->addWidget(new QLabel("Family:", this));
  controls()->addWidget(family_);
  controls()->addWidget(new QLabel("Permeability:", this));
  controls()->addWidget(grade_);
  controls()->addWidget(toAnalysis);
  controls()->addStretch(1);
  connect(shape_, &QComboBox::activated, this,
          [this](int index) { selectShape(index == 1 ? CoreShape::ECore : CoreShape::Toroid); });
  connect(family_, &QComboBox::activated, this, [this] { applyFilter(); });
  connect(grade_, &QComboBox::activated, this, [this] { applyFilter(); });
  connect(toAnalysis, &QPushButton::clicked, this, &TCatalogListingForm::ToAnalysisClick);
  connect(table()->horizontalHeader(), &QHeaderView::sectionClicked, this, &TCatalogListingForm::sortBy);
  connect(table(), &QTableWidget::cellDoubleClicked, this, [this] { ToAnalysisClick(); });
}

TCatalogListingForm::~TCatalogListingForm() = default;

CatalogListingView& TCatalogListingForm::view() {
  std::unique_ptr<CatalogListingView>& slot = views_[current_ == CoreShape::ECore ? 1 : 0];
  if (!slot) slot = std::make_unique<CatalogListingView>(current_, catalogListing(current_, messages_));
  return *slot;
}

void TCatalogListingForm::showCatalog(CoreShape shape) {
  selectShape(shape);
  show();
  raise();
  activateWindow();
}

void TCatalogListingForm::selectShape(CoreShape shape) {
  current_ = shape == CoreShape::ECore ? CoreShape::ECore : CoreShape::Toroid;
  shape_->setCurrentIndex(current_ == CoreShape::ECore ? 1 : 0);
  CatalogListingView& v = view();
  family_->clear();
  family_->addItem("All families");
  for (const std::string& family : v.families()) family_->addItem(QString::fromStdString(family));
  grade_->clear();
  grade_->addItem("All grades");
  for (int grade : v.grades()) grade_->addItem(QString::number(grade));
  applyFilter();
}

void TCatalogListingForm::applyFilter() {
  CatalogListingView& v = view();
  std::vector<std::string> families;
  std::vector<int> grades;
  if (family_->currentIndex() > 0) families.push_back(family_->currentText().toStdString());
  if (grade_->currentIndex() > 0) grades.push_back(grade_->currentText().toInt());
  v.setFilter(families, grades);
  showView();
}

void TCatalogListingForm::sortBy(int column) {
  view().sortBy(column);
  showView();
}

void TCatalogListingForm::parametersChanged() {
  if (isVisible()) showView();
}

void TCatalogListingForm::showView() {
  CatalogListingView& v = view();
  // The unit texts are padded for the fixed-width report; the headings want the bare unit.
  QString unit = QString::fromLatin1(params_.dimensionUnit()).trimmed();
  if (unit.endsWith('.')) unit.chop(1);
  v.setDimensionUnit(unit.toStdString(), params_.dimensionFactor());
  showListing(v.table());
}

void TCatalogListingForm::ToAnalysisClick() {
  const int row = table()->currentRow();
  const auto& shown = view().shown();
  if (row < 0 || row >= static_cast<int>(shown.size()) || table()->selectedItems().isEmpty()) {
    messages_.show("CATALOG LISTING", "Select a core of the listing first.");
    return;
  }
  if (toAnalysis_) toAnalysis_(shown[static_cast<std::size_t>(row)]->partNumber);
}

}  // namespace velquor
