// SPDX-License-Identifier: MIT
// One row, one set of numbers: the table's row, its achieved line, its
// inductance graph and its analysis show the same inductance, and a row
// that falls short of L1 is marked in the table and says by how much.
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/reqt_window.h"
#include "display/achieved_line.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/recording_canvas.h"
#include "util/autoformat.h"

namespace velquor {

using testing::AppFixture;

class RowAgreementGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void aRowItsGraphAndItsAnalysisShowOneInductance() {
    AppFixture app;
    testing::acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    Workbench& bench = app.window->workbench();
    TDataTablPFE& table = *app.window->dataTable();
    QVERIFY(table.isVisible());
    const int rows = bench.table.result.rowCount - 1;

    // The first row below L1 and the first that meets it.
    int below = -1;
    int meeting = -1;
    for (int k = 0; k < rows; ++k) {
      if (bench.table.row(k).inductance < 100e-6f && below < 0) below = k;
      if (bench.table.row(k).inductance >= 100e-6f && meeting < 0) meeting = k;
    }
    QVERIFY(below >= 0 && meeting >= 0);

    // The table marks the short row's part number, on screen and on paper.
    auto drawnParts = [&table] {
      RecordingCanvas canvas(1400, 900);
      table.logic().layOut(canvas, {1400, 900, 1400, 900, 1080});
      table.logic().paint(canvas, {1400, 900, 1400, 900, 1080}, 30);
      std::vector<std::string> texts;
      for (const CanvasOp& op : canvas.texts()) texts.push_back(op.text);
      return texts;
    };
    const std::string shortPart = bench.table.row(below).partNumber;
    const std::string fullPart = bench.table.row(meeting).partNumber;
    RecordingPrinter printer;
    table.setPrinter(&printer);
    table.PrintBtnClick();
    std::vector<std::string> printedTexts;
    for (const CanvasOp& op : printer.page().texts()) printedTexts.push_back(op.text);
    for (const std::vector<std::string>& drawn : {drawnParts(), printedTexts}) {
      QVERIFY(std::find(drawn.begin(), drawn.end(), shortPart + kBelowAskedMark) != drawn.end());
      QVERIFY(std::find(drawn.begin(), drawn.end(), fullPart) != drawn.end());
    }

    for (const int k : {below, meeting}) {
      table.scrollBar()->setValue(k);
      const DesignRow& row = bench.table.row(k);
      const std::string inductance = inductanceText(row.inductance);
      QVERIFY2(table.achievedText().startsWith(
                   QString::fromStdString(std::string(row.partNumber) + ": " + inductance + " at 10 A")),
               qPrintable(table.achievedText()));
      QCOMPARE(table.achievedText().contains("% below L1"), k == below);

      // INDUCTANCE: the graph's legend and operating point.
      QTest::mouseClick(table.findChild<QPushButton*>("Button3"), Qt::LeftButton);
      const GraphState& graph = app.window->graphs()->designGraph().state();
      const std::string legend = graph.textLineA;
      QVERIFY2(legend.find(engFormat(row.inductance, 4, "H") + " @ 10.0 Amperes") != std::string::npos,
               legend.c_str());
      QVERIFY(std::fabs(graph.symbolY - row.inductance * 1e6f) < 1e-3f);
      app.window->graphs()->designGraph().close();

      // ANALYSIS: the same inductance and percent permeability.
      QTest::mouseClick(table.findChild<QPushButton*>("Button5"), Qt::LeftButton);
      TAnalysForm05& analysis = *app.window->analysisForm();
      QVERIFY(analysis.logic().reportShown());
      QCOMPARE(analysis.logic().row().inductance, row.inductance);
      QCOMPARE(analysis.logic().row().percentPerm, row.percentPerm);
      // The analysis window's status bar says what OK found, in the same numbers.
      QVERIFY(analysis.statusBar() != nullptr && analysis.statusBar()->isVisible());
      QVERIFY2(analysis.statusBar()->currentMessage().startsWith(
                   QString::fromStdString(std::string(row.partNumber) + " analysed: " + inductance)),
               qPrintable(analysis.statusBar()->currentMessage()));
      // Its printout, and the file a PDF of it is saved as, name the part.
      RecordingPrinter report;
      analysis.setPrinter(&report);
      analysis.OnPrint();
      QVERIFY2(report.title().find(row.partNumber) != std::string::npos, report.title().c_str());
      analysis.setPrinter(nullptr);
    }
  }
};

VELQUOR_GUI_TEST(RowAgreementGuiTest);

}  // namespace velquor

#include "row_agreement_gui_test.moc"
