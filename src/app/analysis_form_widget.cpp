// SPDX-License-Identifier: MIT
#include "app/analysis_form_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "app/field_keys.h"
#include "app/file_dialogs.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/qt_canvas.h"
#include "app/qt_printer.h"
#include "app/window_placer.h"
#include "display/achieved_line.h"
#include "display/design_graphs.h"
#include "exchange/mas_files.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {

namespace {

// The places at the usual font size; a larger font moves them apart.
constexpr int kFormFontSize = 10;  // points
// Also the least width of the sheet, whatever its texts need, because the report's columns are
// laid out for it.
constexpr int kFormWidth = 680;
constexpr int kFormHeight = 700;
constexpr int kButtonRowTop = 6;
constexpr int kTitleTop = 40;
constexpr int kFirstRowTop = 70;
constexpr int kRowPitch = 26;
constexpr int kLabelLeft = 10;
constexpr int kEntryLeft = 270;
constexpr int kEntryWidth = 150;
constexpr int kUnitGap = 10;  // between an entry and its unit
// Counted in control rows, so the notes box grows with the font: rows of 23 pixels make it 92
// high.
constexpr int kNotesRows = 4;

// Reads UTF-8 up to the first zero character; anything after one is dropped.
QString text(const std::string& s) { return QString::fromUtf8(s.c_str()); }

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = {}) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// --- TInputForm

TInputForm::TInputForm(InputForm& logic, QWidget* parent)
    : QWidget(parent, Qt::Window),
      logic_(logic),
      sheet_(new QWidget(this)),
      Labl_Title(makeLabel(sheet_, "Labl_Title")),
      Labl_Applic(makeLabel(sheet_, "Labl_Applic")),
      ComboBox1(new QComboBox(sheet_)),
      ComboBox2(new QComboBox(sheet_)),
      Button_OK(new QPushButton("&OK", sheet_)),
      ButtonCancel(new QPushButton("&CANCEL", sheet_)) {
  setObjectName("TInputForm");
  sheet_->setObjectName("FormSheet");
  // The sheet is a plain QWidget, so its painting and resizing are handled in eventFilter instead
  // of in a subclass.
  sheet_->installEventFilter(this);
  QFont formFont = font();
  formFont.setPointSize(kFormFontSize);
  setFont(formFont);
  QFont titleFont = formFont;
  titleFont.setBold(true);
  Labl_Title->setFont(titleFont);
  QFont applicFont = formFont;
  applicFont.setUnderline(true);
  Labl_Applic->setFont(applicFont);
  Labl_Applic->setStyleSheet("color: red");

  // A label's index is the number in its object name. In the analysis layout 1 to 9 name the rows
  // and 21 to 29 are the units of the same rows, so the unit of row r is 20 + r.
  for (int k = 1; k <= 9; ++k)
    labels_[static_cast<std::size_t>(k)] = makeLabel(sheet_, QString("Label%1").arg(k));
  for (int k = 21; k <= 29; ++k)
    labels_[static_cast<std::size_t>(k)] = makeLabel(sheet_, QString("Label%1").arg(k));
  labels_[12] = makeLabel(sheet_, "Label12", "X");
  labels_[13] = makeLabel(sheet_, "Label13", "X");
  labels_[14] = makeLabel(sheet_, "Label14");
  labels_[20] = makeLabel(sheet_, "Label20");
  labels_[10] = makeLabel(sheet_, "Label10");
  labels_[11] = makeLabel(sheet_, "Label11");
  // Slot 0 stays empty, so an index is also the field number the logic uses. Each entry reports
  // its keys and focus changes through eventFilter.
  for (int k = 1; k <= 13; ++k) {
    auto* edit = new QLineEdit(sheet_);
    edit->setObjectName(QString("Param%1").arg(k));
    edit->setAlignment(k >= 10 ? Qt::AlignCenter : Qt::AlignRight);
    edit->installEventFilter(this);
    params_[static_cast<std::size_t>(k)] = edit;
  }
  params_[12]->setText("Int");
  params_[13]->setText("Int");
  ComboBox1->setObjectName("ComboBox1");
  ComboBox2->setObjectName("ComboBox2");
  Button_OK->setObjectName("Button_OK");
  Button_OK->setToolTip("PRESS TO BEGIN DESIGN PROCESS");
  ButtonCancel->setObjectName("ButtonCancel");
  // Takes the button out of the Tab order, so Tab does not land on it between the entries.
  ButtonCancel->setFocusPolicy(Qt::ClickFocus);
  connect(Button_OK, &QPushButton::clicked, this, [this] { okClicked(); });
}

