// SPDX-License-Identifier: MIT
// Printing through QPrinter: to the system's default printer when there is
// one, otherwise to a PDF file whose path the user is told.
#pragma once

#include <memory>
#include <string>

#include "toolkit/printer.h"

class QPainter;
class QPrinter;

namespace velquor {

class MessageService;
class QtCanvas;
class StagedFile;

// Environment variable that forces PDF output to the path it names; for
// tests and for users without a printer.
inline constexpr const char* kPrintToPdfVariable = "VELQUOR_PRINT_PDF";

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
  std::string destination() const override { return destination_; }
  std::string errorText() const override { return error_; }

  // Where a document titled `title` goes when no printer is available.
  static std::string fallbackPdfPath(const std::string& title);

 private:
  MessageService* notices_;
  std::string pdfPath_;
  std::unique_ptr<StagedFile> staged_;  // the PDF being written; outlives the printer
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
  bool toPdf_ = false;
  bool toldFallback_ = false;
  std::string destination_;
  std::string error_;
};

}  // namespace velquor
