// SPDX-License-Identifier: MIT
#include "app/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>

#include "app/about_box.h"
#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/chart_window.h"
#include "app/data_table_form.h"
#include "app/edit_history.h"
#include "app/file_dialogs.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "app/sweep_window.h"
#include "app/window_placer.h"
#include "app/wire_tables_window.h"
#include "design/core_selector.h"
#include "design/params_log.h"
#include "design/requirements.h"
#include "display/design_charts.h"
#include "files/design_log.h"
#include "files/params_log_file.h"
#include "files/requirement_file.h"
#include "files/requirement_file_reader.h"
#include "files/text_file_reading.h"
#include "forms/chart_names.h"
#include "forms/data_file_kind.h"
#include "forms/file_menu.h"
#include "forms/params_form.h"
#include "forms/printed_requirement.h"
#include "forms/sales_offices.h"
#include "forms/selector_setup.h"
#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

constexpr const char* kCoreSelectorCaption = "CORE SELECTOR";

// The recent-files list, in the settings file that keeps the window places.
constexpr const char* kRecentFilesKey = "recentFiles";
// This number is both the cap on the stored list and the number of file actions in the Open Recent
// menu. rebuildRecentMenu also uses it as the index of the "(none yet)" entry that follows those
// actions.
constexpr int kRecentFileCount = 8;
// QSettings cannot be copied, so returning it by value relies on the guaranteed elision of C++17.
// Each call makes a short-lived object on the same settings file, and its destructor writes
// pending changes, so a later call reads what an earlier one stored.
QSettings recentSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Velquor", "velquor");
}

// The platform's keys of the Files commands that have a standard one.
std::optional<QKeySequence> fileCommandKeys(FileCommand command) {
  switch (command) {
    case FileCommand::New:
      return QKeySequence(QKeySequence::New);
    case FileCommand::Open:
      return QKeySequence(QKeySequence::Open);
    case FileCommand::SaveSession:
      return QKeySequence(QKeySequence::Save);
    case FileCommand::Print:
      return QKeySequence(QKeySequence::Print);
    // A command without a standard key gives nullopt, and buildMenus then sets no shortcut at all
    // instead of an empty one.
    default:
      return std::nullopt;
  }
}

void setHint(QWidget* widget, const char* hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

// The tool tip of an action shows only in a menu with setToolTipsVisible(true), because QMenu
// hides tool tips by default. The status tip needs no such switch.
void setHint(QAction* action, const char* hint) {
  action->setToolTip(hint);
  action->setStatusTip(hint);
}

// One graph under two captions: menuCaption for the submenu of Core Selection, popupCaption for
// the popup that the Materials Data button and the References menu share. The position in the
// table plus one is the kind handed to showMaterialGraphs, so reordering the rows renumbers the
// kinds.
struct GraphKind {
  const char* menuCaption;
  const char* popupCaption;
};
constexpr GraphKind kGraphKinds[6] = {
    {"Initial Perm vs DC Bias", "Initial Perm vs DC Bias"},
    {"Percent Initial Perm vs DC Bias", "Percent Initial Perm vs DC Bias"},
    {"Percent Initial Perm vs AC Flux Density", "Percent Initial Perm vs AC Flux Density"},
    {"Effective Perm vs Frequency", "Effective Perm vs Frequency"},
    {"Core Loss @ 1 kHz", "Core LOSS @ 1kHZ"},
    {"Core Loss @ 100 kHz", "Core LOSS @ 100 kHZ"},
};

// One row feeds both a button of the main panel and an entry of the Automatic Designs menu, so the
// two stay in step. The ampersands in caption mark the button's Alt key; menuCaption has none.
// Both routes end in setApplication with code.
struct DesignButton {
  const char* name;
  const char* caption;
  const char* menuCaption;
  const char* hint;
  Application code;
};
constexpr DesignButton kDesignButtons[5] = {
    {"DCBiasedButton", "DC &Biased", "DC Biased", "Design of DC Biased Filter Inductors",
     Application::DcBiased},
    {"CtrlSwingButton", "&Controlled Swing", "Controlled Swing",
     "Design of DC Biased Controlled Swing Filter Inductors", Application::ControlledSwing},
    {"PfcBoostButton", "P&FC Boost", "PFC Boost",
     "Design of Power Factor Correction Boost Converter Inductors", Application::PfcBoost},
    {"AcInductorButton", "AC &Inductors", "AC Inductors", "Design of AC and Powerline Frequency Inductors",
     Application::AcInductor},
    {"ResonantButton", "R&esonant", "Resonant", "Design of  Resonant Converter Inductors",
     Application::Resonant},
};

}  // namespace

// state_ is built on *bench_, so bench_ must already own the workbench by then. Members are
// initialised in the order the class declares them, not in the order written here, so bench_ has
// to stay declared before state_, and the caller must pass a non-null workbench.
TMainForm::TMainForm(const AppServices& services, std::unique_ptr<Workbench> bench, QWidget* parent)
    : QMainWindow(parent), services_(services), bench_(std::move(bench)), state_(*bench_) {
  setObjectName("Zelkor2013Main");
  setWindowTitle("Zelkor2013Main");
  buildScreen();
  buildMenus();
  statusBar()->setObjectName("StatusBar");
}

// Defaulted here, where Workbench, SelectorSetup and SelectorResult are complete types, as
// unique_ptr needs in order to delete them.
TMainForm::~TMainForm() = default;