// Wraps the sheet in the scroll area and gives the window its layout. A second call does nothing,
// and anything to be placed under the sheet must wait until this has made the layout.
void TInputForm::scrollSheet(QSize preferred) {
  if (scroll_ != nullptr) return;
  // On a screen smaller than the sheet the window fits the screen and the
  // sheet scrolls; elsewhere the window is the sheet's size.
  scroll_ = WindowPlacer::scrollingContent(this, sheet_);
  scroll_->viewport()->setAutoFillBackground(false);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(scroll_);
  WindowPlacer::fitToContent(this, scroll_, preferred);
}

// Returns the field number of an entry, or -1 for any other object. Empty slots are passed over.
int TInputForm::fieldOf(QObject* object) const {
  for (int k = 1; k < kInputFieldSlots; ++k)
    if (params_[static_cast<std::size_t>(k)] != nullptr && params_[static_cast<std::size_t>(k)] == object)
      return k;
  return -1;
}

// Copies every entry's text to the logic, which never reads the widgets itself. It must run before
// a logic call that uses the entries, or that call works on old text.
void TInputForm::fieldsToLogic() {
  for (int k = 1; k < kInputFieldSlots; ++k)
    if (QLineEdit* edit = params_[static_cast<std::size_t>(k)])
      logic_.field(k).text = edit->text().toStdString();
}

void TInputForm::logicToFields() {
  for (int k = 1; k < kInputFieldSlots; ++k) {
    QLineEdit* edit = params_[static_cast<std::size_t>(k)];
    if (edit == nullptr) continue;
    const InputField& field = logic_.field(k);
    const QString shown = text(field.text);
    // setText moves the cursor to the end and drops the selection, so an entry that already shows
    // the text is left alone.
    if (edit->text() != shown) edit->setText(shown);
    edit->setVisible(field.visible);
    edit->setEnabled(field.enabled);
  }
}

// Numbers outside the slots, and empty slots, are ignored. The logic is told before Qt moves the
// focus, and the text is selected so that typing replaces it.
void TInputForm::moveFocus(int field) {
  if (field < 1 || field >= kInputFieldSlots) return;
  QLineEdit* edit = params_[static_cast<std::size_t>(field)];
  if (edit == nullptr) return;
  logic_.setFocus(field);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

// Links the widgets to the logic. Sheet events are handled first, then those of the entries;
// everything else goes on to QWidget. Returning true keeps an event from its widget.
bool TInputForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sheet_) {
    if (event->type() == QEvent::Paint) {
      QPainter painter(sheet_);
      paintSheet(painter);
      // The sheet's background has been filled before this event arrives, so stopping the event
      // here loses nothing.
      return true;
    }
    if (event->type() == QEvent::Resize) sheetResized();
    return QWidget::eventFilter(watched, event);
  }
  const int field = fieldOf(watched);
  if (field < 0) return QWidget::eventFilter(watched, event);
  QLineEdit* edit = params_[static_cast<std::size_t>(field)];
  if (retypeDecimalComma(*edit, *event)) return true;

  if (event->type() == QEvent::FocusOut) {
    logic_.ParamKeyExit(field);
  } else if (event->type() == QEvent::FocusIn) {
    logic_.setFocus(field);
  } else if (event->type() == QEvent::KeyPress) {
    char character = 0;
    const FormKey key = formKeyOf(*static_cast<QKeyEvent*>(event), character);
    // The filter runs before the key's own character goes in. A second
    // Enter makes the logic press OK, which reads every entry.
    fieldsToLogic();
    const InputKeyOutcome outcome = logic_.keyDown(field, key, character);
    const QString filtered = text(logic_.field(field).text);
    // The logic may have changed the text. Its version goes in before the entry handles the key,
    // so the new character lands in the corrected text.
    if (edit->text() != filtered) edit->setText(filtered);
    // The OK has already run inside keyDown. Only the follow-up is left, and the key is kept from
    // the entry.
    if (outcome.pressedOk) {
      afterOk();
      return true;
    }
  } else if (event->type() == QEvent::KeyRelease) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // A held key sends a release with each repeat; only the final, real release counts as the end
    // of a keystroke.
    if (keyEvent->isAutoRepeat()) return false;
    char character = 0;
    const FormKey key = formKeyOf(*keyEvent, character);
    // By now the character is in the entry, unlike at the key press, so the logic gets the text
    // that includes it. Only this field can have changed.
    logic_.field(field).text = edit->text().toStdString();
    const InputKeyOutcome outcome = logic_.keyUp(field, key, character);
    const QString shown = text(logic_.field(field).text);
    if (edit->text() != shown) edit->setText(shown);
    // A negative number means no move. Staying in the same field must not go through moveFocus: it
    // selects the whole text, and the next character typed would replace it.
    if (outcome.focusField >= 0 && outcome.focusField != field) moveFocus(outcome.focusField);
  }
  return QWidget::eventFilter(watched, event);
}

