// SPDX-License-Identifier: MIT
// The chart windows of the design space: the trade-offs of the design
// table, the sweep of the requirements screen and the core selector of the
// main window. Each opens, names the point under the pointer, acts on the
// row or core clicked, prints and exports. With VELQUOR_SCREENSHOT_DIR set
// the windows are also saved there as PNG images for a look.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysis_form_widget.h"
#include "app/chart_window.h"
#include "app/data_table_form.h"
#include "app/reqt_window.h"
#include "app/sweep_window.h"
#include "app/tradeoff_window.h"
#include "cli/material_filter.h"
#include "forms/sweep_table.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Renders the widget through grab, so it needs no look at the real screen, and saves the picture
// under `name`. With the folder variable unset or empty nothing is written, so an ordinary run
// leaves no files behind.
void saveShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("VELQUOR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) widget.grab().save(folder + "/" + name + ".png");
}

// A point of chart `chart` with an item that no point of another name lies
// within 4 pixels of (the nearest point to its pixel is itself), and the
// pixel it was painted at.
struct LonePoint {
  // The charted point as the panel holds it; the tests use its name for the readout and its item
  // for the row.
  ChartPoint point;
  // Position within the chart area, ready to be passed to hover or to a mouse click.
  QPoint pixel;
};
// Two passes: the first collects the pixel of each point outside the line series, the second
// returns the first point with an item and no near neighbour of another name. Pixels come from the
// panel's last painted layout, so callers grab the window first. An empty result means the chart
// is too crowded or has no points with an item, and callers check for it before they use the
// point.
std::optional<LonePoint> lonePoint(const ChartPanel& panel, int chart = 0) {
  const Chart& c = panel.charts().at(static_cast<std::size_t>(chart));
  std::vector<std::pair<ChartPoint, QPoint>> all;
  for (const ChartSeries& series : c.series) {
    // Line series are left out of both passes, so a curve running past a point does not count as
    // its neighbour.
    if (series.style == SeriesStyle::Lines) continue;
    for (const ChartPoint& point : series.points) {
      int x = 0;
      int y = 0;
      // A coordinate that is not finite has no pixel, so it is ruled out before pixelOf is asked.
      // A point the panel cannot place is dropped too.
      if (!std::isfinite(point.x) || !std::isfinite(point.y) || !panel.pixelOf(chart, point, x, y)) continue;
      all.emplace_back(point, QPoint(x, y));
    }
  }
  for (const auto& [point, pixel] : all) {
    // A point without an item cannot be matched to a row, so it is not returned. It stays in
    // `all`, though, since it can still lie too near to another point.
    if (point.item < 0) continue;
    bool alone = true;
    // The distance is the sum of both offsets: a neighbour 2 pixels across and 1 down gives 3 and
    // is too near, one at 2 and 2 gives 4 and is far enough. Points of the same name are ignored,
    // so a point is not its own neighbour.
    for (const auto& [other, at] : all)
      if (other.name != point.name && (at - pixel).manhattanLength() < 4) alone = false;
    if (alone) return LonePoint{point, pixel};
  }
  return std::nullopt;
}

// Sends a move with no button held, which is a plain hover and not a drag. sendEvent delivers it
// before returning, so the readout can be checked on the next line, and the event may live on the
// stack.
void hover(QWidget* area, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), area->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
}

// Every export format is written, whole, under the names given.
void checkExports(ChartWindow& window, const QString& folder) {
  // A failed check in here returns from this helper alone: Qt records the failure, but the calling
  // test goes on with its next line.
  for (const char* extension : {"svg", "png", "pdf"}) {
    const QString path = folder + "/" + QString::fromStdString(window.fileStem()) + "." + extension;
    std::string error;
    QVERIFY2(window.exportTo(path.toStdString(), error), error.c_str());
    // QFileInfo gives size 0 for a file that does not exist, so this one check catches a missing
    // file as well as a stub of a few bytes.
    QVERIFY2(QFileInfo(path).size() > 1000, qPrintable(path));
  }
}

