// SPDX-License-Identifier: MIT
// The References windows: Wire Tables and Catalog Listings show, filter,
// sort, print and copy; a listed core goes to the analysis screen; Sales
// Offices names where the catalog comes from.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/params_window.h"
#include "app/wire_tables_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/recording_canvas.h"

namespace velquor {

using testing::AppFixture;

namespace {

// Opens the wire tables, the core catalog and the Sales Offices message as a user would, then
// compares table cells, clipboard text and recorded printouts with the expected values.
// referencesItem() finds a menu entry by its exact text, and cell() reads what a table shows. A
// RecordingPrinter is handed to a window before its PRINT button is clicked, so that the pages can
// be searched for text. Expected metric values are worked out from the catalog records themselves,
// not from the displayed inches.
QAction* referencesItem(QMainWindow& window, const QString& item) {
  for (QAction* top : window.menuBar()->actions()) {
    // An action's text keeps the ampersand that marks its shortcut letter, so the comparison has
    // to include it.
    if (top->text() != "&References") continue;
    for (QAction* action : top->menu()->actions())
      if (action->text() == item) return action;
  }
  return nullptr;
}

// A QTableWidget has no item object for a cell that was never filled, so such a cell reads as an
// empty string instead of being dereferenced.
QString cell(QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text() : QString();
}

}  // namespace

class ReferenceWindowsGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void wireTablesFollowTheGaugeAndListAResistance() {
    AppFixture app;
    // The gauge is set before the window opens, because the window takes its first table from
    // params: 50 SWG sizes, against 54 rows for AWG below.
    app.window->workbench().params.gaugeStd = kGaugeSwg;
    QTest::mouseClick(app.window->findChild<QPushButton*>("WireTablesButton"), Qt::LeftButton);
    TWireTablesForm* wire = app.window->wireTables();
    QVERIFY(wire->isVisible());
    QVERIFY(app.messages.messages().empty());
    QCOMPARE(wire->table()->rowCount(), 50);
    QCOMPARE(cell(wire->table(), 0, 0), QString("#  1 SWG"));

    // The gauge constant doubles as the index in the box, so the entries must stay in the order of
    // the constants.
    wire->gaugeBox()->setCurrentIndex(kGaugeAwg);
    wire->lengthEdit()->setText("250");
    wire->temperatureEdit()->setText("75");
    QTest::mouseClick(wire->findChild<QPushButton*>("ShowBtn"), Qt::LeftButton);
    QCOMPARE(wire->table()->rowCount(), 54);
    QCOMPARE(wire->table()->columnCount(), 10);
    QVERIFY(wire->table()->horizontalHeaderItem(9)->text().startsWith("Ohm, 250.0 ft"));

    // A bad entry is named and the table stays as it was.
    wire->temperatureEdit()->setText("hot");
    wire->refresh();
    QCOMPARE(app.lastText(), std::string("The temperature is not a number."));
    // Unlike "hot", this parses as a number and is refused for its range, so it reaches a
    // different message.
    wire->temperatureEdit()->setText("-300");
    wire->refresh();
    QVERIFY(app.lastText().find("temperature must be") != std::string::npos);
    // Both refused entries must leave the resistance column, the tenth, in place.
    QCOMPARE(wire->table()->columnCount(), 10);