// --- TAnalysForm05

TAnalysForm05::TAnalysForm05(Workbench& bench, GraphWindows* graphs, QWidget* parent)
    : TInputForm(analysis_, parent),
      bench_(bench),
      analysis_(bench.messages, bench.params, bench.table, bench.requirements),
      graphs_(graphs),
      TimeLabel(makeLabel(sheet_, "TimeLabel")),
      MasButton(new QPushButton("MAS", sheet_)) {
  // The base class received a reference to analysis_ before that member was constructed. This
  // holds only as long as TInputForm's constructor stores the reference and calls nothing on it.
  setObjectName("TAnalysForm05");
  setWindowTitle(kAnalysisCaption);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  sheet_->setAutoFillBackground(true);

  Button_OK->setToolTip(kAnalysisOkHint);
  ButtonCancel->hide();
  Labl_Applic->hide();
  labels_[14]->setText("STRANDS");
  for (int k : {9, 10, 11}) {
    params_[static_cast<std::size_t>(k)]->hide();
    params_[static_cast<std::size_t>(k)]->setEnabled(false);
  }
  // These labels stay hidden, because refreshFromLogic sets the visibility of labels 1 to 8 and 24
  // to 28 only.
  for (int k : {9, 10, 11, 21, 22, 23, 29}) labels_[static_cast<std::size_t>(k)]->hide();
  ComboBox1->hide();
  ComboBox1->setEnabled(false);
  ComboBox2->hide();
  ComboBox2->setEnabled(false);

  // Captions and names come from the logic's list, and the widgets keep its order. The connections
  // below go by index, so a reordered list needs them reordered too.
  const auto& buttonList = analysis_.buttons();
  for (int b = 0; b < kAnalysisButtonCount; ++b) {
    auto* button =
        new QPushButton(QString::fromUtf8(buttonList[static_cast<std::size_t>(b)].caption), sheet_);
    button->setObjectName(QString::fromUtf8(buttonList[static_cast<std::size_t>(b)].name));
    button->setFocusPolicy(Qt::ClickFocus);
    buttons_[static_cast<std::size_t>(b)] = button;
  }
  connect(buttons_[0], &QPushButton::clicked, this, [this] { OnPrint(); });
  addPreviewAction(buttons_[0], [this] { OnPrintPreview(); });
  connect(buttons_[1], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnElectrical); });
  connect(buttons_[2], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnMechanical); });
  connect(buttons_[3], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnDCPerm); });
  connect(buttons_[4], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnACPerm); });
  connect(buttons_[5], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnInductance); });
  connect(buttons_[6], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnLoss); });
  connect(buttons_[7], &QPushButton::clicked, this, [this] { runButton(&AnalysisForm::OnAging); });

  // Exchange with MAS tools: one button with its two commands.
  MasButton->setObjectName("MasButton");
  MasButton->setFocusPolicy(Qt::ClickFocus);
  auto* masMenu = new QMenu(MasButton);
  masMenu->setObjectName("MasMenu");
  connect(masMenu->addAction(QString::fromUtf8(kMasExportTitle)), &QAction::triggered, this,
          [this] { ExportMasClick(); });
  connect(masMenu->addAction(QString::fromUtf8(kMasImportTitle)), &QAction::triggered, this,
          [this] { ImportMasClick(); });
  MasButton->setMenu(masMenu);
  // Stays hidden until setFileDialogs supplies dialogs, since both commands ask for a file name.
  MasButton->hide();

  AnalysisGraphHooks hooks;
  // Of the arguments only the kind and the caption suffix are used; the material comes from the
  // workbench and the design from the form's own row. The window is closed first and shown again
  // only when the plot succeeds, so a failed plot leaves no old graph on the screen.
  hooks.permeabilityGraph = [this](int kind, const CoreMaterial*, CoreShape, const std::string&, int,
                                   const std::string& captionSuffix) {
    if (graphs_ == nullptr) return;
    TGraphicsForm& window = graphs_->designGraph();
    window.close();
    if (!plotDesignPermeability(window.state(), bench_.material, bench_.catalog, bench_.messages, kind,
                                analysis_.row()))
      return;
    window.state().caption += captionSuffix;
    window.refresh();
    window.show();
    window.raise();
  };
  // Hands on the three currents of the requirement together with the design row. Without graph
  // windows both hooks do nothing.
  hooks.inductanceGraph = [this](Application application, const DesignRow& row, const RequirementRecord& op) {
    if (graphs_ == nullptr) return;
    OperatingCurrents currents;
    currents.I1 = op.I1;
    currents.I1rms = op.I1rms;
    currents.Ipk = op.Ipk;
    graphs_->showDesignInductance(row, row.shape, application, currents);
  };
  analysis_.setGraphHooks(std::move(hooks));

  // The report, where its copper was taken, then the notes along the bottom.
  CopperLabel = makeLabel(sheet_, "CopperLabel");
  NotesLabel = new QLabel("Notes (printed by Files > Print, kept in the session):", sheet_);
  NotesLabel->setObjectName("NotesLabel");
  Notes = new QPlainTextEdit(sheet_);
  Notes->setObjectName("NotesEdit");
  Notes->setToolTip("Your notes on this design");
  // The workbench holds the notes; every edit is written there at once, so printing needs no
  // separate step to collect them.
  connect(Notes, &QPlainTextEdit::textChanged, this,
          [this] { bench_.notes = Notes->toPlainText().toStdString(); });
  // The size comes first because placeControls aligns the time and the notes by the sheet's width
  // and height. The scroll area follows, once the sheet has its least size.
  sheet_->resize(kFormWidth, kFormHeight);
  placeControls();
  scrollSheet(QSize(kFormWidth, kFormHeight));
  // Under the scrolling sheet: the hint of the control under the pointer and
  // what the last OK did.
  status_ = new QStatusBar(this);
  status_->setObjectName("AnalysisStatusBar");
  status_->setSizeGripEnabled(false);
  // This layout was made by scrollSheet, so the status bar can only be added after that call.
  if (auto* frame = qobject_cast<QVBoxLayout*>(layout())) frame->addWidget(status_);
  Button_OK->setStatusTip(kAnalysisOkHint);
  // Entries without a tool tip get no status tip either.
  for (QLineEdit* edit : params_)
    if (edit != nullptr && !edit->toolTip().isEmpty()) edit->setStatusTip(edit->toolTip());
  refreshFromLogic();
}

