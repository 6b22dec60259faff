// SPDX-License-Identifier: MIT
// Where the windows open: popups under their button, secondary windows
// beside the main window, each back where it was at the next start, and
// none larger than the screen (this class runs again at scale 2 on a
// 1366 x 768 screen).
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/about_box.h"
#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "app/window_placer.h"
#include "app/wire_tables_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "velquor_version.h"

namespace velquor {

namespace {

using testing::AppFixture;

void acceptSampleRequirement(AppFixture& app) {
  app.window->setApplication(Application::DcBiased);
  TReqtForm* form = app.window->reqtForm();
  const char* texts[] = {"470", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
  for (int k = 0; k < kRequirementFieldCount; ++k)
    if (form->param(k)->isVisible()) form->param(k)->setText(texts[k]);
  form->Button_OKClick();
}

// Pixels between two rectangles: 0 when they touch or overlap.
int gapBetween(const QRect& a, const QRect& b) {
  const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return std::max(dx, dy);
}

QString describe(const QWidget* w) {
  const QRect r = w->frameGeometry();
  return QString("%1 at %2,%3 %4x%5")
      .arg(w->objectName())
      .arg(r.left())
      .arg(r.top())
      .arg(r.width())
      .arg(r.height());
}

}  // namespace

class WindowPlacementGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { WindowPlacer::forgetAll(); }

  void popupsOpenUnderTheirButton() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    auto* button = app.window->findChild<QPushButton*>("MaterialsDataButton");
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    auto* popup = app.window->findChild<QMenu*>("MaterialsPopup");
    QVERIFY(popup != nullptr);
    QTRY_VERIFY(popup->isVisible());
    // Under the button (a popup near the screen's edge is moved to stay on it).
    QVERIFY2(gapBetween(popup->geometry(), QRect(button->mapToGlobal(QPoint(0, 0)), button->size())) <= 2,
             qPrintable(describe(popup)));
    popup->close();
  }

