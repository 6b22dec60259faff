// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/ci_skip.h"
#include "toolkit/printer.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

// What a figure writer was asked to write, painted on a recording canvas.
struct Export {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<std::string> texts;
  int calls = 0;
  bool has(const std::string& text) const {
    for (const std::string& t : texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
};

struct PlotRun {
  int status = 0;
  std::string out;
  std::string err;
  Export exported;
};

// Hands the command a printer whose page the test keeps.
class KeptPrinter final : public Printer {
 public:
  explicit KeptPrinter(RecordingPrinter& page) : page_(page) {}
  bool beginDocument(PageOrientation orientation, const std::string& title) override {
    return page_.beginDocument(orientation, title);
  }
  Canvas& canvas() override { return page_.canvas(); }
  int pageWidth() const override { return page_.pageWidth(); }
  int pageHeight() const override { return page_.pageHeight(); }
  bool endDocument() override { return page_.endDocument(); }
  std::string destination() const override { return page_.destination(); }
  std::string errorText() const override { return page_.errorText(); }

 private:
  RecordingPrinter& page_;
};

PlotRun plot(std::vector<std::string> args, bool withWriter = true, RecordingPrinter* page = nullptr) {
  args.insert(args.begin(), {"velquor", "plot"});
  std::vector<const char*> argv;
  for (const std::string& word : args) argv.push_back(word.c_str());
  PlotRun run;
  FigureWriter writer = [&run](const std::string& path, int width, int height, const FigurePainter& paint,
                               std::string&) {
    run.exported.path = path;
    run.exported.width = width;
    run.exported.height = height;
    ++run.exported.calls;
    RecordingCanvas canvas(width, height);
    paint(canvas);
    for (const CanvasOp& op : canvas.texts()) run.exported.texts.push_back(op.text);
    return true;
  };
  std::ostringstream out;
  std::ostringstream err;
  PdfPrinterFactory printer = nullptr;
  if (page != nullptr)
    printer = [page](const std::string&) -> std::unique_ptr<Printer> {
      return std::make_unique<KeptPrinter>(*page);
    };
  run.status = runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err, printer,
                              withWriter ? writer : nullptr);
  run.out = out.str();
  run.err = err.str();
  return run;
}

int lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(PlotCommand, MaterialGraphsOfEachKindAndShape) {
  struct Case {
    std::vector<std::string> args;
    const char* caption;
    const char* xLabel;
    const char* firstLabel;  // the y label's first line, then a curve label
    const char* curve;
  };
  const Case cases[] = {
      {{"initial", "--family", "QA"},
       "INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QA MATERIAL",
       "DC Bias, Oersteds",
       "Initial",
       "  QA 250"},
      {{"percent", "--family", "qc"},
       "PERCENT INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QC MATERIAL",
       "DC Bias, Oersteds",
       "Percent",
       "  QC 160"},
      {{"acflux", "--family", "QD"},
       "PERCENT PERMEABILITY vs AC FLUX DENSITY,   ZELKOR  QD MATERIAL",
       "Peak AC Flux Density, Gauss",
       "Percent",
       "  QD 90"},
      {{"frequency", "--family", "QE", "--grades", "26,60"},
       "EFFECTIVE PERMEABILITY vs FREQUENCY,   ZELKOR  QE MATERIAL",
       "Frequency, Hertz",
       "Permeability",
       "  QE 60"},
      {{"loss1k", "--family", "QB"},
       "CORE LOSS vs PEAK AC FLUX DENSITY @ 1 kHZ,   ZELKOR  QB MATERIAL",
       "Peak AC Flux Density, Gauss",
       "Core Loss,",
       "  QB 125"},
      {{"6", "--family", "QB", "--shape", "ecore"},
       "CORE LOSS vs PEAK AC FLUX DENSITY @ 100 kHZ,   ZELKOR  QB MATERIAL",
       "Peak AC Flux Density, Gauss",
       "Core Loss,",
       "  QB 90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", "graph.svg"});
    const PlotRun run = plot(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "graph.svg\n");
    EXPECT_EQ(run.exported.calls, 1);
    EXPECT_EQ(run.exported.width, 1200);
    EXPECT_EQ(run.exported.height, 800);
    EXPECT_TRUE(run.exported.has(c.caption));
    EXPECT_TRUE(run.exported.has(c.xLabel));
    EXPECT_TRUE(run.exported.has(c.firstLabel));
    EXPECT_TRUE(run.exported.has(c.curve));
  }
  // --grades keeps only the listed grades.
  const PlotRun two = plot({"frequency", "--family", "QE", "--grades", "26,60", "--out", "f.png", "--width",
                            "900", "--height", "600"});
  EXPECT_FALSE(two.exported.has("QE 14"));
  EXPECT_EQ(two.exported.width, 900);
}

TEST(PlotCommand, InductanceGraphOfADesignRow) {
  const std::vector<std::string> design = {"--app", "dcbiased", "--L1",   "100", "--I1", "10",
                                           "--Von", "12",       "--Voff", "5",   "--f",  "100"};
  std::vector<std::string> args = {"inductance"};
  args.insert(args.end(), design.begin(), design.end());
  args.insert(args.end(), {"--out", "l.pdf"});
  const PlotRun first = plot(args);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(first.exported.has("INDUCTANCE vs CURRENT"));
  EXPECT_TRUE(first.exported.has("Current, Amperes"));
  EXPECT_TRUE(first.exported.has("Inductance, uH"));
  EXPECT_TRUE(first.exported.has("CORE:  "));
  EXPECT_TRUE(first.exported.has("@ 10.0 Amperes"));

  args.insert(args.end(), {"--row", "2"});
  const PlotRun second = plot(args);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(first.exported.texts, second.exported.texts);  // another core

  std::vector<std::string> perm = {"dcperm"};
  perm.insert(perm.end(), design.begin(), design.end());
  perm.insert(perm.end(), {"--out", "p.svg"});
  const PlotRun dc = plot(perm);
  ASSERT_EQ(dc.status, 0) << dc.err;
  EXPECT_TRUE(dc.exported.has("PERCENT INITIAL PERMEABILITY vs DC BIAS"));
  perm[0] = "acperm";
  const PlotRun ac = plot(perm);
  ASSERT_EQ(ac.status, 0) << ac.err;
  EXPECT_TRUE(ac.exported.has("PERCENT PERMEABILITY vs AC FLUX DENSITY"));

  args.back() = "400";
  const PlotRun missing = plot(args);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("velquor plot: no design row 400"), std::string::npos);
  EXPECT_EQ(missing.exported.calls, 0);
}

