// SPDX-License-Identifier: MIT
// The design data table window after real searches and the analysis screen
// opened from its selected row: views, scrolling, selection, keys, reports
// and both printouts as PDF text. With VELQUOR_SCREENSHOT_DIR set the
// windows are also saved there as PNG images for a look.
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "cli/material_filter.h"
#include "design/design_params.h"
#include "display/achieved_line.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "support/fixed_time.h"
#include "toolkit/message_service.h"

namespace velquor {

namespace {

using testing::searchTime;

// A session with the table window and the analysis screen wired together.
struct Session {
  // Declared in order of need: the workbench takes the messages, the graph windows take all three,
  // and both forms take the workbench. Destruction runs the other way round, so the forms go
  // before what they refer to.
  RecordingMessageService messages;
  testing::ScriptedDialogs dialogs;
  Workbench bench{messages};
  GraphWindows graphs{bench, messages, dialogs};
  TDataTablPFE table{bench, nullptr, searchTime()};
  TAnalysForm05 analysis{bench, &graphs};

  // Joins the windows as a program would, so that ANALYSIS and INDUCTANCE open the forms held
  // here. The fixed clock keeps the printed time the same on whatever day the tests run.
  Session() {
    table.setClock(searchTime);
    table.setAnalysisForm(&analysis);
    table.setGraphWindows(&graphs);
  }

