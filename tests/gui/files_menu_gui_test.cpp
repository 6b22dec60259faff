// SPDX-License-Identifier: MIT
// The Files menu's file items with scripted dialogs: requirement files read
// back, log and condensed files written and opened, bad files refused.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/main_form.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "files/design_log.h"
#include "forms/file_menu.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/recording_canvas.h"

namespace velquor {

using testing::acceptRequirement;
using testing::AppFixture;
using testing::filesItem;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. A check that text
// is present then fails, but a check that text is absent would pass, so an absence check needs a
// presence check on the same file beside it.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test slot builds its own AppFixture, so no table, message or file folder is shared between
// slots. Within a slot the pattern is to script the dialog and message answers first, then trigger
// the menu item, then check: the checks directly follow trigger(), so they count on the command
// being finished when it returns.
class FilesMenuGuiTest : public QObject {
  Q_OBJECT

 private slots:
  // Saves two requirements of different applications into one file, restarts, and loads the
  // second. Using two applications lets the offered list and the loaded application show which
  // entry was taken.
  void openRequirementFileLoadsTheChosenEntry() {
    AppFixture app;
    const QString path = app.folder.filePath("reqts.REQ");
    acceptRequirement(app, Application::DcBiased,
                      {"470", "0", "10", "", "", "12", "5", "100", "25", "2", "1"});
    app.dialogs.answers = {path.toStdString()};
    filesItem(*app.window, "Save Requirement TO File")->trigger();
    // The file is appended to, so its dialog asks nothing about replacing it.
    QVERIFY(app.dialogs.asked.back().appending);
    acceptRequirement(app, Application::PfcBoost,
                      {"250", "0.1", "4", "", "", "370", "400", "65", "40", "1", "3"});
    // The same path is given again on purpose: the second save has to add to the first entry, or
    // the list offered later would hold one entry instead of two.
    app.dialogs.answers = {path.toStdString()};
    filesItem(*app.window, "Save Requirement TO File")->trigger();

    // The program starts again; the second entry is chosen.
    app.restart();
    // Messages are cleared so that the emptiness check after the open speaks of that command
    // alone.
    app.messages.clear();
    app.dialogs.answers = {path.toStdString()};
    // Choices are zero-based positions in the offered list, so 1 takes the PFCBOOST entry saved
    // second.
    app.dialogs.choices = {1};
    filesItem(*app.window, "Open Requirement File")->trigger();
    QVERIFY2(app.messages.messages().empty(), app.lastText().c_str());
    QCOMPARE(app.dialogs.offered.back().size(), std::size_t{2});
    QVERIFY(app.dialogs.offered.back()[0].find("DC BIASED") != std::string::npos);
    QVERIFY(app.dialogs.offered.back()[1].find("PFCBOOST") != std::string::npos);
    TReqtForm* form = app.window->reqtForm();
    QVERIFY(form->isVisible());
    QCOMPARE(app.window->workbench().requirements.application(), Application::PfcBoost);
    // Loaded values are compared as the form formats them, not as they were typed: "250" comes
    // back as "250.00", "0.1" as "0.10" and "40" as "40.0", while field 10 stays the whole number
    // "3". A change of a field's decimals breaks these lines even when the value is right.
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
    QCOMPARE(app.window->workbench().requirements.application(), Application::PfcBoost);
  }

