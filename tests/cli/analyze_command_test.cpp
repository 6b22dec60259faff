// SPDX-License-Identifier: MIT
// `velquor analyze`: the report as text and JSON, the screen's checks with
// their messages and exit status, usage errors, and the printed PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ci_skip.h"
#include "support/cli_runner.h"
#include "util/cformat.h"

namespace velquor {
namespace {

using testing::runCli;

// The first core of the README's sample design (100 µH at 10 A, 12 V / 5 V, 100 kHz).
const std::vector<std::string> kSample = {
    "analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--I1",
    "10",      "--Von",  "12",          "--Voff",  "5",  "--f",    "100", "--Ta",  "25"};

// The sample with options replaced or added, as "--option", "value" pairs.
std::vector<std::string> sampleWith(const std::vector<std::string>& changes) {
  std::vector<std::string> args = kSample;
  for (std::size_t i = 0; i + 1 < changes.size(); i += 2) {
    const auto at = std::find(args.begin(), args.end(), changes[i]);
    if (at != args.end()) {
      *(at + 1) = changes[i + 1];
    } else {
      args.push_back(changes[i]);
      args.push_back(changes[i + 1]);
    }
  }
  return args;
}

TEST(AnalyzeCommand, TextShowsTheInputsAndBothTables) {
  const auto result = runCli(kSample);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.rfind("DC BIASED OUTPUT FILTER INDUCTOR ANALYSIS\n", 0), 0u);
  for (const char* text :
       {"CORE PART NUMBER: QE-096125-8 X 1 STACKED", "NUMBER OF TURNS: 37", "AMBIENT TEMPERATURE: 25 DEG. C",
        "ELECTRICAL PROPERTIES:", "MECHANICAL PROPERTIES:", "100 u  Henry", "PERCENT PERM", "CORE OD",
        "WOUND HEIGHT", "in."}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
  }
  // The AC resistance equals the DC resistance: its line has no value.
  EXPECT_NE(result.out.find("  AC RESISTANCE                 OHMS\n"), std::string::npos) << result.out;
}

TEST(AnalyzeCommand, OneViewAndMetricUnits) {
  const auto result = runCli(sampleWith({"--view", "mechanical", "--units", "metric"}));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.find("ELECTRICAL PROPERTIES:"), std::string::npos);
  EXPECT_NE(result.out.find("CORE OD        24.660  mm"), std::string::npos) << result.out;  // 0.971 in
}

TEST(AnalyzeCommand, JsonAgreesWithTheDesignRow) {
  const auto design = runCli({"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12",
                              "--Voff", "5", "--f", "100", "--Ta", "25", "--format", "json"});
  ASSERT_EQ(design.status, 0) << design.err;
  const auto row = nlohmann::json::parse(design.out)["rows"][0];
  // QE-096125-8 with 37 turns of #15 fills 42 % of its window: above the 40 % maximum.
  ASSERT_EQ(row["partNumber"], "QE-104090-8");
  ASSERT_EQ(row["turns"], 40);
  ASSERT_EQ(row["wire"]["gauge"], 15);

  const auto result = runCli(sampleWith({"--part", "QE-104090-8", "--turns", "40", "--format", "json"}));
  ASSERT_EQ(result.status, 0) << result.err;
  const auto out = nlohmann::json::parse(result.out);
  EXPECT_EQ(out["partNumber"], "QE-104090-8");
  EXPECT_EQ(out["application"], "DC BIASED");
  // The part's price and weight, as the design row has them.
  EXPECT_GT(out["price"].get<double>(), 0.0);
  EXPECT_GT(out["weight"].get<double>(), 0.0);
  for (const char* field :
       {"coreLoss", "copperLoss", "surfaceArea", "tempRise", "rdc", "percentPerm", "price", "weight"})
    EXPECT_NEAR(out[field].get<double>(), row[field].get<double>(), 1e-4 * row[field].get<double>()) << field;
  ASSERT_EQ(out["electrical"].size(), 13u);
  ASSERT_EQ(out["mechanical"].size(), 17u);
  EXPECT_EQ(out["electrical"][0]["name"], "INDUCTANCE");
  EXPECT_EQ(out["electrical"][0]["text"], "101 u");  // 100.6 µH
  EXPECT_EQ(out["electrical"][0]["unit"], "Henry");
  EXPECT_EQ(out["mechanical"][0]["unit"], "in.");
  EXPECT_TRUE(out["messages"].empty());
}

// The analysis options that reproduce a resonant design row: its part,
// turns, wire and strands at the requirement's peak current and frequency.
std::vector<std::string> resonantRowAnalysis(const nlohmann::json& row, const std::string& winding) {
  const auto& wire = row["wire"];
  const std::string size = cformat("%g", wire["gauge"].get<double>());
  return {"analyze",
          "--app",
          "resonant",
          "--part",
          row["partNumber"].get<std::string>(),
          "--turns",
          cformat("%g", row["turns"].get<double>()),
          "--wire",
          wire["gaugeStandard"] == "metric" ? size + " mm" : "#" + size,
          "--strands",
          cformat("%d", row["strands"].get<int>()),
          "--Ipk",
          "5",
          "--f",
          cformat("%.9g", row["frequency"].get<double>()),
          "--Ta",
          "25",
          "--winding",
          winding,
          "--format",
          "json"};
}