  // L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta, stack, strands as typed.
  int search(Application application, CoreShape shape, const std::vector<std::string>& texts) {
    // `texts` may be shorter than the eleven fields: the resonant case gives four, and the
    // remaining fields keep what open gave them. The result is the number of designs, or -1 if the
    // filter or the entries are refused.
    std::string error;
    if (!applyMaterialFilter(bench.materials, shape, {}, {}, error)) return -1;
    bench.requirements.open(application, shape, 0, &bench.catalog, &bench.material);
    for (std::size_t k = 0; k < texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
    // Leaves the current's field after all texts are in, and before accept looks at them.
    bench.requirements.fieldExit(2);
    if (!bench.requirements.accept()) return -1;
    return bench.lastSearch.count;
  }
  // The usual search of these tests. Some checks below rely on its finding exactly 40 designs, so
  // a change to these entries means working them out again.
  int toroidSearch() {
    return search(Application::DcBiased, CoreShape::Toroid,
                  {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"});
  }
  int ecoreSearch() {
    return search(Application::DcBiased, CoreShape::ECore,
                  {"300", "0", "5", "", "", "12", "5", "100", "40", "1", "1"});
  }
  // Placements, scroll range and drawn rows are read from the last paint, so the tests call this
  // before they look at any of them. False means that the window did not appear in time.
  bool showTable() {
    table.showDesignTable();
    if (!QTest::qWaitForWindowExposed(&table)) return false;
    table.grab();  // one paint places the scroll bar and the buttons
    return true;
  }
};

// Does nothing unless the screenshot folder is set, so the calls can stay in the tests.
void saveShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("VELQUOR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) widget.grab().save(folder + "/" + name + ".png");
}

void keepPdf(const QString& path, const QString& name) {
  const QString folder = qEnvironmentVariable("VELQUOR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    // QFile::copy refuses to overwrite, so the PDF of an earlier run has to go first.
    QFile::remove(folder + "/" + name + ".pdf");
    QFile::copy(path, folder + "/" + name + ".pdf");
  }
}

// Runs pdftotext with "-" as its output, which sends the text to standard output. If the program
// cannot be started or takes longer than 30 seconds the result is empty, and the caller's search
// for expected words fails.
QString pdfText(const QString& path, bool layout = false) {
  QProcess process;
  QStringList args;
  if (layout) args << "-layout";
  args << path << "-";
  process.start("pdftotext", args);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns the page count and page size as pdfinfo prints them, for the callers to pick out by
// pattern. Empty on a failed start or after 30 seconds, like pdfText.
QString pdfInfo(const QString& path) {
  QProcess process;
  process.start("pdfinfo", {path});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the blanks off both ends of a table cell, so that it can be looked for in PDF text or
// compared with another cell.
QString trimmed(const char* text) { return QString::fromUtf8(text).trimmed(); }

// Types `keys` into `edit` one key at a time, as a user would.
void typeKeys(QLineEdit* edit, const QString& keys) {
  // Goes through toLatin1, so `keys` must be plain Latin-1 characters; one outside that set would
  // become a null character.
  for (QChar c : keys) QTest::keyClick(edit, c.toLatin1());
}

}  // namespace

// Each test makes its own Session, so a selection, sort or message never carries over from
// another. The tests find buttons by object name and read results from the form's logic, and from
// pdftotext and pdfinfo for the printouts.
class DataTableGuiTest : public QObject {
  Q_OBJECT

 private slots:
  // Shows the table without a search, to pin the names and captions the other tests lean on.
  void namesAndEmptyTable() {
    Session s;
    QVERIFY(s.showTable());
    QCOMPARE(s.table.objectName(), QString("TDataTablPFE"));
    QCOMPARE(s.table.windowTitle(), QString("ELECTRICAL PROPERTIES DATA"));
    // Object name and caption side by side. The tests below click by the first, so Button5 there
    // means ANALYSIS and Button3 INDUCTANCE.
    const std::pair<const char*, const char*> buttons[] = {{"PrintBtn", "PRINT"},
                                                           {"CloseBtn", "CLOSE"},
                                                           {"Button1", "DISPLAY ELECTRICAL"},
                                                           {"Button2", "DISPLAY DIMENSIONS"},
                                                           {"Button3", "INDUCTANCE"},
                                                           {"Button5", "ANALYSIS"}};
    for (const auto& [name, caption] : buttons) {
      auto* button = s.table.findChild<QPushButton*>(name);
      QVERIFY2(button != nullptr, name);
      QCOMPARE(button->text(), QString(caption));
      QVERIFY(button->isVisible());
    }
    QVERIFY(s.table.findChild<QScrollBar*>("ScrollBar1") != nullptr);
    // Before a search the table shows its 80 empty rows: the end row 79 is
    // out of reach.
    QCOMPARE(s.table.scrollBar()->maximum(), 78);
  }

  // Walks the selection through the scroll bar and checks which rows get drawn around it, then
  // switches between the two views of a toroid search and closes the window.
  void toroidSearchRowsScrollAndViews() {
    Session s;
    const int count = s.toroidSearch();
    QVERIFY(count > 12);
    QVERIFY(s.showTable());
    saveShot(s.table, "table_toroid_electrical");
    QCOMPARE(s.table.scrollBar()->maximum(), count - 1);  // the end row cannot be selected
    // A scroll bar clamps a value past its maximum, so this lands on count - 1, the last design.
    s.table.scrollBar()->setValue(count + 10);
    QCOMPARE(s.table.logic().selectedRow(), count - 1);
    s.table.scrollBar()->setValue(0);
    QTest::keyClick(s.table.scrollBar(), Qt::Key_PageDown);
    // The bar pages by 20 rows: from row 0 of 40 designs it reaches row 20. Page Down on the table
    // itself uses another step, tested further on.
    QCOMPARE(s.table.logic().selectedRow(), 20 < count - 1 ? 20 : count - 1);
    s.table.scrollBar()->setValue(7);
    QCOMPARE(s.table.logic().selectedRow(), 7);
    // The first drawn row is worked out while painting, so the new selection has to be painted
    // before it is read.
    s.table.grab();
    const int visible = s.table.logic().layout().visibleRows;
    // The selected row goes to the middle, held between the first row and the last full page. With
    // 40 designs there are 41 rows to draw, counting the end row. For 10 visible rows and row 7
    // selected: 7 - 5 = 2, below the limit of 41 - 10 = 31, so drawing starts at 2.
    QCOMPARE(s.table.logic().firstDrawnRow(), std::max(0, std::min(7 - visible / 2, count + 1 - visible)));
    // The same on the screens the tests run on, worked out by hand: the
    // selected row in the middle, or the end row at the bottom.
    struct Drawn {
      QSize screen;
      // How many rows fit on that screen, and the first row drawn with row 7 and with row 38
      // selected.
      int visibleRows, firstAt7, firstAt38;
    };
    // At row 38 with 15 visible rows the middle would give 38 - 7 = 31, but the limit is 41 - 15 =
    // 26. With 6 visible rows both give 35.
    const Drawn drawn[] = {{{800, 800}, 15, 0, 26}, {{683, 384}, 6, 4, 35}, {{1366, 768}, 10, 2, 31}};
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const auto known =
        std::find_if(std::begin(drawn), std::end(drawn), [&](const Drawn& d) { return d.screen == screen; });
    // A screen size without figures only warns, as the formula above has been checked already. Add
    // a line to the table to cover another size.
    if (known == std::end(drawn)) {
      qWarning("no rows worked out for a %d x %d screen", screen.width(), screen.height());
    } else {
      // The figures hold for 40 designs, so the count is checked before they are used.
      QCOMPARE(count, 40);
      QCOMPARE(visible, known->visibleRows);
      QCOMPARE(s.table.logic().firstDrawnRow(), known->firstAt7);
      s.table.scrollBar()->setValue(38);
      s.table.grab();
      QCOMPARE(s.table.logic().firstDrawnRow(), known->firstAt38);
    }

    QTest::mouseClick(s.table.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(s.table.windowTitle(), QString("CORE DIMENSION PROPERTIES DATA"));
    // The dimension view depends on the shape searched: the same button leads to the E core view
    // after an E core search.
    QCOMPARE(s.table.logic().view(), TableView::ToroidDimensions);
    saveShot(s.table, "table_toroid_dimensions");
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(s.table.windowTitle(), QString("ELECTRICAL PROPERTIES DATA"));
    QCOMPARE(s.table.logic().view(), TableView::Electrical);
    QTest::mouseClick(s.table.findChild<QPushButton*>("CloseBtn"), Qt::LeftButton);
    QVERIFY(!s.table.isVisible());
  }

  // Repeats the view switch for E cores and prints from that view, which must follow what is on
  // the screen and not fall back to the electrical data.
  void ecoreSearchShowsTheECoreView() {
    Session s;
    const int count = s.ecoreSearch();
    QVERIFY(count > 0);
    QVERIFY(s.showTable());
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(s.table.logic().view(), TableView::ECoreDimensions);
    QCOMPARE(s.table.logic().layout().columnCount, 15);
    saveShot(s.table, "table_ecore_dimensions");

    // Printed: the dimension view's caption, its 15 headings and the rows.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("ecore.pdf");
    // Printing goes to this PDF while the variable is set. It is cleared straight after the click,
    // before the file is read.
    qputenv("VELQUOR_PRINT_PDF", path.toUtf8());
    QTest::mouseClick(s.table.findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
    qunsetenv("VELQUOR_PRINT_PDF");
    keepPdf(path, "table_ecore");
    const QString text = pdfText(path);
    for (const char* expected :
         {"CORE DIMENSION PROPERTIES DATA", "Magnetic", "Wound, Overall", "Flange", "Build"})
      QVERIFY2(text.contains(expected), expected);
    // Cell 0, 0 is the first design's part number, so its presence shows that rows were printed
    // and not just the headings.
    QVERIFY(text.contains(trimmed(s.bench.table.cell(TableView::ECoreDimensions, 0, 0))));
    QCOMPARE(s.table.logic().layout().rowsLeft, 0);  // the printout lays out a page of its own
    // Paints the screen again after the printout and looks once more, in case the printed page's
    // layout was left in the form.
    s.table.grab();
    QCOMPARE(s.table.logic().layout().rowsLeft, 0);
  }

  // Checks that the setting for the copper's temperature reaches both the table's line and the
  // analysis, and that the analysis arrives at the temperature rise of the row it came from.
  void analysisOfAHotRowSaysWhereItsCopperWasTaken() {
    Session s;
    // Set before the search, so that the designs and the later analysis are worked out under the
    // same setting.
    s.bench.params.copperAtWindingTemperature = true;
    QVERIFY(s.toroidSearch() > 3);
    QVERIFY(s.showTable());
    QVERIFY(
        s.table.findChild<QLabel*>("AchievedLabel")->text().contains("copper at the winding temperature"));
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&s.analysis));
    // Nothing has moved the selection since the search, so the analysis is of row 0.
    const DesignRow& row = s.bench.table.row(0);
    QVERIFY(s.analysis.logic().reportShown());
    QVERIFY(std::abs(s.analysis.logic().electrical()[12].value - row.tempRise) <= 1e-4f * row.tempRise);
    auto* note = s.analysis.findChild<QLabel*>("CopperLabel");
    QVERIFY(note != nullptr && note->isVisible());
    // The expected text comes from the same function with the row's own rise, so this checks which
    // values are passed on, not the wording.
    QCOMPARE(note->text(), QString::fromStdString(copperTemperatureReportText(true, row.tempRise)));
  }

  // Selects row 3, opens the analysis from it and compares its figures with those the search
  // stored. Then it looks at the second report and at the buttons this application offers.
  void analysisOfTheSelectedRowMatchesIt() {
    Session s;
    const int count = s.toroidSearch();
    QVERIFY(count > 3);
    QVERIFY(s.showTable());
    // Moving the bar moves the selection, which is what ANALYSIS takes.
    s.table.scrollBar()->setValue(3);
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QVERIFY(s.analysis.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&s.analysis));
    const DesignRow& row = s.bench.table.row(3);
    QCOMPARE(s.analysis.param(1)->text(), QString::fromUtf8(row.partNumber));
    QCOMPARE(s.analysis.param(3)->text(), QString::number(static_cast<int>(row.turns)));
    QVERIFY(s.analysis.logic().reportShown());
    QVERIFY(s.messages.messages().empty());
    const ElectricalReport& e = s.analysis.logic().electrical();
    QVERIFY(std::abs(e[8].value - row.coreLoss / 1000) <= 1e-3f * std::max(1.0f, row.coreLoss / 1000));
    QVERIFY(std::abs(e[9].value - row.copperLoss / 1000) <= 1e-3f * std::max(1.0f, row.copperLoss / 1000));
    // The rise may differ by a hundredth: 0.4 for a rise of 40, and 0.01 for a rise below 1.
    QVERIFY(std::abs(e[12].value - row.tempRise) <= 0.01f * std::max(1.0f, row.tempRise));
    QCOMPARE(s.analysis.findChild<QLabel*>("Labl_Title")->text(),
             QString("DC BIASED OUTPUT FILTER INDUCTOR ANALYSIS"));
    QVERIFY(!s.analysis.timeLabel()->text().isEmpty());
    saveShot(s.analysis, "analysis_electrical");
    QTest::mouseClick(s.analysis.button("Mechanical"), Qt::LeftButton);
    QCOMPARE(s.analysis.logic().view(), ReportView::Mechanical);
    saveShot(s.analysis, "analysis_mechanical");
    // Looked at for a DC biased design with the mechanical report up: two of the graph buttons are
    // hidden, the permeability one stays.
    QVERIFY(!s.analysis.button("Loss")->isVisible());
    QVERIFY(!s.analysis.button("Temp_Rise")->isVisible());
    QVERIFY(s.analysis.button("Perm_vs_AC_Flux")->isVisible());
  }

  // Checks the line of achieved values in two ways: the full text for the first design, and
  // agreement with achievedLine once another row is selected.
  void theSelectedRowsAchievedValuesShowInOneLine() {
    Session s;
    QVERIFY(s.toroidSearch() > 3);
    QVERIFY(s.showTable());
    QLabel* line = s.table.findChild<QLabel*>("AchievedLabel");
    QVERIFY(line != nullptr);
    QVERIFY(line->isVisible());
    // The README's sample: 40 turns of the first core, 100 µH asked at 10 A.
    QCOMPARE(line->text(), QString::fromUtf8("QE-104090-8: 100.6 \u00b5H at 10 A, 169.6 \u00b5H at 0 A, H 82 "
                                             "Oe, ripple 0.351 A p-p, Bac 76 G, copper at the ambient "
                                             "temperature"));
    // The line follows the selection; the paint after the move brings the window up to date before
    // the label is read.
    s.table.scrollBar()->setValue(3);
    s.table.grab();
    QCOMPARE(line->text(), QString::fromStdString(achievedLine(s.bench.table.row(3), s.bench.table.result)));
    QVERIFY(line->text().startsWith(QString::fromUtf8(s.bench.table.row(3).partNumber)));
    // The line sits between the buttons and the table's headings.
    QVERIFY(line->geometry().bottom() < s.table.placement().headingsTop);
  }

  // Starts from a good report, then enters windings far too big for the core. Each must be refused
  // with a single message, and no figure of the earlier design may stay in the electrical report.
  void impossibleWindingsAreRefusedOnTheAnalysisScreen() {
    struct Case {
      const char* part;
      const char* wire;
      const char* turns;
      const char* text;
    };
    // One case has few turns of a very thick wire, the other many turns of a thinner one, so that
    // the fill is exceeded in both ways.
    const Case cases[] = {
        {"EQD-0301511-060", "#0000", "30", "the winding does not fit the core's window: 2397 % fill"},
        {"QE-096125-8", "#10", "300", "the winding does not fit the core's window: 1088 % fill"},
    };
    Session s;
    QVERIFY(s.toroidSearch() > 0);
    QVERIFY(s.showTable());
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&s.analysis));
    // There has to be a report first, or the zeros checked below would prove nothing.
    QVERIFY(s.analysis.logic().reportShown());
    for (const Case& c : cases) {
      // Cleared for each case, so that the count of one below belongs to this click alone.
      s.messages.clear();
      s.analysis.param(1)->setText(c.part);
      s.analysis.param(2)->setText(c.wire);
      s.analysis.param(3)->setText(c.turns);
      QTest::mouseClick(s.analysis.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
      QCOMPARE(s.messages.messages().size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(s.messages.messages()[0].caption), QString("WINDING ERROR"));
      QCOMPARE(QString::fromStdString(s.messages.messages()[0].text), QString(c.text));
      // The report of the earlier design is gone and nothing negative is left on the screen.
      for (const ReportLine& line : s.analysis.logic().electrical()) QCOMPARE(line.value, 0.0f);
      // The electrical lines had to be exactly zero; the mechanical ones must just not be
      // negative.
      for (const ReportLine& line : s.analysis.logic().mechanical()) QVERIFY(line.value >= 0.0f);
      // Paints the screen in its refused state, to show that it can be drawn without a report.
      s.analysis.grab();
    }
  }

  // INDUCTANCE on the table and two graph buttons of the analysis all draw in the same window,
  // each for the row selected in the table.
  void inductanceAndPermeabilityGraphsOfTheSelectedRow() {
    Session s;
    QVERIFY(s.toroidSearch() > 5);
    QVERIFY(s.showTable());
    s.table.scrollBar()->setValue(5);
    // Fetched before the first click, to show that the window exists but stays hidden until a
    // graph is asked for.
    TGraphicsForm& graph = s.graphs.designGraph();
    QVERIFY(!graph.isVisible());
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    QVERIFY(graph.isVisible());
    QVERIFY(!graph.state().caption.empty());
    // The caption must be one of its own and not the bare word.
    QVERIFY(graph.state().caption != "Graphics");
    saveShot(graph, "table_inductance_graph");
    // Closed between the graphs; otherwise the next visibility check would pass on the window left
    // open by the last one.
    graph.close();

    QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QVERIFY(s.analysis.isVisible());
    QTest::mouseClick(s.analysis.button("Perm_vs_Idc"), Qt::LeftButton);
    QVERIFY(graph.isVisible());
    // The caption names the part of row 5, so the analysis has kept the row chosen in the table.
    QVERIFY(QString::fromStdString(graph.state().caption)
                .contains(QString("Core:  ") + s.bench.table.row(5).partNumber));
    graph.close();
    QTest::mouseClick(s.analysis.button("L_vs_I"), Qt::LeftButton);
    QVERIFY(graph.isVisible());
    QVERIFY(s.messages.messages().empty());
  }

  void resonantAndAcInductorRowsOfTheAnalysis() {
    // Source of the cases: the application rows of the analysis screen.
    struct Case {
      Application application;
      std::vector<std::string> texts;
      // Whether entry rows 5 and 6 are shown for this application, checked on both the field and
      // its label.
      bool row5;
      bool row6;
      // Null where the case makes no statement about this label; the check is then skipped.
      const char* label4;
      // Heading of column 7 in the electrical table, which changes with the application.
      const char* column7;
    };
    // The resonant case stops after the fourth text. The AC inductor gives nine, with fields 5 and
    // 6 empty so that 60 and 25 land in fields 7 and 8.
    const Case cases[] = {
        {Application::Resonant, {"50", "0", "5", "100"}, true, false, "PEAK CURRENT", "Rac"},
        {Application::AcInductor,
         {"2000", "0", "5", "1000", "6", "", "", "60", "25"},
         false,
         false,
         nullptr,
         "Bac"},
    };
    for (const Case& c : cases) {
      // A new session for each case, so that windows and entries of the first cannot show in the
      // second.
      Session s;
      QVERIFY(s.search(c.application, CoreShape::Toroid, c.texts) > 0);
      QVERIFY(s.showTable());
      QCOMPARE(QString::fromStdString(s.table.logic().headings(TableView::Electrical)[0][7].text),
               QString(c.column7));
      QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
      QVERIFY(s.analysis.isVisible());
      QCOMPARE(s.analysis.param(5)->isVisible(), c.row5);
      QCOMPARE(s.analysis.label(5)->isVisible(), c.row5);
      QCOMPARE(s.analysis.param(6)->isVisible(), c.row6);
      // The label of entry row 6 is number 26, while that of row 5 has the row's own number.
      QCOMPARE(s.analysis.label(26)->isVisible(), c.row6);
      if (c.label4 != nullptr) QCOMPARE(s.analysis.label(4)->text(), QString(c.label4));
      QVERIFY(s.analysis.logic().reportShown());
      // The screen has no entry for the second AC current of an AC inductor,
      // which sizes its copper in the search: only the resonant row agrees.
      const DesignRow& row = s.bench.table.row(0);
      if (c.application == Application::Resonant) {
        QVERIFY(std::abs(s.analysis.logic().electrical()[9].value - row.copperLoss / 1000) <=
                1e-3f * std::max(1.0f, row.copperLoss / 1000));
        QVERIFY(std::abs(s.analysis.logic().electrical()[12].value - row.tempRise) <=
                0.01f * std::max(1.0f, row.tempRise));
      }
      // The application's index goes into the file name, so the cases do not overwrite each
      // other's picture.
      saveShot(s.analysis, QString("analysis_application_%1").arg(indexOf(c.application)));
    }
  }

  // Drives the analysis screen by single keys to pin its order of fields, the filter for digits
  // and the double Enter. The steps run on in one form, and the bad turns entry is left in place
  // on purpose for the later ones.
  void analysisKeys() {
    Session s;
    QVERIFY(s.toroidSearch() > 0);
    s.analysis.showAnalysis(Application::DcBiased, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&s.analysis));
    // Removes anything said while opening, as the checks below count messages.
    s.messages.clear();

    // Type-over and the filter: the letter goes when the next digit goes down.
    QLineEdit* turns = s.analysis.param(3);
    turns->setFocus();
    // The first key replaces the turns already there. After the third the text is 12a, and the 3
    // then removes the letter, leaving 123.
    typeKeys(turns, "12a3");
    QCOMPARE(turns->text(), QString("123"));

    // Enter moves on; a second Enter in a row presses OK, whose check finds
    // the letter left in the turns.
    turns->setText("12a");
    QTest::keyClick(turns, Qt::Key_Return);
    QVERIFY(s.analysis.param(4)->hasFocus());
    // The first Enter moves the focus and checks nothing, so there is no message yet.
    QVERIFY(s.messages.messages().empty());
    QTest::keyClick(s.analysis.param(4), Qt::Key_Return);
    QCOMPARE(static_cast<int>(s.messages.messages().size()), 1);
    QCOMPARE(QString::fromStdString(s.messages.messages()[0].caption), QString("DATA ENTRY ERROR"));
    QCOMPARE(QString::fromStdString(s.messages.messages()[0].text),
             QString("INVALID CHARACTER in position  3 of NUMBER OF TURNS.  12a "));

    // Enter, Down, Enter does not press OK.
    s.messages.clear();
    // The turns still read 12a. Had the Down between the two Enters not broken the pair, OK would
    // have been pressed and a message would appear.
    turns->setFocus();
    QTest::keyClick(turns, Qt::Key_Return);
    QTest::keyClick(s.analysis.param(4), Qt::Key_Down);
    QVERIFY(s.analysis.param(5)->hasFocus());
    QTest::keyClick(s.analysis.param(5), Qt::Key_Return);
    QVERIFY(s.messages.messages().empty());

    // Up goes back; Down from the last field wraps to the part number, and
    // the part number's Enter goes to the wire, its Down to the strands.
    QTest::keyClick(s.analysis.param(6), Qt::Key_Up);
    QVERIFY(s.analysis.param(5)->hasFocus());
    // The focus is set by hand, so this step does not depend on where the keys before it ended.
    s.analysis.param(13)->setFocus();
    QTest::keyClick(s.analysis.param(13), Qt::Key_Down);
    QVERIFY(s.analysis.param(1)->hasFocus());
    QTest::keyClick(s.analysis.param(1), Qt::Key_Return);
    QVERIFY(s.analysis.param(2)->hasFocus());
    s.analysis.param(1)->setFocus();
    QTest::keyClick(s.analysis.param(1), Qt::Key_Down);
    QVERIFY(s.analysis.param(13)->hasFocus());
  }

  // Enters the first design of a search by keys into an empty form, and expects the temperature
  // rise the search had found for it.
  void analysisTypedByKeysMakesAReport() {
    Session s;
    QVERIFY(s.toroidSearch() > 0);
    // A copy, taken while the table still has its results, because the next line marks them as
    // gone.
    const DesignRow row = s.bench.table.row(0);
    s.bench.table.result.hasResults = 0;  // an empty form, typed from scratch
    s.analysis.showAnalysis(Application::DcBiased, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&s.analysis));
    QVERIFY(!s.analysis.logic().reportShown());
    QLineEdit* part = s.analysis.param(1);
    part->setFocus();
    // Typed in small letters; the capitals are looked for after Enter has left the field.
    QTest::keyClicks(part, QString::fromUtf8(row.partNumber).toLower());
    QTest::keyClick(part, Qt::Key_Return);
    QCOMPARE(part->text(), QString::fromUtf8(row.partNumber));  // capitals
    QLineEdit* wire = s.analysis.param(2);
    QVERIFY(wire->hasFocus());
    // Selects what the field holds, so that the typed gauge replaces it and is not added to it.
    wire->selectAll();
    QTest::keyClicks(wire, QString("#%1").arg(static_cast<int>(row.wire.gage)));
    QTest::keyClick(wire, Qt::Key_Return);
    QLineEdit* turns = s.analysis.param(3);
    QVERIFY(turns->hasFocus());
    typeKeys(turns, QString::number(static_cast<int>(row.turns)));
    QTest::keyClick(turns, Qt::Key_Return);
    QTest::keyClick(s.analysis.param(4), Qt::Key_Return);  // the double Enter
    // The macro may evaluate its message even when the check passes, so the message must not index
    // an empty list.
    QVERIFY2(s.messages.messages().empty(),
             s.messages.messages().empty() ? "" : s.messages.messages()[0].text.c_str());
    QVERIFY(s.analysis.logic().reportShown());
    QVERIFY(std::abs(s.analysis.logic().electrical()[12].value - row.tempRise) <=
            0.01f * std::max(1.0f, row.tempRise));
    saveShot(s.analysis, "analysis_typed");
  }