// Status tips of the controls travel up to this window, which shows them in its own status bar and
// stops them here.
bool TAnalysForm05::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && status_ != nullptr) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    // Leaving a control sends an empty tip: the last OK's outcome comes back.
    status_->showMessage(tip.isEmpty() ? outcome_ : tip);
    return true;
  }
  return TInputForm::event(event);
}

// Sets the lasting status text from the logic's state. With a report shown it gives the part,
// inductance, permeability and temperature rise to three significant digits: 81.26 and 23.44 read
// "81.3 %Perm, 23.4 °C rise".
void TAnalysForm05::noteOutcome() {
  const DesignRow& row = analysis_.row();
  const std::string part(fieldText(row.partNumber));
  if (analysis_.reportShown())
    outcome_ =
        QString::fromStdString(part + " analysed: " + inductanceText(row.inductance) + ", " +
                               cformat("%.3g %%Perm, %.3g °C rise", static_cast<double>(row.percentPerm),
                                       static_cast<double>(row.tempRise)));
  else
    outcome_ = "Not analysed: enter the part, turns and wire and press OK";
  if (status_ != nullptr) status_->showMessage(outcome_);
}

TAnalysForm05::~TAnalysForm05() = default;

// Brings the workbench's notes into the box. Setting equal text again would throw away the undo
// history and the cursor's place, hence the comparison.
void TAnalysForm05::refreshNotes() {
  const QString notes = QString::fromStdString(bench_.notes);
  if (Notes->toPlainText() != notes) Notes->setPlainText(notes);
}

