// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "app/app_services.h"
#include "design/requirements.h"
#include "forms/main_form_state.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace velquor {

inline constexpr const char* kCloseCaption = "CLOSE VELQUOR";
inline constexpr const char* kCloseWithDesignsText =
    "The designs in the data table are not saved.\nSave keeps them in a session file and closes Velquor; "
    "Discard closes it without them; Cancel keeps it open.";
inline constexpr const char* kNewWithDesignsText =
    "The designs in the data table are not saved.\nSave keeps them in a session file and clears the "
    "requirement; Discard clears it without saving; Cancel keeps everything.";
inline constexpr const char* kNewWithEntriesText =
    "The requirement or the parameters changed since the last save.\nSave keeps them in a session file "
    "and clears the requirement; Discard clears it without saving; Cancel keeps everything.";

struct Workbench;
struct SelectorResult;
struct SelectorSetup;
class ParamsForm;
class TReqtForm;
class TParamsForm;
class TZelkorMaterialSelect;
class THelp;
class TAboutBox;
class TDataTablPFE;
class TAnalysForm05;
class GraphWindows;
class TWireTablesForm;
class TCatalogListingForm;
class ChartWindow;
class SweepWindow;
class EditHistory;

// The main window's screen, menus and command handlers. TZelkor2013Main fills
// in the catalog, the titles and the other windows.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  TMainForm(const AppServices& services, std::unique_ptr<Workbench> bench, QWidget* parent = nullptr);
  ~TMainForm() override;

  // The automatic-design command of application `code`.
  virtual void setApplication(Application code);
  virtual void syncFromRequirements();
  // The Material Selection button and the material-property graph commands;
  // the base class's do nothing.
  virtual void MaterialSelectionClick() {}
  virtual void showMaterialGraphs(int kind);

  // Commands of the menus and buttons.
  void saveRequirementCommand();
  void openFileCommand();
  // "Open Requirement File": lists the file's entries and loads the chosen one.
  void openRequirementFileCommand();
  bool openRequirementFile(const std::string& file);
  // "Save as Logfile" (every row) and "Save as Condensed Data File" (the selected row).
  void saveLogCommand(bool condensed);
  // "Open Logfile": the log's rows into the data table, and on request its
  // requirement into the requirements screen.
  void openLogCommand();
  bool openLogFile(const std::string& file);
  // "Save Session" and "Open  Last Session File".
  void saveSessionCommand();
  void openLastSessionCommand();
  // Restores every screen and the data table from a session file; false,
  // with a message, when the file cannot be used (nothing changes then).
  bool openSessionFile(const std::string& file);
  // "New": the current application's requirement back to its defaults,
  // asking first when results are not saved.
  void newCommand();
  // "Close": forgets the file opened with Open; its name leaves the title.
  void closeFileCommand();
  // "Print": the selected design analysed, with the requirement and the notes, on one page.
  // With `preview` the page shows in a print preview first.
  void printCommand(bool preview = false);
  // The file opened with Open, shown in the window title; empty for none.
  const std::string& openedFile() const { return openedFile_; }
  // Puts a saved requirement on the requirements screen and shows it.
  void showLoadedRequirement(const AcceptedRequirement& requirement);
  void gettingStartedCommand();
  void helpTopicsCommand();
  void aboutCommand();
  void parametersCommand();
  void dataDisplayCommand();
  void analysisCommand();
  // Hands the catalog, material and catalog kind to the requirements form,
  // where every screen finds them; done on every activation.
  void handCatalogOver();
  void selectCoreShape(CoreShape shape);
  // The Data Display graphs of the selected design row: 1 % permeability
  // versus DC bias, 2 versus AC flux, 3 inductance versus current.
  void designGraphCommand(int graph);
  void coreSelectionMenuOpened();
  // References: the wire table, the catalog listing and the sales-offices text.
  void wireTablesCommand();
  void catalogListingCommand();
  void salesOfficesCommand();
  // "Core Selector": the energy each core of the selected materials holds,
  // at the accepted DC-biased requirement or the defaults; a click on a
  // core opens it in the analysis screen.
  void coreSelectorCommand();
  ChartWindow* coreSelectorWindow() const { return coreSelector_; }
  // "SWEEP…" of the requirements screen: the dialog of the sweep window.
  void sweepCommand();
  SweepWindow* sweepWindow() const { return sweep_; }

  Workbench& workbench() { return *bench_; }
  MainFormState& state() { return state_; }
  const AppServices& services() const { return services_; }
  // The other windows, each built when it is first asked for: the program
  // starts with the main window alone.
  TReqtForm* reqtForm() { return built(Window::Requirements, reqtForm_); }
  TParamsForm* paramsForm() { return built(Window::Params, paramsForm_); }
  ParamsForm* paramsLogic() const { return paramsLogic_.get(); }
  TZelkorMaterialSelect* materialSelect() { return built(Window::MaterialSelect, materialSelect_); }
  THelp* help() { return built(Window::Help, help_); }
  TAboutBox* aboutBox() { return built(Window::About, aboutBox_); }
  TDataTablPFE* dataTable() { return built(Window::DataTable, dataTable_); }
  TAnalysForm05* analysisForm() { return built(Window::Analysis, analysis_); }
  GraphWindows* graphs() {
    if (!graphs_) buildWindow(Window::Graphs);
    return graphs_.get();
  }
  TWireTablesForm* wireTables() { return built(Window::WireTables, wireTables_); }
  TCatalogListingForm* catalogListing() { return built(Window::CatalogListing, catalogListing_); }
  QAction* toroidItem() const { return toroidItem_; }
  QAction* eCoreItem() const { return eCoreItem_; }
  QMenu* coreSelectionMenu() const { return coreSelectionMenu_; }
  QMenu* recentMenu() const { return recentMenu_; }
  EditHistory* history() const { return history_; }
  // The files of the recent-files list, the last opened or saved first.
  static QStringList recentFiles();

 protected:
  enum class Window {
    MaterialSelect,
    Requirements,
    Help,
    About,
    Params,
    Graphs,
    DataTable,
    Analysis,
    WireTables,
    CatalogListing
  };
  // Builds `window` and ties it to the others; the base class builds none.
  virtual void buildWindow(Window window) { (void)window; }
  template <typename T>
  T* built(Window window, T*& member) {
    if (member == nullptr) buildWindow(window);
    return member;
  }

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Shows the title group's texts.
  void showTitles();

  AppServices services_;
  std::unique_ptr<Workbench> bench_;
  MainFormState state_;
  std::unique_ptr<ParamsForm> paramsLogic_;
  TZelkorMaterialSelect* materialSelect_ = nullptr;
  TReqtForm* reqtForm_ = nullptr;
  THelp* help_ = nullptr;
  TAboutBox* aboutBox_ = nullptr;
  TParamsForm* paramsForm_ = nullptr;
  TDataTablPFE* dataTable_ = nullptr;
  TAnalysForm05* analysis_ = nullptr;
  std::unique_ptr<GraphWindows> graphs_;
  TWireTablesForm* wireTables_ = nullptr;
  TCatalogListingForm* catalogListing_ = nullptr;
  ChartWindow* coreSelector_ = nullptr;
  SweepWindow* sweep_ = nullptr;
  EditHistory* history_ = nullptr;
  // The Edit menu's Undo and Redo of accepted requirements and parameters.
  void buildEditMenu();

 private:
  void buildScreen();
  void buildMenus();
  // The row the table's scroll bar selects.
  int selectedTableRow() const;
  // Opens a session, log or requirement file by its content; true when opened.
  bool openByContent(const std::string& file);
  // The recent-files list (kept with Qt's settings): `file` first.
  void noteRecentFile(const std::string& file);
  void rebuildRecentMenu();
  void openRecentFile(const QString& path);
  // A core picked on the core selector's chart: its design goes to the analysis.
  void coreSelectorPick(int listIndex, const std::string& partNumber);
  QMenu* materialPropertiesMenu(QWidget* parent, bool popupCaptions);

  QLabel* titleLabel_ = nullptr;
  QLabel* subTitleLabel_ = nullptr;
  QLabel* versDateLabel_ = nullptr;
  QAction* toroidItem_ = nullptr;
  QAction* eCoreItem_ = nullptr;
  QMenu* coreSelectionMenu_ = nullptr;
  QMenu* materialsPopup_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  std::string openedFile_;
  // What the core selector's chart on screen was drawn from.
  std::unique_ptr<SelectorSetup> selectorSetup_;
  std::unique_ptr<SelectorResult> selectorResult_;
  int savedRuns_ = 0;  // the design runs whose results a log or session holds
  // Accepted requirements or parameters that no session or log holds yet.
  bool entriesChangedSinceSave() const;
  void markEntriesSaved();
};

}  // namespace velquor
