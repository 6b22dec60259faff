// SPDX-License-Identifier: MIT
// Every caption fits its control: no label, button or check box of the
// requirements, parameters, material selection and help windows is drawn
// narrower than its text needs, for every application and shape.
#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "forms/params_form.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;

namespace {

// The names of the visible captions of `window` that are cut.
QStringList clipped(QWidget* window) {
  // Applies pending layout changes now; otherwise the widths read below could be those from before
  // the last text change.
  if (window->layout() != nullptr) window->layout()->activate();
  QStringList cut;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // isVisibleTo asks whether the label would show if the window did, so a window not yet shown
    // can be checked too. Wrapped labels are passed over because they may be narrower than their
    // text.
    if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty()) continue;
    if (label->width() < label->sizeHint().width()) cut << label->objectName() + ": " + label->text();
  }
  // QAbstractButton covers push buttons and check boxes alike.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    if (button->width() < button->sizeHint().width()) cut << button->objectName() + ": " + button->text();
  }
  return cut;
}

}  // namespace

// Walks the windows through their applications, titles and shapes and expects no cut caption in
// any of those states. Each test puts a window into a state through the fixture's main window and
// hands it to clipped(), which compares each visible caption's width with its size hint. The
// window must be refreshed or shown after a change of state, before the check.
class LayoutGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void requirementsCaptionsFitForEveryApplication() {
    AppFixture app;
    for (Application a : {Application::DcBiased, Application::ControlledSwing, Application::PfcBoost,
                          Application::AcInductor, Application::Resonant}) {
      app.window->setApplication(a);
      QCOMPARE(clipped(app.window->reqtForm()), QStringList());
      // The check sees a laid-out window.
      QVERIFY(app.window->reqtForm()->findChild<QLabel*>("Label0")->width() >=
              app.window->reqtForm()->findChild<QLabel*>("Label0")->sizeHint().width());
      // A bare size comparison would also hold for an empty label of no width; this shows that
      // there is real text to measure.
      QVERIFY(app.window->reqtForm()->findChild<QLabel*>("Label0")->width() > 100);
    }
  }

  void parametersCaptionsFitForEveryTitleAndGauge() {
    AppFixture app;
    app.window->parametersCommand();
    TParamsForm* form = app.window->paramsForm();
    // Each step moves to another application title, and refresh() puts it on the form before the
    // captions are measured.
    for (int step = 0; step < 7; ++step) {
      app.window->paramsLogic()->stepApplication();
      form->refresh();
      QCOMPARE(clipped(form), QStringList());
    }
    app.window->paramsLogic()->GaugeBoxChange(0);
    form->refresh();
    QCOMPARE(clipped(form), QStringList());
  }

  void materialSelectionCaptionsFitForBothShapes() {
    AppFixture app;
    for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
      // The shape is opened in the logic first, as showForm() then displays what the logic holds.
      app.window->workbench().materials.open(shape);
      app.window->materialSelect()->showForm();
      QCOMPARE(clipped(app.window->materialSelect()), QStringList());
    }
  }

  void helpHeadingFits() {
    AppFixture app;
    app.window->helpTopicsCommand();
    QCOMPARE(clipped(app.window->help()), QStringList());
    app.window->gettingStartedCommand();
    QCOMPARE(clipped(app.window->help()), QStringList());
  }
};

VELQUOR_GUI_TEST(LayoutGuiTest);

}  // namespace velquor

#include "layout_gui_test.moc"
