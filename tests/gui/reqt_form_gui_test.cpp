// SPDX-License-Identifier: MIT
// The requirements screen driven by real keys: type-over, the key filter,
// navigation, the double Enter, the OK messages and the design run.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/data_table_form.h"
#include "app/material_select_window.h"
#include "app/reqt_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;

class ReqtFormGuiTest : public QObject {
  Q_OBJECT

 private:
  // Opens the screen for `application` from the main window and makes it active.
  TReqtForm* open(AppFixture& app, Application application) {
    app.window->setApplication(application);
    TReqtForm* form = app.window->reqtForm();
    if (!testing::showActive(form)) return nullptr;
    return form;
  }

  // Replaces the text of each visible field k with texts[k] by keys: select
  // all, delete, type.
  void fill(TReqtForm* form, const QStringList& texts) {
    for (int k = 0; k < texts.size(); ++k) {
      QLineEdit* edit = form->param(k);
      if (!edit->isVisible()) continue;
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Delete);
      QTest::keyClicks(edit, texts[k]);
      QCOMPARE(edit->text(), texts[k]);
    }
  }

 private slots:
  void namesCaptionsAndHints() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    QCOMPARE(form->windowTitle(), QString("Toroid & E Core Design Requirements"));
    QCOMPARE(form->findChild<QLabel*>("TitleLabel")->text(), QString("DC BIASED OUTPUT FILTER INDUCTOR"));
    QCOMPARE(form->findChild<QLabel*>("TitleLabel")->toolTip(),
             QString("Click here to change the Application."));
    QCOMPARE(form->findChild<QLabel*>("Label0")->text(), QString("Inductance at Maximum Current:"));
    QCOMPARE(form->findChild<QLabel*>("Label11")->text(), QString("micro Henries"));
    QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString("Switch Mode Inductor ON Voltage:"));
    QCOMPARE(form->param(1)->toolTip(),
             QString("Maximum allowable dc resistance.  Enter 0.0 if not applicable"));
    QCOMPARE(form->findChild<QPushButton*>("Button_OK")->text(), QString("&OK"));
    QCOMPARE(form->findChild<QPushButton*>("Button_OK")->toolTip(),
             QString("Press to begin the Design Process"));
    QCOMPARE(form->findChild<QPushButton*>("ButtonCancel")->text(), QString("&Cancel"));
    QCOMPARE(form->findChild<QPushButton*>("CoreMaterial")->text(), QString("Core &Material"));
    QVERIFY(!form->param(3)->isVisible());
    QVERIFY(!form->findChild<QLabel*>("Label3")->isVisible());
    QVERIFY(!form->findChild<QLabel*>("Label14")->isVisible());
    QVERIFY(form->findChild<QLabel*>("RippleLabel")->isVisible());
    QVERIFY(!form->findChild<QComboBox*>("CatalogBox")->isVisible());
    QVERIFY(!form->findChild<QComboBox*>("CatalogBox")->isEnabled());
    QCOMPARE(form->findChild<QComboBox*>("ShapeBox")->count(), 2);
    QCOMPARE(form->param(8)->text(), QString("  55.0"));
    QCOMPARE(form->param(10)->text(), QString(" 1"));
  }

  void typeOverAndTheFilter() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    QCOMPARE(form->param(0)->text(), QString("  0.00"));
    // The first digit clears the field; the letter goes when the 2 is pressed.
    QCOMPARE(testing::typeEach(form->param(0), "1a2"), QStringList({"1", "1a", "12"}));
    // Type-over was used up: a point and digits are added to the text.
    QCOMPARE(testing::typeEach(form->param(0), ".5"), QStringList({"12.", "12.5"}));
  }

  void aHugePeakVoltageIsNamedAndNoInfinityWritten() {
    AppFixture app;
    TReqtForm* form = open(app, Application::Resonant);
    QVERIFY(form != nullptr);
    form->param(0)->setText("50");
    form->param(2)->setText("5");
    form->param(3)->setFocus();
    form->param(3)->setText(QString(400, '9'));
    form->param(0)->setFocus();  // leaving the field computes the frequency
    QVERIFY(!form->param(7)->text().contains("inf"));
    form->Button_OKClick();
    QVERIFY(!app.messages.messages().empty());
    const RecordedMessage& shown = app.messages.messages().back();
    QCOMPARE(shown.caption, std::string("DATA ENTRY ERROR"));
    QVERIFY2(shown.text.rfind("Peak inductor voltage. 999", 0) == 0, shown.text.c_str());
    QVERIFY(shown.text.find("has more than 11 characters") != std::string::npos);
    QVERIFY(shown.text.size() < 120);
  }

  void aDecimalCommaIsTheDecimalPoint() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    // "1,5" is one and a half amperes, not fifteen.
    QTest::keyClicks(form->param(2), "1,5");
    QCOMPARE(form->param(2)->text(), QString("1.5"));
  }

  void negativeTemperatureIsTypedAndStored() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    QLineEdit* temperature = form->param(8);
    QTest::mouseClick(temperature, Qt::LeftButton);
    // A minus is no letter or digit: it does not clear the field, so the
    // digits come first and the sign goes in front of them.
    QCOMPARE(testing::typeEach(temperature, "40"), QStringList({"4", "40"}));
    QTest::keyClick(temperature, Qt::Key_Home);
    QCOMPARE(testing::typeEach(temperature, "-"), QStringList({"-40"}));
    QTest::keyClick(temperature, Qt::Key_End);
    QCOMPARE(testing::typeEach(temperature, "5"), QStringList({"-405"}));
    QTest::keyClick(temperature, Qt::Key_Backspace);
    fill(form, {"100", "0", "10", "", "", "12", "5", "100"});
    form->Button_OKClick();
    QVERIFY2(app.window->workbench().table.result.hasResults == 1, app.lastText().c_str());
    QCOMPARE(app.window->workbench().params.ambientTemperature(Application::DcBiased), -40.0f);
  }

  void enterUpAndDownSkipHiddenFields() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    QCOMPARE(QApplication::focusWidget(), form->param(0));
    QTest::keyClick(form->param(0), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->param(1));
    QTest::keyClick(form->param(1), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->param(2));
    QTest::keyClick(form->param(2), Qt::Key_Down);  // Param3 and Param4 are hidden
    QCOMPARE(QApplication::focusWidget(), form->param(5));
    QTest::keyClick(form->param(5), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), form->param(2));
    QTest::keyClick(form->param(2), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->param(5));
    QTest::keyClick(form->param(0), Qt::Key_Up);  // wraps to the last field
    QCOMPARE(QApplication::focusWidget(), form->param(10));
    QTest::keyClick(form->param(10), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->param(0));
    QVERIFY(app.messages.messages().empty());
  }

  void rippleFollowsTheFields() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    fill(form, {"100", "0", "10", "", "", "12", "5", "100"});
    QTest::keyClick(form->param(7), Qt::Key_Down);
    // V = 2·12·5/17 = 7.06 V; ripple = 7.06 / 100 / 100 × 1000 × 0.5 = 0.353 A
    QCOMPARE(form->findChild<QLabel*>("RippleLabel")->text(),
             QString("RIPPLE CURRENT:   0.353 Amperes  p-p"));
  }

  void pfcRippleIsTheBoostRipple() {
    AppFixture app;
    TReqtForm* form = open(app, Application::PfcBoost);
    QVERIFY(form != nullptr);
    // 500 µH, 325 V peak in, 400 V out, 65 kHz: 400 × 0.25 / (500 µH × 65 kHz) = 3.08 A.
    fill(form, {"500", "0", "4", "", "", "325", "400", "65"});
    QTest::keyClick(form->param(7), Qt::Key_Down);
    QCOMPARE(form->findChild<QLabel*>("RippleLabel")->text(),
             QString("RIPPLE CURRENT:   3.077 Amperes  p-p"));
  }

  void okMessagesAreTheScreensMessages() {
    struct Case {
      Application application;
      QStringList texts;
      const char* message;
    };
    const Case cases[] = {
        // zero current and zero inductance: only the later inductance message shows
        {Application::DcBiased,
         {"0", "0", "0", "", "", "12", "5", "100", "25", "1", "1"},
         "SPECIFIED INDUCTANCE:  0.0 nH is beyond the 100 nano H lower Limit "},
        // a stack count of 0 with 5 strands
        {Application::DcBiased,
         {"100", "0", "10", "", "", "12", "5", "100", "25", "0", "5"},
         "ERROR: STACKED CORES and MIN WIRE STRANDS MUST BE GREATER THAN ZERO"},
        // "CTRLSWNG" with L2 = L1
        {Application::ControlledSwing,
         {"100", "0", "10", "100", "1", "12", "5", "100", "25", "1", "1"},
         "Inductance at Max current must be < Inductance at Min current "},
        // "PFCBOOST" without its input voltage
        {Application::PfcBoost,
         {"100", "0", "5", "", "", "0", "400", "100", "25", "1", "1"},
         " Invalid voltage and/or frequency for PFC Boost Regulator"},
    };
    for (const Case& c : cases) {
      AppFixture app;
      TReqtForm* form = open(app, c.application);
      QVERIFY(form != nullptr);
      fill(form, c.texts);
      QTest::mouseClick(form->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
      QCOMPARE(app.messages.messages().size(), std::size_t{1});
      QCOMPARE(app.messages.messages()[0].caption, std::string("DATA ENTRY ERROR"));
      QCOMPARE(app.messages.messages()[0].text, std::string(c.message));
      QVERIFY(form->isVisible());
      QVERIFY(!app.window->dataTable()->isVisible());
    }
  }

  void invalidCharacterMessageNamesTheField() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    fill(form, {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"});
    // A letter typed last stays: the filter only drops it on the next key.
    QTest::keyClicks(form->param(2), "x");
    QCOMPARE(form->param(2)->text(), QString("10x"));
    QTest::mouseClick(form->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QCOMPARE(app.lastText(), std::string("INVALID CHARACTER in Maximum Current.  10x "));
  }

  void doubleEnterRunsTheDesignAndListsTheRows() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    fill(form, {"100", "0", "10", "", "", "12", "5", "100"});
    QTest::keyClick(form->param(7), Qt::Key_Return);
    QVERIFY(!app.window->dataTable()->isVisible());  // one Enter only moves on
    QCOMPARE(QApplication::focusWidget(), form->param(8));
    QTest::keyClick(form->param(8), Qt::Key_Return);
    const Workbench& bench = app.window->workbench();
    QCOMPARE(bench.table.result.hasResults, std::uint8_t{1});
    QCOMPARE(bench.lastSearch.count, 40);
    QVERIFY(app.window->dataTable()->isVisible());
    QCOMPARE(bench.table.result.rowCount, 41);
    QVERIFY(bench.table.cell(TableView::Electrical, 39, 0)[0] != '\0');
    QVERIFY(app.messages.messages().empty());  // forty cores end the run without a message
  }

  void enterOnAnEmptyOptionalFieldMovesOn() {
    AppFixture app;
    TReqtForm* form = open(app, Application::AcInductor);
    QVERIFY(form != nullptr);
    fill(form, {"100", "", "10", "", "", "", "", "60"});
    form->param(0)->setFocus();
    QTest::keyClick(form->param(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->param(1));
    QTest::keyClick(form->param(1), Qt::Key_Return);  // Rs left open: no limit
    QCOMPARE(QApplication::focusWidget(), form->param(2));
    QVERIFY(app.messages.messages().empty());
    QTest::keyClick(form->param(2), Qt::Key_Return);
    QTest::keyClick(form->param(3), Qt::Key_Return);  // one operating point only
    QVERIFY2(app.messages.messages().empty(), app.lastText().c_str());
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{0});
  }

  void titleClickCyclesTheApplications() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    auto* title = form->findChild<QLabel*>("TitleLabel");
    const QStringList expected = {"CONTROLLED INDUCTANCE SWING INDUCTOR", "POWER FACTOR BOOST INDUCTOR",
                                  "POWERLINE FREQUENCY INDUCTOR", "RESONANT CONVERTER INDUCTOR",
                                  "DC BIASED OUTPUT FILTER INDUCTOR"};
    for (const QString& caption : expected) {
      QTest::mouseClick(title, Qt::LeftButton);
      QCOMPARE(title->text(), caption);
    }
    QTest::mouseClick(title, Qt::LeftButton);  // "CTRLSWNG" shows its second inductance
    QVERIFY(form->param(3)->isVisible());
    QCOMPARE(form->findChild<QLabel*>("Label3")->text(), QString("Inductance at Minimum Current:"));
  }

  void resonantFrequencyAndWinding() {
    AppFixture app;
    TReqtForm* form = open(app, Application::Resonant);
    QVERIFY(form != nullptr);
    auto* winding = form->findChild<QComboBox*>("WindingBox");
    QCOMPARE(winding->currentText(), QString("SINGLE LAYER"));
    QVERIFY(!form->findChild<QLabel*>("RippleLabel")->isVisible());
    fill(form, {"100", "0", "2", "100"});
    QTest::keyClick(form->param(3), Qt::Key_Up);  // leaving Param3 computes the frequency
    QCOMPARE(form->param(7)->text(), QString("79.6"));
    QTest::mouseClick(form->findChild<QLabel*>("TitleLabel"), Qt::LeftButton);
    QCOMPARE(winding->currentText(), QString("FULL WINDOW"));
  }

  void cancelPutsTheTextsBackAndCloses() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    QTest::keyClicks(form->param(0), "999");
    QCOMPARE(form->param(0)->text(), QString("999"));
    QTest::mouseClick(form->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    QCOMPARE(form->param(0)->text(), QString("  0.00"));
    QVERIFY(!form->isVisible());
  }

  void shapeBoxMovesTheMaterialSelection() {
    AppFixture app;
    TReqtForm* form = open(app, Application::DcBiased);
    QVERIFY(form != nullptr);
    form->findChild<QComboBox*>("ShapeBox")->setCurrentIndex(1);
    QCOMPARE(app.window->workbench().requirements.shape(), CoreShape::ECore);
    QCOMPARE(app.window->workbench().materials.shape, CoreShape::ECore);
    QTest::mouseClick(form->findChild<QPushButton*>("CoreMaterial"), Qt::LeftButton);
    QVERIFY(app.window->materialSelect()->isVisible());
    QCOMPARE(app.window->materialSelect()->findChild<QLabel*>("Label1")->text(),
             QString("ZELKOR POWDER E-CORE CORE MATERIALS"));
  }
};

VELQUOR_GUI_TEST(ReqtFormGuiTest);

}  // namespace velquor

#include "reqt_form_gui_test.moc"
