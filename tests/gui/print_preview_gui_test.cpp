// SPDX-License-Identifier: MIT
// The print preview shows the pages Print prints, and its own Print writes
// them through the same page printer: a whole PDF or a message saying why not.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/qt_printer.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/recording_canvas.h"

namespace velquor {

using testing::acceptRequirement;
using testing::AppFixture;
using testing::filesItem;

namespace {

QAction* referencesItem(QMainWindow& window, const QString& item) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != "&References") continue;
    for (QAction* action : top->menu()->actions())
      if (action->text() == item) return action;
  }
  return nullptr;
}

// Runs `open`, which opens a print preview and waits in it. In the preview
// the pages it shows are counted; with `pdf` its Print is pressed with that
// file as the destination (what the button does once its print dialog is
// accepted), then the preview is closed. The page count, or -1 when no
// preview opened.
int runPreview(const std::function<void()>& open, const QString& pdf) {
  int pages = -1;
  int tries = 0;
  std::function<void()> look = [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (++tries < 500) QTimer::singleShot(10, look);
      return;
    }
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    if (widget != nullptr) {
      widget->updatePreview();
      pages = widget->pageCount();
      if (!pdf.isEmpty()) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        widget->print();
      }
    }
    dialog->done(QDialog::Accepted);
  };
  QTimer::singleShot(0, look);
  open();
  return pages;
}

int pdfPages(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {path});
  if (!pdfinfo.waitForFinished(30000)) return -1;
  const QRegularExpressionMatch m =
      QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {path, "-"});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString withoutBlanks(QString text) { return text.remove(QRegularExpression("\\s")); }

// The texts painted on `page` that `pdf` lacks. A clock time, which moves
// between two printouts, and the page numbers, which follow the recorder's
// own sheet, are not compared.
QStringList missingTexts(const RecordingCanvas& page, const QString& pdf) {
  const QString printed = withoutBlanks(pdfText(pdf));
  QStringList missing;
  for (const CanvasOp& op : page.texts()) {
    const QString text = withoutBlanks(QString::fromStdString(op.text));
    if (text.isEmpty() || text.contains(QRegularExpression("\\d:\\d\\d")) ||
        text.contains(QRegularExpression("^Page\\d+of\\d+$")))
      continue;
    if (!printed.contains(text)) missing << text;
  }
  return missing;
}

}  // namespace

class PrintPreviewGuiTest : public QObject {
  Q_OBJECT

