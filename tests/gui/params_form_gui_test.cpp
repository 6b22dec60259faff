// SPDX-License-Identifier: MIT
// The parameters screen driven by real keys: ranges, characters, the metric
// gauge's current density, the title cycle, CANCEL and the double Enter.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/params_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;

// Drives the parameters form with key and mouse events, then checks what it displays and what
// reaches the workbench's params. A slot builds its own AppFixture, gets the form from open(),
// edits fields and mostly leaves by OK, CANCEL, Escape or Return. Entries count as stored only
// once OK has taken them, so many slots compare the visible text and the stored value separately.
// Complaints are read from app.messages, where an empty list means that OK accepted everything.
class ParamsFormGuiTest : public QObject {
  Q_OBJECT

 private:
  // Returns nullptr when the form does not become active, and leaves the check to the slot:
  // QVERIFY returns without a value, so it cannot be used in a function that returns a pointer.
  TParamsForm* open(AppFixture& app) {
    app.window->parametersCommand();
    TParamsForm* form = app.window->paramsForm();
    return testing::showActive(form) ? form : nullptr;
  }

  // Selects the whole text, deletes it and types the new one key by key, so the form's own key
  // handling sees each character, which setText would bypass.
  void replace(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  void clickOk(TParamsForm* form) {
    QTest::mouseClick(form->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
  }

 private slots:
  void showsTheBlockOfTheApplication() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    QCOMPARE(form->windowTitle(), QString("DESIGN_PARAMETERS"));
    QCOMPARE(form->findChild<QLabel*>("TitleLabel")->text(), QString("DC BIASED OUTPUT FILTER INDUCTOR"));
    QCOMPARE(form->findChild<QLabel*>("TitleLabel")->toolTip(),
             QString("Click Here to Change the Application."));
    // The texts are compared with their padding: each is six characters wide, so 40 reads " 40.00"
    // and 1 reads "  1.00". The seventh field has four decimals instead of two.
    const QStringList texts = {" 40.00", "150.00", " 40.00", " 40.00", "  1.00",
                               "  1.00", "0.8330", "  0.25", " 55.00"};
    for (int k = 0; k <= 8; ++k) QCOMPARE(form->param(k)->text(), texts[k]);
    // Field 1 and field 1A take turns: with the AWG gauge the first is shown and the second
    // hidden, and the metric gauge reverses this.
    QVERIFY(form->param(1)->isVisible());
    QVERIFY(!form->param(kParamsField1A)->isVisible());
    auto* units = form->findChild<QComboBox*>("UnitsBox");
    auto* gauge = form->findChild<QComboBox*>("GaugeBox");
    QCOMPARE(units->currentText(), QString("ENGLISH"));
    QCOMPARE(gauge->currentText(), QString("AMERICAN, AWG"));
    // The order of the entries matters, because other slots choose a gauge by index: 0 is metric,
    // 1 AWG and 2 SWG.
    QCOMPARE(gauge->itemText(0), QString("METRIC, mm GAGE"));
    QCOMPARE(gauge->itemText(2), QString("BRITISH, SWG"));
    QCOMPARE(units->itemText(2), QString("MIXED ENGLISH"));
  }

  void titleCyclesAllSevenTitles() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    auto* title = form->findChild<QLabel*>("TitleLabel");
    // The list starts with the title that follows the one shown on opening, so the seventh click
    // has to wrap round to the starting title.
    const QStringList expected = {
        "CONTROLLED INDUCTANCE SWING INDUCTOR", "WIDE INDUCTANCE SWING INDUCTOR",
        "POWER FACTOR BOOST INDUCTOR",          "POWERLINE FREQUENCY INDUCTOR",
        "RESONANT CONVERTER INDUCTOR",          "TESSELON DC BIASED FILTER INDUCTOR",
        "DC BIASED OUTPUT FILTER INDUCTOR"};
    for (const QString& caption : expected) {
      QTest::mouseClick(title, Qt::LeftButton);
      QCOMPARE(title->text(), caption);
    }
  }

