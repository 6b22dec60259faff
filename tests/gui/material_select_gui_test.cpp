// SPDX-License-Identifier: MIT
// The material selection screen: visibility per shape, grade clicks, the
// family boxes following them, OK, Cancel and Select ALL / NONE.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/material_select_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;

class MaterialSelectGuiTest : public QObject {
  Q_OBJECT

 private:
  TZelkorMaterialSelect* open(AppFixture& app, CoreShape shape) {
    app.window->setApplication(Application::DcBiased);
    app.window->workbench().requirements.ShapeBoxChange(indexOf(shape));
    app.window->MaterialSelectionClick();
    return app.window->materialSelect();
  }

  void click(QWidget* form, const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Clicks a visible check box where a user would, on its indicator.
  void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

 private slots:
  void eCoresShowTwoFamiliesOfSixGrades() {
    AppFixture app;
    TZelkorMaterialSelect* form = open(app, CoreShape::ECore);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QString("ZelkorMaterialSelector"));
    QCOMPARE(form->findChild<QLabel*>("Label1")->text(), QString("ZELKOR POWDER E-CORE CORE MATERIALS"));
    const bool offered[] = {false, true, false, true, false};
    for (int i = 0; i < kSelectFamilySlots; ++i) {
      QCOMPARE(form->familyBox(i)->isVisible(), offered[i]);
      QCOMPARE(form->findChild<QGroupBox*>(QString("GroupBox_%1").arg(i + 1))->isVisible(), offered[i]);
    }
    QCOMPARE(form->familyBox(1)->text(), QString("QB"));
    QCOMPARE(form->findChild<QGroupBox*>("GroupBox_2")->title(), QString("QB Perms"));
    const QStringList grades = {"14", "26", "40", "60", "75", "90"};
    for (int slot : {1, 3}) {
      for (int j = 0; j < kSelectGradeSlots; ++j) {
        QCheckBox* box = form->gradeBox(slot, j);
        QCOMPARE(box->isVisible(), j < 6);
        if (j < 6) {
          QCOMPARE(box->text(), grades[j]);
          QVERIFY(box->isChecked());
        }
      }
    }
    QCOMPARE(form->gradeBox(1, 0)->objectName(), QString("CheckBox10"));
    QCOMPARE(form->familyBox(4)->objectName(), QString("CheckBox_05"));
  }

  void uncheckingEveryGradeUnchecksTheFamily() {
    AppFixture app;
    TZelkorMaterialSelect* form = open(app, CoreShape::Toroid);
    QCOMPARE(form->findChild<QLabel*>("Label1")->text(), QString("ZELKOR POWDER TOROID CORE MATERIALS"));
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      QCheckBox* box = form->gradeBox(1, j);
      if (!box->isVisible()) continue;
      QVERIFY(form->familyBox(1)->isChecked());
      clickBox(box);
      QVERIFY(!box->isChecked());
    }
    QVERIFY(!form->familyBox(1)->isChecked());
    QVERIFY(form->familyBox(0)->isChecked());
    clickBox(form->gradeBox(1, 0));  // one grade back checks the family again
    QVERIFY(form->familyBox(1)->isChecked());
    clickBox(form->gradeBox(1, 0));
    click(form, "OK");
    QVERIFY(!form->isVisible());
    const MaterialSet& set = app.window->workbench().materials;
    QCOMPARE(std::strlen(set.selectedToroidFamilies[1]), std::size_t{0});
    for (int j = 0; j < kSelectGradeSlots; ++j) QCOMPARE(set.selectedToroidGrades[1][j], 0);
    QCOMPARE(QString(set.selectedECoreFamilies[1]), QString("QB"));  // the E-core selection is separate
  }

  void okWithNoGradeTickedSaysAMaterialIsNeeded() {
    // Nothing ticked, or a family box alone: no material to design with. OK
    // says so, the screen stays and the stored selection is kept.
    AppFixture app;
    TZelkorMaterialSelect* form = open(app, CoreShape::Toroid);
    const MaterialSet& set = app.window->workbench().materials;
    const int grade = set.selectedToroidGrades[2][0];
    click(form, "SelectNone");
    for (int i = 0; i < kSelectFamilySlots; ++i) QVERIFY(!form->familyBox(i)->isChecked());
    for (bool familyAlone : {false, true}) {
      if (familyAlone) clickBox(form->familyBox(0));
      app.messages.clear();
      click(form, "OK");
      QCOMPARE(app.messages.messages(),
               (std::vector<RecordedMessage>{
                   {"MATERIAL SELECTION", "At least one material must be selected for a design."}}));
      QVERIFY(form->isVisible());
      QCOMPARE(QString(set.selectedToroidFamilies[2]), QString("QC"));
      QCOMPARE(set.selectedToroidGrades[2][0], grade);
    }
  }

  void cancelKeepsTheSelectionAndTheNextOpeningShowsIt() {
    AppFixture app;
    TZelkorMaterialSelect* form = open(app, CoreShape::Toroid);
    click(form, "SelectNone");
    click(form, "Cancel");
    QVERIFY(!form->isVisible());
    QCOMPARE(QString(app.window->workbench().materials.selectedToroidFamilies[2]), QString("QC"));
    app.window->MaterialSelectionClick();
    QVERIFY(form->isVisible());
    QVERIFY(form->familyBox(2)->isChecked());
    QVERIFY(form->gradeBox(2, 0)->isChecked());
  }

  void selectAllChecksHiddenBoxesToo() {
    AppFixture app;
    TZelkorMaterialSelect* form = open(app, CoreShape::ECore);
    click(form, "SelectNone");
    click(form, "SelectAll");
    QVERIFY(form->familyBox(0)->isChecked());  // hidden for E-cores, checked all the same
    QVERIFY(form->gradeBox(1, 8)->isChecked());
    click(form, "OK");
    const MaterialSet& set = app.window->workbench().materials;
    QCOMPARE(QString(set.selectedECoreFamilies[3]), QString("QD"));
    QCOMPARE(set.selectedECoreGrades[3][5], 90);
  }
};

VELQUOR_GUI_TEST(MaterialSelectGuiTest);

}  // namespace velquor

#include "material_select_gui_test.moc"