// Lays a title frame over a three-column grid. Grid row 0 is the common heading, row 1 the column
// headings, rows 2 to 6 the buttons, and row 7 takes spare height. The title, subtitle and version
// labels stay empty here; showTitles fills them when the window becomes active.
void TMainForm::buildScreen() {
  auto* central = new QWidget(this);
  central->setObjectName("MainPanel");
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(16, 10, 16, 10);
  layout->setSpacing(4);

  auto* titleGroup = new QFrame(central);
  titleGroup->setObjectName("TitleGroup");
  titleGroup->setFrameShape(QFrame::StyledPanel);
  auto* titleLayout = new QVBoxLayout(titleGroup);
  titleLayout->setSpacing(2);
  // The size is a factor of the label's default font, so the titles follow the font size of the
  // desktop: with a 10 point default, a scale of 1.8 gives 18 points. Labels stack in the order of
  // the calls.
  auto makeLabel = [&](const char* name, double scale, bool bold, Qt::Alignment align) {
    auto* label = new QLabel(titleGroup);
    label->setObjectName(name);
    label->setAlignment(align);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    titleLayout->addWidget(label);
    return label;
  };
  titleLabel_ = makeLabel("TitleLabel", 1.8, true, Qt::AlignCenter);
  QPalette titlePalette = titleLabel_->palette();
  titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  titleLabel_->setPalette(titlePalette);
  subTitleLabel_ = makeLabel("SubTitleLabel", 1.0, false, Qt::AlignCenter);
  QLabel* title2 = makeLabel("Title2Labl", 1.5, true, Qt::AlignCenter);
  title2->setText("VELQUOR");
  QLabel* author = makeLabel("AuthorLabel", 0.9, false, Qt::AlignCenter);
  author->setText("Inductor design on magnetic powder cores, by the Velquor developers");
  versDateLabel_ = makeLabel("versDateLabel", 0.9, false, Qt::AlignRight);
  layout->addWidget(titleGroup);

  auto* functions = new QFrame(central);
  functions->setObjectName("FunctionGroup");
  functions->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(functions);
  grid->setContentsMargins(18, 12, 18, 12);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(10);
  for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);
  auto heading = [&](const char* name, const char* text, int row, int column, int span = 1) {
    auto* label = new QLabel(text, functions);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    grid->addWidget(label, row, column, 1, span);
    return label;
  };
  QLabel* groupHeading = heading("AutoDesignLabel", "____AUTOMATIC DESIGN FUNCTIONS____", 0, 0, 3);
  setHint(groupHeading, "Select From The List Below. Program Will Prompt for Your Requirements");
  heading("ToroidECoreLabel", "TOROID AND E CORES", 1, 0);
  heading("ExistingDesignsLabel", "EXISTING DESIGNS", 1, 1);
  QLabel* references = heading("ReferencesLabel", "References", 1, 2);
  setHint(references, "Choose From The List of References Below");

  // The hint must be set on a finished button and the height is taken from its own size hint, so a
  // larger desktop font makes taller buttons instead of clipped captions.
  auto button = [&](const char* name, const char* caption, const char* hint, int row, int column) {
    auto* b = new QPushButton(caption, functions);
    b->setObjectName(name);
    setHint(b, hint);
    b->setMinimumHeight(b->sizeHint().height() + 10);
    grid->addWidget(b, row, column);
    return b;
  };
  // The bound repeats the size of kDesignButtons, and the rows land in grid rows 2 to 6 of the
  // first column. A sixth entry would need this bound raised and would reach row 7, which is the
  // stretch row.
  for (int i = 0; i < 5; ++i) {
    const DesignButton& d = kDesignButtons[i];
    QPushButton* b = button(d.name, d.caption, d.hint, 2 + i, 0);
    const Application code = d.code;
    connect(b, &QPushButton::clicked, this, [this, code] { setApplication(code); });
  }
  QPushButton* analysis =
      button("AnalysisButton", "&Analysis",
             "Analize An Existing Inductor Design.  Calculates inductance, flux densities, losses.", 2, 1);
  connect(analysis, &QPushButton::clicked, this, &TMainForm::analysisCommand);
  QPushButton* started =
      button("GettingStartedButton", "GETTING STARTED", "Press For A Guide To Using This Program", 3, 1);
  connect(started, &QPushButton::clicked, this, &TMainForm::gettingStartedCommand);

  QPushButton* materialsData =
      button("MaterialsDataButton", "Materials Data",
             "Graphs of Permeability and Loss Properties of Selected Materials", 2, 2);
  // One popup serves two places: this button and Materials Data in the References menu. The main
  // window is its parent and deletes it.
  materialsPopup_ = materialPropertiesMenu(this, true);
  materialsPopup_->setObjectName("MaterialsPopup");
  // The popup opens under its button, wherever the window is.
  connect(materialsData, &QPushButton::clicked, this, [this, materialsData] {
    materialsPopup_->popup(materialsData->mapToGlobal(QPoint(0, materialsData->height())));
  });
  QPushButton* selection = button("MaterialSelectionButton", "Material Selection",
                                  "Select One or More Iron Powder Matrials", 3, 2);
  connect(selection, &QPushButton::clicked, this, [this] { MaterialSelectionClick(); });
  QPushButton* wire =
      button("WireTablesButton", "Wire Tables",
             "Tables of Resistance at Temperature, Dimensions, and Winding Data for single through "
             "quad film insulation.",
             4, 2);
  connect(wire, &QPushButton::clicked, this, &TMainForm::wireTablesCommand);
  QPushButton* listings = button("CatalogListingsButton", "Catalog Listings ",
                                 "Display Core Data from the Kandrix Catalog", 5, 2);
  connect(listings, &QPushButton::clicked, this, &TMainForm::catalogListingCommand);
  QPushButton* selector = button("CoreSelectorButton", "Core Selector",
                                 "Chart of the Energy L·I² Each Core of the Selected Materials Holds", 6, 2);
  connect(selector, &QPushButton::clicked, this, &TMainForm::coreSelectorCommand);
  // Row 7 holds no widget, so extra height collects there and the button rows keep their spacing.
  grid->setRowStretch(7, 1);
  // Three columns of equal width.
  int widest = 0;
  // This must come after the last button is made, since findChildren sees only the buttons that
  // exist by now. With a widest button of 150 pixels each column gets at least 162, and the equal
  // column stretch keeps the columns alike when the window grows.
  for (const QPushButton* b : functions->findChildren<QPushButton*>())
    widest = std::max(widest, b->sizeHint().width());
  for (int column = 0; column < 3; ++column) grid->setColumnMinimumWidth(column, widest + 12);
  layout->addWidget(functions, 1);
  layout->addStretch(0);
  // On a screen smaller than the panel the window fits the screen and the panel scrolls.
  setCentralWidget(WindowPlacer::scrollingContent(this, central));
}