  // Prints the 40 designs and reads the PDF back: page count and shape from pdfinfo, then
  // headings, page numbers and part numbers from the text.
  void printedTableCoversEveryRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("table.pdf");
    qputenv("VELQUOR_PRINT_PDF", path.toUtf8());
    Session s;
    const int count = s.toroidSearch();
    QCOMPARE(count, 40);
    QVERIFY(s.showTable());
    // The selection is moved down the table first: a printout that began at the rows drawn on the
    // screen could then leave out the first part numbers.
    s.table.scrollBar()->setValue(12);
    QTest::mouseClick(s.table.findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
    qunsetenv("VELQUOR_PRINT_PDF");
    keepPdf(path, "table");
    const QString info = pdfInfo(path);
    QRegularExpression pages("Pages:\\s+([0-9]+)\n");
    const auto pageMatch = pages.match(info);
    QVERIFY2(pageMatch.hasMatch(), qPrintable(info));
    const int pageCount = pageMatch.captured(1).toInt();
    // At least two pages are needed for the checks on repeated headings to mean anything.
    QVERIFY(pageCount >= 2);
    QRegularExpression size("Page size:\\s+([0-9.]+) x ([0-9.]+)");
    const auto match = size.match(info);
    QVERIFY(match.hasMatch());
    QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble());  // landscape
    const QString text = pdfText(path);
    // The count must equal the number of pages exactly, so a heading that is missing once or
    // printed twice fails. The date is the fixed clock's.
    for (const char* expected :
         {"KANDRIX VELQUOR", "ELECTRICAL PROPERTIES DATA", "Core Part Number", "Thu Dec 31 05:19:02 2026"})
      QCOMPARE(text.count(expected), pageCount);  // on every page
    QVERIFY(text.contains("Temp"));
    // Both marks take the same number, so for three pages this looks for "Page 3 of 3", the last
    // page's footer.
    QVERIFY(text.contains(QString("Page %1 of %1").arg(pageCount)));
    QVERIFY(text.contains(QString::fromStdString(s.bench.requirements.titleCaption()).trimmed()));
    QVERIFY(text.contains(trimmed(s.bench.table.requirementLines[0].label)));
    // Every one of the 40 part numbers, each as often as the table holds it.
    for (int k = 0; k < count; ++k) {
      const QString part = trimmed(s.bench.table.cell(TableView::Electrical, k, 0));
      int inTable = 0;
      // A comparison counts as 1 or 0, so the sum is the number of rows with this part; one core
      // can appear in several designs.
      for (int j = 0; j < count; ++j)
        inTable += trimmed(s.bench.table.cell(TableView::Electrical, j, 0)) == part;
      // The pattern asks for white space or the end of the text on both sides, so that a part
      // number within a longer one is not counted. The text may hold more than the table does, but
      // not fewer.
      QVERIFY2(
          text.count(QRegularExpression("(^|\\s)" + QRegularExpression::escape(part) + "(\\s|$)")) >= inTable,
          qPrintable(part));
    }
    QVERIFY(s.messages.messages().empty());
  }

