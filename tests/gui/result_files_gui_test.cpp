// SPDX-License-Identifier: MIT
// A result belongs to the requirement that produced it: stepping the
// requirements screen's title after a search relabels nothing the table, its
// printout, a log, a requirement file, Print or the analysis show; and a log
// or session opened again shows the table as it was shown; a session is
// saved where the account has a folder, or the reason it was not is given.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "support/fixed_time.h"
#include "toolkit/recording_canvas.h"

namespace velquor {

using testing::acceptRequirement;
using testing::AppFixture;
using testing::filesItem;

namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool printed(const RecordingPrinter& printer, const std::string& text) {
  for (const CanvasOp& op : printer.page().texts())
    if (op.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

class ResultFilesGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void steppingTheTitleAfterASearchKeepsTheResultsRequirement() {
    AppFixture app;
    TReqtForm* form =
        acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    Workbench& bench = app.window->workbench();
    QCOMPARE(bench.table.result.hasResults, std::uint8_t{1});

    // One click on the red title: the screen now shows the controlled swing.
    bench.requirements.stepApplication();
    form->refresh();
    QCOMPARE(bench.requirements.application(), Application::ControlledSwing);
    QCOMPARE(bench.requirements.accepted().application, Application::DcBiased);

    // The table's printout keeps the DC-biased title.
    RecordingPrinter tablePrinter;
    app.window->dataTable()->setPrinter(&tablePrinter);
    app.window->dataTable()->PrintBtnClick();
    QVERIFY(printed(tablePrinter, applicationTitle(Application::DcBiased)));
    QVERIFY(!printed(tablePrinter, applicationTitle(Application::ControlledSwing)));
    QCOMPARE(app.window->dataTable()->logic().applicationCaption(),
             std::string(applicationTitle(Application::DcBiased)));

    // The requirement file and the log name the DC-biased requirement.
    const QString requirementFile = app.folder.filePath("reqts.REQ");
    const QString log = app.folder.filePath("design.json");
    app.dialogs.answers = {requirementFile.toStdString(), log.toStdString()};
    filesItem(*app.window, "Save Requirement TO File")->trigger();
    filesItem(*app.window, "Save as Logfile")->trigger();
    const QByteArray entry = contents(requirementFile);
    QVERIFY2(entry.contains("DC BIASED"), entry.constData());
    QVERIFY(!entry.contains("CTRLSWNG") && !entry.contains("WIDESWNG"));
    const QByteArray logged = contents(log);
    QVERIFY(!logged.contains("CTRLSWNG") && !logged.contains("WIDESWNG"));

    // Files → Print and the analysis take the row's application.
    RecordingPrinter reportPrinter;
    app.window->analysisForm()->setPrinter(&reportPrinter);
    filesItem(*app.window, "Print")->trigger();
    QCOMPARE(reportPrinter.documentsFinished(), 1);
    QVERIFY(!printed(reportPrinter, "CTRLSWNG") &&
            !printed(reportPrinter, applicationTitle(Application::ControlledSwing)));
    QCOMPARE(app.window->analysisForm()->logic().application(), Application::DcBiased);

    // A requirement the new title's OK refuses leaves the results' requirement as it was.
    app.messages.clear();
    form->Button_OKClick();
    QVERIFY(!app.messages.messages().empty());  // L2 and I2 are missing
    QCOMPARE(bench.requirements.accepted().application, Application::DcBiased);
  }

  void aReopenedLogOrSessionShowsTheTableAsItWasShown() {
    for (const char* item : {"Save as Logfile", "Save Session"}) {
      AppFixture app;
      app.window->dataTable()->setClock(testing::searchTime);
      acceptRequirement(app, Application::ControlledSwing, {"100", "0", "10", "300", "2", "12", "5", "100"});
      TDataTablPFE& table = *app.window->dataTable();
      QVERIFY(table.isVisible());
      table.logic().sortByColumn(3);  // a click on a heading
      table.logic().sortByColumn(3);  // and again: descending
      table.scrollBar()->setValue(4);
      const QString achieved = table.achievedText();
      const std::string part = app.window->workbench().table.row(4).partNumber;
      const std::string date = table.logic().dateText();
      QVERIFY(achieved.contains(" at 2 A") && achieved.contains(" at 0 A"));

      const QString path = app.folder.filePath("kept.json");
      app.dialogs.answers = {path.toStdString()};
      filesItem(*app.window, item)->trigger();

      // A later day: the reopened table keeps its own date.
      app.restart();
      app.window->dataTable()->setClock([] { return testing::fixedTime(5, 0, 1, 9, 0, 0, 2027); });
      app.messages.clear();
      app.messages.setAnswer(MessageAnswer::Cancel);
      app.dialogs.answers = {path.toStdString()};
      filesItem(*app.window, "Open")->trigger();
      TDataTablPFE& reopened = *app.window->dataTable();
      QVERIFY(reopened.isVisible());
      QCOMPARE(reopened.logic().selectedRow(), 4);
      QCOMPARE(std::string(app.window->workbench().table.row(4).partNumber), part);
      QCOMPARE(reopened.logic().sortColumn(), 3);
      QVERIFY(reopened.logic().sortDescending());
      QCOMPARE(reopened.logic().dateText(), date);
      QCOMPARE(reopened.achievedText(), achieved);
      QVERIFY(!reopened.achievedText().contains("0 H at"));
    }
  }

  // A fresh account has no documents folder: the first Save Session offers
  // a name in a folder that exists, a failed save says why, a save is confirmed.
  void theFirstSessionSaveOffersAFolderThatExists() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    AppFixture app;
    app.dialogs.answers = {""};
    filesItem(*app.window, "Save Session")->trigger();
    const QString offered = QString::fromStdString(app.dialogs.asked.back().initialName);
    QVERIFY2(QFileInfo(offered).isAbsolute(), qPrintable(offered));
    QVERIFY2(QFileInfo(offered).dir().exists(), qPrintable(offered));

    app.messages.clear();
    app.dialogs.answers = {home.filePath("no/such/folder/work.json").toStdString()};
    filesItem(*app.window, "Save Session")->trigger();
    QVERIFY2(app.lastText().find("No such file or directory") != std::string::npos, app.lastText().c_str());

    app.dialogs.answers = {home.filePath("work.json").toStdString()};
    filesItem(*app.window, "Save Session")->trigger();
    QVERIFY(app.window->statusBar()->currentMessage().contains("work.json"));
    qputenv("HOME", oldHome);
  }

  // A changed input clears or recomputes what depends on it.
  void anAnalysisNeverShowsTheResultsOfAnotherPartOrUnit() {
    AppFixture app;
    acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    TAnalysForm05& analysis = *app.window->analysisForm();
    app.window->analysisCommand();
    QVERIFY(analysis.logic().reportShown());
    auto paintedUnits = [&analysis] {
      RecordingCanvas canvas(1200, 1600);
      analysis.logic().paint(canvas);
      std::string all;
      for (const CanvasOp& op : canvas.texts()) all += op.text + "|";
      return all;
    };
    QVERIFY(paintedUnits().find("mm") == std::string::npos);

    // Parameters → METRIC → OK: the report on screen follows at once.
    app.window->parametersCommand();
    TParamsForm* params = app.window->paramsForm();
    params->findChild<QComboBox*>("UnitsBox")->setCurrentIndex(kUnitsMetric);
    QTest::mouseClick(params->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QVERIFY(analysis.logic().reportShown());
    QVERIFY2(paintedUnits().find("mm") != std::string::npos, paintedUnits().c_str());

    // Another part from the catalog: no results of the old part under its number.
    const std::string other = app.window->workbench().table.row(5).partNumber;
    analysis.showPart(Application::DcBiased, other);
    QCOMPARE(analysis.param(1)->text().trimmed().toStdString(), other);
    QVERIFY(!analysis.logic().reportShown());
  }
};

VELQUOR_GUI_TEST(ResultFilesGuiTest);

}  // namespace velquor

#include "result_files_gui_test.moc"