// Chooses the design to print. Results in the table win: the given row is loaded into the form
// first. Without results, whatever the visible form holds is printed, and if the form is not open
// either, a message says there is nothing to print.
void TAnalysForm05::printSingleDesign(Application application, int tableRow,
                                      const std::vector<std::string>& requirement, bool preview) {
  if (bench_.table.result.hasResults != 0) {
    showAnalysis(application, tableRow);
  } else if (!isVisible()) {
    bench_.messages.show("PRINT",
                         "There is no design to print: run a design, or enter one on the analysis screen.");
    return;
  }
  // The print job keeps only a pointer to this local object, so the job must not be used after
  // printReportPage returns.
  ReportExtras extras;
  extras.requirement = requirement;
  extras.notes = bench_.notes;
  printReportPage(&extras, preview);
}

void TAnalysForm05::printReportPage(const ReportExtras* extras, bool preview) {
  fieldsToLogic();
  // The report printed is the one the entries give now, analysed once: the
  // preview paints it again and again without running the checks.
  analysis_.analyse();
  refreshFromLogic();
  // One job serves both the preview and the printer, so the two draw the same page. It only draws
  // the report analysed above.
  const PrintJob job = [this, extras](Printer& printer) {
    return analysis_.printShownReport(printer, extras);
  };
  if (preview) {
    previewPrintout(this, bench_.messages, PageOrientation::Portrait, "Analysis report", job);
    return;
  }
  QtPrinter systemPrinter(&bench_.messages);
  // A printer set on the form takes the place of the system's.
  Printer& printer = printer_ != nullptr ? *printer_ : systemPrinter;
  // A job that fails without an error text ends silently.
  if (!job(printer) && !printer.errorText().empty()) bench_.messages.show("PRINT", printer.errorText());
}

// Null takes the MAS button away again. The window is refitted only while it is hidden, so a size
// the user gave an open window is kept.
void TAnalysForm05::setFileDialogs(FileDialogs* dialogs) {
  dialogs_ = dialogs;
  MasButton->setVisible(dialogs_ != nullptr);
  placeControls();
  // The button row is wider by the MAS button.
  if (scroll_ != nullptr && !isVisible())
    WindowPlacer::fitToContent(this, scroll_, QSize(kFormWidth, kFormHeight));
}

void TAnalysForm05::ExportMasClick() {
  if (dialogs_ == nullptr) return;
  // The export describes the analysed row, so it needs a report on the screen, not just filled
  // entries.
  if (!analysis_.reportShown()) {
    bench_.messages.show(kMasMessageCaption, "Analyse a design first: there is no report to write as MAS.");
    return;
  }
  const DesignRow& row = analysis_.row();
  const std::string file = dialogs_->saveFileName(kMasExportTitle, kMasFileFilter,
                                                  masFileName(std::string(fieldText(row.partNumber))));
  // An empty name means no file was chosen, and the command ends without writing.
  if (file.empty()) return;
  exportAnalysisMas(analysis_, bench_, file, bench_.messages);
}

void TAnalysForm05::ImportMasClick() {
  if (dialogs_ == nullptr) return;
  const std::string file = dialogs_->openFileName(kMasImportTitle, kMasFileFilter);
  if (file.empty()) return;
  importAnalysisMas(analysis_, file, bench_.messages);
  // Runs whatever the import's result, so the entries show the state the logic is in now.
  refreshFromLogic();
  show();
  raise();
  update();
}

// Finds one of the logic's buttons by object name, or returns null. The MAS button is not in this
// list.
QPushButton* TAnalysForm05::button(const char* name) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == QLatin1String(name)) return b;
  return nullptr;
}

namespace {

// The places of the sheet's controls in the form's font: the usual places,
// moved apart where the font is larger than they were made for.
struct SheetPlaces {
  // Text height plus 8 pixels, the height of nearly every control on the sheet.
  int rowHeight;
  int titleTop;
  int firstRowTop;
  int rowPitch;
  int entryLeft;
  int unitLeft;
  int okTop;
  int rowsRight;  // right edge of the widest entry row
  int least;      // width the title and the time need
};

}  // namespace