  void aFileOfAnotherKindIsNamedAndChangesNothing() {
    AppFixture app;
    const QString path = app.folder.filePath("notes.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("shopping list\nmilk\n");
    // Closing flushes the written text to disk, so the program reads the full content when it
    // opens the file by its path.
    file.close();
    // Two answers for two commands: the first open takes the first path, the log open takes the
    // second.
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
    acceptRequirement(app, Application::DcBiased,
                      {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"});
    // This reference belongs to the program before the restart. What is needed afterwards, the two
    // part numbers and the row count, is therefore copied into locals, and the table is fetched
    // anew after the restart.
    const DesignTable& table = app.window->workbench().table;
    QCOMPARE(table.result.hasResults, std::uint8_t{1});
    const std::string firstPart = table.row(0).partNumber;
    const std::string fourthPart = table.row(3).partNumber;
    const int rows = table.result.rowCount;
    const QString json = app.folder.filePath("design.json");
    const QString csv = app.folder.filePath("design.csv");
    const QString condensed = app.folder.filePath("one.json");
    // Answers are used in order by the three saves below. The same Save as Logfile item serves the
    // first two: the .json name yields a JSON log and the .csv name a comma-separated one.
    app.dialogs.answers = {json.toStdString(), csv.toStdString(), condensed.toStdString()};
    filesItem(*app.window, "Save as Logfile")->trigger();
    filesItem(*app.window, "Save as Logfile")->trigger();
    // The scroll position picks the design for the condensed file: value 3 is the fourth row, so
    // its part number must be in the file and the first row's must not.
    app.window->dataTable()->scrollBar()->setValue(3);
    filesItem(*app.window, "Save as Condensed Data File")->trigger();
    QVERIFY(contents(json).contains("\"format\": \"velquor-log\""));
    QVERIFY(contents(csv).startsWith("partNumber,materialName,catalogKind,coreShape,"));
    // The heading and the kept rows: the blank row after them is no design.
    QCOMPARE(contents(csv).count('\n'), rows);
    QVERIFY(contents(condensed).contains(fourthPart.c_str()));
    // The part number is searched with its quotes, so a longer part number that merely contains it
    // does not count as a match.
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
    // Column 0 of the electrical view shows the part number, so the displayed cell is checked here
    // as well as the stored row.
    QCOMPARE(std::string(reopened.cell(TableView::Electrical, 3, 0)), fourthPart);
    QVERIFY(app.window->dataTable()->isVisible());
    QVERIFY(!app.window->reqtForm()->isVisible());
    QVERIFY(app.lastText().find("Load the requirement") != std::string::npos);

    // OK loads it: the requirements screen shows the logged requirement.
    app.messages.setAnswer(MessageAnswer::Ok);
    app.dialogs.answers = {condensed.toStdString()};
    filesItem(*app.window, "Open Logfile")->trigger();
    // There was no restart since the reference was taken, so it shows the table as refilled by the
    // condensed log. The former fourth row is now row 0.
    QCOMPARE(std::string(reopened.row(0).partNumber), fourthPart);
    // One design plus the blank row after it.
    QCOMPARE(reopened.result.rowCount, 2);
    QVERIFY(app.window->reqtForm()->isVisible());
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("100.00"));
  }

  // Changes something on each screen, saves a session, restarts and checks that all of it returns.
  // The values are chosen to differ from one another so that a mix-up of fields would show.
  void aSessionBringsBackEveryScreenWithoutASearch() {
    AppFixture app;
    acceptRequirement(app, Application::ControlledSwing,
                      {"100", "0.05", "10", "300", "2", "12", "5", "100", "-10", "2", "1"});
    Workbench& bench = app.window->workbench();
    bench.params.units = kUnitsMetric;
    // The fill is set for PfcBoost while the requirement is ControlledSwing: a session must keep
    // the parameters of applications other than the current one too.
    bench.params.setValue(Application::PfcBoost, kParamWindowFill, 35);
    bench.materials.setSelectedGrade(CoreShape::Toroid, 2, 0, 0);
    app.window->analysisCommand();
    app.window->analysisForm()->notesEdit()->setPlainText("Use the short leads.");
    const int rows = bench.table.result.rowCount;
    const std::string part = bench.table.row(5).partNumber;
    const QString path = app.folder.filePath("work.json");
    app.dialogs.answers = {path.toStdString()};
    filesItem(*app.window, "Save Session")->trigger();
    QVERIFY(app.dialogs.asked.back().initialName.find("velquor-session.json") != std::string::npos);
    // A session replaces the file: Qt's dialog asks before an existing one goes.
    QVERIFY(!app.dialogs.asked.back().appending);
    QVERIFY(contents(path).contains("\"format\": \"velquor-session\""));

    app.restart();
    app.messages.clear();
    // No file name is scripted for this item, so the program has to remember the path of the saved
    // session across the restart. The two spaces are part of the item text used for the lookup.
    filesItem(*app.window, "Open  Last Session File")->trigger();
    QVERIFY2(app.messages.messages().empty(), app.lastText().c_str());
    Workbench& back = app.window->workbench();
    // Zero runs together with the old row count shows that the rows came from the file and were
    // not computed again.
    QCOMPARE(back.runs, 0);  // no search ran
    QCOMPARE(back.table.result.rowCount, rows);
    QCOMPARE(std::string(back.table.row(5).partNumber), part);
    QVERIFY(app.window->dataTable()->isVisible());
    QCOMPARE(back.requirements.application(), Application::ControlledSwing);
    QCOMPARE(app.window->reqtForm()->param(3)->text().trimmed(), QString("300.00"));
    QCOMPARE(app.window->reqtForm()->param(8)->text().trimmed(), QString("-10.0"));
    QCOMPARE(back.params.units, kUnitsMetric);
    QCOMPARE(back.params.value(Application::PfcBoost, kParamWindowFill), 35.0f);
    QCOMPARE(back.materials.selectedGrade(CoreShape::Toroid, 2, 0), 0);
    QCOMPARE(app.window->analysisForm()->notesEdit()->toPlainText(), QString("Use the short leads."));

    // Print: one page with the requirement, the analysis and the notes.
    RecordingPrinter printer;
    app.window->analysisForm()->setPrinter(&printer);
    // Position 5 is the sixth row, whose part number was kept in part before the restart. The
    // printed page and the analysis form must both name it.
    app.window->dataTable()->scrollBar()->setValue(5);
    filesItem(*app.window, "Print")->trigger();
    QCOMPARE(printer.documentsFinished(), 1);
    QCOMPARE(printer.pages(), 1);
    QVERIFY(printer.page().findText("REQUIREMENT:") != nullptr);
    // What the rows were held to, L2 named a ceiling, and what row 6 gives there.
    QVERIFY(
        printer.page().findText("Kept rows (turns rounded to the nearest whole turn): L at I1 \u2265 L1, "
                                "100 \u00b5H at 10 A; L at I2 \u2264 L2 (controlled swing), 300 \u00b5H at "
                                "2 A") != nullptr);
    // The line's middle holds computed figures, so only its two ends are matched: rfind at
    // position 0 tests that it starts with the part number, and find looks for the limit. The 2 A
    // and 300 µH are fields 4 and 3 as entered above.
    bool achieved = false;
    for (const CanvasOp& op : printer.page().ops())
      achieved =
          achieved || (op.text.rfind("Achieved: " + part + ": ", 0) == 0 &&
                       op.text.find(" at 2 A [L at I2 \u2264 L2 (controlled swing), L2 = 300 \u00b5H]") !=
                           std::string::npos);
    QVERIFY(achieved);
    QVERIFY(printer.page().findText("NOTES:") != nullptr);
    QVERIFY(printer.page().findText("Use the short leads.") != nullptr);
    QVERIFY(printer.page().findText("ELECTRICAL PROPERTIES:") != nullptr);
    QVERIFY(printer.page().findText("MECHANICAL PROPERTIES:") != nullptr);
    QCOMPARE(app.window->analysisForm()->param(1)->text().trimmed().toStdString(), part);
  }

  // One Open item is given a log, a requirement file, a session and an unknown file in turn. The
  // log and the session share the .json ending, so the name alone cannot tell them apart.
  void openTellsTheFileByItsContentAndCloseForgetsIt() {
    AppFixture app;
    acceptRequirement(app, Application::DcBiased,
                      {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"});
    const QString log = app.folder.filePath("a.json");
    const QString session = app.folder.filePath("b.json");
    const QString requirements = app.folder.filePath("c.REQ");
    const QString other = app.folder.filePath("d.txt");
    app.dialogs.answers = {log.toStdString(), session.toStdString(), requirements.toStdString()};
    filesItem(*app.window, "Save as Logfile")->trigger();
    filesItem(*app.window, "Save Session")->trigger();
    filesItem(*app.window, "Save Requirement TO File")->trigger();
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // This is valid JSON with an unknown format value, so it gets past parsing and must be refused
    // for its kind.
    file.write("{\"format\": \"something else\"}\n");
    file.close();

    app.restart();
    app.messages.clear();
    // Opening a log asks whether to load its requirement; Cancel declines that and still leaves
    // the log's rows in the table.
    app.messages.setAnswer(MessageAnswer::Cancel);
    app.dialogs.answers = {log.toStdString()};
    filesItem(*app.window, "Open")->trigger();
    QCOMPARE(app.dialogs.asked.back().title, std::string("OPEN FOR INPUT OR OUTPUT"));
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{1});
    QVERIFY(app.window->windowTitle().endsWith("a.json"));
    QCOMPARE(app.window->openedFile(), log.toStdString());

    app.dialogs.answers = {requirements.toStdString()};
    // The requirement file holds a single entry, picked by position 0.
    app.dialogs.choices = {0};
    filesItem(*app.window, "Open")->trigger();
    QVERIFY(app.window->reqtForm()->isVisible());
    QVERIFY(app.window->windowTitle().endsWith("c.REQ"));

    app.dialogs.answers = {session.toStdString()};
    filesItem(*app.window, "Open")->trigger();
    QVERIFY(app.window->windowTitle().endsWith("b.json"));

    app.messages.clear();
    app.dialogs.answers = {other.toStdString()};
    filesItem(*app.window, "Open")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QVERIFY(app.lastText().find("a session file, a log file") != std::string::npos);
    QVERIFY(app.window->windowTitle().endsWith("b.json"));  // nothing changed

    // Close has to undo both traces of the opened file, the name in the title and the stored path.
    filesItem(*app.window, "Close")->trigger();
    QCOMPARE(app.window->windowTitle(), QString("Zelkor2013Main"));
    QVERIFY(app.window->openedFile().empty());
  }

  void newAsksFirstWhenResultsAreNotSaved() {
    AppFixture app;
    acceptRequirement(app, Application::DcBiased,
                      {"100", "0", "10", "", "", "12", "5", "100", "25", "2", "3"});
    app.messages.clear();
    app.messages.setAnswer(MessageAnswer::Cancel);
    filesItem(*app.window, "New")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    // "100" is still the text as typed, so the form was not touched. After a real clear the field
    // reads "0.00", the formatted default.
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("100"));
    app.messages.setAnswer(MessageAnswer::Ok);
    filesItem(*app.window, "New")->trigger();
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("0.00"));
    // Field 9 was entered as 2, so reading 1 shows that New put its default back and did not just
    // zero the fields.
    QCOMPARE(app.window->reqtForm()->param(9)->text().trimmed(), QString("1"));
    // Saved results are not asked about.
    acceptRequirement(app, Application::DcBiased,
                      {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"});
    app.dialogs.answers = {app.folder.filePath("saved.json").toStdString()};
    filesItem(*app.window, "Save as Logfile")->trigger();
    app.messages.clear();
    filesItem(*app.window, "New")->trigger();
    QVERIFY(app.messages.messages().empty());
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("0.00"));
  }

  // Parameters accepted after the last save are asked about too, with the
  // close prompt's three answers: Cancel keeps all, Save writes a session
  // first, Discard clears without one.
  void newAsksWhenTheEntriesChangedSinceTheLastSave() {
    // The steps build on one another in a single program: each New starts from the saved or
    // changed state that the step before left, so they cannot be reordered.
    AppFixture app;
    app.messages.clear();
    filesItem(*app.window, "New")->trigger();
    QVERIFY(app.messages.messages().empty());  // nothing entered yet

    acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    const QString first = app.folder.filePath("first.json");
    app.dialogs.answers = {first.toStdString()};
    filesItem(*app.window, "Save Session")->trigger();
    QVERIFY(QFile::exists(first));
    // Goes through the parameters window and its OK button, as a user would, so that the change is
    // accepted by the program and not just written into the workbench. The combo box index is the
    // units value itself.
    auto acceptUnits = [&](int units) {
      app.window->parametersCommand();
      TParamsForm* params = app.window->paramsForm();
      params->findChild<QComboBox*>("UnitsBox")->setCurrentIndex(units);
      QTest::mouseClick(params->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    };
    // The session has just been saved, so the units are the only difference and the only reason
    // for New to ask.
    acceptUnits(kUnitsMetric);
    QCOMPARE(app.window->workbench().params.units, kUnitsMetric);

    app.messages.clear();
    app.messages.setAnswer(MessageAnswer::Cancel);
    filesItem(*app.window, "New")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QCOMPARE(app.messages.messages()[0].caption, std::string(kNewCaption));
    QCOMPARE(app.messages.messages()[0].text, std::string(kNewWithEntriesText));
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("100"));

    // Save, but the dialog is cancelled: nothing is cleared.
    app.messages.setAnswer(MessageAnswer::Save);
    app.dialogs.answers = {""};
    filesItem(*app.window, "New")->trigger();
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("100"));

    const QString second = app.folder.filePath("second.json");
    // The Save answer set above is still in force; only the file name differs from the cancelled
    // attempt. Now the session is written first and the form is cleared after it.
    app.dialogs.answers = {second.toStdString()};
    filesItem(*app.window, "New")->trigger();
    QVERIFY(contents(second).contains("\"velquor-session\""));
    QCOMPARE(app.window->reqtForm()->param(0)->text().trimmed(), QString("0.00"));
    app.messages.clear();
    filesItem(*app.window, "New")->trigger();
    QVERIFY(app.messages.messages().empty());  // just saved

    acceptUnits(kUnitsEnglish);
    app.messages.setAnswer(MessageAnswer::Discard);
    app.dialogs.answers = {};
    // The record still holds the dialogs of the earlier saves, so it is emptied to let the check
    // below show that Discard opened none.
    app.dialogs.asked.clear();
    filesItem(*app.window, "New")->trigger();
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QVERIFY(app.dialogs.asked.empty());  // no session written
  }

  // With an empty table the command must stop before its file dialog: no name is asked for, and
  // the message gives the reason.
  void savingALogWithoutADesignSaysSo() {
    AppFixture app;
    filesItem(*app.window, "Save as Logfile")->trigger();
    QVERIFY(app.dialogs.asked.empty());
    QVERIFY(app.lastText().find("no design") != std::string::npos);
  }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output included below is needed
// to supply its meta-object, through which Qt Test finds the slots.
VELQUOR_GUI_TEST(FilesMenuGuiTest);

}  // namespace velquor

#include "files_menu_gui_test.moc"
