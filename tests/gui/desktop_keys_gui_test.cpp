// SPDX-License-Identifier: MIT
// The keyboard of a desktop program: a refused OK puts the cursor in the
// entry it names, the Files commands have the platform's standard keys, the
// Files menu a mnemonic and an Exit item, and F1 opens the help.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUndoStack>
#include <cmath>

#include "app/data_table_form.h"
#include "app/edit_history.h"
#include "app/help_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "design/requirement_fields.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;
using testing::filesItem;

namespace {}  // namespace

class DesktopKeysGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void aRefusedOkPutsTheCursorInTheEntryItNames() {
    struct Case {
      const char* name;
      Application application;
      std::vector<const char*> texts;  // fields 0 .. as typed; "" leaves a field as it is
      Quantity named;
    };
    const std::vector<Case> cases = {
        {"no current", Application::DcBiased, {"100", "0", "0", "", "", "12", "5", "100"}, Quantity::I1},
        {"no inductance", Application::DcBiased, {"0", "0", "10", "", "", "12", "5", "100"}, Quantity::L1},
        {"minimum current above the maximum",
         Application::ControlledSwing,
         {"100", "0", "10", "300", "20", "12", "5", "100"},
         Quantity::I2},
        {"swing the wrong way",
         Application::ControlledSwing,
         {"300", "0", "10", "100", "2", "12", "5", "100"},
         Quantity::L2},
        {"no stacked cores",
         Application::DcBiased,
         {"100", "0", "10", "", "", "12", "5", "100", "55", "0", "1"},
         Quantity::Stack},
        {"a letter in the current",
         Application::DcBiased,
         {"100", "0", "1x", "", "", "12", "5", "100"},
         Quantity::I1},
    };
    for (const Case& c : cases) {
      AppFixture app;
      app.window->setApplication(c.application);
      TReqtForm* form = app.window->reqtForm();
      QVERIFY(testing::showActive(form));
      for (std::size_t k = 0; k < c.texts.size(); ++k)
        if (c.texts[k][0] != '\0') form->param(static_cast<int>(k))->setText(c.texts[k]);
      form->param(0)->setFocus();
      QTest::mouseClick(form->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
      QVERIFY2(!app.messages.messages().empty(), c.name);
      QCOMPARE(app.messages.messages().back().caption, std::string("DATA ENTRY ERROR"));
      const RequirementFieldInfo* named = requirementFieldOf(c.application, c.named);
      QVERIFY(named != nullptr);
      QVERIFY2(form->param(named->field)->hasFocus(), c.name);
      QVERIFY2(form->param(named->field)->hasSelectedText() || form->param(named->field)->text().isEmpty(),
               c.name);
    }
  }

  void theFilesCommandsHaveTheStandardKeys() {
    AppFixture app;
    QMainWindow& w = *app.window;
    const std::pair<const char*, QKeySequence::StandardKey> keys[] = {
        {"New", QKeySequence::New},     {"Open", QKeySequence::Open},  {"Save Session", QKeySequence::Save},
        {"Print", QKeySequence::Print}, {"E&xit", QKeySequence::Quit},
    };
    for (const auto& [item, key] : keys) {
      QAction* action = filesItem(w, item);
      QVERIFY2(action != nullptr, item);
      QCOMPARE(action->shortcut(), QKeySequence(key));
    }

    // The keys work: Ctrl+S asks where to save the session, F1 opens the help topics.
    QVERIFY(testing::showActive(app.window.get()));
    app.dialogs.answers = {""};
    QTest::keySequence(app.window.get(), QKeySequence(QKeySequence::Save));
    QVERIFY(!app.dialogs.asked.empty());
    QVERIFY2(QString::fromStdString(app.dialogs.asked.back().initialName).endsWith(".json"),
             app.dialogs.asked.back().initialName.c_str());
    QTest::keySequence(app.window.get(), QKeySequence(QKeySequence::HelpContents));
    QVERIFY(app.window->help()->isVisible());
    QVERIFY(app.window->help()->memo2()->isVisible());

    // Exit closes the program's window.
    QVERIFY(testing::showActive(app.window.get()));
    filesItem(w, "E&xit")->trigger();
    QVERIFY(!app.window->isVisible());
  }

  // Parameters opens on the block of the application the requirements screen searched,
  // also when its title was stepped to it after the main window chose another.
  void parametersOpenOnTheSearchedApplication() {
    AppFixture app;
    app.window->setApplication(Application::PfcBoost);
    Workbench& bench = app.window->workbench();
    for (int k = 0; k < 5 && bench.requirements.application() != Application::DcBiased; ++k)
      bench.requirements.stepApplication();
    QCOMPARE(bench.requirements.application(), Application::DcBiased);
    TReqtForm* form = app.window->reqtForm();
    form->refresh();
    const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100"};
    for (int k = 0; k < 8; ++k)
      if (texts[k][0] != '\0') form->param(k)->setText(texts[k]);
    form->Button_OKClick();
    QCOMPARE(bench.table.result.hasResults, std::uint8_t{1});
    app.window->parametersCommand();
    QCOMPARE(bench.params.application, Application::DcBiased);
  }