// Places every control from the font's metrics and the present texts, so it must run again
// whenever a text, a button's visibility or the font changes. It ends by setting the sheet's least
// size, which may enlarge the sheet.
void TAnalysForm05::placeControls() {
  const QFontMetrics metrics(font());
  SheetPlaces p{};
  // The usual places hold up to a text height of 15: rows are 23 high, the title is at 40, row 1
  // at 70, and the pitch is 26. A height of 20 gives 28, 44, 78 and 31, and puts OK at 78 + 8 × 31
  // + 2 = 328.
  p.rowHeight = metrics.height() + 8;
  p.titleTop = std::max(kTitleTop, kButtonRowTop + p.rowHeight + 2 + 8);
  p.firstRowTop = std::max(kFirstRowTop, p.titleTop + p.rowHeight + 6);
  p.rowPitch = std::max(kRowPitch, p.rowHeight + 3);
  int widestLabel = 0;
  for (int r = 1; r <= 9; ++r)
    widestLabel =
        std::max(widestLabel, metrics.horizontalAdvance(labels_[static_cast<std::size_t>(r)]->text()));
  p.entryLeft = std::max(kEntryLeft, kLabelLeft + widestLabel + 12);
  // The sample text stands for a long part number; the 24 pixels leave room for the frame and
  // margins.
  const int entryWidth = std::max(kEntryWidth, metrics.horizontalAdvance("QE-000000-00") + 24);
  p.unitLeft = p.entryLeft + entryWidth + kUnitGap;
  p.okTop = p.firstRowTop + 8 * p.rowPitch + 2;
  const int markWidth = std::max(14, metrics.horizontalAdvance("X") + 6);
  const int countWidth = std::max(44, metrics.horizontalAdvance("000") + 16);
  // With the usual widths the entry ends at 420, the "X" takes 426 to 440, the count starts at 442
  // and its text at 492.
  const int countLeft = p.entryLeft + entryWidth + 8 + markWidth;
  int rowsRight = 0;
  for (int r = 1; r <= 9; ++r)
    rowsRight = std::max(
        rowsRight, p.unitLeft + metrics.horizontalAdvance(labels_[static_cast<std::size_t>(20 + r)]->text()));
  for (QLabel* after : {labels_[20], labels_[14]})
    rowsRight = std::max(rowsRight, countLeft + countWidth + 6 + metrics.horizontalAdvance(after->text()));

  // The buttons move together along the top, the hidden ones taking no room.
  int x = kLabelLeft;
  // A hidden button still gets a place but does not move x on, so the next one takes the same
  // spot. A visible button 60 wide at 10 puts the next at 74.
  for (int b = 0; b < kAnalysisButtonCount; ++b) {
    QPushButton* button = buttons_[static_cast<std::size_t>(b)];
    const int w = metrics.horizontalAdvance(button->text()) + 24;
    button->setGeometry(x, kButtonRowTop, w, p.rowHeight + 2);
    if (analysis_.buttons()[static_cast<std::size_t>(b)].visible) x += w + 4;
  }
  const int masWidth = metrics.horizontalAdvance(MasButton->text()) + 40;
  MasButton->setGeometry(x, kButtonRowTop, masWidth, p.rowHeight + 2);
  if (dialogs_ != nullptr) x += masWidth + 4;
  QFont bold = font();
  bold.setBold(true);
  const int titleText = QFontMetrics(bold).horizontalAdvance(Labl_Title->text()) + 8;
  const int timeText = metrics.horizontalAdvance(TimeLabel->text()) + 8;
  const int titleWidth = std::max(420, titleText);
  const int timeWidth = std::max(220, timeText);
  // The widest of three needs: the button row, title and time side by side, and the longest entry
  // row. A title of 300 and a time of 150 need 10 + 300 + 20 + 150 + 10 = 490.
  p.least = std::max({x + 6, kLabelLeft + titleText + 20 + timeText + 10, rowsRight + 10});

  const int W = sheet_->width();
  Labl_Title->setGeometry(kLabelLeft, p.titleTop, titleWidth, p.rowHeight);
  TimeLabel->setGeometry(W - timeWidth - 10, p.titleTop, timeWidth, p.rowHeight);
  TimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (int r = 1; r <= 9; ++r) {
    const int y = p.firstRowTop + (r - 1) * p.rowPitch;
    labels_[static_cast<std::size_t>(r)]->setGeometry(kLabelLeft, y, p.entryLeft - kLabelLeft - 6,
                                                      p.rowHeight);
    params_[static_cast<std::size_t>(r)]->setGeometry(p.entryLeft, y, entryWidth, p.rowHeight);
    // On a sheet narrower than the unit's left edge the difference would be negative; the width
    // stays at least 1.
    labels_[static_cast<std::size_t>(20 + r)]->setGeometry(p.unitLeft, y, std::max(1, W - p.unitLeft - 10),
                                                           p.rowHeight);
  }
  // Rows 1 and 2 carry a count after an "X".
  for (int r : {1, 2}) {
    const int y = p.firstRowTop + (r - 1) * p.rowPitch;
    // The numbers cross over: row 1 uses label 13 with entry 12, row 2 uses label 12 with entry
    // 13.
    QLabel* mark = labels_[r == 1 ? 13u : 12u];
    mark->setGeometry(p.entryLeft + entryWidth + 6, y, markWidth, p.rowHeight);
    params_[r == 1 ? 12u : 13u]->setGeometry(countLeft, y, countWidth, p.rowHeight);
    labels_[r == 1 ? 20u : 14u]->setGeometry(countLeft + countWidth + 6, y,
                                             std::max(1, W - countLeft - countWidth - 14), p.rowHeight);
  }
  params_[1]->setAlignment(Qt::AlignCenter);
  params_[2]->setAlignment(Qt::AlignCenter);
  Button_OK->setGeometry(p.entryLeft, p.okTop, entryWidth, p.rowHeight + 2);
  ButtonCancel->setGeometry(p.unitLeft, p.okTop, 100, p.rowHeight + 2);

  // The report below the OK button, then the notes along the bottom, under
  // the report whatever the window's height: the sheet is at least that
  // tall, and scrolls where the window is smaller.
  reportShift_ =
      std::max(0, p.okTop + p.rowHeight + 2 + 6 - reportViewBand(QFontInfo(font()).pixelSize(), 0).top);
  // reportRect adds reportShift_, so it may only be asked after the shift has been set for this
  // layout.
  const QRect report = reportRect();
  const int notesHeight = kNotesRows * p.rowHeight;
  // QRect's bottom() is the last row inside the rectangle, so the 1 gives the first row below it.
  // A report at 300 that is 200 high has bottom() 499, and the note starts at 504.
  const int copperTop = report.bottom() + 1 + 4;
  // A custom core's note takes a second line under the copper's.
  const int noteRows = analysis_.coreNote().empty() ? 1 : 2;
  CopperLabel->setGeometry(kLabelLeft, copperTop, W - 2 * kLabelLeft, noteRows * p.rowHeight);
  const int belowReport = copperTop + noteRows * p.rowHeight + 4;
  const int leastHeight = belowReport + 8 + p.rowHeight + notesHeight + 8;
  // The report's columns are laid out for the form's width.
  const QSize least(std::max(p.least, kFormWidth), leastHeight);
  if (sheet_->minimumSize() != least) {
    sheet_->setMinimumSize(least);
    // The scroll area may be smaller than the sheet, but its own least size never exceeds the
    // sheet's.
    if (scroll_ != nullptr) scroll_->setMinimumSize(scroll_->minimumSize().boundedTo(least));
  }
  // The notes keep to the lower edge of a tall sheet and never rise into the report. With the
  // report's part ending at 560, rows of 23 and a sheet 700 high, the larger of 591 and 600 is
  // taken.
  const int notesTop = std::max(belowReport + 8 + p.rowHeight, sheet_->height() - notesHeight - 8);
  NotesLabel->setGeometry(kLabelLeft, notesTop - p.rowHeight, W - 2 * kLabelLeft, p.rowHeight);
  Notes->setGeometry(kLabelLeft, notesTop, W - 2 * kLabelLeft, notesHeight);
}

