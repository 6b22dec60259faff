// SPDX-License-Identifier: MIT
// The analysis screen TAnalysForm05 on the input form layout TInputForm:
// entry rows bound to the analysis form logic, the key handling of the
// input form, the buttons along the top and the report painted below the
// inputs through QtCanvas. The controls and the report lie on one sheet,
// laid out in the form's font, which scrolls when the screen is smaller.
#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "forms/analysis_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;

namespace velquor {

class FileDialogs;

class GraphWindows;
class Printer;
struct Workbench;

// The generic parameter input screen: title, application label, entry rows
// Param1 .. Param13 with name and unit labels, OK and CANCEL, all on the
// sheet the window scrolls. Its event filter hands each field's keys to the
// logic, whose map picks the handler, and the sheet's paints and resizes to
// paintSheet and sheetResized.
class TInputForm : public QWidget {
  Q_OBJECT
 public:
  TInputForm(InputForm& logic, QWidget* parent = nullptr);

  QLineEdit* param(int k) const { return params_.at(static_cast<std::size_t>(k)); }
  // The page that holds the controls and the painted report.
  QWidget* sheet() const { return sheet_; }
  QScrollArea* scrollArea() const { return scroll_; }
  // Entry texts into the logic, and the logic's texts, visibility and
  // enabled states back into the entries.
  void fieldsToLogic();
  void logicToFields();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual void okClicked() { logic_.okClick(); }
  // After the logic pressed OK for a double Enter.
  virtual void afterOk() { logicToFields(); }

  // Painting on the sheet, under its controls; and after it changed size.
  virtual void paintSheet(QPainter& /*painter*/) {}
  virtual void sheetResized() {}
  // Puts the sheet, its minimum size set, into the window's scroll area and
  // makes the window `preferred` large where the screen allows.
  void scrollSheet(QSize preferred);

  int fieldOf(QObject* object) const;
  void moveFocus(int field);

  InputForm& logic_;
  QWidget* sheet_;
  QScrollArea* scroll_ = nullptr;
  QLabel* Labl_Title;
  QLabel* Labl_Applic;
  std::array<QLabel*, 30> labels_{};                   // Label1 .. Label29 where the layout has one
  std::array<QLineEdit*, kInputFieldSlots> params_{};  // Param1 .. Param13
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QPushButton* Button_OK;
  QPushButton* ButtonCancel;
};

class TAnalysForm05 final : public TInputForm {
  Q_OBJECT
 public:
  // `graphs` serves the graph buttons; null leaves them without windows.
  TAnalysForm05(Workbench& bench, GraphWindows* graphs = nullptr, QWidget* parent = nullptr);
  ~TAnalysForm05() override;

  // The table's ANALYSIS button and the main window's analysis command:
  // loads the form for `application` (with design row `tableRow` when the
  // table holds results), activates it and shows it.
  void showAnalysis(Application application, int tableRow = 0);
  // The catalog listing's "To Analysis": the screen with that part, not analysed yet.
  void showPart(Application application, const std::string& partNumber);
  // A core picked in the core selector: the design the selector made of it,
  // analysed; or, when it made none, the bare part with no turns or wire.
  void showDesign(Application application, const DesignRow& design, const RequirementRecord& op,
                  Winding winding);
  void showBarePart(Application application, const std::string& partNumber);
  // The Files menu's "Print": analyses the table's row (or the screen's
  // entries without results) and prints it on one page with the
  // requirement and the notes.
  // With `preview` the page is shown in a print preview, from which it
  // can be printed.
  void printSingleDesign(Application application, int tableRow, const std::vector<std::string>& requirement,
                         bool preview = false);
  // New design parameters (units, limits): a report on screen is analysed
  // again, so it never shows values in the units or limits of before.
  void parametersChanged();
  // The notes box shows the workbench's notes (after a session is opened).
  void refreshNotes();
  QPlainTextEdit* notesEdit() const { return Notes; }
  // Prints on `printer` instead of the system's printer (tests).
  void setPrinter(Printer* printer) { printer_ = printer; }
  // The file dialogs of "Export MAS…" and "Import MAS…"; without them the
  // MAS button is hidden.
  void setFileDialogs(FileDialogs* dialogs);

  AnalysisForm& logic() { return analysis_; }
  QPushButton* masButton() const { return MasButton; }
  void ExportMasClick();
  void ImportMasClick();
  QPushButton* button(const char* name) const;
  QLabel* label(int k) const { return labels_.at(static_cast<std::size_t>(k)); }
  QLabel* timeLabel() const { return TimeLabel; }
  QStatusBar* statusBar() const { return status_; }
  // The rows of the sheet the report takes, painted below the entry rows.
  QRect reportRect() const;

  void FormActivate();
  void ButtonOK_Click();
  void OnPrint();
  // The PRINT button's page in a print preview (the button's context menu).
  void OnPrintPreview();

 protected:
  bool event(QEvent* event) override;
  void paintSheet(QPainter& painter) override;
  void sheetResized() override { placeControls(); }
  void okClicked() override { ButtonOK_Click(); }
  void afterOk() override { refreshFromLogic(); }

 private:
  void refreshFromLogic();
  void runButton(void (AnalysisForm::*action)());
  void placeControls();
  // The status bar tells what the last OK did.
  void noteOutcome();

  Workbench& bench_;
  AnalysisForm analysis_;
  GraphWindows* graphs_;
  Printer* printer_ = nullptr;
  // Analyses the entries once, then prints the report, or shows it in a print preview.
  void printReportPage(const ReportExtras* extras, bool preview);
  FileDialogs* dialogs_ = nullptr;
  // Pixels the report is moved down so that it starts below the OK button
  // when the rows grow with a larger font; 0 at the usual size.
  int reportShift_ = 0;
  QLabel* TimeLabel;
  QLabel* NotesLabel;
  QLabel* CopperLabel;
  QPlainTextEdit* Notes;  // the user's notes, kept on the workbench
  QPushButton* MasButton;
  std::array<QPushButton*, kAnalysisButtonCount> buttons_{};
  QStatusBar* status_ = nullptr;
  QString outcome_;
};

}  // namespace velquor
