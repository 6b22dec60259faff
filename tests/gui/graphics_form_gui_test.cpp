// SPDX-License-Identifier: MIT
// The graph window on Qt: painting, EXPORT to SVG, PNG and PDF through the
// save dialog, PRINT GRAPH, and the graph windows of the material and
// design commands.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "display/graph_paint.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "model/design_row.h"
#include "support/ci_environment.h"
#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace velquor {

// Drives the graph windows and checks what they show, save and print. Each test builds its own
// Workbench and GraphWindows, opens graphs through the show methods, and then reads the form's
// labels and state, the exported files or the recorded page. The messages and the scripted dialogs
// belong to the test object, which Qt Test reuses for its slots, so what one test leaves in them
// is still there in the next. Checks therefore look at the last dialog asked or compare counts
// before and after. Answers must be queued before the click that opens the dialog.
class GraphicsFormGuiTest : public QObject {
  Q_OBJECT

 private:
  RecordingMessageService messages;
  // Each export that names a file takes one queued answer; a click with none left acts as a
  // cancelled dialog.
  testing::ScriptedDialogs dialogs;

  // A file that cannot be opened gives empty bytes, so the contains or startsWith check that
  // follows fails by itself.
  static QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

 private slots:
  void exportWritesTheGraphAsSvgPngAndPdf() {
    Workbench bench(messages);
    GraphWindows windows(bench, messages, dialogs);
    // The first argument picks the kind of graph, the second the core shape (0 toroid, 1 E-core);
    // the result counts the windows opened, here one for each of the five toroid families.
    QCOMPARE(windows.showMaterialGraphs(2, 0), 5);
    TGraphicsForm* form = windows.materialGraph(2);
    // QVERIFY leaves the test on failure, which keeps the lines below from using a null form.
    QVERIFY(form != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->repaint();
    QVERIFY(form->printButton()->isVisible());
    QVERIFY(form->exportButton()->isVisible());
    QCOMPARE(form->windowTitle(), QString("PERCENT INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QC MATERIAL"));
    QCOMPARE(form->xLabel()->text(), QString("DC Bias, Oersteds"));

    QTemporaryDir folder;
    const QString svg = folder.filePath("qc.svg");
    // Queued first because the click runs the dialog and the export before it returns; the file is
    // read right after it.
    dialogs.answers.push_back(svg.toStdString());
    form->exportButton()->click();
    QCOMPARE(dialogs.asked.back().title, std::string("EXPORT"));
    // The offered name says what the graph is and of which family.
    QCOMPARE(dialogs.asked.back().initialName, std::string("percent-perm-QC.svg"));
    const QByteArray text = readAll(svg);
    // The search is case-sensitive, so "Percent", "Initial" and "Perm" must come from the y label
    // and cannot be met by the upper-case title. They are looked for one by one because the label
    // may be broken over several lines.
    for (const char* expected : {"PERCENT INITIAL PERMEABILITY vs DC BIAS", "QC MATERIAL",
                                 "DC Bias, Oersteds", "Percent", "Initial", "Perm", "QC 14", "QC 160"})
      QVERIFY2(text.contains(expected), expected);

    const QString png = folder.filePath("qc.png");
    dialogs.answers.push_back(png.toStdString());
    form->exportButton()->click();
    // An image that failed to load has width 0, so the width check also covers a missing or
    // damaged file.
    QImage image(png);
    // At least 1200 pixels wide, in the window's proportions.
    QCOMPARE(image.width(), std::max(1200, form->width()));
    // The integer division drops the fraction, hence the one pixel of tolerance: a 683 x 384 form
    // exported 1200 wide gives 674 here, while the exact height is 674.67 and may be rounded to
    // 675.
    QVERIFY(std::abs(image.height() - image.width() * form->height() / form->width()) <= 1);
    bool red = false;
    // Reads one pixel in four and stops at the first that is exactly red; a pixel blended with the
    // background does not count.
    for (int y = 0; y < image.height() && !red; y += 2)
      for (int x = 0; x < image.width() && !red; x += 2) red = image.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red);
    // The next curve of the family in a colour of its own.
    const Color second = graphCurveColor(1);
    bool other = false;
    // Steps by single pixels here, so a colour that survives unblended in one pixel is still
    // found.
    for (int y = 0; y < image.height() && !other; y += 1)
      for (int x = 0; x < image.width() && !other; x += 1)
        other = image.pixelColor(x, y) == QColor(second.red, second.green, second.blue);
    QVERIFY(other);

    // Moving the mouse over the plot reads out the values under it.
    const QPoint middle(form->width() / 2, form->height() / 2);
    QTest::mouseMove(form, middle);
    // Sent straight to the form, with no button held, so the readout does not depend on the
    // platform delivering the cursor move above. sendEvent returns after the form has handled it,
    // which is why the text can be read at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle), form->mapToGlobal(QPointF(middle)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form, &move);
    QVERIFY2(form->readout()->text().startsWith("x "), qPrintable(form->readout()->text()));
    QVERIFY(form->readout()->text().contains("QC "));

    // A name without a known extension is saved as SVG.
    dialogs.answers.push_back(folder.filePath("plain").toStdString());
    form->exportButton()->click();
    QVERIFY(QFile::exists(folder.filePath("plain.svg")));

    const QString pdf = folder.filePath("qc.pdf");
    dialogs.answers.push_back(pdf.toStdString());
    form->exportButton()->click();
    QVERIFY(readAll(pdf).startsWith("%PDF"));
    const bool canReadPdf = !QStandardPaths::findExecutable("pdftotext").isEmpty();
    // Without the tool a developer's run skips the text check, but a continuous integration run
    // fails, so the check cannot drop out there unnoticed.
    if (!canReadPdf && velquor::testing::underContinuousIntegration())
      QFAIL("pdftotext is not installed (CI=true: the PDF's text must be read here)");
    if (canReadPdf) {
      QProcess pdftotext;
      // The "-" makes the tool write the text to standard output, which is read once the process
      // has ended.
      pdftotext.start("pdftotext", {pdf, "-"});
      QVERIFY(pdftotext.waitForFinished());
      const QByteArray pdfText = pdftotext.readAllStandardOutput();
      QVERIFY2(pdfText.contains("PERCENT INITIAL PERMEABILITY vs DC BIAS"), pdfText.constData());
      QVERIFY(pdfText.contains("DC Bias, Oersteds"));
    }

    // Cancelling the dialog writes nothing and says nothing.
    const std::size_t before = messages.messages().size();
    // The four answers queued above are used up, so this dialog is cancelled. The count is
    // compared with the one before because the messages are shared by the tests and need not be
    // empty.
    form->exportButton()->click();
    QCOMPARE(messages.messages().size(), before);
  }

