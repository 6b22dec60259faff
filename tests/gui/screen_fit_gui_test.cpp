// SPDX-License-Identifier: MIT
// What a window shows stays readable on a small screen: the analysis report
// can be scrolled to and nothing lies over it; in every graph window the
// buttons, the readout and the axis labels keep clear of the axis values.
// This class runs again at scale 2 and at scale 1 on a 1366 x 768 screen.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "app/analysis_form_widget.h"
#include "app/chart_window.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

namespace {

using testing::AppFixture;

QString describe(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// A DC-biased design on screen: main window, requirements, the table.
void designOnScreen(AppFixture& app) {
  QVERIFY(testing::showActive(app.window.get()));
  app.window->setApplication(Application::DcBiased);
  TReqtForm* form = app.window->reqtForm();
  const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
  for (int k = 0; k < kRequirementFieldCount; ++k)
    if (form->param(k)->isVisible()) form->param(k)->setText(texts[k]);
  form->Button_OKClick();
  QVERIFY(app.window->dataTable()->isVisible());
}

// What in a painted graph window lies over what.
QStringList graphOverlaps(TGraphicsForm* window) {
  const GraphState& graph = window->state();
  QStringList found;
  for (QWidget* top :
       {static_cast<QWidget*>(window->printButton()), static_cast<QWidget*>(window->exportButton()),
        static_cast<QWidget*>(window->readout())})
    if (top->geometry().bottom() >= graph.valuesTop)
      found << top->objectName() + " " + describe(top->geometry()) + " over the y values from " +
                   QString::number(graph.valuesTop);
  if (!window->yLabel()->text().isEmpty() && window->yLabel()->geometry().right() >= graph.valuesLeft)
    found << "Y_label " + describe(window->yLabel()->geometry()) + " over the y values from x " +
                 QString::number(graph.valuesLeft);
  if (window->xLabel()->geometry().top() <= graph.valuesBottom)
    found << "X_label " + describe(window->xLabel()->geometry()) + " over the x values down to " +
                 QString::number(graph.valuesBottom);
  for (QLabel* label : {window->xLabel(), window->yLabel()})
    if (!window->rect().contains(label->geometry())) found << label->objectName() + " outside the window";
  const QRect area = window->screen()->availableGeometry();
  if (!area.contains(window->frameGeometry()))
    found << "window " + describe(window->frameGeometry()) + " off the screen " + describe(area);
  return found;
}

}  // namespace

class ScreenFitGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void analysisReportCanBeScrolledToAndNothingCoversIt() {
    AppFixture app;
    designOnScreen(app);
    QTest::mouseClick(app.window->dataTable()->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    TAnalysForm05* analysis = app.window->analysisForm();
    QVERIFY(analysis->isVisible());
    QVERIFY(analysis->logic().reportShown());
    // Both views: the mechanical one is the longer.
    for (const char* view : {"Electrical", "Mechanical"}) {
      QPushButton* button = analysis->findChild<QPushButton*>(view);
      if (button != nullptr && button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
      QWidget* sheet = analysis->sheet();
      const QRect report = analysis->reportRect();
      QVERIFY2(sheet->rect().contains(report),
               qPrintable(describe(report) + " on " + describe(sheet->rect())));
      QStringList covering;
      for (QWidget* child : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        if (!sheet->rect().contains(child->geometry())) covering << child->objectName() + " off the sheet";
        if (child->geometry().intersects(report)) covering << child->objectName() + " over the report";
      }
      QVERIFY2(covering.isEmpty(), qPrintable(covering.join("; ")));
      // The whole sheet is in view or can be scrolled into view.
      QScrollArea* scroll = analysis->scrollArea();
      QCOMPARE(scroll->widget(), sheet);
      // The scroll area sets its bars from the sheet's size as events are handled.
      QApplication::processEvents();
      QVERIFY(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum() >= sheet->height());
      QVERIFY(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum() >= sheet->width());
    }
    const QRect area = analysis->screen()->availableGeometry();
    QVERIFY2(area.contains(analysis->frameGeometry()),
             qPrintable(describe(analysis->frameGeometry()) + " on " + describe(area)));
  }

  // The requirements and parameters windows leave room for a title bar on
  // a small screen and every row of their page can be scrolled to, for
  // every application.
  void entryWindowsFitTheScreenAndScrollToEveryRow() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    app.window->parametersCommand();
    for (Application a : {Application::DcBiased, Application::ControlledSwing, Application::PfcBoost,
                          Application::AcInductor, Application::Resonant}) {
      app.window->setApplication(a);
      for (QWidget* window :
           {static_cast<QWidget*>(app.window->reqtForm()), static_cast<QWidget*>(app.window->paramsForm())}) {
        QApplication::processEvents();
        auto* scroll = window->findChild<QScrollArea*>();
        QVERIFY2(scroll != nullptr, qPrintable(window->objectName()));
        const QSize page = scroll->widget()->size();
        QVERIFY(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum() >= page.height());
        QVERIFY(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum() >= page.width());
        const QRect area = window->screen()->availableGeometry();
        // Room for a title bar of up to 40 pixels.
        QVERIFY2(
            window->frameGeometry().height() + 40 <= area.height() && area.contains(window->frameGeometry()),
            qPrintable(window->objectName() + " " + describe(window->frameGeometry()) + " on " +
                       describe(area)));
        // A page that scrolls does so only once the window takes the screen's height.
        if (scroll->verticalScrollBar()->maximum() > 0)
          QVERIFY2(window->frameGeometry().height() + 40 >= area.height() - 2,
                   qPrintable(window->objectName() + " " + describe(window->frameGeometry()) +
                              " scrolls on " + describe(area)));
      }
    }
  }