  void fillFactorZeroIsOutOfRange() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    // A valid entry goes in ahead of the bad one on purpose: OK takes the fields in order, and the
    // checks below tell a stored field from a refused one.
    replace(form->param(0), "55");
    replace(form->param(2), "0");
    clickOk(form);
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QCOMPARE(
        app.messages.messages()[0],
        (RecordedMessage{"PARAMETER OUT OF RANGE ERROR",
                         "MAXIMUM WINDOW FILL FACTOR. (  0.00) Must Be In The Range:   0.10 To  99.00"}));
    QVERIFY(form->isVisible());
    // The value before the failing field is already stored.
    QCOMPARE(app.window->workbench().params.tempRiseLimit(Application::DcBiased), 55.0f);
    // The field shows a percentage and params hold a fraction: the refused 0 leaves the earlier
    // 40.00 in place, stored as 0.4.
    QCOMPARE(app.window->workbench().params.windowFillFraction(Application::DcBiased), 0.4f);
  }

  void typedCharactersAndTheirCheck() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    // Type-over, then the letter goes when the next digit is pressed.
    QCOMPARE(testing::typeEach(form->param(0), "4x5"), QStringList({"4", "4x", "45"}));
    // The letter is typed last, so no later key press removes it and it is still there when OK
    // checks the text "45y".
    QTest::keyClicks(form->param(0), "y");
    clickOk(form);
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QCOMPARE(app.messages.messages()[0],
             (RecordedMessage{"DATA ENTRY ERROR", "INVALID CHARACTER in MAXIMUM TEMPERATURE RISE.  45y "}));
  }

  void negativeAmbientIsAccepted() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    QLineEdit* ambient = form->param(8);
    QCOMPARE(testing::typeEach(ambient, "40"), QStringList({"4", "40"}));
    // The cursor has to go to the front, since the minus is only a sign there: "40" becomes "-40".
    QTest::keyClick(ambient, Qt::Key_Home);
    QCOMPARE(testing::typeEach(ambient, "-"), QStringList({"-40"}));
    QTest::keyClick(ambient, Qt::Key_End);
    QCOMPARE(testing::typeEach(ambient, "5"), QStringList({"-405"}));  // the minus stays: it is allowed here
    // Takes the extra 5 off again, so OK reads -40 and not -405.
    QTest::keyClick(ambient, Qt::Key_Backspace);
    clickOk(form);
    QVERIFY(app.messages.messages().empty());
    QVERIFY(!form->isVisible());
    QCOMPARE(app.window->workbench().params.ambientTemperature(Application::DcBiased), -40.0f);
  }

  // Current density is the inverse of circular mils per ampere, scaled by 1.974e5: 150 gives
  // 197400 / 150 = 1316, and 1316 typed back gives 197400 / 1316 = 150.
  void metricGaugeTakesACurrentDensity() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    auto* gauge = form->findChild<QComboBox*>("GaugeBox");
    gauge->setCurrentIndex(0);
    QVERIFY(!form->param(1)->isVisible());
    QVERIFY(form->param(kParamsField1A)->isVisible());
    QCOMPARE(form->param(kParamsField1A)->text(), QString("1316.00"));  // 1.974e5 / 150
    QCOMPARE(form->findChild<QLabel*>("Label1A")->text(), QString("MAXIMUM CURRENT DENSITY"));
    QCOMPARE(form->findChild<QLabel*>("Unit1A")->text(), QString("AMPERES / Cm Sq"));
    // Back to AWG and to metric again: the same values within the rounding.
    gauge->setCurrentIndex(1);
    QCOMPARE(form->param(1)->text(), QString("150.00"));
    gauge->setCurrentIndex(2);  // AWG to SWG keeps the circular mils
    QCOMPARE(form->param(1)->text(), QString("150.00"));
    gauge->setCurrentIndex(0);
    replace(form->param(kParamsField1A), "1316");
    clickOk(form);
    QVERIFY(app.messages.messages().empty());
    QCOMPARE(app.window->workbench().params.gaugeStd, kGaugeMetric);
    // Params keep circular mils per ampere even when the form shows a current density, so OK must
    // convert back. The tolerance leaves room for rounding on the way.
    QVERIFY(qAbs(app.window->workbench().params.circularMilsPerAmpere(Application::DcBiased) - 150.0f) <
            0.01f);
  }

  void copperTemperatureBoxIsTakenOnOkAndPutBackByCancel() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    // This pointer is used again after the form has closed and reopened, so the test relies on the
    // same form and check box being reused.
    auto* box = form->findChild<QCheckBox*>("CopperTemperatureBox");
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), QString("COPPER AT WINDING TEMPERATURE"));
    QVERIFY(!box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QTest::mouseClick(form->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    // CANCEL must reset the box itself as well as leave params alone, otherwise the next opening
    // could show a tick that was never accepted.
    QVERIFY(!box->isChecked());
    QVERIFY(!app.window->workbench().params.copperAtWindingTemperature);

    form = open(app);
    QVERIFY(form != nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    clickOk(form);
    QVERIFY(app.messages.messages().empty());
    QVERIFY(app.window->workbench().params.copperAtWindingTemperature);
    form = open(app);
    QVERIFY(form != nullptr);
    QVERIFY(box->isChecked());
  }

  void cancelPutsTheTextsBackAndCloses() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    replace(form->param(3), "77");
    QTest::mouseClick(form->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    // The old text returns with its padding, which shows that the field was refilled and not just
    // left with the typed 77.
    QCOMPARE(form->param(3)->text(), QString(" 40.00"));
    QVERIFY(!form->isVisible());
  }

  // Choosing metric converts the copper area for display. CANCEL has to undo both the gauge and
  // that conversion, so that a later OK stores 150 again and not a converted number.
  void cancelAfterAGaugeSwitchKeepsTheStoredCopperArea() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    auto* gauge = form->findChild<QComboBox*>("GaugeBox");
    gauge->setCurrentIndex(0);
    QTest::mouseClick(form->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(app.window->workbench().params.gaugeStd, kGaugeAwg);
    form = open(app);
    QCOMPARE(gauge->currentIndex(), 1);
    QCOMPARE(form->param(1)->text(), QString("150.00"));
    // Nothing is edited before this OK, so the value checked next comes from what the reopened
    // form put in its fields.
    clickOk(form);
    QCOMPARE(app.window->workbench().params.circularMilsPerAmpere(Application::DcBiased), 150.0f);
  }

  void aDecimalCommaIsTheDecimalPoint() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    // No clearing is needed first: the first key types over the old "  0.25", and the comma
    // arrives in the text as a point.
    QTest::keyClicks(form->param(7), "0,5");
    QCOMPARE(form->param(7)->text(), QString("0.5"));
  }

  void escapeClosesLikeCancel() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    replace(form->param(3), "77");
    // The key goes to the edit field, not to the form, so Escape has to work while a field is
    // being edited.
    QTest::keyClick(form->param(3), Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    QCOMPARE(app.window->workbench().params.minPercentPerm(Application::DcBiased), 40.0f);
  }

  void doubleEnterPressesOk() {
    AppFixture app;
    TParamsForm* form = open(app);
    QVERIFY(form != nullptr);
    // Return in a field moves the focus on, and a second Return in a row presses OK. Here the Down
    // key comes between the first two, so the Return in field 2 leaves the form open and only the
    // next one, in field 3, closes it and stores 60.
    QTest::keyClicks(form->param(0), "60");
    QTest::keyClick(form->param(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->param(1));
    QTest::keyClick(form->param(1), Qt::Key_Down);  // skips the hidden Param1A
    QCOMPARE(QApplication::focusWidget(), form->param(2));
    QTest::keyClick(form->param(2), Qt::Key_Return);
    QVERIFY(form->isVisible());
    QTest::keyClick(form->param(3), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(app.window->workbench().params.tempRiseLimit(Application::DcBiased), 60.0f);
  }
};

VELQUOR_GUI_TEST(ParamsFormGuiTest);

}  // namespace velquor

#include "params_form_gui_test.moc"