// Makes a new menu at each call, owned by the given parent, with the same six graphs in either set
// of captions. The kind is captured by value because the loop variable is gone when an action is
// triggered.
QMenu* TMainForm::materialPropertiesMenu(QWidget* parent, bool popupCaptions) {
  auto* menu = new QMenu(parent);
  for (int kind = 1; kind <= 6; ++kind) {
    const GraphKind& g = kGraphKinds[kind - 1];
    QAction* action = menu->addAction(popupCaptions ? g.popupCaption : g.menuCaption);
    connect(action, &QAction::triggered, this, [this, kind] { showMaterialGraphs(kind); });
  }
  return menu;
}

void TMainForm::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");

  QMenu* files = bar->addMenu("&Files");
  files->setObjectName("FilesMenu");
  files->setToolTipsVisible(true);
  // The items come from the table kFileMenuItems and the switch below ties each command to its
  // method. A command added to the table needs a case there too, or its item would do nothing when
  // chosen. Save as Logfile and the condensed save share saveLogCommand and differ only in its
  // flag.
  for (const FileMenuItem& item : kFileMenuItems) {
    QAction* action = files->addAction(item.caption);
    setHint(action, item.hint);
    const FileCommand command = item.command;
    if (const std::optional<QKeySequence> keys = fileCommandKeys(command)) action->setShortcut(*keys);
    connect(action, &QAction::triggered, this, [this, command] {
      switch (command) {
        case FileCommand::New:
          newCommand();
          break;
        case FileCommand::Open:
          openFileCommand();
          break;
        case FileCommand::OpenRequirement:
          openRequirementFileCommand();
          break;
        case FileCommand::OpenLog:
          openLogCommand();
          break;
        case FileCommand::OpenLastSession:
          openLastSessionCommand();
          break;
        case FileCommand::Close:
          closeFileCommand();
          break;
        case FileCommand::SaveRequirement:
          saveRequirementCommand();
          break;
        case FileCommand::SaveLog:
          saveLogCommand(false);
          break;
        case FileCommand::SaveCondensed:
          saveLogCommand(true);
          break;
        case FileCommand::SaveSession:
          saveSessionCommand();
          break;
        case FileCommand::Print:
          printCommand();
          break;
      }
    });
  }
  // The page Print prints, in a print preview that prints it too.
  QAction* preview = files->addAction("Print Pre&view");
  preview->setObjectName("PrintPreviewItem");
  setHint(preview, "Shows the page Print prints for a SINGLE DESIGN, and prints it from there");
  connect(preview, &QAction::triggered, this, [this] { printCommand(true); });
  // The member has to be set before rebuildRecentMenu runs, because that method returns at once
  // while recentMenu_ is null.
  recentMenu_ = files->addMenu("Open &Recent");
  recentMenu_->setObjectName("RecentFilesMenu");
  recentMenu_->setToolTipsVisible(true);
  rebuildRecentMenu();
  files->addSeparator();
  QAction* exit = files->addAction("E&xit");
  exit->setObjectName("ExitItem");
  exit->setShortcut(QKeySequence::Quit);
  setHint(exit, "Closes Velquor (asks first when designs are not saved)");
  // Exit closes the window instead of quitting the application directly, so closeEvent can ask
  // about unsaved designs and store the window place and the parameters.
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* references = bar->addMenu("&References");
  references->setObjectName("ReferencesMenu");
  QAction* coresCatalog = references->addAction("Cores Catalog");
  connect(coresCatalog, &QAction::triggered, this, &TMainForm::catalogListingCommand);
  QAction* materialsData = references->addAction("Materials Data");
  // The References menu is already closing when this runs, so the popup is placed under its title
  // in the menu bar. actionGeometry gives coordinates inside the bar, which mapToGlobal turns into
  // the screen position popup expects.
  connect(materialsData, &QAction::triggered, this, [this, references] {
    const QRect item = menuBar()->actionGeometry(references->menuAction());
    materialsPopup_->popup(menuBar()->mapToGlobal(item.bottomLeft()));
  });
  QAction* wireTables = references->addAction("Wire Tables");
  connect(wireTables, &QAction::triggered, this, &TMainForm::wireTablesCommand);
  QAction* coreSelector = references->addAction("Core Selector");
  connect(coreSelector, &QAction::triggered, this, &TMainForm::coreSelectorCommand);
  QAction* salesOffices = references->addAction("Sales Offices");
  connect(salesOffices, &QAction::triggered, this, &TMainForm::salesOfficesCommand);

  QMenu* designs = bar->addMenu("Automatic &Designs");
  designs->setObjectName("AutomaticDesignsMenu");
  designs->setToolTipsVisible(true);
  for (const DesignButton& d : kDesignButtons) {
    QAction* action = designs->addAction(d.menuCaption);
    setHint(action, d.hint);
    const Application code = d.code;
    connect(action, &QAction::triggered, this, [this, code] { setApplication(code); });
  }

  coreSelectionMenu_ = bar->addMenu("Core &Selection");
  coreSelectionMenu_->setObjectName("CoreSelectionMenu");
  // The two shape items are checkable but form no exclusive action group, so Qt does not keep one
  // of them checked. selectCoreShape and coreSelectionMenuOpened set both marks from state_
  // instead.
  toroidItem_ = coreSelectionMenu_->addAction("Toroid");
  toroidItem_->setCheckable(true);
  toroidItem_->setChecked(true);
  eCoreItem_ = coreSelectionMenu_->addAction("E-Core");
  eCoreItem_->setCheckable(true);
  connect(toroidItem_, &QAction::triggered, this, [this] { selectCoreShape(CoreShape::Toroid); });
  connect(eCoreItem_, &QAction::triggered, this, [this] { selectCoreShape(CoreShape::ECore); });
  QAction* selection = coreSelectionMenu_->addAction("&Material Selection");
  connect(selection, &QAction::triggered, this, [this] { MaterialSelectionClick(); });
  QMenu* properties = materialPropertiesMenu(coreSelectionMenu_, false);
  properties->setTitle("Materials Properties");
  coreSelectionMenu_->addMenu(properties);
  connect(coreSelectionMenu_, &QMenu::aboutToShow, this, &TMainForm::coreSelectionMenuOpened);

  QMenu* display = bar->addMenu("Da&ta Display");
  display->setObjectName("DataDisplayMenu");
  QAction* table = display->addAction("Electrical and Dimensions");
  connect(table, &QAction::triggered, this, &TMainForm::dataDisplayCommand);
  const char* const graphCaptions[] = {"% Perm vs DC Bias", "% Perm vs AC Flux", "Inductance vs Current"};
  // The graphs are numbered from 1 in the order of the captions, and designGraphCommand relies on
  // that numbering.
  for (int graph = 1; graph <= 3; ++graph) {
    QAction* action = display->addAction(graphCaptions[graph - 1]);
    connect(action, &QAction::triggered, this, [this, graph] { designGraphCommand(graph); });
  }

  // An action placed straight in the bar, without a drop-down: one click opens the parameters
  // screen.
  QAction* parameters = bar->addAction("&Parameters");
  parameters->setObjectName("ParametersMenu");
  connect(parameters, &QAction::triggered, this, &TMainForm::parametersCommand);

  QMenu* help = bar->addMenu("&Help");
  help->setObjectName("HelpMenu");
  QAction* about = help->addAction("About");
  connect(about, &QAction::triggered, this, &TMainForm::aboutCommand);
  QAction* topics = help->addAction("Help Topics");
  topics->setShortcut(QKeySequence::HelpContents);
  connect(topics, &QAction::triggered, this, &TMainForm::helpTopicsCommand);
}

