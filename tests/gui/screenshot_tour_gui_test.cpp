// SPDX-License-Identifier: MIT
// With VELQUOR_SCREENSHOT_DIR set, every window of a session is saved there
// as a PNG image, as the user sees it on the screen the run has (for a look
// at 1920 x 1080, 1366 x 768 and scale 2); without it the tour is skipped.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/about_box.h"
#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/chart_window.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "app/sweep_window.h"
#include "app/tradeoff_window.h"
#include "app/wire_tables_window.h"
#include "forms/file_menu.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

class ScreenshotTourGuiTest : public QObject {
  Q_OBJECT

  QString folder_;

  void shot(QWidget* window, const QString& name) {
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->repaint();
    QVERIFY(window->grab().save(QDir(folder_).filePath(name + ".png")));
  }

 private slots:
  void init() {
    folder_ = qEnvironmentVariable("VELQUOR_SCREENSHOT_DIR");
    if (folder_.isEmpty())
      QSKIP("VELQUOR_SCREENSHOT_DIR is not set: the tour takes screenshots only when asked for a folder");
    QDir().mkpath(folder_);
  }

  void everyWindow() {
    testing::AppFixture app;
    TZelkor2013Main& w = *app.window;
    w.show();
    shot(&w, "main");

    w.setApplication(Application::DcBiased);
    TReqtForm* reqt = w.reqtForm();
    const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
    for (int k = 0; k < kRequirementFieldCount; ++k)
      if (reqt->param(k)->isVisible()) reqt->param(k)->setText(texts[k]);
    shot(reqt, "requirements");
    reqt->Button_OKClick();
    TDataTablPFE* table = w.dataTable();
    shot(table, "table");
    QTest::mouseClick(table->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    shot(table, "table_dimensions");
    QTest::mouseClick(table->findChild<QPushButton*>("Button1"), Qt::LeftButton);

    QTest::mouseClick(table->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    shot(&w.graphs()->designGraph(), "graph_inductance");
    QTest::mouseClick(table->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    shot(w.analysisForm(), "analysis");
    // The whole sheet too, where the window shows a part of it and scrolls.
    QVERIFY(w.analysisForm()->sheet()->grab().save(QDir(folder_).filePath("analysis_sheet.png")));
    QTest::mouseClick(w.analysisForm()->button("Mechanical"), Qt::LeftButton);
    shot(w.analysisForm(), "analysis_mechanical");
    QVERIFY(w.analysisForm()->sheet()->grab().save(QDir(folder_).filePath("analysis_mechanical_sheet.png")));
    QTest::mouseClick(w.analysisForm()->button("Electrical"), Qt::LeftButton);
    w.graphs()->showPercentPermVsDcBias(0);
    shot(&w.graphs()->designGraph(), "graph_design_perm_dc");
    w.graphs()->showPercentPermVsAcFlux(0);
    shot(&w.graphs()->designGraph(), "graph_design_perm_ac");

    // Every family's window of every material graph, and the windows of a
    // graph side by side in one picture (three to a row) for a look at all.
    for (int kind = 1; kind <= 6; ++kind) {
      w.graphs()->showMaterialGraphs(kind, 0);
      std::vector<QImage> all;
      for (int slot = 0; slot < kMaterialGraphSlots; ++slot) {
        TGraphicsForm* graph = w.graphs()->materialGraph(slot);
        if (graph == nullptr || !graph->isVisible()) continue;
        shot(graph, QString("graph_material_kind%1_%2")
                        .arg(kind)
                        .arg(QString::fromStdString(graph->state().subject)));
        all.push_back(graph->grab().toImage());
        all.back().setDevicePixelRatio(1);  // side by side in the screen's pixels
      }
      QVERIFY(!all.empty());
      const QSize cell = all.front().size();
      const int across = std::min<int>(3, static_cast<int>(all.size()));
      const int down = (static_cast<int>(all.size()) + across - 1) / across;
      QImage sheet(cell.width() * across, cell.height() * down, QImage::Format_RGB32);
      sheet.fill(Qt::gray);
      QPainter painter(&sheet);
      for (std::size_t i = 0; i < all.size(); ++i)
        painter.drawImage(static_cast<int>(i) % across * cell.width(),
                          static_cast<int>(i) / across * cell.height(), all[i]);
      painter.end();
      QVERIFY(sheet.save(QDir(folder_).filePath(QString("all_material_kind%1.png").arg(kind))));
    }

    // A controlled-swing design: both operating points on the inductance graph.
    w.setApplication(Application::ControlledSwing);
    const char* swing[] = {"100", "0", "10", "200", "2", "12", "5", "100", "25", "1", "1"};
    for (int k = 0; k < kRequirementFieldCount; ++k)
      if (reqt->param(k)->isVisible()) reqt->param(k)->setText(swing[k]);
    reqt->Button_OKClick();
    QTest::mouseClick(table->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    shot(&w.graphs()->designGraph(), "graph_inductance_ctrlswing");

    w.parametersCommand();
    shot(w.paramsForm(), "parameters");
    w.MaterialSelectionClick();
    shot(w.findChild<TZelkorMaterialSelect*>(), "material_selection");
    w.helpTopicsCommand();
    shot(w.help(), "help");
    w.gettingStartedCommand();
    shot(w.help(), "help_getting_started");

    // The DC-biased table again, with its rows short of L1 marked, and the charts of the design space.
    w.setApplication(Application::DcBiased);
    for (int k = 0; k < kRequirementFieldCount; ++k)
      if (reqt->param(k)->isVisible()) reqt->param(k)->setText(texts[k]);
    reqt->Button_OKClick();
    shot(table, "table_marked");
    table->TradeoffsBtnClick();
    shot(table->tradeoffWindow(), "chart_tradeoffs");
    w.coreSelectorCommand();
    shot(w.coreSelectorWindow(), "chart_core_selector");
    w.sweepCommand();
    if (SweepWindow* sweep = w.sweepWindow()) {
      shot(sweep->dialog(), "sweep_dialog");
      sweep->dialog()->countEdit()->setText("4");
      QTest::mouseClick(sweep->dialog()->findChild<QPushButton*>("SweepRunBtn"), Qt::LeftButton);
      shot(sweep, "chart_sweep");
    }
    w.wireTablesCommand();
    shot(w.wireTables(), "wire_tables");
    w.catalogListingCommand();
    shot(w.catalogListing(), "catalog_listing");
    // With METRIC: dimensions in mm, window area in mm², weight in grams.
    DesignParams& params = w.workbench().params;
    const std::uint8_t units = params.units;
    params.units = kUnitsMetric;
    params.applyUnitSystem();
    w.catalogListing()->parametersChanged();
    shot(w.catalogListing(), "catalog_listing_metric");
    params.units = units;
    params.applyUnitSystem();
    w.catalogListing()->parametersChanged();
    // The catalog's print preview, taken while it waits for the user.
    bool previewed = false;
    std::function<void()> takePreview = [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (preview == nullptr) {
        QTimer::singleShot(10, takePreview);
        return;
      }
      shot(preview, "print_preview_catalog");
      previewed = true;
      preview->done(QDialog::Rejected);
    };
    QTimer::singleShot(0, takePreview);
    w.catalogListing()->PreviewBtnClick();
    QVERIFY(previewed);

    // The boxes the program asks and tells with, shown without waiting for an answer.
    QMessageBox error(QMessageBox::NoIcon, "DATA ENTRY ERROR", "Min Current must be less than Max Current",
                      QMessageBox::Ok | QMessageBox::Cancel, &w);
    error.show();
    shot(&error, "box_data_entry_error");
    error.hide();
    QMessageBox closing(QMessageBox::Question, kCloseCaption, kCloseWithDesignsText,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &w);
    closing.show();
    shot(&closing, "box_close_with_designs");
    closing.hide();
    QMessageBox renewing(QMessageBox::Question, kNewCaption, kNewWithEntriesText,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &w);
    renewing.show();
    shot(&renewing, "box_new_with_changed_entries");
    renewing.hide();
    QFileDialog save(&w, "Save Session", app.folder.path(), "Session files (*.json)");
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.show();
    shot(&save, "dialog_save_session");
    save.hide();
    QFileDialog open(&w, "OPEN FOR INPUT OR OUTPUT", app.folder.path());
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.show();
    shot(&open, "dialog_open");
    open.hide();
    TAboutBox* about = w.aboutBox();
    about->show();
    shot(about, "about");
    about->hide();
    app.messages.setAnswer(MessageAnswer::Ok);
  }
};

VELQUOR_GUI_TEST(ScreenshotTourGuiTest);

}  // namespace velquor

#include "screenshot_tour_gui_test.moc"