// The sheet's rows that the report may use, across the full width. reportViewBand knows nothing of
// the form's shift, so it is added here, as paintSheet does by moving the painter.
QRect TAnalysForm05::reportRect() const {
  // The longer of the two views: the mechanical one.
  const ReportViewBand band = reportViewBand(QFontInfo(font()).pixelSize(), kMechanicalLineCount);
  return QRect(0, band.top + reportShift_, sheet_->width(), band.bottom - band.top);
}

// Brings all widgets in line with the logic; every action that changes the logic ends with it.
// Texts and visibility are set before placeControls, which measures them.
void TAnalysForm05::refreshFromLogic() {
  logicToFields();
  Labl_Title->setText(text(analysis_.title()));
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 14, 20, 24, 25, 26, 27, 28}) {
    QLabel* label = labels_[static_cast<std::size_t>(k)];
    if (label != nullptr) label->setText(text(analysis_.label(k)));
  }
  for (int r = 1; r <= 8; ++r) {
    const bool visible = analysis_.rowVisible(r);
    labels_[static_cast<std::size_t>(r)]->setVisible(visible);
    // Rows 1 to 3 have no unit label here; rows 1 and 2 carry a count in that place.
    if (r >= 4) labels_[static_cast<std::size_t>(20 + r)]->setVisible(visible);
  }
  const auto& buttonList = analysis_.buttons();
  for (int b = 0; b < kAnalysisButtonCount; ++b) {
    buttons_[static_cast<std::size_t>(b)]->setVisible(buttonList[static_cast<std::size_t>(b)].visible);
    buttons_[static_cast<std::size_t>(b)]->setEnabled(buttonList[static_cast<std::size_t>(b)].enabled);
  }
  TimeLabel->setText(text(analysis_.timeText()));
  const std::string coreNote = analysis_.coreNote();
  // The core's note goes on a second line, for which placeControls doubles the label's height
  // under the same condition.
  CopperLabel->setText(text(analysis_.copperNote() + (coreNote.empty() ? "" : "\n" + coreNote)));
  // The texts decide the room the rows and the title need.
  placeControls();
  sheet_->update();
  noteOutcome();
}