// Apart from buildMenus because it needs history_, and it does nothing while there is none. It
// must run after buildMenus, since it finds its place by the menus already in the bar. The undo
// stack makes both actions, so it also enables, disables and words them as the history changes.
void TMainForm::buildEditMenu() {
  if (history_ == nullptr) return;
  auto* edit = new QMenu("&Edit", menuBar());
  edit->setObjectName("EditMenu");
  QAction* undo = history_->stack()->createUndoAction(edit, "&Undo");
  undo->setObjectName("UndoItem");
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = history_->stack()->createRedoAction(edit, "&Redo");
  redo->setObjectName("RedoItem");
  redo->setShortcut(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);
  // Inserting before the second entry puts Edit right after Files. With fewer than two entries the
  // null action makes insertMenu append. insertMenu does not take ownership, which is why the menu
  // was created with the menu bar as its parent.
  const QList<QAction*> menus = menuBar()->actions();
  menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, edit);
}

void TMainForm::showTitles() {
  titleLabel_->setText(QString::fromStdString(state_.title));
  subTitleLabel_->setText(QString::fromStdString(state_.banner));
  versDateLabel_->setText(QString::fromStdString(state_.versionDate));
}

// Passes the addresses of the catalog and material data inside bench_, together with the kind of
// catalog state_ holds now. It is called again at each activation of the main window and before an
// analysis, so a changed catalogKind reaches the requirements.
void TMainForm::handCatalogOver() {
  bench_->requirements.setCatalog(&bench_->catalog, &bench_->material, state_.catalogKind);
}

// ActivationChange comes both when the window gains and when it loses the focus; isActiveWindow
// lets only the gain through. The base class gets the event in either case.
void TMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    handCatalogOver();
    showTitles();
  }
  QMainWindow::changeEvent(event);
}

// The state changes before the screen is shown, so the form opens with the new application already
// in place. A null form leaves the choice made and shows nothing.
void TMainForm::setApplication(Application code) {
  state_.setApplication(code);
  if (TReqtForm* form = reqtForm()) form->showForm();
}

void TMainForm::syncFromRequirements() { state_.syncFromRequirements(); }

void TMainForm::showMaterialGraphs(int /*kind*/) {}

// The shape may have changed on the requirements screen since the menu was last open, so state_ is
// brought up to date just before the marks are drawn.
void TMainForm::coreSelectionMenuOpened() {
  syncFromRequirements();
  toroidItem_->setChecked(state_.toroidChecked());
  eCoreItem_->setChecked(state_.eCoreChecked());
}

// Qt has already toggled the clicked item when this runs. Clicking Toroid while it is checked
// unchecks it, for example, so both marks are set again from state_.
void TMainForm::selectCoreShape(CoreShape shape) {
  state_.selectCoreShape(shape);
  toroidItem_->setChecked(state_.toroidChecked());
  eCoreItem_->setChecked(state_.eCoreChecked());
  // Tests the member instead of calling reqtForm(), so a requirements screen that does not exist
  // yet is simply left out.
  if (reqtForm_ != nullptr) reqtForm_->refresh();
}

void TMainForm::wireTablesCommand() {
  if (TWireTablesForm* window = wireTables()) window->showWireTables();
}

void TMainForm::catalogListingCommand() {
  syncFromRequirements();
  if (TCatalogListingForm* window = catalogListing()) window->showCatalog(state_.coreShape);
}

// Runs the selector afresh at each call from the present requirements and parameters, then shows
// the chart. The setup and the result are kept as members because a pick on the chart comes later
// and needs the very data the chart was drawn from.
void TMainForm::coreSelectorCommand() {
  syncFromRequirements();
  Workbench& bench = *bench_;
  // Every shape but ECore is treated as Toroid, so the selector is handed one of these two values
  // only.
  const CoreShape shape = state_.coreShape == CoreShape::ECore ? CoreShape::ECore : CoreShape::Toroid;
  selectorSetup_ = std::make_unique<SelectorSetup>(
      selectorSetup(bench.requirements, bench.params, shape, bench.catalog, &bench.material));
  selectorResult_ = std::make_unique<SelectorResult>(
      runCoreSelector(bench.params, selectorSetup_->session, selectorSetup_->point));
  if (coreSelector_ == nullptr) {
    coreSelector_ = new ChartWindow(services_.messages, services_.dialogs, this);
    coreSelector_->setObjectName("CoreSelectorWindow");
    // Installed once, when the window is made. The handler goes through this to selectorSetup_ and
    // selectorResult_ at the time of the pick, so it works on the latest run although the window
    // is reused.
    coreSelector_->setPickHandler([this](const ChartPick& pick) {
      // The null test covers coreSelectorPick, which uses analysisForm() without testing it again.
      // Points without a name stand for no part and are ignored.
      if (analysisForm() == nullptr || pick.point.name.empty()) return;
      coreSelectorPick(pick.point.item, pick.point.name);
    });
  }
  coreSelector_->setCharts({selectorChart(*selectorResult_, selectorShapeName(shape))}, 1,
                           selectorChartStem(shape));
  coreSelector_->show();
  coreSelector_->raise();
  coreSelector_->activateWindow();
}

