// SPDX-License-Identifier: MIT
// What printing needs: one document at a time, a page orientation, and the
// page's canvas with its size in device pixels.
#pragma once

#include <string>

namespace velquor {

class Canvas;

enum class PageOrientation { Portrait, Landscape };

class Printer {
 public:
  virtual ~Printer() = default;

  // Starts a one-page document; false when no device could be opened
  // (errorText() says why).
  virtual bool beginDocument(PageOrientation orientation, const std::string& title) = 0;
  // The page canvas; valid between beginDocument and endDocument.
  virtual Canvas& canvas() = 0;
  virtual int pageWidth() const = 0;   // device pixels
  virtual int pageHeight() const = 0;  // device pixels
  // Ends the current page and starts the next on the same canvas; false
  // when the device takes one page only or could not start another.
  virtual bool newPage() { return false; }
  // Finishes the document; false when it could not be written.
  virtual bool endDocument() = 0;

  // Where the last document went: a printer's name or a PDF file's path.
  virtual std::string destination() const = 0;
  virtual std::string errorText() const = 0;
};

}  // namespace velquor