void TAnalysForm05::FormActivate() {
  analysis_.activate();
  refreshFromLogic();
}

// Loads a table row and opens the form on it with the focus in the first entry. The logic is
// loaded before the window shows, so the window never opens on the previous design.
void TAnalysForm05::showAnalysis(Application application, int tableRow) {
  refreshNotes();
  analysis_.load(application, tableRow);
  show();
  raise();
  activateWindow();
  FormActivate();
  moveFocus(1);
}

void TAnalysForm05::showPart(Application application, const std::string& partNumber) {
  analysis_.loadPart(application, partNumber);
  show();
  raise();
  activateWindow();
  analysis_.activate(false);
  refreshFromLogic();
  moveFocus(2);
}

// Opens a design and analyses it at once. The refresh before the OK is essential: ButtonOK_Click
// first copies the entries to the logic, and entries still showing the previous design would
// overwrite the one just loaded.
void TAnalysForm05::showDesign(Application application, const DesignRow& design, const RequirementRecord& op,
                               Winding winding) {
  analysis_.loadDesign(application, design, op, winding);
  show();
  raise();
  activateWindow();
  analysis_.activate(false);
  refreshFromLogic();
  ButtonOK_Click();
}

void TAnalysForm05::showBarePart(Application application, const std::string& partNumber) {
  analysis_.loadBarePart(application, partNumber);
  show();
  raise();
  activateWindow();
  analysis_.activate(false);
  refreshFromLogic();
  moveFocus(3);
}

// Repeats the analysis with the new parameters, but only for a report the user can see. A hidden
// form, or one without a report, is left as it is.
void TAnalysForm05::parametersChanged() {
  if (isVisible() && analysis_.reportShown()) ButtonOK_Click();
}

void TAnalysForm05::ButtonOK_Click() {
  fieldsToLogic();
  analysis_.analyse();
  refreshFromLogic();
}

// Runs one handler of the logic between the two copies: entries in first, so it works on what is
// typed now, and the new state out afterwards.
void TAnalysForm05::runButton(void (AnalysisForm::*action)()) {
  fieldsToLogic();
  (analysis_.*action)();
  refreshFromLogic();
}

// Without extras the page has the inputs and tables only; the requirement and notes are added by
// printSingleDesign.
void TAnalysForm05::OnPrint() { printReportPage(nullptr, false); }

void TAnalysForm05::OnPrintPreview() { printReportPage(nullptr, true); }

// Moves the origin down by reportShift_, so the report keeps its own coordinates and still clears
// the rows above it in a large font. The canvas loses the same height: a sheet 800 high with a
// shift of 30 leaves 770.
void TAnalysForm05::paintSheet(QPainter& painter) {
  painter.setFont(font());
  painter.translate(0, reportShift_);
  QtCanvas canvas(painter, sheet_->width(), sheet_->height() - reportShift_);
  // Passed at every paint because the width follows the window. The font goes in twice, in pixels
  // for the screen and in points for the printed page.
  analysis_.setFormGeometry(sheet_->width(), QFontInfo(font()).pixelSize(), kFormFontSize);
  // Repaints draw the last report again; they never rerun the checks, whose
  // message boxes would ask for another repaint.
  analysis_.paint(canvas);
}

}  // namespace velquor