  // Printing hides the buttons and leaves them hidden; it is the next paint that brings them back,
  // so the button is checked before and after repaint().
  void printingHidesTheButtonsUntilTheNextPaint() {
    Workbench bench(messages);
    GraphWindows windows(bench, messages, dialogs);
    windows.showMaterialGraphs(5, 0);
    TGraphicsForm* form = windows.materialGraph(0);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->repaint();
    RecordingPrinter printer;
    QVERIFY(form->printGraphTo(&printer));
    QVERIFY(!form->printButton()->isVisible());
    QCOMPARE(printer.orientation(), PageOrientation::Landscape);
    QCOMPARE(printer.documentsFinished(), 1);
    // findText gives null when the page lacks the text. Slot 0 holds the QA family, and kind 5 is
    // the core loss graph at 1 kHz.
    QVERIFY(printer.page().findText("CORE LOSS vs PEAK AC FLUX DENSITY @ 1 kHZ,   ZELKOR  QA MATERIAL") !=
            nullptr);
    form->repaint();
    QVERIFY(form->printButton()->isVisible());
  }

  void materialCommandReplacesTheWindowsOfSelectedFamilies() {
    Workbench bench(messages);
    GraphWindows windows(bench, messages, dialogs);
    QCOMPARE(windows.showMaterialGraphs(1, 0), 5);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (int i = 0; i < 5; ++i) {
      const WindowPlacement place = materialGraphPlacement(i, screen.width(), screen.height());
      // The placement's size, or the least a graph window is made (a small
      // window would leave no plot between its buttons and labels).
      TGraphicsForm* window = windows.materialGraph(i);
      // expandedTo takes the larger value for width and height separately, so one side may come
      // from the placement and the other from the minimum.
      QCOMPARE(window->geometry().size(), QSize(place.width, place.height).expandedTo(window->minimumSize()));
      // The y label takes half the placement's width at most, and no more
      // than its longest line.
      const QLabel* yLabel = window->yLabel();
      int longest = 0;
      for (const QString& line : yLabel->text().split('\n'))
        longest = std::max(longest, yLabel->fontMetrics().horizontalAdvance(line));
      // The 4 pixels are room beside the text. With a placement 400 wide, a longest line of 90
      // gives a label of 94, and one of 250 is held at 200.
      QCOMPARE(yLabel->width(), std::min(place.width / 2, longest + 4));
    }
    // On the screens the tests run on: half the screen, no smaller than 510 x 300.
    if (screen.size() == QSize(800, 800)) {
      // Half of 800 x 800 is 400 x 400; the width is raised to the minimum of 510, the height is
      // above 300 and stays.
      QCOMPARE(windows.materialGraph(0)->geometry().size(), QSize(510, 400));
    } else if (screen.size() == QSize(1366, 768)) {
      QCOMPARE(windows.materialGraph(0)->geometry().size(), QSize(683, 384));
    } else {
      // Other screens only get a warning; the placement check in the loop above has still been
      // made for them.
      qWarning("no graph size worked out for a %d x %d screen", screen.width(), screen.height());
    }
    QCOMPARE(windows.materialGraph(0)->state().yMax, 300.0f);
    QCOMPARE(windows.materialGraph(1)->state().yMax, 160.0f);
    // The window addresses are kept to tell a window left alone from one made anew.
    TGraphicsForm* kept = windows.materialGraph(1);
    TGraphicsForm* replaced = windows.materialGraph(2);
    // An empty name clears slot 1, so the next command opens four windows and leaves the old
    // window of that slot in place, still showing kind 1.
    bench.materials.setSelectedFamily(CoreShape::Toroid, 1, "");
    QCOMPARE(windows.showMaterialGraphs(4, 0), 4);
    QCOMPARE(windows.materialGraph(1), kept);
    QCOMPARE(windows.materialGraph(1)->state().graphKind, std::uint8_t(1));
    QVERIFY(windows.materialGraph(2) != replaced);
    QCOMPARE(windows.materialGraph(2)->state().graphKind, std::uint8_t(4));

    // E-cores come in two families.
    QCOMPARE(windows.showMaterialGraphs(2, 1), 2);
    // No family selected: no window opens.
    for (int i = 0; i < 5; ++i) bench.materials.setSelectedFamily(CoreShape::Toroid, i, "");
    QCOMPARE(windows.showMaterialGraphs(2, 0), 0);
  }

