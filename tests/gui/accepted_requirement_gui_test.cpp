// SPDX-License-Identifier: MIT
// A result belongs to the requirement that produced it: stepping the
// requirements screen's title after a search relabels nothing the table, its
// printout, a log, a requirement file, Print or the analysis show.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/reqt_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/recording_canvas.h"

namespace velquor {

using testing::AppFixture;

namespace {

QAction* filesItem(QMainWindow& window, const QString& item) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != "Files") continue;
    for (QAction* action : top->menu()->actions())
      if (action->text() == item) return action;
  }
  return nullptr;
}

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

class AcceptedRequirementGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void steppingTheTitleAfterASearchKeepsTheResultsRequirement() {
    AppFixture app;
    app.window->setApplication(kAppDcBiased);
    TReqtForm* form = app.window->reqtForm();
    const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100"};
    for (int k = 0; k < 8; ++k)
      if (texts[k][0] != '\0') form->param(k)->setText(texts[k]);
    form->Button_OKClick();
    Workbench& bench = app.window->workbench();
    QCOMPARE(bench.table.result.hasResults, std::uint8_t{1});

    // One click on the red title: the screen now shows the controlled swing.
    bench.requirements.TitleLabelClick();
    form->refresh();
    QCOMPARE(bench.requirements.application(), kAppCtrlSwing);
    QCOMPARE(bench.requirements.accepted().application, kAppDcBiased);

    // The table's printout keeps the DC-biased title.
    RecordingPrinter tablePrinter;
    app.window->dataTable()->setPrinter(&tablePrinter);
    app.window->dataTable()->PrintBtnClick();
    QVERIFY(printed(tablePrinter, applicationTitle(kAppDcBiased)));
    QVERIFY(!printed(tablePrinter, applicationTitle(kAppCtrlSwing)));
    QCOMPARE(app.window->dataTable()->logic().applicationCaption(),
             std::string(applicationTitle(kAppDcBiased)));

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
    QVERIFY(!printed(reportPrinter, "CTRLSWNG") && !printed(reportPrinter, applicationTitle(kAppCtrlSwing)));
    QCOMPARE(app.window->analysisForm()->logic().application(), kAppDcBiased);

    // A requirement the new title's OK refuses leaves the results' requirement as it was.
    app.messages.clear();
    form->Button_OKClick();
    QVERIFY(!app.messages.messages().empty());  // L2 and I2 are missing
    QCOMPARE(bench.requirements.accepted().application, kAppDcBiased);
  }
};

VELQUOR_GUI_TEST(AcceptedRequirementGuiTest);

}  // namespace velquor

#include "accepted_requirement_gui_test.moc"
