// SPDX-License-Identifier: MIT
#include "app/zelkor2013_main.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/about_box.h"
#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/data_table_form.h"
#include "app/edit_history.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/program_icon.h"
#include "app/reqt_window.h"
#include "app/window_placer.h"
#include "app/wire_tables_window.h"
#include "forms/params_form.h"
#include "forms/workbench.h"
#include "velquor_version.h"

namespace velquor {

TZelkor2013Main::TZelkor2013Main(const AppServices& services, QWidget* parent)
    : TMainForm(services, std::make_unique<Workbench>(services.messages), parent) {
  setWindowIcon(programIcon());
  state_.versionDate = kVersionDateText;
  state_.catalogKind = 0;
  state_.title = kMainTitleText;
  state_.paramsLogName = kMainParamsLogName;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.width() / 4, s.height() / 20);
    resize(static_cast<int>(0.5 * s.width()), static_cast<int>(0.7 * s.height()));
  }
  WindowPlacer::manage(this, nullptr);
  showTitles();
  createForms();
}

TZelkor2013Main::~TZelkor2013Main() = default;

void TZelkor2013Main::createForms() {
  Workbench& bench = *bench_;
  materialSelect_ = new TZelkorMaterialSelect(bench.materials, &services_.messages, this);
  reqtForm_ = new TReqtForm(bench.requirements, this);
  reqtForm_->setSweepHandler([this] { sweepCommand(); });
  help_ = new THelp(this);
  aboutBox_ = new TAboutBox(this);
  paramsLogic_ = std::make_unique<ParamsForm>(services_.messages, bench.params);
  paramsLogic_->create(services_.workingFolder);
  paramsForm_ = new TParamsForm(*paramsLogic_, this);
  graphs_ = std::make_unique<GraphWindows>(bench, services_.messages, services_.dialogs, this);
  dataTable_ = new TDataTablPFE(bench, this);
  analysis_ = new TAnalysForm05(bench, graphs_.get(), this);
  history_ = new EditHistory(
      bench.requirements, bench.params,
      [this](ApplicationType application) {
        if (bench_->requirements.application() != application) setApplication(application);
        if (reqtForm_ != nullptr) reqtForm_->refresh();
      },
      [this] {
        if (paramsForm_ != nullptr && paramsForm_->isVisible()) paramsForm_->showForm();
        analysis_->parametersChanged();
        if (catalogListing_ != nullptr) catalogListing_->parametersChanged();
      },
      this);
  buildEditMenu();
  paramsForm_->setAcceptedHandler([this] {
    history_->parametersAccepted();
    analysis_->parametersChanged();
    if (catalogListing_ != nullptr) catalogListing_->parametersChanged();
  });
  reqtForm_->setAcceptedHandler([this] { history_->requirementAccepted(); });
  for (QWidget* window : {static_cast<QWidget*>(materialSelect_), static_cast<QWidget*>(reqtForm_),
                          static_cast<QWidget*>(help_), static_cast<QWidget*>(aboutBox_),
                          static_cast<QWidget*>(paramsForm_), static_cast<QWidget*>(&graphs_->designGraph()),
                          static_cast<QWidget*>(dataTable_), static_cast<QWidget*>(analysis_)})
    WindowPlacer::manage(window, this);
  dataTable_->setGraphWindows(graphs_.get());
  dataTable_->setAnalysisForm(analysis_);
  dataTable_->setFileDialogs(&services_.dialogs);
  analysis_->setFileDialogs(&services_.dialogs);
  wireTables_ = new TWireTablesForm(services_.messages, bench.params, this);
  catalogListing_ = new TCatalogListingForm(services_.messages, bench.params, this);
  // The reference listings open beside the window they are asked from, as the other windows do.
  WindowPlacer::manage(wireTables_, this);
  WindowPlacer::manage(catalogListing_, this);
  catalogListing_->setAnalysisTarget([this](const std::string& part) {
    syncFromRequirements();
    analysis_->showPart(state_.application, part);
  });

  // A shape change on the requirements screen moves the material selection
  // with it; "Core Material" opens the selection for the screen's shape.
  bench.requirements.setMaterialSelectionHooks([&bench](ShapeCode shape) { bench.materials.shape = shape; },
                                               [this, &bench](ShapeCode shape) {
                                                 bench.materials.open(shape);
                                                 materialSelect_->showForm();
                                               });
  bench.search.setShowTable([this] { dataTable_->showDesignTable(); });
}

void TZelkor2013Main::MaterialSelectionClick() {
  state_.openMaterialSelection();
  materialSelect_->showForm();
}

void TZelkor2013Main::showMaterialGraphs(int kind) {
  // The graphs follow the shape the material selection shows.
  const ShapeCode mode = workbench().materials.shape;
  state_.coreShape = mode;
  graphs_->showMaterialGraphs(kind, mode);
}

}  // namespace velquor