  void tableRowGraphsOpenTheDesignWindow() {
    Workbench bench(messages);
    GraphWindows windows(bench, messages, dialogs);
    DesignRow& row = bench.table.row(2);
    std::strcpy(row.partNumber, "QC-106060-2");
    std::strcpy(row.materialName, "QC");
    // With 20 turns and an AL of 100 nH per turn squared, 100 x 20 x 20 is 40,000 nH, the 40 uH
    // that makes the y label read uH.
    row.turns = 20;
    row.al = 100;
    row.percentPerm = 90;
    row.permeability = 60;
    row.currentScale = 0.1f;
    bench.table.result.operatingCurrent = 3;
    // Row 5 was never filled: each of the three commands refuses it and the design window stays
    // hidden.
    QVERIFY(!windows.showPercentPermVsDcBias(5));
    QVERIFY(!windows.showPercentPermVsAcFlux(5));
    QVERIFY(!windows.showInductanceVsCurrent(5, Application::DcBiased));
    QVERIFY(!windows.designGraph().isVisible());
    QVERIFY(windows.showPercentPermVsDcBias(2));
    QVERIFY(windows.designGraph().isVisible());
    // The three commands share one design window, so its title tells which graph it holds now.
    QCOMPARE(windows.designGraph().windowTitle(), QString("PERCENT INITIAL PERMEABILITY vs DC BIAS"));
    QVERIFY(windows.showPercentPermVsAcFlux(2));
    QCOMPARE(windows.designGraph().windowTitle(), QString("PERCENT PERMEABILITY vs AC FLUX DENSITY"));
    QVERIFY(windows.showInductanceVsCurrent(2, Application::DcBiased));
    QCOMPARE(windows.designGraph().windowTitle(), QString("INDUCTANCE vs CURRENT"));
    // The operating point's mark sits at the operating current of 3 set in the table's result.
    QCOMPARE(windows.designGraph().state().symbolX, 3.0f);
    QCOMPARE(windows.designGraph().yLabel()->text(), QString("Inductance, uH"));  // 40 uH
  }