// Turns a picked point into an analysis. If the core is found in the last result and a design for
// it is kept, the analysis opens with that design as DcBiased. In the other cases it opens with
// the part alone and a message asks for the turns and wire.
void TMainForm::coreSelectorPick(int listIndex, const std::string& partNumber) {
  const SelectorCore* picked = nullptr;
  if (selectorResult_ != nullptr)
    for (const SelectorCore& core : selectorResult_->cores)
      if (core.listIndex == listIndex && core.partNumber == partNumber) picked = &core;
  if (picked != nullptr && selectorSetup_ != nullptr) {
    const float inductance = selectorDesignInductance(*selectorResult_, *picked);
    const SelectorDesign design =
        selectorDesign(bench_->params, selectorSetup_->session, selectorSetup_->point, listIndex, inductance);
    if (design.kept) {
      analysisForm()->showDesign(Application::DcBiased, design.row, design.session, design.session.windg);
      return;
    }
  }
  // The part alone: no turns or wire of an earlier design are left under it.
  analysisForm()->showBarePart(Application::DcBiased, partNumber);
  services_.messages.show(
      kCoreSelectorCaption,
      cformat("The core selector has no design of %s to analyse: enter its turns and wire.",
              partNumber.c_str()));
}

// The window is made at first use and kept. Its parent is the requirements screen if there is one
// at that moment, else the main window, and later calls do not change it. The requirements are
// passed at each opening, so the dialog starts from the current ones.
void TMainForm::sweepCommand() {
  if (sweep_ == nullptr) {
    QWidget* parent = reqtForm_ != nullptr ? static_cast<QWidget*>(reqtForm_) : static_cast<QWidget*>(this);
    sweep_ = new SweepWindow(*bench_, services_.messages, services_.dialogs, parent);
  }
  sweep_->openDialog(bench_->requirements);
}

void TMainForm::salesOfficesCommand() { services_.messages.show(kSalesOfficesCaption, kSalesOfficesText); }

void TMainForm::saveRequirementCommand() {
  // The requirement last accepted may be of an application chosen on the
  // requirements screen itself; take it over so the entry is not empty.
  syncFromRequirements();
  const AcceptedRequirement accepted = bench_->requirements.accepted();
  std::string summary;
  // Two signs of nothing to save are tested: a zero result and an empty summary. Both stop the
  // command before any file dialog appears.
  if (requirementSummary(accepted.application, accepted, summary) == 0 || summary.empty()) {
    services_.messages.show(kNothingToSaveCaption, kNothingToSaveText);
    return;
  }
  // The date is taken before the dialog opens, so the entry carries the moment of the command, not
  // of the answer. An empty file name afterwards means no file was chosen and ends the command
  // silently, as in the other file commands here.
  const std::string date = logDateText(std::time(nullptr));
  const std::string file = services_.dialogs.appendFileName(kRequirementDialogTitle, kRequirementDialogFilter,
                                                            kRequirementInitialName);
  if (file.empty()) return;
  saveRequirementToFile(file, date, summary, services_.messages);
}

void TMainForm::openFileCommand() {
  const std::string file = services_.dialogs.openFileName(kOpenDialogTitle, kOpenDialogFilter);
  if (!file.empty()) openByContent(file);
}

// A missing key reads as an empty list. QSettings may give a list of one back from an INI file as
// a plain string, which toStringList turns into a list of one again.
QStringList TMainForm::recentFiles() { return recentSettings().value(kRecentFilesKey).toStringList(); }

// The path is made absolute first, so a file reached through different relative names has one
// entry. Removing before prepending moves a known file to the front: noting C in A, B, C gives C,
// A, B. A ninth file pushes the oldest out. The menu is relabelled at once to match.
void TMainForm::noteRecentFile(const std::string& file) {
  const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
  QStringList files = recentFiles();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFileCount) files.removeLast();
  recentSettings().setValue(kRecentFilesKey, files);
  rebuildRecentMenu();
}