  // Tries each way of moving the selection on the table itself, and checks that the scroll bar
  // stays in step.
  void rowsAreSelectedByClickKeysAndWheel() {
    Session s;
    const int count = s.toroidSearch();
    QVERIFY(count > 20);
    QVERIFY(s.showTable());
    // Makes the table the active window, so that the keys below reach it.
    QVERIFY(testing::showActive(&s.table));
    const TablePlacement& p = s.table.placement();
    QVERIFY(p.drawnRows > 5);
    // A click on the fourth row drawn selects it.
    QTest::mouseClick(&s.table, Qt::LeftButton, {},
                      QPoint(p.columnLefts[1], p.rowsTop + 3 * p.rowHeight + 2));
    // The click was 3 row heights and 2 pixels below the top of the rows, just inside the fourth
    // one, hence first row plus 3.
    QCOMPARE(s.table.logic().selectedRow(), p.firstRow + 3);
    QCOMPARE(s.table.scrollBar()->value(), p.firstRow + 3);
    const int clicked = s.table.logic().selectedRow();
    QTest::keyClick(&s.table, Qt::Key_Down);
    QCOMPARE(s.table.logic().selectedRow(), clicked + 1);
    // Two steps up after one down end one row above the clicked row. The click was on the fourth
    // row drawn, so there is room for that.
    QTest::keyClick(&s.table, Qt::Key_Up);
    QTest::keyClick(&s.table, Qt::Key_Up);
    QCOMPARE(s.table.logic().selectedRow(), clicked - 1);
    QTest::keyClick(&s.table, Qt::Key_End);
    QCOMPARE(s.table.logic().selectedRow(), count - 1);  // never the end row
    QTest::keyClick(&s.table, Qt::Key_Home);
    QCOMPARE(s.table.logic().selectedRow(), 0);
    QTest::keyClick(&s.table, Qt::Key_PageDown);
    // A page is one row less than is visible, so that one row stays in sight: 14 for 15 visible
    // rows. A short table stops it at the last design.
    const int page = std::max(1, s.table.logic().layout().visibleRows - 1);
    QCOMPARE(s.table.logic().selectedRow(), std::min(page, count - 1));
    QTest::keyClick(&s.table, Qt::Key_PageUp);
    QCOMPARE(s.table.logic().selectedRow(), 0);
    // Two notches of the wheel down, one up.
    auto wheel = [&](int delta) {
      // The angle is what counts here; the pixel delta is left empty. One notch is 120 and
      // negative turns down, so -240 moves two rows, from 0 to 2, and 120 goes back to 1.
      QWheelEvent event(QPointF(50, 300), s.table.mapToGlobal(QPointF(50, 300)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&s.table, &event);
    };
    wheel(-240);
    QCOMPARE(s.table.logic().selectedRow(), 2);
    wheel(120);
    QCOMPARE(s.table.logic().selectedRow(), 1);
    QCOMPARE(s.table.scrollBar()->value(), 1);
  }

  // Runs a second search of another shape in the same session; the row selected before must not be
  // carried into the new results.
  void aNewSearchStartsAtItsFirstRow() {
    Session s;
    QVERIFY(s.toroidSearch() > 5);
    QVERIFY(s.showTable());
    // A selection other than 0, or the check after the second search could not tell a reset from
    // no change.
    s.table.scrollBar()->setValue(4);
    QCOMPARE(s.table.logic().selectedRow(), 4);
    QVERIFY(s.ecoreSearch() > 0);
    QVERIFY(s.showTable());
    QCOMPARE(s.table.logic().selectedRow(), 0);
    QCOMPARE(s.table.scrollBar()->value(), 0);
    // INDUCTANCE and ANALYSIS take that row.
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QCOMPARE(s.analysis.param(1)->text(), QString::fromUtf8(s.bench.table.row(0).partNumber));
  }

  // Sorts by a click on a heading, checks that the selection stays with its design, then copies
  // the selected row and the whole table.
  void headingClickSortsAndCopyGoesToTheClipboard() {
    Session s;
    const int count = s.toroidSearch();
    QVERIFY(count > 5);
    QVERIFY(s.showTable());
    QVERIFY(testing::showActive(&s.table));
    s.table.scrollBar()->setValue(2);
    // Keeps the part number rather than the row, because the sort is going to move the row.
    const QString selected = trimmed(s.bench.table.cell(TableView::Electrical, 2, 0));
    const TablePlacement& p = s.table.placement();
    // The temperature rise heading, column 11.
    const int x = (p.columnLefts[11] + p.columnLefts[12]) / 2;
    QTest::mouseClick(&s.table, Qt::LeftButton, {}, QPoint(x, p.headingsTop + 2));
    QCOMPARE(s.table.logic().sortColumn(), 11);
    // Compared as numbers: as text, 10 would come before 9. Equal neighbours are allowed.
    for (int r = 1; r < count; ++r)
      QVERIFY(std::strtod(s.bench.table.cell(TableView::Electrical, r - 1, 11), nullptr) <=
              std::strtod(s.bench.table.cell(TableView::Electrical, r, 11), nullptr));
    QCOMPARE(trimmed(s.bench.table.cell(TableView::Electrical, s.table.logic().selectedRow(), 0)), selected);
    saveShot(s.table, "table_sorted_by_rise");

    // Emptied first, so that text from before cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&s.table, Qt::Key_C, Qt::ControlModifier);
    // The line break at the end of the text would give an empty last part, which is skipped.
    const QStringList row = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // A line of field names and the row itself.
    QCOMPARE(row.size(), 2);
    QVERIFY(row[0].startsWith("partNumber\tmaterialName\t"));
    QCOMPARE(row[1].split('\t').first(), selected);
    QTest::keyClick(&s.table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList all = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // With Shift added all designs are copied, below one line of field names.
    QCOMPARE(all.size(), count + 1);
    // Every field of the row, the wire's gauge number beside its text.
    QVERIFY(all[0].contains("\twireSize\twireGauge\t"));
    // The same number of tabs in each line keeps the columns together when pasted into a
    // spreadsheet.
    for (const QString& line : all) QCOMPARE(line.count('\t'), all[0].count('\t'));
  }

  // Prints the analysis of row 2 and checks that both reports come out together on a single
  // upright page, with that row's part number.
  void printedReportIsOnePortraitPage() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    Session s;
    QVERIFY(s.toroidSearch() > 2);
    QVERIFY(s.showTable());
    s.table.scrollBar()->setValue(2);
    QTest::mouseClick(s.table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QVERIFY(s.analysis.logic().reportShown());
    // Set just before PRINT is clicked and taken away after it, so this one printout alone goes to
    // the file.
    qputenv("VELQUOR_PRINT_PDF", path.toUtf8());
    QTest::mouseClick(s.analysis.button("PRINT"), Qt::LeftButton);
    qunsetenv("VELQUOR_PRINT_PDF");
    keepPdf(path, "report");
    const QString info = pdfInfo(path);
    // The line break after the 1 matters: without it, 10 pages or more would match as well.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\n")), qPrintable(info));
    QRegularExpression size("Page size:\\s+([0-9.]+) x ([0-9.]+)");
    const auto match = size.match(info);
    QVERIFY(match.hasMatch());
    // Width below height, the reverse of the table's printout.
    QVERIFY(match.captured(1).toDouble() < match.captured(2).toDouble());  // portrait
    const QString text = pdfText(path);
    for (const char* expected :
         {"KANDRIX VELQUOR", "DC BIASED OUTPUT FILTER INDUCTOR ANALYSIS",
          "ELECTRICAL PROPERTIES:", "MECHANICAL PROPERTIES:", "STRANDS", "TEMP RISE", "WOUND OD"})
      QVERIFY2(text.contains(expected), expected);
    QVERIFY(text.contains(QString::fromUtf8(s.bench.table.row(2).partNumber)));
    QVERIFY(s.messages.messages().empty());
  }
};

VELQUOR_GUI_TEST(DataTableGuiTest);

}  // namespace velquor

#include "data_table_gui_test.moc"