 private slots:
  // The listing runs over many pages: the preview shows as many as Print
  // writes, and its Print writes the same document.
  void catalogPreviewShowsAndPrintsThePagesOfPrint() {
    AppFixture app;
    referencesItem(*app.window, "Cores Catalog")->trigger();
    TCatalogListingForm* catalog = app.window->catalogListing();
    const QString printed = app.folder.filePath("printed.pdf");
    const QString previewed = app.folder.filePath("previewed.pdf");
    qputenv(kPrintToPdfVariable, printed.toUtf8());
    QTest::mouseClick(catalog->findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
    qunsetenv(kPrintToPdfVariable);

    const int shown =
        runPreview([&] { QTest::mouseClick(catalog->findChild<QPushButton*>("PreviewBtn"), Qt::LeftButton); },
                   previewed);
    QVERIFY(shown > 1);
    QCOMPARE(pdfPages(printed), shown);
    QCOMPARE(pdfPages(previewed), shown);
    QCOMPARE(pdfText(previewed), pdfText(printed));
    QVERIFY(app.messages.messages().empty());

    // Every text of the recorded printout is on the previewed pages.
    RecordingPrinter recorder;
    catalog->setPrinter(&recorder);
    catalog->PrintBtnClick();
    QVERIFY(recorder.pages() > 1);
    QCOMPARE(missingTexts(recorder.page(), previewed), QStringList());

    // The PRINT button's context menu opens the same preview.
    auto* action = catalog->findChild<QPushButton*>("PrintBtn")->findChild<QAction*>("PrintPreviewAction");
    QVERIFY(action != nullptr);
    QCOMPARE(runPreview([&] { action->trigger(); }, QString()), shown);
    // And Ctrl+Shift+P.
    QVERIFY(testing::showActive(catalog));
    QCOMPARE(runPreview([&] { QTest::keyClick(catalog, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); },
                        QString()),
             shown);
  }

  // Files > Print Preview analyses the design once and shows the page Files >
  // Print prints; the preview's Print to a folder that does not exist says
  // why, under PRINT, and leaves no file.
  void filesPrintPreviewShowsTheSingleDesignPage() {
    AppFixture app;
    acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{1});
    RecordingPrinter recorder;
    app.window->analysisForm()->setPrinter(&recorder);
    filesItem(*app.window, "Print")->trigger();
    QCOMPARE(recorder.documentsFinished(), 1);
    app.messages.clear();

    QAction* preview = app.window->findChild<QAction*>("PrintPreviewItem");
    QVERIFY(preview != nullptr);
    const QString previewed = app.folder.filePath("single.pdf");
    QCOMPARE(runPreview([&] { preview->trigger(); }, previewed), recorder.pages());
    QCOMPARE(pdfPages(previewed), recorder.pages());
    QCOMPARE(missingTexts(recorder.page(), previewed), QStringList());
    QVERIFY(app.messages.messages().empty());
    QCOMPARE(recorder.documentsStarted(), 1);  // the preview never used the window's printer

    const QString nowhere = "/nonexistent-folder/velquor/single.pdf";
    QCOMPARE(runPreview([&] { preview->trigger(); }, nowhere), recorder.pages());
    QCOMPARE(app.messages.messages().size(), std::size_t{1});
    QCOMPARE(app.messages.messages()[0].caption, std::string("PRINT"));
    QVERIFY(QString::fromStdString(app.lastText()).startsWith("Cannot write the PDF file " + nowhere));
    QVERIFY(!QFile::exists(nowhere));
  }

  // The data table's PRINT shows its pages in a preview from its context menu.
  void dataTablePreviewPrintsItsPages() {
    AppFixture app;
    acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    TDataTablPFE* table = app.window->dataTable();
    auto* action = table->findChild<QPushButton*>("PrintBtn")->findChild<QAction*>("PrintPreviewAction");
    QVERIFY(action != nullptr);
    const QString previewed = app.folder.filePath("table.pdf");
    const int shown = runPreview([&] { action->trigger(); }, previewed);
    QVERIFY(shown >= 1);
    QCOMPARE(pdfPages(previewed), shown);
    RecordingPrinter recorder;
    table->setPrinter(&recorder);
    table->PrintBtnClick();
    QCOMPARE(missingTexts(recorder.page(), previewed), QStringList());
  }

  // A design's graph: PRINT GRAPH's preview holds the page it prints.
  void graphPreviewHoldsThePrintedPage() {
    AppFixture app;
    acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    QTest::mouseClick(app.window->dataTable()->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    TGraphicsForm& graph = app.window->graphs()->designGraph();
    QVERIFY(graph.isVisible());
    RecordingPrinter recorder;
    QVERIFY(graph.printGraphTo(&recorder));
    auto* action = graph.printButton()->findChild<QAction*>("PrintPreviewAction");
    QVERIFY(action != nullptr);
    const QString previewed = app.folder.filePath("graph.pdf");
    QCOMPARE(runPreview([&] { action->trigger(); }, previewed), 1);
    QCOMPARE(pdfPages(previewed), 1);
    QCOMPARE(missingTexts(recorder.page(), previewed), QStringList());
    QVERIFY(app.messages.messages().empty());
  }
};

VELQUOR_GUI_TEST(PrintPreviewGuiTest);

}  // namespace velquor

#include "print_preview_gui_test.moc"