  void secondaryWindowsOpenBesideTheMainWindow() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    app.window->setApplication(Application::DcBiased);
    TReqtForm* reqt = app.window->reqtForm();
    QVERIFY(reqt->isVisible());
    const QRect main = app.window->frameGeometry();
    QVERIFY2(gapBetween(reqt->frameGeometry(), main) == 0, qPrintable(describe(reqt)));
    QVERIFY(reqt->frameGeometry() != main);
    const QRect area = app.window->screen()->availableGeometry();
    QVERIFY2(area.contains(reqt->frameGeometry()), qPrintable(describe(reqt)));
  }

  void placesAreRememberedBetweenRuns() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    app.window->setApplication(Application::DcBiased);
    TReqtForm* reqt = app.window->reqtForm();
    QVERIFY(reqt->isVisible());
    // Moved a little towards the middle of the screen, so it stays on it.
    const QPoint middle = reqt->screen()->availableGeometry().center();
    const QPoint centre = reqt->geometry().center();
    const QRect moved =
        reqt->geometry().translated(centre.x() > middle.x() ? -9 : 9, centre.y() > middle.y() ? -5 : 0);
    reqt->setGeometry(moved);
    reqt->hide();
    app.window->resize(app.window->width() - 30, app.window->height() - 20);
    const QSize mainSize = app.window->size();
    app.window->close();
    app.restart();
    QVERIFY(testing::showActive(app.window.get()));
    QCOMPARE(app.window->size(), mainSize);
    app.window->setApplication(Application::DcBiased);
    // The form sizes itself to its fields; its place is the one it was left at.
    QCOMPARE(app.window->reqtForm()->geometry().topLeft(), moved.topLeft());
  }

  // A size kept at one screen scale is not put back at another: after a run
  // at scale 2 the next run at scale 1 opens at its usual size, not at half.
  void aPlaceKeptAtAnotherScaleIsNotPutBack() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    const QSize usual = app.window->size();
    app.window->resize(usual.width() - 40, usual.height() - 30);
    const QSize left = app.window->size();
    if (left == usual) QSKIP("the main window has no smaller size on this screen");
    app.window->close();
    {
      QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Velquor", "velquor");
      const QString key = "windows/" + app.window->objectName() + "/scale";
      QVERIFY(settings.contains(key));
      QCOMPARE(settings.value(key).toDouble(), app.window->screen()->devicePixelRatio());
      settings.setValue(key, 2 * app.window->screen()->devicePixelRatio());
    }
    app.restart();
    QVERIFY(testing::showActive(app.window.get()));
    QVERIFY(app.window->size() != left);
    QCOMPARE(app.window->size(), usual);

    // At the scale it was kept at, it is put back.
    app.window->resize(left);
    app.window->close();
    app.restart();
    QVERIFY(testing::showActive(app.window.get()));
    QCOMPARE(app.window->size(), left);
  }

  void referenceListingsOpenBesideTheMainWindow() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    app.window->wireTablesCommand();
    app.window->catalogListingCommand();
    const QRect main = app.window->frameGeometry();
    for (QWidget* listing : {static_cast<QWidget*>(app.window->wireTables()),
                             static_cast<QWidget*>(app.window->catalogListing())}) {
      QVERIFY(listing->isVisible());
      const QRect area = listing->screen()->availableGeometry();
      const QRect frame = listing->frameGeometry();
      // On the screen whatever its size and scale; beside the main window
      // when there is room for it on one side, else over it.
      QVERIFY2(area.contains(frame), qPrintable(describe(listing) + " on " + QString::number(area.width()) +
                                                "x" + QString::number(area.height())));
      const bool roomBeside =
          main.left() - area.left() >= frame.width() || area.right() - main.right() >= frame.width();
      if (roomBeside) QVERIFY2(gapBetween(frame, main) == 0, qPrintable(describe(listing)));
      // Controls wider than the window scroll inside it.
      const auto* scroll = listing->findChild<QScrollArea*>(listing->objectName() + "Scroll");
      QVERIFY(scroll != nullptr);
      if (scroll->widget()->minimumSizeHint().width() > scroll->viewport()->width())
        QVERIFY2(scroll->horizontalScrollBar()->isVisible(), qPrintable(describe(listing)));
      // As wide as the controls when the screen has room for them.
      if (scroll->widget()->minimumSizeHint().width() + 40 < area.width())
        QVERIFY2(scroll->viewport()->width() >= scroll->widget()->minimumSizeHint().width(),
                 qPrintable(describe(listing) + QString(": %1 for %2")
                                                    .arg(scroll->viewport()->width())
                                                    .arg(scroll->widget()->minimumSizeHint().width())));
    }
  }

  void closingWithDesignsOnScreenAsksFirst() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    acceptSampleRequirement(app);
    QVERIFY(app.window->dataTable()->isVisible());
    app.messages.clear();
    app.messages.setAnswer(MessageAnswer::Cancel);
    app.window->close();
    QVERIFY(app.window->isVisible());  // Cancel keeps the program open
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QCOMPARE(app.messages.messages()[0].caption, std::string("CLOSE VELQUOR"));
    app.messages.setAnswer(MessageAnswer::Ok);
    app.window->close();
    QVERIFY(!app.window->isVisible());
  }

  void dateLineAndAboutShowTheVersion() {
    AppFixture app;
    QCOMPARE(app.window->findChild<QLabel*>("versDateLabel")->text(), QString::fromUtf8(kVersionDateText));
    QCOMPARE(app.window->aboutBox()->findChild<QLabel*>("Version")->text(),
             QString::fromUtf8(kVersionDateText));
    QVERIFY(QString::fromUtf8(kVersionDateText).contains(kVersion));
  }

  void noWindowIsLargerThanTheScreen() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    TZelkor2013Main& w = *app.window;
    acceptSampleRequirement(app);
    QVERIFY(w.dataTable()->isVisible());
    w.dataTable()->grab();
    QTest::mouseClick(w.dataTable()->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QTest::mouseClick(w.dataTable()->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    w.graphs()->showMaterialGraphs(2, 0);
    w.parametersCommand();
    w.helpTopicsCommand();
    w.MaterialSelectionClick();
    w.aboutBox()->show();
    const QRect area = w.screen()->availableGeometry();
    int checked = 0;
    QStringList tooLarge;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || qobject_cast<QMenu*>(window) != nullptr) continue;
      ++checked;
      const QRect r = window->frameGeometry();
      if (r.width() > area.width() || r.height() > area.height() || !area.contains(r))
        tooLarge << describe(window);
      // The table's buttons and scroll bar inside its window.
      if (window == w.dataTable()) {
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (child->isVisible() && !window->rect().contains(child->geometry()))
            tooLarge << "table's " + child->objectName();
      }
    }
    QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join("; ") + " on " + QString::number(area.width()) +
                                            "x" + QString::number(area.height())));
    QVERIFY(checked >= 8);
    w.aboutBox()->hide();
  }
};

VELQUOR_GUI_TEST(WindowPlacementGuiTest);

}  // namespace velquor

#include "window_placement_gui_test.moc"