void TMainForm::rebuildRecentMenu() {
  if (recentMenu_ == nullptr) return;
  // The menu's actions are made once and only relabelled: an action may be
  // the one whose trigger opened the file that changed the list.
  if (recentMenu_->actions().isEmpty()) {
    // The positions made here are fixed and used below: indices 0 to 7 are the files, 8 is "(none
    // yet)", 9 the separator and 10 Clear, which must stay last because it is found with back().
    // The handler reads the path from the action's data when triggered, so relabelling needs no
    // new connection.
    for (int i = 0; i < kRecentFileCount; ++i) {
      QAction* action = recentMenu_->addAction(QString());
      connect(action, &QAction::triggered, this,
              [this, action] { openRecentFile(action->data().toString()); });
    }
    recentMenu_->addAction("(none yet)")->setEnabled(false);
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction("&Clear the List");
    connect(clear, &QAction::triggered, this, [this] {
      recentSettings().remove(kRecentFilesKey);
      rebuildRecentMenu();
    });
  }
  const QStringList files = recentFiles();
  const QList<QAction*> actions = recentMenu_->actions();
  for (int i = 0; i < kRecentFileCount; ++i) {
    QAction* action = actions[i];
    // Slots past the end of the list are hidden and emptied. With three files, slots 0 to 2 show
    // and slots 3 to 7 carry no path.
    const bool used = i < files.size();
    action->setVisible(used);
    action->setData(used ? files[i] : QString());
    // The digit after the ampersand is the entry's key, counted from 1. The file name is filled in
    // last, so a percent sign in it is not taken for a place marker.
    action->setText(used ? QString("&%1  %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()) : QString());
    action->setToolTip(used ? files[i] : QString());
    action->setStatusTip(used ? files[i] : QString());
  }
  actions[kRecentFileCount]->setVisible(files.isEmpty());
  actions.back()->setEnabled(!files.isEmpty());
}

// path is a string of the handler's own, taken from the action's data, so it stays the same while
// rebuildRecentMenu relabels the actions. The stored paths are absolute, as noteRecentFile writes
// them, and so removeAll finds the exact entry.
void TMainForm::openRecentFile(const QString& path) {
  if (path.isEmpty()) return;
  if (!QFileInfo::exists(path)) {
    // A file moved or deleted since leaves the list with a word.
    services_.messages.show(kOpenFileCaption, "The file " + path.toStdString() + " no longer exists.");
    QStringList kept = recentFiles();
    kept.removeAll(path);
    recentSettings().setValue(kRecentFilesKey, kept);
    rebuildRecentMenu();
    return;
  }
  openByContent(path.toStdString());
}

// The kind of file is judged from its text, not from its extension, and the matching loader then
// reads the file itself. Open and Open Recent come through here; the commands for one kind of file
// call the loaders directly and leave openedFile_ and the title as they are.
bool TMainForm::openByContent(const std::string& file) {
  const TextFileReading text = readTextFile(file);
  if (!text.ok) {
    services_.messages.show(kOpenFileCaption, fileProblemText(file, text.badLine, text.problem));
    return false;
  }
  const DataFileKind kind = dataFileKind(text.text);
  bool opened = false;
  switch (kind) {
    case DataFileKind::Session:
      opened = openSessionFile(file);
      break;
    case DataFileKind::Log:
      opened = openLogFile(file);
      break;
    case DataFileKind::Requirement:
      opened = openRequirementFile(file);
      break;
    case DataFileKind::Unknown:
      services_.messages.show(
          kOpenFileCaption, cformat("The file %s is none of the files this program opens: a session file, a "
                                    "log file (both JSON, written by Save Session and Save as Logfile) or a "
                                    "requirement file (written by Save Requirement TO File).",
                                    shownPath(file).c_str()));
      return false;
  }
  // The loaders report their own problems, so no message is added. After a failure, or when no
  // requirement is chosen from the list, the earlier openedFile_ and title stay.
  if (!opened) return false;
  openedFile_ = file;
  setWindowTitle(
      QString("Zelkor2013Main - %1")
          .arg(QString::fromStdString(shownText(std::filesystem::path(file).filename().string()))));
  return true;
}

// Forgets the file's name and restores the plain title. The designs and requirements loaded from
// it stay in the workbench; New is the command that clears the requirement.
void TMainForm::closeFileCommand() {
  if (openedFile_.empty()) {
    services_.messages.show(kCloseFileCaption, "No file is open: Open names the file that Close closes.");
    return;
  }
  openedFile_.clear();
  setWindowTitle("Zelkor2013Main");
}

void TMainForm::newCommand() {
  // Results count as saved while bench_->runs equals savedRuns_, which a full log, a session save,
  // and the opening of a log or session bring level. With savedRuns_ at 2 and runs at 3 the
  // question is asked.
  const bool unsavedResults = bench_->table.result.hasResults != 0 && bench_->runs != savedRuns_;
  if (unsavedResults || entriesChangedSinceSave()) {
    const MessageAnswer answer =
        services_.messages.askToSave(kNewCaption, unsavedResults ? kNewWithDesignsText : kNewWithEntriesText);
    if (answer == MessageAnswer::Cancel) return;
    if (answer == MessageAnswer::Save) {
      // saveSessionCommand returns no result, so success is read from its effects: a written
      // session makes the undo stack clean and savedRuns_ equal to runs. If either still differs,
      // New stops before anything is cleared.
      saveSessionCommand();
      // A save cancelled or refused keeps everything as it was.
      if (entriesChangedSinceSave() || (unsavedResults && bench_->runs != savedRuns_)) return;
    }
  }
  syncFromRequirements();
  state_.setApplication(state_.application);
  bench_->requirements.clearRequirement();
  // A new requirement starts from nothing to lose.
  markEntriesSaved();
  if (TReqtForm* form = reqtForm()) form->showForm();
}

// Without an edit history there is nothing to compare, so the entries count as unchanged. With
// one, the clean mark of the undo stack is the measure, and undoing back to the saved point makes
// the entries unchanged again.
bool TMainForm::entriesChangedSinceSave() const {
  return history_ != nullptr && !history_->stack()->isClean();
}

void TMainForm::markEntriesSaved() {
  if (history_ != nullptr) history_->stack()->setClean();
}

// Common end of opening a requirement file and of taking over a log's requirement. The shape and
// application are set and the requirement is loaded before syncFromRequirements, which would
// otherwise bring back values of the earlier requirement. The menu marks and the screen follow
// last, from the finished state.
void TMainForm::showLoadedRequirement(const AcceptedRequirement& requirement) {
  state_.coreShape = requirement.shape == CoreShape::ECore ? CoreShape::ECore : CoreShape::Toroid;
  state_.setApplication(requirement.application);
  bench_->requirements.loadRequirement(requirement);
  syncFromRequirements();
  toroidItem_->setChecked(state_.toroidChecked());
  eCoreItem_->setChecked(state_.eCoreChecked());
  if (TReqtForm* form = reqtForm()) form->showForm();
}

void TMainForm::openRequirementFileCommand() {
  const std::string file =
      services_.dialogs.openFileName(kOpenRequirementDialogTitle, kRequirementDialogFilter);
  if (!file.empty()) openRequirementFile(file);
}

bool TMainForm::openRequirementFile(const std::string& file) {
  const RequirementFileReading reading = readRequirementFile(file);
  // A problem with the whole file ends the opening. Single unreadable entries are only listed in a
  // message, and the rest are still offered.
  if (!reading.problem.empty()) {
    services_.messages.show(kOpenRequirementCaption, fileProblemText(file, reading.badLine, reading.problem));
    return false;
  }
  if (!reading.skipped.empty()) {
    std::string text = cformat("%zu entries of %s cannot be read and are not offered:\n",
                               reading.skipped.size(), shownPath(file).c_str());
    for (const std::string& skipped : reading.skipped) text += skipped + "\n";
    services_.messages.show(kOpenRequirementCaption, text);
  }
  std::vector<std::string> items;
  // The list shows numbers from 1 while the chosen index counts from 0, so picking "2." gives
  // index 1 and the second entry.
  for (std::size_t k = 0; k < reading.entries.size(); ++k)
    items.push_back(cformat("%zu.  %s", k + 1, requirementEntryTitle(reading.entries[k]).c_str()));
  const int chosen = services_.dialogs.chooseItem(kOpenRequirementCaption,
                                                  "Requirement to load into the requirements screen:", items);
  // A negative index means no choice was made. The upper bound also covers a file without readable
  // entries, where no index is valid. The file joins the recent list only once a requirement has
  // been loaded.
  if (chosen < 0 || chosen >= static_cast<int>(reading.entries.size())) return false;
  showLoadedRequirement(reading.entries[static_cast<std::size_t>(chosen)].requirement);
  noteRecentFile(file);
  return true;
}

// Writes either the full log or, with condensed set, one captured for the row selected in the data
// table; -1 stands for no single row. The requirement is synchronised after the dialog and before
// the capture, so the log gets what holds at the time of writing.
void TMainForm::saveLogCommand(bool condensed) {
  if (bench_->table.result.hasResults == 0) {
    services_.messages.show(kLogCaption, "There is no design to save yet: run a design first.");
    return;
  }
  const std::string date = logDateText(std::time(nullptr));
  const std::string file =
      services_.dialogs.saveFileName(condensed ? kSaveCondensedDialogTitle : kSaveLogDialogTitle,
                                     kLogDialogFilter, condensed ? kCondensedInitialName : kLogInitialName);
  if (file.empty()) return;
  syncFromRequirements();
  const DesignLog log = captureDesignLog(bench_->table, bench_->params, bench_->requirements.accepted(), date,
                                         condensed ? selectedTableRow() : -1);
  std::string error;
  if (!writeDesignLog(log, file, error)) {
    services_.messages.show(kLogCaption, error);
    return;
  }
  // A condensed log does not count as saving: savedRuns_ and the clean mark stay as they were, so
  // New and closing the program still ask about the designs.
  if (!condensed) {
    savedRuns_ = bench_->runs;
    markEntriesSaved();
  }
  noteRecentFile(file);
}

void TMainForm::openLogCommand() {
  const std::string file = services_.dialogs.openFileName(kOpenLogDialogTitle, kLogDialogFilter);
  if (!file.empty()) openLogFile(file);
}

bool TMainForm::openLogFile(const std::string& file) {
  // The whole log is read and checked before the workbench is touched, so a file that cannot be
  // read leaves the present designs and parameters in place.
  const DesignLogReading reading = readDesignLog(file);
  if (!reading.ok) {
    services_.messages.show(kLogCaption, fileProblemText(file, reading.line, reading.problem));
    return false;
  }
  // The logged texts are in the log's units and wire standard; the table's
  // headings follow the parameters, so these take the log's.
  DesignParams& params = bench_->params;
  // The message appears only if the units or the gauge really differ. applyUnitSystem has to
  // follow the assignment of units, and all of it comes before the log's texts are put into the
  // table.
  if (params.units != reading.log.units || params.gaugeStd != reading.log.gaugeStd) {
    params.units = reading.log.units;
    params.gaugeStd = reading.log.gaugeStd;
    params.applyUnitSystem();
    services_.messages.show(kLogCaption,
                            cformat("The units are now %s and the wire gauge %s, as in the log.",
                                    unitSystemSpec(params.units).name, gaugeLogCode(params.gaugeStd)));
  }
  applyDesignLog(reading.log, bench_->table, &bench_->material);
  bench_->requirements.setAccepted(reading.log.requirement);
  // This follows applyDesignLog, so that the designs just loaded, which a file already holds,
  // count as saved.
  savedRuns_ = bench_->runs;
  markEntriesSaved();
  noteRecentFile(file);
  // The table takes the log's selection, sort and date over as it shows.
  if (TDataTablPFE* table = dataTable()) table->showDesignTable();
  std::string summary;
  requirementSummary(reading.log.requirement.application, reading.log.requirement, summary);
  // Any answer but Ok leaves the requirements screen alone. The log is open either way and its
  // requirement is already the accepted one, so the method still returns true.
  if (services_.messages.show(
          kLogCaption, "Load the requirement of this log into the requirements screen?\n\n" + summary) ==
      MessageAnswer::Ok)
    showLoadedRequirement(reading.log.requirement);
  return true;
}

void TMainForm::saveSessionCommand() {
  const std::string date = logDateText(std::time(nullptr));
  // A fresh account may have no documents folder yet: offer the home folder then.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const std::string initial = QDir(QDir(folder).absolutePath()).filePath(kSessionInitialName).toStdString();
  const std::string file =
      services_.dialogs.saveFileName(kSaveSessionDialogTitle, kSessionDialogFilter, initial);
  if (file.empty()) return;
  // Must come before the capture, since the session stores the application and shape from state_,
  // and these may lag behind the requirements screen.
  syncFromRequirements();
  const Session session = captureSession(*bench_, state_.application, state_.coreShape, date);
  std::string error;
  if (!writeSessionFile(session, file, error)) {
    services_.messages.show(kSessionCaption, error);
    return;
  }
  // Only a session really written marks the designs and entries as saved; newCommand and
  // closeEvent depend on this to notice a failed save.
  savedRuns_ = bench_->runs;
  markEntriesSaved();
  noteRecentFile(file);
  statusBar()->showMessage(QString("Session saved to %1").arg(QString::fromStdString(file)));
  // Failing to note the file affects only Open Last Session. The session itself is on disk by now,
  // so this is a message and not a failed save.
  if (!rememberLastSessionFile(services_.notesFolder, file))
    services_.messages.show(
        kSessionCaption,
        cformat("The session was saved, but the program could not note %s as the last session "
                "file in %s.",
                shownPath(file).c_str(), shownPath(services_.notesFolder.string()).c_str()));
}

void TMainForm::openLastSessionCommand() {
  const std::filesystem::path file = lastSessionFile(services_.notesFolder);
  if (file.empty()) {
    services_.messages.show(kSessionCaption, "No session has been saved yet: Save Session writes one.");
    return;
  }
  // The result can be dropped because openSessionFile reports its own problems, such as a noted
  // file that can no longer be read.
  openSessionFile(file.string());
}

bool TMainForm::openSessionFile(const std::string& file) {
  // Reads into a separate Session, using the workbench's material data, and changes nothing until
  // the reading is known to be good.
  const SessionReading reading = readSessionFile(file, bench_->material);
  if (!reading.ok) {
    services_.messages.show(kSessionCaption, fileProblemText(file, reading.line, reading.problem));
    return false;
  }
  const Session& session = reading.session;
  // The workbench is restored first, since everything after it reads from it: savedRuns_ takes the
  // restored run count, and the menu marks and screens show restored values.
  applySession(session, *bench_);
  savedRuns_ = bench_->runs;
  markEntriesSaved();
  noteRecentFile(file);
  state_.application = session.application;
  state_.coreShape = session.coreShape == CoreShape::ECore ? CoreShape::ECore : CoreShape::Toroid;
  toroidItem_->setChecked(state_.toroidChecked());
  eCoreItem_->setChecked(state_.eCoreChecked());
  // Every screen shows the restored values.
  if (reqtForm_ != nullptr) reqtForm_->refresh();
  if (paramsLogic_) paramsLogic_->setApplication(bench_->params.application);
  // showForm would bring up a hidden screen, so only a visible parameters screen is shown again.
  // paramsLogic_ has already been given the application, whether or not its screen is open.
  if (paramsForm_ != nullptr && paramsForm_->isVisible()) paramsForm_->showForm();
  if (analysis_ != nullptr) analysis_->refreshNotes();
  if (bench_->table.result.hasResults != 0)
    if (TDataTablPFE* table = dataTable()) table->showDesignTable();
  return true;
}

// Serves both Print and Print Preview, which differ only in the flag passed on. The requirement
// lines and the design are taken for the same selected row, so the page describes one design.
void TMainForm::printCommand(bool preview) {
  TAnalysForm05* analysis = analysisForm();
  if (analysis == nullptr) return;
  syncFromRequirements();
  const AcceptedRequirement accepted = bench_->requirements.accepted();
  const std::vector<std::string> requirement =
      printedRequirementLines(accepted, bench_->table, selectedTableRow());
  analysis->printSingleDesign(accepted.application, selectedTableRow(), requirement, preview);
}

void TMainForm::gettingStartedCommand() {
  if (THelp* window = help()) window->showGettingStarted();
}

void TMainForm::helpTopicsCommand() {
  if (THelp* window = help()) window->showHelpTopics();
}

void TMainForm::aboutCommand() {
  if (TAboutBox* box = aboutBox()) box->exec();
}

void TMainForm::parametersCommand() {
  TParamsForm* form = paramsForm();
  if (form == nullptr || !paramsLogic_) return;
  // The history is told before the parameters screen opens and before its application is set.
  if (history_ != nullptr) history_->parametersShown();
  // The requirements screen's application, which its title may have stepped
  // to since the main window chose one: the block of the search just run.
  syncFromRequirements();
  paramsLogic_->setApplication(state_.parametersApplication());
  form->showForm();
}

void TMainForm::dataDisplayCommand() {
  TDataTablPFE* table = dataTable();
  if (table == nullptr) return;
  // The main window is sent behind the others first, so it does not cover the table that is about
  // to be shown.
  lower();
  table->showDesignTable();
}

void TMainForm::analysisCommand() {
  TAnalysForm05* analysis = analysisForm();
  if (analysis == nullptr) return;
  // A window manager may not have activated the main window yet.
  handCatalogOver();
  if (bench_->table.result.hasResults == 1) lower();
  // An open design graph belongs to what was shown before, so it is closed before the analysis
  // opens. The test on graphs_ skips this when no graph windows have been made.
  if (graphs_) graphs_->designGraph().close();
  analysis->showAnalysis(bench_->requirements.accepted().application, selectedTableRow());
}

// The position of the data table's scroll bar is the selected design: scrolled to 3, row 3 is
// meant. Without a table the answer is 0, so callers get a number even when there is no design,
// and those that need one check hasResults.
int TMainForm::selectedTableRow() const {
  return dataTable_ != nullptr ? dataTable_->scrollBar()->value() : 0;
}

void TMainForm::designGraphCommand(int graph) {
  GraphWindows* windows = graphs();
  if (windows == nullptr) return;
  const int row = selectedTableRow();
  // The numbers are those buildMenus gives the Data Display items: 1 and 2 have their own cases,
  // and 3 falls to the default. Only the inductance graph also needs the application.
  switch (graph) {
    case 1:
      windows->showPercentPermVsDcBias(row);
      break;
    case 2:
      windows->showPercentPermVsAcFlux(row);
      break;
    default:
      windows->showInductanceVsCurrent(row, state_.application);
      break;
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Designs no log or session holds yet go only when the user says so; a
  // save just made leaves nothing to ask about.
  if (bench_->table.result.hasResults == 1 && bench_->runs != savedRuns_) {
    const MessageAnswer answer = services_.messages.askToSave(kCloseCaption, kCloseWithDesignsText);
    if (answer == MessageAnswer::Save) saveSessionCommand();
    // A save that was cancelled or failed leaves runs different from savedRuns_. The close is then
    // refused like a Cancel, so the designs are not lost.
    if (answer == MessageAnswer::Cancel || (answer == MessageAnswer::Save && bench_->runs != savedRuns_)) {
      event->ignore();
      return;
    }
  }
  // The place is recorded only once closing is certain, and while the window is still on the
  // screen.
  WindowPlacer::remember(this);
  // The settings go to the parameter log; a log that cannot be written is
  // skipped without a message and the program still ends.
  RecordingMessageService quiet;
  writeParamsLog(bench_->params, services_.workingFolder, logDateText(std::time(nullptr)), quiet);
  // By default Qt ends the program when the last visible top-level window closes, so any window
  // left open would keep it running. hide() sends no close event, so none of these windows can
  // object at this point. The casts give the list one common pointer type; windows never opened
  // are null and skipped.
  for (QWidget* window : {static_cast<QWidget*>(materialSelect_), static_cast<QWidget*>(reqtForm_),
                          static_cast<QWidget*>(help_), static_cast<QWidget*>(paramsForm_),
                          static_cast<QWidget*>(dataTable_), static_cast<QWidget*>(analysis_),
                          static_cast<QWidget*>(wireTables_), static_cast<QWidget*>(catalogListing_),
                          static_cast<QWidget*>(coreSelector_), static_cast<QWidget*>(sweep_)}) {
    if (window != nullptr) window->hide();
  }
  if (graphs_) {
    graphs_->designGraph().hide();
    // A slot without a window gives null, so each one is tested before it is hidden.
    for (int slot = 0; slot < kMaterialGraphSlots; ++slot) {
      if (TGraphicsForm* window = graphs_->materialGraph(slot)) window->hide();
    }
  }
  event->accept();
}

}  // namespace velquor
