// SPDX-License-Identifier: MIT
// The Qt side of the toolkit services: message box, canvas, printer.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/qt_canvas.h"
#include "app/qt_message_service.h"
#include "app/qt_printer.h"
#include "gui/gui_test_registry.h"
#include "support/ci_environment.h"
#include "support/full_file_system.h"
#include "toolkit/message_service.h"

namespace velquor {

class ToolkitGuiTest : public QObject {
  Q_OBJECT

 private:
  // Answers the next modal message box with `button` and reports what it saw.
  void answerNextBox(QMessageBox::StandardButton button, QString* caption, QString* text,
                     QMessageBox::StandardButtons* buttons) {
    QTimer::singleShot(0, [=] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      *caption = box->windowTitle();
      *text = box->text();
      *buttons = box->standardButtons();
      box->button(button)->click();
    });
  }

 private slots:
  void messageBoxHasCaptionOkAndCancel() {
    QtMessageService service;
    QString caption, text;
    QMessageBox::StandardButtons buttons;
    answerNextBox(QMessageBox::Cancel, &caption, &text, &buttons);
    QCOMPARE(service.show("DATA ENTRY ERROR", "Inductance must be > 0"), MessageAnswer::Cancel);
    QCOMPARE(caption, QString("DATA ENTRY ERROR"));
    QCOMPARE(text, QString("Inductance must be > 0"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel));

    answerNextBox(QMessageBox::Ok, &caption, &text, &buttons);
    QCOMPARE(service.show("NOTICE", "done"), MessageAnswer::Ok);
  }

  void canvasPaintsAnImage() {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    QCOMPARE(canvas.width(), 200);
    QCOMPARE(canvas.height(), 100);
    canvas.fillRect(10, 10, 20, 20, colors::kRed);
    canvas.setPenColor(colors::kBlue);
    canvas.setPenWidth(1);
    canvas.moveTo(0, 50);
    canvas.lineTo(199, 50);
    canvas.setFontHeight(14);
    QCOMPARE(canvas.fontHeight(), 14);
    QVERIFY(canvas.textWidth("WWW") > canvas.textWidth("W"));
    QVERIFY(canvas.textHeight("W") >= 14);
    canvas.textOut(100, 70, "W");
    painter.end();
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::red));
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::white));  // right and bottom excluded
    QCOMPARE(image.pixelColor(120, 50), QColor(Qt::blue));
    bool textDrawn = false;
    for (int y = 70; y < 90 && !textDrawn; ++y)
      for (int x = 100; x < 116 && !textDrawn; ++x) textDrawn = image.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(textDrawn);
  }

  void canvasPaintsSvg() {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.svg");
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(300, 200));
    QPainter painter(&svg);
    QtCanvas canvas(painter, 300, 200);
    canvas.textOut(10, 10, "SVG TEXT");
    canvas.moveTo(0, 0);
    canvas.lineTo(100, 100);
    painter.end();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("SVG TEXT"));
  }

  void printerWritesTheForcedPdf() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    qputenv(kPrintToPdfVariable, path.toLocal8Bit());
    RecordingMessageService notices;
    QtPrinter printer(&notices);
    QVERIFY(printer.beginDocument(PageOrientation::Landscape, "Design Table"));
    QVERIFY(printer.pageWidth() > printer.pageHeight());
    printer.canvas().setFontSize(12);
    printer.canvas().textOut(200, 200, "VELQUOR PRINT CHECK");
    QVERIFY(printer.endDocument());
    qunsetenv(kPrintToPdfVariable);
    QCOMPARE(QString::fromStdString(printer.destination()), path);
    QVERIFY(notices.messages().empty());  // asked-for PDF output needs no notice

    QProcess pdftotext;
    pdftotext.start("pdftotext", {path, "-"});
    QVERIFY(pdftotext.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains("VELQUOR PRINT CHECK"));
  }

  void printerReportsAnUnwritablePdf() {
    QtPrinter printer;
    printer.setPdfPath("/nonexistent-folder/velquor/out.pdf");
    const bool begun = printer.beginDocument(PageOrientation::Portrait, "x");
    if (begun) QVERIFY(!printer.endDocument());
    QVERIFY(!printer.errorText().empty());
    QVERIFY(QString::fromStdString(printer.errorText()).contains("/nonexistent-folder/velquor/out.pdf"));
  }

  // Every printout of the desktop program goes through QtPrinter: on a
  // device or a full disk it fails with the file named, leaving no file.
  void printerRefusesADevice() {
    if (!QFileInfo::exists("/dev/full")) {
      if (velquor::testing::underContinuousIntegration()) QFAIL("no /dev/full (CI=true: this must run here)");
      QSKIP("no /dev/full");
    }
    QtPrinter printer;
    printer.setPdfPath("/dev/full");
    QVERIFY(!printer.beginDocument(PageOrientation::Portrait, "x"));
    QCOMPARE(QString::fromStdString(printer.errorText()),
             QString("Cannot write the PDF file /dev/full: it is not a regular file"));
    QVERIFY(std::filesystem::is_character_file("/dev/full"));
  }

  void printerOnAFullDiskLeavesNoFile() {
    velquor::testing::FullFileSystem full;
    if (!full.mounted()) {
      if (velquor::testing::underContinuousIntegration())
        QFAIL("cannot mount a small file system here (CI=true: this must run here)");
      QSKIP("cannot mount a small file system here");
    }
    QtPrinter printer;
    const std::string path = (full.folder() / "report.pdf").string();
    printer.setPdfPath(path);
    if (printer.beginDocument(PageOrientation::Portrait, "x")) {
      printer.canvas().textOut(200, 200, "VELQUOR PRINT CHECK");
      QVERIFY(!printer.endDocument());
    }
    QVERIFY(QString::fromStdString(printer.errorText())
                .startsWith(QString::fromStdString("Cannot write the PDF file " + path)));
    QCOMPARE(full.otherEntries(), 0);
  }

  void fallbackPdfNameIsSafe() {
    const QString path = QString::fromStdString(QtPrinter::fallbackPdfPath("../../etc/passwd table"));
    QVERIFY(path.endsWith(".pdf"));
    QVERIFY(!path.contains(".."));
    QVERIFY(path.contains("velquor-------etc-passwd-table-"));
  }
};

VELQUOR_GUI_TEST(ToolkitGuiTest);

}  // namespace velquor

#include "toolkit_gui_test.moc"