TEST(PlotCommand, UsageErrorsEndWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* text;
  };
  const Case cases[] = {
      {{"sideways", "--family", "QA", "--out", "a.svg"}, 2, "velquor plot: unknown graph sideways\n"},
      {{"initial", "--family", "QA", "--out", "a.jpg"},
       2,
       "velquor plot: --out must end in .svg, .png or .pdf (or be - for standard output)\n"},
      {{"initial", "--out", "a.svg"}, 2, "velquor plot: --family is needed for a material graph\n"},
      {{"initial", "--family", "QZ", "--out", "a.svg"}, 2, "velquor plot: no family QZ\n"},
      {{"initial", "--family", "QA", "--shape", "ecore", "--out", "a.svg"},
       2,
       "velquor plot: no family QA among the E-cores\n"},
      {{"initial", "--family", "QA", "--shape", "pot", "--out", "a.svg"},
       2,
       "velquor plot: unknown shape pot\n"},
      {{"initial", "--family", "QA", "--width", "5", "--out", "a.svg"},
       2,
       "velquor: --width: needs a whole number from 100 to 10000, not \"5\" (see velquor --help)\n"},
      {{"initial", "--family", "QA", "--out", "a.svg", "--format", "png"},
       2,
       "velquor plot: --format png does not agree with --out a.svg\n"},
      {{"initial", "--family", "QA", "--out", "-", "--format", "gif"},
       2,
       "velquor plot: --format is svg, png or pdf\n"},
      {{"initial", "--family", "QA", "--print", "a.pdf", "--format", "png"},
       2,
       "velquor plot: --format is the format of the picture of --out\n"},
      {{"initial", "--family", "QA", "--out", "-", "--print", "-"},
       2,
       "velquor plot: only one of --out and --print can write to standard output (-)\n"},
      {{"inductance", "--out", "a.svg"}, 2, "velquor plot: --app is needed for a design graph\n"},
      {{"inductance", "--app", "warp", "--out", "a.svg"}, 2, "velquor plot: unknown application warp\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PlotRun run = plot(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.text);
    EXPECT_EQ(run.exported.calls, 0);
  }
  const PlotRun noWidth = plot({"initial", "--family", "QA", "--width", "wide", "--out", "a.svg"});
  EXPECT_EQ(noWidth.status, 2);
  EXPECT_EQ(lines(noWidth.err), 1);
}

TEST(PlotCommand, PrintsTheLandscapePage) {
  RecordingPrinter page;
  const PlotRun run = plot({"loss100k", "--family", "QD", "--print", "page.pdf"}, true, &page);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "page.pdf\n");
  EXPECT_EQ(run.exported.calls, 0);
  EXPECT_EQ(page.orientation(), PageOrientation::Landscape);
  EXPECT_EQ(page.documentsFinished(), 1);
  EXPECT_NE(page.page().findText("CORE LOSS vs PEAK AC FLUX DENSITY @ 100 kHZ,   ZELKOR  QD MATERIAL"),
            nullptr);
  EXPECT_NE(page.page().findText("Peak AC Flux Density, Gauss"), nullptr);
  EXPECT_NE(page.page().findText("  QD 60"), nullptr);

  const PlotRun neither = plot({"loss100k", "--family", "QD"});
  EXPECT_EQ(neither.status, 2);
  EXPECT_EQ(neither.err, "velquor plot: --out or --print is needed\n");
  const PlotRun noPrinter = plot({"loss100k", "--family", "QD", "--print", "page.pdf"});
  EXPECT_EQ(noPrinter.status, 1);
  EXPECT_EQ(noPrinter.err, "velquor plot: exporting a graph needs the desktop build (with Qt)\n");
}

TEST(PlotCommand, WithoutTheDesktopBuildSaysSoInOneLine) {
  const PlotRun run = plot({"initial", "--family", "QA", "--out", "a.svg"}, false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "velquor plot: exporting a graph needs the desktop build (with Qt)\n");
}

// The program itself: an exported SVG holds the caption, the axis labels
// and the curve labels as text.
TEST(PlotCommand, ExportedSvgHoldsCaptionAndAxisLabels) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("velquor-plot-test-" + std::to_string(::getpid()) + ".svg");
  const std::string command =
      std::string(VELQUOR_BINARY) + " plot percent --family QC --out " + file.string() + " 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(output.find("needs the desktop build") != std::string::npos);
  std::ifstream in(file);
  ASSERT_TRUE(in) << output;
  std::stringstream svg;
  svg << in.rdbuf();
  std::filesystem::remove(file);
  for (const char* text : {"PERCENT INITIAL PERMEABILITY vs DC BIAS", "QC MATERIAL", "DC Bias, Oersteds",
                           "Percent", "Initial", "Perm", "QC 14", "QC 160"})
    EXPECT_NE(svg.str().find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace velquor