// A table window after a real DC-biased toroid search.
struct TableSession {
  // The order of the members matters: the workbench is built on the messages and the table on the
  // workbench, so each must exist before the next and outlive it.
  RecordingMessageService messages;
  testing::ScriptedDialogs dialogs;
  Workbench bench{messages};
  TDataTablPFE table{bench};

  // Scripted dialogs stand in for the file chooser, which would otherwise wait for a user.
  TableSession() { table.setFileDialogs(&dialogs); }
  // Returns the number of designs found, or -1 when the material filter or the requirements are
  // refused, so a caller's test for a minimum count catches both failures.
  int search() {
    std::string error;
    if (!applyMaterialFilter(bench.materials, CoreShape::Toroid, {}, {}, error)) return -1;
    bench.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
    // The index of a text is its field number: 100 µH in field 0, 10 A in field 2, 12 and 5 V in
    // fields 5 and 6, 100 kHz in field 7. The empty texts keep the later ones in their places.
    const std::vector<std::string> texts = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
    for (std::size_t k = 0; k < texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
    // The exit of the current's field comes after all eleven texts are set, so whatever it works
    // out sees the full entry, and before accept.
    bench.requirements.fieldExit(2);
    if (!bench.requirements.accept()) return -1;
    return bench.lastSearch.count;
  }
};

}  // namespace

class ChartWindowsGuiTest : public QObject {
  Q_OBJECT

 private slots:
  // Calls the button's handler on a table with no search behind it: the window must not be created
  // and the user must be told why.
  void tradeoffsNeedAKeptDesign() {
    TableSession s;
    s.table.TradeoffsBtnClick();
    QCOMPARE(s.table.tradeoffWindow(), nullptr);
    // Checked first because back() on an empty list is undefined.
    QVERIFY(!s.messages.messages().empty());
    QCOMPARE(QString::fromStdString(s.messages.messages().back().caption), QString("TRADE-OFFS"));
  }