// A resonant design is wound as a single layer; analysed as one, each row
// gives its own values back; a full window winds some of them otherwise.
TEST(AnalyzeCommand, ASingleLayerResonantRowIsReproducedWithItsWinding) {
  const auto design = runCli({"design", "--app", "resonant", "--L1", "50", "--I1", "5", "--Vpk", "100",
                              "--Ta", "25", "--format", "json"});
  ASSERT_EQ(design.status, 0) << design.err;
  const auto rows = nlohmann::json::parse(design.out)["rows"];
  ASSERT_GT(rows.size(), 3u);
  int windingsThatDiffer = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& row = rows[k];
    SCOPED_TRACE(row["partNumber"].get<std::string>());
    const auto single = runCli(resonantRowAnalysis(row, "single"));
    ASSERT_EQ(single.status, 0) << single.err;
    const auto out = nlohmann::json::parse(single.out);
    for (const char* field : {"inductance", "percentPerm", "bac", "rdc", "rac", "coreLoss", "copperLoss",
                              "surfaceArea", "tempRise", "woundOd", "woundId"})
      EXPECT_NEAR(out[field].get<double>(), row[field].get<double>(),
                  1e-4 * std::fabs(row[field].get<double>()))
          << field;
    const auto full = nlohmann::json::parse(runCli(resonantRowAnalysis(row, "full")).out);
    if (full["woundId"] != out["woundId"] || full["woundOd"] != out["woundOd"]) ++windingsThatDiffer;
  }
  EXPECT_GT(windingsThatDiffer, 0);
}

TEST(AnalyzeCommand, FailedChecksShowTheScreensMessagesAndExitOne) {
  struct Case {
    std::vector<std::string> extra;
    std::string err;
  };
  const Case cases[] = {
      {{"--turns", "0"}, "ESSENTIAL DATA MISSING: CHECK TURNS, STRANDS, STACKED CORES\n"},
      {{"--strands", "0"}, "ESSENTIAL DATA MISSING: CHECK TURNS, STRANDS, STACKED CORES\n"},
      {{"--part", "QE"}, "DATA ENTRY ERROR: MISSING OR INCOMPLETE CORE PART NUMBER QE \n"},
      {{"--wire", "#55"},
       "DATA ENTRY ERROR: Invalid Wire Size\nESSENTIAL DATA MISSING: WIRE GAGE is OUT OF RANGE\n"},
      // Impossible windings: no resistance, loss or fill is printed for them.
      {{"--part", "EQD-0301511-060", "--turns", "30", "--wire", "#0000"},
       "WINDING ERROR: the winding does not fit the core's window: 2397 % fill\n"},
      {{"--turns", "300", "--wire", "#10"},
       "WINDING ERROR: the winding does not fit the core's window: 1088 % fill\n"},
  };
  for (const Case& c : cases) {
    const auto result = runCli(sampleWith(c.extra));
    EXPECT_EQ(result.err, c.err) << c.extra[1];
    EXPECT_EQ(result.status, c.err.empty() ? 0 : 1) << c.extra[1];
    if (!c.err.empty()) {
      EXPECT_EQ(result.out, "");
      const auto json = runCli(sampleWith([&] {
        auto extra = c.extra;
        extra.insert(extra.end(), {"--format", "json"});
        return extra;
      }()));
      EXPECT_EQ(json.status, 1);
      EXPECT_FALSE(nlohmann::json::parse(json.out)["messages"].empty());
    }
  }
}

TEST(AnalyzeCommand, AnUnknownPartEndsInTheCatalogsMessage) {
  const auto result = runCli(sampleWith({"--part", "qz-999999-9"}));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("QZ-999999-9"), std::string::npos) << result.err;  // written in capitals
}

TEST(AnalyzeCommand, UsageErrorsExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      sampleWith({"--app", "inverter"}),
      sampleWith({"--Vpfc1", "400"}),
      sampleWith({"--view", "thermal"}),
      sampleWith({"--format", "csv"}),
      sampleWith({"--units", "imperial"}),
      sampleWith({"--winding", "double"}),
      {"analyze", "--turns", "37", "--wire", "#15", "--app", "dcbiased"},  // no --part
  };
  for (const auto& args : cases) {
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(AnalyzeCommand, PdfNeedsThePrinterOfTheDesktopBuild) {
  const auto result = runCli(sampleWith({"--pdf", "/tmp/never-written.pdf"}));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "PDF output needs the desktop build\n");
  EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.pdf"));
}

std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

TEST(AnalyzeCommand, PrintedReportIsOnePortraitPage) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("velquor-analyze-test-" + std::to_string(::getpid()) + ".pdf");
  std::string command = std::string(VELQUOR_BINARY);
  for (const std::string& arg : kSample) command += " '" + arg + "'";
  const std::string output = run(command + " --pdf " + file.string() + " 2>&1");
  VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(output.find("needs the desktop build") != std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(file)) << output;
  const std::string text = run("pdftotext -layout " + file.string() + " - 2>&1");
  const std::string info = run("pdfinfo " + file.string() + " 2>&1");
  std::filesystem::remove(file);
  for (const char* expected :
       {"KANDRIX VELQUOR", "DC BIASED OUTPUT FILTER INDUCTOR ANALYSIS", "QE-096125-8", "CORE PART NUMBER",
        "NUMBER OF TURNS", "STRANDS", "ELECTRICAL PROPERTIES:", "INDUCTANCE", "100 u", "INSULATION CLASS",
        "MECHANICAL PROPERTIES:", "CORE OD", "WOUND HEIGHT"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  int pages = 0;
  const auto pagesAt = info.find("Pages:");
  ASSERT_NE(pagesAt, std::string::npos) << info;
  ASSERT_EQ(std::sscanf(info.c_str() + pagesAt, "Pages: %d", &pages), 1) << info;
  EXPECT_EQ(pages, 1);
  // Portrait: "Page size: w x h pts" with w < h.
  double w = 0;
  double h = 0;
  const auto at = info.find("Page size:");
  ASSERT_NE(at, std::string::npos) << info;
  ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h), 2) << info;
  EXPECT_LT(w, h);
}

}  // namespace
}  // namespace velquor
