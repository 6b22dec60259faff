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
  // What the program keeps whether or not a window shows it: the parameters
  // read from the log, the undo history of requirements and parameters, and
  // the hooks by which the engine opens a window.
  Workbench& bench = *bench_;
  paramsLogic_ = std::make_unique<ParamsForm>(services_.messages, bench.params);
  paramsLogic_->create(services_.workingFolder);
  history_ = new EditHistory(
      bench.requirements, bench.params,
      [this](Application application) {
        if (bench_->requirements.application() != application) setApplication(application);
        if (reqtForm_ != nullptr) reqtForm_->refresh();
      },
      [this] {
        if (paramsForm_ != nullptr && paramsForm_->isVisible()) paramsForm_->showForm();
        if (analysis_ != nullptr) analysis_->parametersChanged();
        if (catalogListing_ != nullptr) catalogListing_->parametersChanged();
      },
      this);
  buildEditMenu();

  // A shape change on the requirements screen moves the material selection
  // with it; "Core Material" opens the selection for the screen's shape.
  bench.requirements.setMaterialSelectionHooks([&bench](CoreShape shape) { bench.materials.shape = shape; },
                                               [this, &bench](CoreShape shape) {
                                                 bench.materials.open(shape);
                                                 materialSelect()->showForm();
                                               });
  bench.search.setShowTable([this] { dataTable()->showDesignTable(); });
}

void TZelkor2013Main::buildWindow(Window window) {
  Workbench& bench = *bench_;
  switch (window) {
    case Window::MaterialSelect:
      materialSelect_ = new TZelkorMaterialSelect(bench.materials, &services_.messages, this);
      WindowPlacer::manage(materialSelect_, this);
      break;
    case Window::Requirements:
      reqtForm_ = new TReqtForm(bench.requirements, this);
      reqtForm_->setSweepHandler([this] { sweepCommand(); });
      reqtForm_->setAcceptedHandler([this] { history_->requirementAccepted(); });
      WindowPlacer::manage(reqtForm_, this);
      break;
    case Window::Help:
      help_ = new THelp(this);
      WindowPlacer::manage(help_, this);
      break;
    case Window::About:
      aboutBox_ = new TAboutBox(this);
      WindowPlacer::manage(aboutBox_, this);
      break;
    case Window::Params:
      paramsForm_ = new TParamsForm(*paramsLogic_, this);
      paramsForm_->setAcceptedHandler([this] {
        history_->parametersAccepted();
        if (analysis_ != nullptr) analysis_->parametersChanged();
        if (catalogListing_ != nullptr) catalogListing_->parametersChanged();
      });
      WindowPlacer::manage(paramsForm_, this);
      break;
    case Window::Graphs:
      graphs_ = std::make_unique<GraphWindows>(bench, services_.messages, services_.dialogs, this);
      WindowPlacer::manage(&graphs_->designGraph(), this);
      break;
    case Window::Analysis:
      analysis_ = new TAnalysForm05(bench, graphs(), this);
      analysis_->setFileDialogs(&services_.dialogs);
      // The notes may have come from a session opened before the window was.
      analysis_->refreshNotes();
      WindowPlacer::manage(analysis_, this);
      break;
    case Window::DataTable:
      dataTable_ = new TDataTablPFE(bench, this);
      WindowPlacer::manage(dataTable_, this);
      // A row of the table opens its graphs and its analysis.
      dataTable_->setGraphWindows(graphs());
      dataTable_->setAnalysisForm(analysisForm());
      dataTable_->setFileDialogs(&services_.dialogs);
      break;
    case Window::WireTables:
      // The reference listings open beside the window they are asked from, as the other windows do.
      wireTables_ = new TWireTablesForm(services_.messages, bench.params, this);
      WindowPlacer::manage(wireTables_, this);
      break;
    case Window::CatalogListing:
      catalogListing_ = new TCatalogListingForm(services_.messages, bench.params, this);
      WindowPlacer::manage(catalogListing_, this);
      catalogListing_->setAnalysisTarget([this](const std::string& part) {
        syncFromRequirements();
        analysisForm()->showPart(state_.application, part);
      });
      break;
  }
}

void TZelkor2013Main::MaterialSelectionClick() {
  state_.openMaterialSelection();
  materialSelect()->showForm();
}

void TZelkor2013Main::showMaterialGraphs(int kind) {
  // The graphs follow the shape the material selection shows.
  const CoreShape mode = workbench().materials.shape;
  state_.coreShape = mode;
  graphs()->showMaterialGraphs(kind, indexOf(mode));
}

}  // namespace velquor