  // Edit > Undo takes back the last accepted requirement and parameter change; Redo makes them again.
  void undoTakesBackAcceptedRequirementsAndParameters() {
    AppFixture app;
    TReqtForm* form =
        testing::acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    form->param(0)->setText("220");
    form->Button_OKClick();
    QUndoStack* stack = app.window->history()->stack();
    QVERIFY(stack->canUndo());
    stack->undo();
    QCOMPARE(form->param(0)->text().trimmed(), QString("100"));
    stack->redo();
    QCOMPARE(form->param(0)->text().trimmed(), QString("220"));

    // The parameters: METRIC accepted, then undone.
    Workbench& bench = app.window->workbench();
    const int units = bench.params.units;
    app.window->parametersCommand();
    TParamsForm* params = app.window->paramsForm();
    params->findChild<QComboBox*>("UnitsBox")->setCurrentIndex(kUnitsMetric);
    QTest::mouseClick(params->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QCOMPARE(bench.params.units, kUnitsMetric);
    QVERIFY(units != kUnitsMetric);
    QAction* undo = app.window->findChild<QAction*>("UndoItem");
    QVERIFY(undo != nullptr && undo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    undo->trigger();
    QCOMPARE(bench.params.units, units);
  }

  // With METRIC the lead length is shown and typed in millimetres, and kept in inches.
  void theLeadLengthFollowsTheUnits() {
    AppFixture app;
    Workbench& bench = app.window->workbench();
    app.window->parametersCommand();
    TParamsForm* params = app.window->paramsForm();
    const float inches = bench.params.value(bench.params.application, kParamLeadLength);
    QLineEdit* lead = params->param(kParamLeadLength);
    QLabel* unit = params->findChild<QLabel*>(QString("Unit%1").arg(kParamLeadLength));
    QVERIFY(unit != nullptr);
    QCOMPARE(unit->text(), QString("INCHES, EACH"));
    params->findChild<QComboBox*>("UnitsBox")->setCurrentIndex(kUnitsMetric);
    QCOMPARE(unit->text(), QString("MILLIMETRES, EACH"));
    QCOMPARE(lead->text().trimmed().toDouble(), std::round(inches * 25.4 * 100) / 100);
    lead->setText("12.70");
    QTest::mouseClick(params->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QCOMPARE(bench.params.units, kUnitsMetric);
    QVERIFY(std::fabs(bench.params.value(bench.params.application, kParamLeadLength) - 0.5f) < 1e-5f);
    // Opened again it shows millimetres.
    app.window->parametersCommand();
    QCOMPARE(params->param(kParamLeadLength)->text().trimmed(), QString("12.70"));
  }

  // Files opened or saved are listed under Open Recent, the last first, from
  // one run to the next; a file gone since leaves the list with a word.
  void theRecentFilesListTheLastFirst() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Velquor", "velquor").remove("recentFiles");
    AppFixture app;
    testing::acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    const QString session = app.folder.filePath("first.json");
    const QString log = app.folder.filePath("second.json");
    app.dialogs.answers = {session.toStdString(), log.toStdString()};
    filesItem(*app.window, "Save Session")->trigger();
    filesItem(*app.window, "Save as Logfile")->trigger();
    QCOMPARE(TMainForm::recentFiles(), QStringList({log, session}));

    app.restart();
    QMenu* recent = app.window->recentMenu();
    QVERIFY(recent != nullptr);
    QCOMPARE(recent->actions().at(0)->text(), QString("&1  second.json"));
    QCOMPARE(recent->actions().at(1)->text(), QString("&2  first.json"));
    app.messages.setAnswer(MessageAnswer::Cancel);
    recent->actions().at(1)->trigger();
    QVERIFY(app.window->windowTitle().contains("first.json"));
    QCOMPARE(TMainForm::recentFiles().front(), session);
    QVERIFY(app.window->dataTable()->isVisible());

    QFile::remove(log);
    app.messages.clear();
    app.window->recentMenu()->actions().at(1)->trigger();
    QVERIFY(app.lastText().find("no longer exists") != std::string::npos);
    QCOMPARE(TMainForm::recentFiles(), QStringList({session}));
  }

  // Closing with unsaved designs offers to save them; right after a save it does not ask.
  void closingOffersToSaveTheDesignsAndNotAfterASave() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    testing::acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    QVERIFY(testing::showActive(app.window.get()));

    // Save, but the dialog is cancelled: nothing was saved, so the program stays.
    app.messages.clear();
    app.messages.setAnswer(MessageAnswer::Save);
    app.dialogs.answers = {""};
    app.window->close();
    QVERIFY(app.window->isVisible());
    QCOMPARE(app.messages.messages().front().caption, std::string("CLOSE VELQUOR"));
    QVERIFY(app.messages.messages().front().text.find("Save") != std::string::npos);

    // Save with a file: the session is written and the program closes.
    const QString session = app.folder.filePath("closing.json");
    app.dialogs.answers = {session.toStdString()};
    app.window->close();
    QVERIFY(!app.window->isVisible());
    QVERIFY(QFile::exists(session));

    // Just saved: closing asks nothing.
    QVERIFY(testing::showActive(app.window.get()));
    app.messages.clear();
    app.window->close();
    QVERIFY(!app.window->isVisible());
    QVERIFY(app.messages.messages().empty());
  }
};

VELQUOR_GUI_TEST(DesktopKeysGuiTest);

}  // namespace velquor

#include "desktop_keys_gui_test.moc"
