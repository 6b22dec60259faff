// SPDX-License-Identifier: MIT
#include "cli/desktop_part.h"

#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <system_error>

#include "toolkit/printer.h"
#include "toolkit/recording_canvas.h"
#include "velquor_version.h"

namespace velquor {

namespace {

// Finds the shared object that holds the desktop part, loads it at the first request and passes
// calls on to it through the DesktopPart table. Control runs from the program's own path to the
// candidate places and then to openPart, which checks that the part belongs to this build.
// loadDesktopPart keeps the outcome, good or bad, for the life of the process. The windows, the
// PDF printer and the picture writer share that result, and each turns a failure into its own kind
// of refusal.
std::filesystem::path runningProgram() {
  std::error_code error;
  // The file itself, not a link to it: the part sits beside the real program.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path means failure; loadDesktopPart tests for it before it derives any place.
  return error ? std::filesystem::path() : program;
}

// A printer for when the part cannot be loaded: no page opens, and the
// error text says why.
class RefusedPrinter final : public Printer {
 public:
  explicit RefusedPrinter(std::string reason) : reason_(std::move(reason)) {}
  bool beginDocument(PageOrientation, const std::string&) override { return false; }
  Canvas& canvas() override { return canvas_; }
  int pageWidth() const override { return canvas_.width(); }
  int pageHeight() const override { return canvas_.height(); }
  bool endDocument() override { return false; }
  std::string destination() const override { return std::string(); }
  std::string errorText() const override { return reason_; }

 private:
  std::string reason_;
  RecordingCanvas canvas_;
};

const DesktopPart* openPart(const std::filesystem::path& file, std::string& error) {
  // Loaded for good: Qt does not unload. Functions bind at their first
  // call, as they would in a program linked with Qt: binding every one of
  // them up front costs the start-up several milliseconds.
  void* handle = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    error = "cannot load " + file.string() + (why != nullptr ? std::string(": ") + why : std::string());
    return nullptr;
  }
  using Entry = const DesktopPart* (*)();
  // dlsym gives null when the library has no such symbol, and the test below then refuses the file
  // in the same way as a null table.
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, kDesktopPartEntry));
  const DesktopPart* part = entry != nullptr ? entry() : nullptr;
  // The tests run left to right: the interface number is settled before version is read, as
  // another interface may lay out the later fields differently. The version is compared by content
  // because the two strings live in different binaries.
  if (part == nullptr || part->interface != kDesktopPartInterface || part->version == nullptr ||
      std::strcmp(part->version, kVersion) != 0) {
    error = file.string() + " is not the desktop part of this program (version " + kVersion + ")";
    return nullptr;
  }
  return part;
}

}  // namespace

// For /opt/v/bin/velquor the places are under /opt/v/lib/velquor and then /opt/v/bin/lib/velquor.
std::vector<std::filesystem::path> desktopPartPlaces(const std::filesystem::path& program) {
  const std::filesystem::path folder = program.parent_path();
  return {folder.parent_path() / "lib" / "velquor" / kDesktopPartFile,
          folder / "lib" / "velquor" / kDesktopPartFile};
}

const DesktopPart* loadDesktopPart(std::string& error) {
  struct Loaded {
    const DesktopPart* part = nullptr;
    std::string error;
  };
  // A static local is initialised once, even with several threads calling. A failure is kept too,
  // so a part installed later is not seen until the program restarts.
  static const Loaded loaded = [] {
    Loaded result;
    const std::filesystem::path program = runningProgram();
    if (program.empty()) {
      result.error = "cannot find the program's own file (/proc/self/exe)";
      return result;
    }
    const std::vector<std::filesystem::path> places = desktopPartPlaces(program);
    for (const std::filesystem::path& place : places) {
      std::error_code ignored;
      if (!std::filesystem::exists(place, ignored)) continue;
      // The first file that exists decides: if it fails to load or is refused, the next place is
      // not tried.
      result.part = openPart(place, result.error);
      return result;
    }
    result.error = "the desktop part " + places.front().string() + " is not installed";
    return result;
  }();
  error = loaded.error;
  return loaded.part;
}

int runDesktopPart(int argc, char** argv, std::ostream& err) {
  std::string error;
  const DesktopPart* part = loadDesktopPart(error);
  if (part == nullptr) {
    err << "velquor: " << error << "; see velquor --help for the commands\n";
    return kExitUsage;
  }
  return part->runDesktop(argc, argv);
}

// The lambda copies the argv pointer, not the strings, so the array must outlive the returned
// factory.
PdfPrinterFactory desktopPartPdfPrinter(int argc, char** argv) {
  return [argc, argv](const std::string& pdfPath) -> std::unique_ptr<Printer> {
    std::string error;
    const DesktopPart* part = loadDesktopPart(error);
    if (part == nullptr) return std::make_unique<RefusedPrinter>(error);
    return part->pdfPrinter(argc, argv)(pdfPath);
  };
}

FigureWriter desktopPartFigureWriter(int argc, char** argv) {
  return [argc, argv](const std::string& path, int width, int height, const FigurePainter& paint,
                      std::string& error) {
    const DesktopPart* part = loadDesktopPart(error);
    if (part == nullptr) return false;
    return part->figureWriter(argc, argv)(path, width, height, paint, error);
  };
}

}  // namespace velquor