  // The selection window opens as large as its page where the screen has
  // the room (it opened at the size of its first layout, with a family cut
  // off at the right), and scrolls only on a smaller screen.
  void materialSelectionShowsItsWholePageWhereTheScreenAllows() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    for (CoreShape shape : {CoreShape::ECore, CoreShape::Toroid}) {
      app.window->workbench().materials.open(shape);
      app.window->materialSelect()->showForm();
      QApplication::processEvents();
      auto* window = app.window->findChild<TZelkorMaterialSelect*>();
      QVERIFY(window != nullptr && window->isVisible());
      auto* scroll = window->findChild<QScrollArea*>();
      QVERIFY(scroll != nullptr);
      const QSize page = scroll->widget()->size();
      const QRect area = window->screen()->availableGeometry();
      if (page.width() + 16 <= area.width() && page.height() + 100 <= area.height())
        QVERIFY2(scroll->viewport()->width() >= page.width() && scroll->viewport()->height() >= page.height(),
                 qPrintable(QString("page %1x%2 in a viewport of %3x%4")
                                .arg(page.width())
                                .arg(page.height())
                                .arg(scroll->viewport()->width())
                                .arg(scroll->viewport()->height()) +
                            describe(window->geometry()) + describe(area)));
      QVERIFY2(area.contains(window->frameGeometry()), qPrintable(describe(window->frameGeometry())));
    }
  }

  void graphControlsKeepClearOfTheAxisValues() {
    AppFixture app;
    designOnScreen(app);
    TZelkor2013Main& w = *app.window;
    GraphWindows* graphs = w.graphs();
    struct Shown {
      QString name;
      std::function<TGraphicsForm*()> open;
    };
    std::vector<Shown> shown = {
        {"inductance vs current",
         [&] {
           QTest::mouseClick(w.dataTable()->findChild<QPushButton*>("Button3"), Qt::LeftButton);
           return &graphs->designGraph();
         }},
        {"percent perm vs DC bias",
         [&] {
           graphs->showPercentPermVsDcBias(0);
           return &graphs->designGraph();
         }},
        {"percent perm vs AC flux",
         [&] {
           graphs->showPercentPermVsAcFlux(0);
           return &graphs->designGraph();
         }},
    };
    for (int kind = 1; kind <= 6; ++kind)
      shown.push_back({QString("material kind %1").arg(kind), [graphs, kind] {
                         graphs->showMaterialGraphs(kind, 0);
                         return graphs->materialGraph(0);
                       }});
    for (const Shown& s : shown) {
      TGraphicsForm* window = s.open();
      QVERIFY2(window != nullptr && window->isVisible(), qPrintable(s.name));
      // The first paint shows the buttons, the second lays out around them.
      window->grab();
      window->grab();
      QVERIFY2(window->printButton()->isVisible(), qPrintable(s.name));
      const QStringList overlaps = graphOverlaps(window);
      QVERIFY2(overlaps.isEmpty(), qPrintable(s.name + ": " + overlaps.join("; ")));
    }
  }

  // The core selector's long legend (a series per family and grade) stays
  // inside its chart, in columns where the lines would run past the bottom.
  void coreSelectorLegendStaysInItsChart() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    app.window->coreSelectorCommand();
    ChartWindow* window = app.window->coreSelectorWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->grab();
    QVERIFY(window->panel().charts().front().series.size() > 20);
    const ChartLayout& layout = window->panel().layouts().front();
    const QRect legend(layout.legendLeft, layout.legendTop, layout.legendWidth, layout.legendHeight);
    const QRect area = window->chartArea()->rect();
    QVERIFY2(!legend.isEmpty() && area.contains(legend),
             qPrintable(describe(legend) + " on " + describe(area)));
    QVERIFY2(
        layout.plotRight - layout.plotLeft >= area.width() / 3,
        qPrintable(QString("plot %1 wide of %2").arg(layout.plotRight - layout.plotLeft).arg(area.width())));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()),
             qPrintable(describe(window->frameGeometry()) + " off " + describe(screen)));
  }

  // The help's contents lie in the window, on the screen, and show their
  // entries whole, beside topics wide enough to read.
  void helpContentsAreWholeInTheirWindow() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    app.window->helpTopicsCommand();
    THelp* help = app.window->help();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QListWidget* contents = help->contents();
    QVERIFY(contents->isVisible());
    const QRect inWindow(contents->mapTo(help, QPoint(0, 0)), contents->size());
    QVERIFY2(help->rect().contains(inWindow),
             qPrintable(describe(inWindow) + " on " + describe(help->rect())));
    const QRect screen = help->screen()->availableGeometry();
    QVERIFY2(screen.contains(help->frameGeometry()),
             qPrintable(describe(help->frameGeometry()) + " off " + describe(screen)));
    const int room = contents->viewport()->width();
    for (int i = 0; i < contents->count(); ++i) {
      const int needed = contents->fontMetrics().horizontalAdvance(contents->item(i)->text());
      QVERIFY2(needed < room,
               qPrintable(contents->item(i)->text() + QString(" needs %1 of %2").arg(needed).arg(room)));
    }
    // The topics keep a readable width beside them.
    QVERIFY2(help->memo2()->width() >= 200,
             qPrintable(QString("topics %1 wide").arg(help->memo2()->width())));
  }
};

VELQUOR_GUI_TEST(ScreenFitGuiTest);

}  // namespace velquor

#include "screen_fit_gui_test.moc"