  // Follows one trade-off window through its life: opened by the button, compared with the table,
  // hovered, clicked, given another axis, clicked again after sorts, then exported and printed.
  // The steps build on each other, as the later file names depend on the axis chosen before.
  void tradeoffsOpenNameTheRowAndSelectIt() {
    TableSession s;
    const int rows = s.search();
    QVERIFY(rows > 5);
    s.table.showDesignTable();
    // The button is found by its object name, so renaming it breaks this lookup and not the build.
    auto* button = s.table.findChild<QPushButton*>("TradeoffsBtn");
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QString("TRADE-OFFS"));
    QTest::mouseClick(button, Qt::LeftButton);
    TradeoffWindow* window = s.table.tradeoffWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->xQuantity(), TradeoffQuantity::Price);
    QCOMPARE(window->yQuantity(), TradeoffQuantity::TotalLoss);
    QCOMPARE(window->exportFileName(), std::string("tradeoff-price-loss.svg"));
    window->grab();  // one paint places the chart
    saveShot(*window, "chart_tradeoff");

    // Every kept row is charted, by its row and part number.
    std::set<int> charted;
    for (const ChartSeries& series : window->panel().charts().front().series) {
      if (series.style == SeriesStyle::Lines) continue;
      for (const ChartPoint& point : series.points) {
        // The range is checked before the item is used as a row number in the next line.
        QVERIFY(point.item >= 0 && point.item < rows);
        QCOMPARE(point.name, std::string(s.bench.table.row(point.item).partNumber));
        charted.insert(point.item);
      }
    }
    // The items were checked to lie in 0 to rows - 1 and the set holds each once, so equal sizes
    // mean that no row is missing from the chart.
    QCOMPARE(static_cast<int>(charted.size()), rows);

    const std::optional<LonePoint> lone = lonePoint(window->panel());
    QVERIFY(lone.has_value());
    hover(window->chartArea(), lone->pixel);
    QVERIFY2(window->readout()->text().startsWith(QString::fromStdString(lone->point.name)),
             qPrintable(window->readout()->text()));
    QTest::mouseClick(window->chartArea(), Qt::LeftButton, Qt::NoModifier, lone->pixel);
    // No sort has happened since the chart was made, so the item and the row number can be
    // compared directly.
    QCOMPARE(s.table.logic().selectedRow(), lone->point.item);
    // The chart names the selected row in its title.
    QVERIFY(window->windowTitle().contains(QString::fromStdString(lone->point.name)));

    // Other axes: a new chart and a new file name.
    window->yBox()->setCurrentIndex(window->yBox()->findText("Turns"));
    QCOMPARE(window->yQuantity(), TradeoffQuantity::Turns);
    QCOMPARE(window->exportFileName(), std::string("tradeoff-price-turns.svg"));
    QCOMPARE(QString::fromStdString(window->panel().charts().front().y.quantity), QString("Turns"));

    // After a sort the click still selects the row of the part clicked.
    s.table.logic().sortByColumn(1);
    window->grab();
    const std::optional<LonePoint> again = lonePoint(window->panel());
    QVERIFY(again.has_value());
    s.table.logic().sortByColumn(2);
    QTest::mouseClick(window->chartArea(), Qt::LeftButton, Qt::NoModifier, again->pixel);
    // Compared by part number, because the item was read in the order of column 1 and may be
    // another row in the order of column 2.
    QCOMPARE(std::string(s.bench.table.row(s.table.logic().selectedRow()).partNumber), again->point.name);

    QTemporaryDir dir;
    checkExports(*window, dir.path());
    // The answer has no extension, and the file is then looked for as picked.svg: the export has
    // to add it.
    s.dialogs.answers.push_back(dir.filePath("picked").toStdString());
    QTest::mouseClick(window->exportButton(), Qt::LeftButton);
    QCOMPARE(s.dialogs.asked.back().initialName, std::string("tradeoff-price-turns.svg"));
    QVERIFY(QFileInfo(dir.filePath("picked.svg")).size() > 1000);

    const QString pdf = dir.filePath("printed.pdf");
    // While this variable is set, printing goes to the named PDF and needs no printer. It is taken
    // away right after the call so that later printing is not sent there.
    qputenv("VELQUOR_PRINT_PDF", pdf.toUtf8());
    QVERIFY(window->printTo(nullptr));
    qunsetenv("VELQUOR_PRINT_PDF");
    QVERIFY(QFileInfo(pdf).size() > 1000);
  }

  // Opens the selector from a fresh main window with nothing accepted, so the title has to show
  // the default duty. The clicked core must then arrive in the analysis screen.
  void coreSelectorAtTheDefaultsOpensTheClickedCore() {
    testing::AppFixture app;
    app.window->show();
    auto* button = app.window->findChild<QPushButton*>("CoreSelectorButton");
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QString("Core Selector"));
    QTest::mouseClick(button, Qt::LeftButton);
    ChartWindow* window = app.window->coreSelectorWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(window->windowTitle().contains("toroids: DC-biased filter at 10 A, 100 kHz, 20 % ripple"),
             qPrintable(window->windowTitle()));
    QCOMPARE(window->exportFileName(), std::string("selector-toroids.svg"));
    // Without an accepted requirement nothing is marked.
    QVERIFY(!window->panel().charts().front().marker.has_value());
    // Paints the chart so that lonePoint can ask for pixels.
    window->grab();
    saveShot(*window, "chart_selector");

    const std::optional<LonePoint> lone = lonePoint(window->panel());
    QVERIFY(lone.has_value());
    hover(window->chartArea(), lone->pixel);
    QVERIFY2(window->readout()->text().startsWith(QString::fromStdString(lone->point.name)),
             qPrintable(window->readout()->text()));
    QTest::mouseClick(window->chartArea(), Qt::LeftButton, Qt::NoModifier, lone->pixel);
    QVERIFY(app.window->analysisForm()->isVisible());
    // Parameter 1 of the analysis screen is the part number.
    QCOMPARE(app.window->analysisForm()->param(1)->text(), QString::fromStdString(lone->point.name));

    QTemporaryDir dir;
    checkExports(*window, dir.path());
  }

  // Puts the requirement straight into the main window's workbench instead of typing it, then
  // opens the selector by its command. It checks that the selector follows that requirement and
  // the material filter, and what a picked core carries over.
  void coreSelectorAtTheAcceptedRequirement() {
    testing::AppFixture app;
    Workbench& bench = app.window->workbench();
    std::string error;
    QVERIFY(applyMaterialFilter(bench.materials, CoreShape::Toroid, {"QA"}, {}, error));
    bench.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
    // 8 A and 200 kHz differ from the 10 A and 100 kHz of the selector's defaults, so the title
    // shows which of the two was used.
    const std::vector<std::string> texts = {"50", "0", "8", "", "", "12", "5", "200", "25", "1", "1"};
    for (std::size_t k = 0; k < texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
    bench.requirements.fieldExit(2);
    QVERIFY(bench.requirements.accept());
    app.window->coreSelectorCommand();
    ChartWindow* window = app.window->coreSelectorWindow();
    QVERIFY(window != nullptr);
    QVERIFY2(window->windowTitle().contains("at 8 A, 200 kHz"), qPrintable(window->windowTitle()));
    const Chart& chart = window->panel().charts().front();
    // Only the selected family is charted, and the requirement is marked.
    for (const ChartSeries& series : chart.series)
      QVERIFY2(series.name.rfind("QA ", 0) == 0, series.name.c_str());
    QVERIFY(chart.marker.has_value());
    QVERIFY(chart.markerName.find("50 µH at 8 A") != std::string::npos);

    // A core picked on the chart goes to the analysis with the turns and
    // wire of the design the selector made of it, never with those before.
    TAnalysForm05& analysis = *app.window->analysisForm();
    // Drops earlier messages, so that the loop at the end judges what came after this point.
    app.messages.clear();
    // A bare part leaves wire and turns empty. The two values typed next are markers: if the pick
    // kept either of them, the checks for 999 and #30 below would fail.
    analysis.showBarePart(Application::DcBiased, "QA-999999-9");
    QVERIFY(analysis.param(2)->text().isEmpty() && analysis.param(3)->text().isEmpty());
    analysis.param(3)->setText("999");
    analysis.param(2)->setText("#30");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->grab();
    const std::optional<LonePoint> lone = lonePoint(window->panel());
    QVERIFY(lone.has_value());
    QTest::mouseClick(window->chartArea(), Qt::LeftButton, Qt::NoModifier, lone->pixel);
    QCOMPARE(analysis.param(1)->text().trimmed().toStdString(), lone->point.name);
    // Asserted before the row is read, since the row is of interest once an analysis has been
    // made.
    QVERIFY(analysis.logic().reportShown());
    const DesignRow& analysed = analysis.logic().row();
    QVERIFY(analysed.turns > 0 && analysed.turns != 999);
    // The field must show the whole turns of the analysed row; toInt gives 0 for text that is no
    // number.
    QCOMPARE(analysis.param(3)->text().trimmed().toInt(), static_cast<int>(analysed.turns));
    QVERIFY(analysis.param(2)->text() != "#30");
    // Messages with other captions are let through; just a complaint by the selector itself fails
    // the test.
    for (const RecordedMessage& message : app.messages.messages())
      QVERIFY2(message.caption != "CORE SELECTOR", message.text.c_str());
    QVERIFY(analysed.inductance > 0);
  }

  // Types a requirement, opens the sweep dialog, has one bad count refused, runs a sweep of the
  // current and then compares charts, table and CSV with the same run.
  void sweepOfTheScreensEntries() {
    testing::AppFixture app;
    app.window->show();
    app.window->setApplication(Application::DcBiased);
    TReqtForm* screen = app.window->reqtForm();
    // Five fields are typed, by the same field numbers the requirements use; the others stay as
    // the screen sets them.
    const std::pair<int, const char*> typed[] = {{0, "100"}, {2, "10"}, {5, "12"}, {6, "5"}, {7, "100"}};
    for (const auto& [field, text] : typed) screen->param(field)->setText(text);
    QCOMPARE(screen->sweepButton()->text(), QString("SWEEP…"));
    QTest::mouseClick(screen->sweepButton(), Qt::LeftButton);
    SweepWindow* window = app.window->sweepWindow();
    QVERIFY(window != nullptr);
    SweepDialog* dialog = window->dialog();
    // The dialog is up before the sweep window: that one is waited for after the run.
    QVERIFY(dialog->isVisible());
    // The first value offered is the inductance, from the screen's entry.
    QCOMPARE(dialog->valueBox()->currentData().toString(), QString("L1"));
    QCOMPARE(dialog->fromEdit()->text(), QString("100"));
    // To is offered as twice the entry, 100 giving 200.
    QCOMPARE(dialog->toEdit()->text(), QString("200"));

    auto* run = dialog->findChild<QPushButton*>("SweepRunBtn");
    QVERIFY(run != nullptr);
    dialog->valueBox()->setCurrentIndex(dialog->valueBox()->findData("I1"));
    // From and To follow the value chosen: the current's entry and twice it.
    QCOMPARE(dialog->fromEdit()->text(), QString("10"));
    QCOMPARE(dialog->toEdit()->text(), QString("20"));
    dialog->fromEdit()->setText("2");
    dialog->toEdit()->setText("20");
    // One value is below the least count of 2, so Run must leave the dialog open and name the
    // limits. The same dialog is then corrected and run again.
    dialog->countEdit()->setText("1");
    QTest::mouseClick(run, Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->problem()->text(), QString("Values must be a whole number from 2 to 1000."));
    dialog->countEdit()->setText("4");
    // The box stores the quantity as an int, so the enum is cast before the search for it.
    dialog->bestBox()->setCurrentIndex(
        dialog->bestBox()->findData(static_cast<int>(TradeoffQuantity::Price)));
    QTest::mouseClick(run, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->exportFileName(), std::string("sweep-I1.svg"));
    QCOMPARE(window->panel().charts().size(), std::size_t{4});
    QCOMPARE(window->run().steps.size(), std::size_t{4});
    QCOMPARE(window->table()->rowCount(), 4);
    // Both ends belong to the sweep: of the four rows the first is From and the last is To.
    QCOMPARE(window->table()->item(0, 0)->text(), QString("2"));
    QCOMPARE(window->table()->item(3, 0)->text(), QString("20"));
    QCOMPARE(window->table()->horizontalHeaderItem(0)->text(), QString("I1 (Amperes)"));
    // The screen's own search was not touched by the sweep.
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{0});
    window->grab();
    saveShot(*window, "chart_sweep");

    const std::optional<LonePoint> lone = lonePoint(window->panel());
    QVERIFY(lone.has_value());
    hover(window->chartArea(), lone->pixel);
    QVERIFY2(window->readout()->text().startsWith(QString::fromStdString(lone->point.name)),
             qPrintable(window->readout()->text()));
    QTest::mouseClick(window->chartArea(), Qt::LeftButton, Qt::NoModifier, lone->pixel);
    // On this chart an item is the row of its step in the table beside it.
    QCOMPARE(window->table()->currentRow(), lone->point.item);

    QTemporaryDir dir;
    checkExports(*window, dir.path());
    const QString csv = dir.filePath("sweep.csv");
    app.dialogs.answers.push_back(csv.toStdString());
    QTest::mouseClick(window->csvButton(), Qt::LeftButton);
    QCOMPARE(app.dialogs.asked.back().initialName, std::string("sweep-I1.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::ostringstream expected;
    // The expected text is made from the run the window holds, so this checks that the button
    // writes that run in full, not the CSV format itself. The file is opened without text mode, so
    // the bytes are compared as written.
    writeSweepCsv(window->run(), expected);
    QCOMPARE(file.readAll().toStdString(), expected.str());
  }
};

VELQUOR_GUI_TEST(ChartWindowsGuiTest);

}  // namespace velquor

#include "chart_windows_gui_test.moc"