    RecordingPrinter printer;
    wire->setPrinter(&printer);
    QTest::mouseClick(wire->findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
    QCOMPARE(printer.documentsFinished(), 1);
    QVERIFY(printer.page().findText("# 50 AWG") != nullptr);
    QTest::mouseClick(wire->findChild<QPushButton*>("CopyBtn"), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Size\tBare in\tMax single in"));
  }

  void catalogListingFiltersSortsPrintsAndSendsAPart() {
    AppFixture app;
    referencesItem(*app.window, "Cores Catalog")->trigger();
    TCatalogListingForm* catalog = app.window->catalogListing();
    QVERIFY(catalog->isVisible());
    QTableWidget* table = catalog->table();
    const int all = table->rowCount();
    QCOMPARE(all, catalog->view().total());
    QVERIFY(all > 1000);

    // Setting a combo box from code does not emit activated, which Qt keeps for the user's own
    // choice, so the filter is applied by hand.
    catalog->familyBox()->setCurrentText("QB");
    catalog->gradeBox()->setCurrentText("60");
    catalog->applyFilter();
    // The lower bound keeps the loop below from passing on an empty table, and the upper one
    // proves that the filter removed something.
    QVERIFY(table->rowCount() > 0 && table->rowCount() < all);
    for (int r = 0; r < table->rowCount(); ++r) {
      QCOMPARE(cell(table, r, 1), QString("QB"));
      QCOMPARE(cell(table, r, 2), QString("60"));
    }
    // A click on the Price heading sorts by price.
    table->horizontalHeader()->sectionClicked(12);
    // Neighbouring rows are compared as numbers, since as text "10.00" would sort before "9.00".
    // Equal prices are allowed.
    for (int r = 1; r < table->rowCount(); ++r)
      QVERIFY(cell(table, r - 1, 12).toDouble() <= cell(table, r, 12).toDouble());

    RecordingPrinter printer;
    catalog->setPrinter(&printer);
    QTest::mouseClick(catalog->findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
    QCOMPARE(printer.documentsFinished(), 1);
    QVERIFY(printer.page().findText(cell(table, 0, 0).toStdString()) != nullptr);

    catalog->shapeBox()->setCurrentIndex(1);
    // setCurrentIndex alone would not tell the window about the new shape, so the signal a user's
    // choice sends is emitted here.
    emit catalog->shapeBox()->activated(1);
    QVERIFY(cell(table, 0, 0).startsWith("E"));

    // Earlier messages are dropped so that the single one counted below comes from asking for the
    // analysis with no row selected.
    app.messages.clear();
    table->clearSelection();
    catalog->ToAnalysisClick();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    table->selectRow(0);
    // The part number is read before the click, so the comparison does not depend on what the
    // table shows afterwards.
    const QString part = cell(table, 0, 0);
    QTest::mouseClick(catalog->findChild<QPushButton*>("ToAnalysisBtn"), Qt::LeftButton);
    QVERIFY(app.window->analysisForm()->isVisible());
    QCOMPARE(app.window->analysisForm()->param(1)->text(), part);
  }

  // The catalog keeps dimensions in inches; with METRIC accepted the open
  // listing, its copy and its printout show them in millimetres, and the
  // other columns keep their own units.
  void catalogListingDimensionsFollowTheUnits() {
    AppFixture app;
    Workbench& bench = app.window->workbench();
    // The test needs to start outside metric, otherwise the switch below would prove nothing.
    QVERIFY(bench.params.units != kUnitsMetric);
    referencesItem(*app.window, "Cores Catalog")->trigger();
    TCatalogListingForm* catalog = app.window->catalogListing();
    QTableWidget* table = catalog->table();
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("OD\nin"));
    // The first record shown belongs to table row 0. It is kept by reference and used again after
    // the units change, so the order of the rows must not change with the units.
    const CoreRecord& first = *catalog->view().shown().front();
    QCOMPARE(cell(table, 0, 3), QString::asprintf("%.3f", static_cast<double>(first.OD)));
    // This column is kept as text so that it can be shown later to be untouched by the switch to
    // metric.
    const QString ae = cell(table, 0, 6);

    app.window->parametersCommand();
    TParamsForm* params = app.window->paramsForm();
    params->findChild<QComboBox*>("UnitsBox")->setCurrentIndex(kUnitsMetric);
    QTest::mouseClick(params->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QCOMPARE(bench.params.units, kUnitsMetric);

    // Inches are shown with three decimals and millimetres with two: 1.000 in becomes 25.40.
    const QString od = QString::asprintf("%.2f", static_cast<double>(first.OD) * 25.4);
    const struct {
      int column;
      const char* heading;
      double inches;
    } toroid[] = {{3, "OD\nmm", first.OD}, {4, "ID\nmm", first.ID}, {5, "Height\nmm", first.Ht}};
    for (const auto& c : toroid) {
      QCOMPARE(table->horizontalHeaderItem(c.column)->text(), QString(c.heading));
      QCOMPARE(cell(table, 0, c.column), QString::asprintf("%.2f", c.inches * 25.4));
    }
    QCOMPARE(cell(table, 0, 6), ae);
    QVERIFY(catalog->listing().preamble.front().find("Dimensions in mm,") != std::string::npos);
    // The window area (thousands of circular mils, a circular mil pi/4 square
    // mils) in mm², the weight in grams.
    const QString window =
        QString::asprintf("%.2f", static_cast<double>(first.Aw) * 1000.0 * M_PI / 4 * 0.0254 * 0.0254);
    // The record's weight is in pounds, at 453.59237 grams each, so 1 lb would read 453.59.
    const QString grams = QString::asprintf("%.2f", static_cast<double>(first.weight) * 453.59237);
    QCOMPARE(table->horizontalHeaderItem(9)->text(), QString("Window\nmm²"));
    // For example, an Aw of 1 is 1000 circular mils, or 785.4 square mils; times 0.0254 twice that
    // is 0.507 mm², shown as 0.51.
    QCOMPARE(cell(table, 0, 9), window);
    QCOMPARE(table->horizontalHeaderItem(11)->text(), QString("Weight\ng"));
    QCOMPARE(cell(table, 0, 11), grams);

    QTest::mouseClick(catalog->findChild<QPushButton*>("CopyBtn"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // The line break in a table heading becomes a space in the copy, so "OD\nmm" is copied as "OD
    // mm" and the heading row stays on one line.
    QVERIFY(copied.startsWith("Part Number\tFamily\tPerm\tOD mm\tID mm\tHeight mm\t"));
    // The tabs on both sides make the match cover a whole cell, not digits inside a longer number.
    QVERIFY(copied.contains("\t" + od + "\t"));
    QVERIFY(copied.contains("\tWindow mm²\tAL nH/T2\tWeight g\t"));
    QVERIFY(copied.contains("\t" + window + "\t") && copied.contains("\t" + grams + "\t"));
    RecordingPrinter printer;
    catalog->setPrinter(&printer);
    QTest::mouseClick(catalog->findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
    QCOMPARE(printer.documentsFinished(), 1);
    QVERIFY(printer.page().findText(od.toStdString()) != nullptr);
    QVERIFY(printer.page().findText(grams.toStdString()) != nullptr);
    QVERIFY(printer.page().findText("mm²") != nullptr);
    // Neither of the old units may be left anywhere on the metric printout.
    QVERIFY(printer.page().findText("lb") == nullptr && printer.page().findText("kcmil") == nullptr);

    catalog->shapeBox()->setCurrentIndex(1);
    emit catalog->shapeBox()->activated(1);
    // The shape change replaces the list, so the first record has to be fetched again; the one
    // held in first is a toroid.
    const CoreRecord& ecore = *catalog->view().shown().front();
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("Width\nmm"));
    QCOMPARE(table->horizontalHeaderItem(8)->text(), QString("Inside Width\nmm"));
    QCOMPARE(cell(table, 0, 3), QString::asprintf("%.2f", static_cast<double>(ecore.eWidth) * 25.4));
    // The E-core's window is in thousands of square mils.
    QCOMPARE(table->horizontalHeaderItem(12)->text(), QString("Window\nmm²"));
    // There is no pi/4 here, unlike the toroid's window: an Aw of 1 is 1000 square mils, or 0.645
    // mm², shown as 0.65. The window also sits in column 12 instead of 9.
    QCOMPARE(cell(table, 0, 12),
             QString::asprintf("%.2f", static_cast<double>(ecore.Aw) * 1000.0 * 0.0254 * 0.0254));
  }

  // This entry answers with one message, so the test reads its caption and text from the recorded
  // messages.
  void salesOfficesPointToTheReadme() {
    AppFixture app;
    referencesItem(*app.window, "Sales Offices")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QCOMPARE(app.messages.messages()[0].caption, std::string("Sales Offices"));
    QVERIFY(app.lastText().find("README.md") != std::string::npos);
  }
};

VELQUOR_GUI_TEST(ReferenceWindowsGuiTest);

}  // namespace velquor

#include "reference_windows_gui_test.moc"
