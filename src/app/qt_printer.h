// SPDX-License-Identifier: MIT
// Printing through QPrinter, in two steps: choosing the device (the print
// dialog, a PDF path, or the system's default printer, with a PDF file when
// there is none) and painting the pages on it. Print, PDF output and the
// print preview all paint through QtPagePrinter, so a PDF is written whole
// or not at all and every failure is reported the same way.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/printer.h"

class QPainter;
class QPrinter;
class QPushButton;
class QWidget;

namespace velquor {

class MessageService;
class QtCanvas;
class StagedFile;

// Environment variable that forces PDF output to the path it names; for
// tests and for users without a printer.
inline constexpr const char* kPrintToPdfVariable = "VELQUOR_PRINT_PDF";

// Paints documents on a QPrinter whose destination and page layout were
// chosen elsewhere; the printer must outlive it. A PDF destination is
// written beside its target and takes the target's name only once the file
// holds a whole document. On a print preview's device the pages are only
// shown: nothing is written.
class QtPagePrinter final : public Printer {
 public:
  explicit QtPagePrinter(QPrinter& device);
  ~QtPagePrinter() override;

  // The orientation was chosen with the device; the title names the document.
  bool beginDocument(PageOrientation orientation, const std::string& title) override;
  Canvas& canvas() override;
  int pageWidth() const override;
  int pageHeight() const override;
  bool newPage() override;
  bool endDocument() override;
  std::string destination() const override { return destination_; }
  std::string errorText() const override { return error_; }

  // Whether the device is a print preview's, which keeps the pages as pictures.
  static bool isPreview(const QPrinter& device);

 private:
  void finish();

  QPrinter& device_;
  std::unique_ptr<StagedFile> staged_;  // the PDF being written
  std::string targetName_;              // the device's own PDF file, named again after the document
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
  std::string destination_;
  std::string error_;
};

// The Printer of the desktop windows: beginDocument chooses the device (on
// a screen in the print dialog), then the pages are painted by a
// QtPagePrinter on it.
class QtPrinter final : public Printer {
 public:
  // `notices` is told where a PDF fallback went; it may be null.
  explicit QtPrinter(MessageService* notices = nullptr);
  ~QtPrinter() override;

  // A PDF path set here wins over the environment and the default printer.
  void setPdfPath(const std::string& path) { pdfPath_ = path; }

  bool beginDocument(PageOrientation orientation, const std::string& title) override;
  Canvas& canvas() override;
  int pageWidth() const override;
  int pageHeight() const override;
  bool newPage() override;
  bool endDocument() override;
  std::string destination() const override { return pages_ ? pages_->destination() : std::string(); }
  std::string errorText() const override { return error_.empty() && pages_ ? pages_->errorText() : error_; }

  // Where a document titled `title` goes when no printer is available.
  static std::string fallbackPdfPath(const std::string& title);

 private:
  MessageService* notices_;
  std::string pdfPath_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QtPagePrinter> pages_;
  bool toldFallback_ = false;
  std::string error_;
};

// A device set up as QtPrinter sets it up before its dialog: the document's
// name and orientation, and the PDF file `pdfPath`, else the default
// printer, else a PDF file in the documents folder.
std::unique_ptr<QPrinter> newPrintDevice(PageOrientation orientation, const std::string& title,
                                         const std::string& pdfPath = {});

// Paints one whole document on `printer`; false when it could not (the
// printer's errorText says why, when it is the printer's fault).
using PrintJob = std::function<bool(Printer& printer)>;

inline constexpr const char* kPrintPreviewCaption = "PRINT PREVIEW";

// Shows the pages of `job` in a print preview (QPrintPreviewDialog) over
// `parent`; its Print button prints them on the device chosen there. Both
// paint through QtPagePrinter; a failure is shown under `caption`. The job
// only paints: whatever it shows must be computed before.
void previewPrintout(QWidget* parent, MessageService& messages, PageOrientation orientation,
                     const std::string& title, const PrintJob& job, const std::string& caption = "PRINT");

// Gives `printButton` the command "Print Preview…" in its context menu and
// under Ctrl+Shift+P in its window.
void addPreviewAction(QPushButton* printButton, std::function<void()> preview);

}  // namespace velquor