  // Here the row is passed in directly and is not part of the design table; an empty row is
  // refused in the same way.
  void designInductanceWindowShowsItsUnitAndOperatingPoint() {
    Workbench bench(messages);
    GraphWindows windows(bench, messages, dialogs);
    DesignRow row;
    std::strcpy(row.partNumber, "QA-106060-2");
    std::strcpy(row.materialName, "QA");
    row.turns = 10;
    row.al = 5000;
    row.percentPerm = 80;
    row.permeability = 60;
    row.currentScale = 0.2f;
    QVERIFY(!windows.showDesignInductance(DesignRow{}, CoreShape::Toroid, Application::DcBiased, {}));
    QVERIFY(windows.showDesignInductance(row, CoreShape::Toroid, Application::DcBiased, {12, 0, 0}));
    TGraphicsForm& form = windows.designGraph();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    QCOMPARE(form.windowTitle(), QString("INDUCTANCE vs CURRENT"));
    QCOMPARE(form.yLabel()->text(), QString("Inductance, uH"));
    // 5000 nH x 10 x 10 turns is 500,000 nH, or 500 uH.
    QCOMPARE(form.state().yMax, 1000.0f);  // 500 uH at full permeability rounds up to 1000
    QTemporaryDir folder;
    std::string error;
    QVERIFY(form.exportTo(folder.filePath("l.svg").toStdString(), error));
    const QByteArray svg = readAll(folder.filePath("l.svg"));
    // The label may be broken at its blank to fit left of the values.
    QVERIFY(svg.contains("Inductance,"));
    // The "<" ties the match to the end of a text element, which the "400.0 uH @" of the operating
    // point could not satisfy.
    QVERIFY(svg.contains("uH<"));
    // 80 percent of the 500 uH at full permeability leaves 400 uH, at the 12 amperes passed in
    // above.
    QVERIFY(svg.contains("400.0 uH @ 12.0 Amperes"));
    // An unknown extension is refused with an error text here, whereas a name with no extension is
    // saved as SVG through the dialog.
    QVERIFY(!form.exportTo(folder.filePath("l.bmp").toStdString(), error));
    QVERIFY(!error.empty());
  }
};

VELQUOR_GUI_TEST(GraphicsFormGuiTest);

}  // namespace velquor

#include "graphics_form_gui_test.moc"
