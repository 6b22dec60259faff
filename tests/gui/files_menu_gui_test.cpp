// SPDX-License-Identifier: MIT
// The Files menu's file items with scripted dialogs: requirement files read
// back, log and condensed files written and opened, bad files refused.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "app/data_table_form.h"
#include "app/reqt_window.h"
#include "forms/design_log.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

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

// Types a requirement on the requirements screen and presses OK.
void accept(AppFixture& app, ApplicationType application, std::initializer_list<const char*> texts) {
  app.window->setApplication(application);
  TReqtForm* form = app.window->reqtForm();
  int k = 0;
  for (const char* text : texts) {
    if (form->param(k)->isVisible() && text[0] != '\0') form->param(k)->setText(text);
    ++k;
  }
  form->Button_OKClick();
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FilesMenuGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void openRequirementFileLoadsTheChosenEntry() {
    AppFixture app;
    const QString path = app.folder.filePath("reqts.REQ");
    accept(app, kAppDcBiased, {"470", "0", "10", "", "", "12", "5", "100", "25", "2", "1"});
    app.dialogs.answers = {path.toStdString()};
    filesItem(*app.window, "Save Requirement TO File")->trigger();
    accept(app, kAppPfcBoost, {"250", "0.1", "4", "", "", "370", "400", "65", "40", "1", "3"});
    app.dialogs.answers = {path.toStdString()};
    filesItem(*app.window, "Save Requirement TO File")->trigger();

    // The program starts again; the second entry is chosen.
    app.restart();
    app.messages.clear();
    app.dialogs.answers = {path.toStdString()};
    app.dialogs.choices = {1};
    filesItem(*app.window, "Open Requirement File")->trigger();
    QVERIFY2(app.messages.messages().empty(), app.lastText().c_str());
    QCOMPARE(app.dialogs.offered.back().size(), std::size_t{2});
    QVERIFY(app.dialogs.offered.back()[0].find("DC BIASED") != std::string::npos);
    QVERIFY(app.dialogs.offered.back()[1].find("PFCBOOST") != std::string::npos);
    TReqtForm* form = app.window->reqtForm();
    QVERIFY(form->isVisible());
    QCOMPARE(app.window->workbench().requirements.application(), kAppPfcBoost);
    QCOMPARE(form->param(0)->text().trimmed(), QString("250.00"));
    QCOMPARE(form->param(1)->text().trimmed(), QString("0.10"));
    QCOMPARE(form->param(8)->text().trimmed(), QString("40.0"));
    QCOMPARE(form->param(10)->text().trimmed(), QString("3"));
    // Ready for OK: it designs the loaded requirement.
    form->Button_OKClick();
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{1});

    // Cancel in the choice loads nothing.
    app.dialogs.answers = {path.toStdString()};
    filesItem(*app.window, "Open Requirement File")->trigger();
    QCOMPARE(app.window->workbench().requirements.application(), kAppPfcBoost);
  }

  void aFileOfAnotherKindIsNamedAndChangesNothing() {
    AppFixture app;
    const QString path = app.folder.filePath("notes.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("shopping list\nmilk\n");
    file.close();
    app.dialogs.answers = {path.toStdString(), path.toStdString()};
    filesItem(*app.window, "Open Requirement File")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QVERIFY(app.lastText().find(path.toStdString()) != std::string::npos);
    QVERIFY(app.lastText().find("line 1") != std::string::npos);
    filesItem(*app.window, "Open Logfile")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{2});
    QVERIFY(app.lastText().find("line 1: it is not valid JSON") != std::string::npos);
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{0});
    QVERIFY(!app.window->reqtForm()->isVisible());
  }

  void logSavedAndOpenedShowsTheSameRows() {
    AppFixture app;
    accept(app, kAppDcBiased, {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"});
    const DesignTable& table = app.window->workbench().table;
    QCOMPARE(table.result.hasResults, std::uint8_t{1});
    const std::string firstPart = table.row(0).partNumber;
    const std::string fourthPart = table.row(3).partNumber;
    const int rows = table.result.rowCount;
    const QString json = app.folder.filePath("design.json");
    const QString csv = app.folder.filePath("design.csv");
    const QString condensed = app.folder.filePath("one.json");
    app.dialogs.answers = {json.toStdString(), csv.toStdString(), condensed.toStdString()};
    filesItem(*app.window, "Save as Logfile")->trigger();
    filesItem(*app.window, "Save as Logfile")->trigger();
    app.window->dataTable()->scrollBar()->setValue(3);
    filesItem(*app.window, "Save as Condensed Data File")->trigger();
    QVERIFY(contents(json).contains("\"format\": \"velquor-log\""));
    QVERIFY(contents(csv).startsWith("partNumber,materialName,shape,"));
    QCOMPARE(contents(csv).count('\n'), rows + 1);
    QVERIFY(contents(condensed).contains(fourthPart.c_str()));
    QVERIFY(!contents(condensed).contains(("\"" + firstPart + "\"").c_str()));

    // A new program opens the log; Cancel keeps its requirement off the screen.
    app.restart();
    app.messages.clear();
    app.messages.setAnswer(MessageAnswer::Cancel);
    app.dialogs.answers = {json.toStdString()};
    filesItem(*app.window, "Open Logfile")->trigger();
    const DesignTable& reopened = app.window->workbench().table;
    QCOMPARE(reopened.result.hasResults, std::uint8_t{1});
    QCOMPARE(reopened.result.rowCount, rows);
    QCOMPARE(std::string(reopened.row(0).partNumber), firstPart);
    QCOMPARE(std::string(reopened.cell(TableView::Electrical, 3, 0)), fourthPart);
    QVERIFY(app.window->dataTable()->isVisible());
    QVERIFY(!app.window->reqtForm()->isVisible());
    QVERIFY(app.lastText().find("Load the requirement") != std::string::npos);

    // OK loads it: the requirements screen shows the logged requirement.
    app.messages.setAnswer(MessageAnswer::Ok);
    app.dialogs.answers = {condensed.toStdString()};
    filesItem(*app.window, "Open Logfile")->trigger();
    QCOMPARE(std::string(reopened.row(0).partNumber), fourthPart);
    QCOMPARE(reopened.result.rowCount, 2);
    QVERIFY(app.window->reqtForm()->isVisible());
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("100.00"));
  }

  void savingALogWithoutADesignSaysSo() {
    AppFixture app;
    filesItem(*app.window, "Save as Logfile")->trigger();
    QVERIFY(app.dialogs.asked.empty());
    QVERIFY(app.lastText().find("no design") != std::string::npos);
  }
};

VELQUOR_GUI_TEST(FilesMenuGuiTest);

}  // namespace velquor

#include "files_menu_gui_test.moc"
