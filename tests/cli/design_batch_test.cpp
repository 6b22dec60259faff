// SPDX-License-Identifier: MIT
// `velquor design --batch`: the same results as separate runs, in input
// order, bad lines named and skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/design_row_csv.h"
#include "display/design_row_fields.h"
#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// A batch file in a folder of its own.
class BatchFile {
 public:
  explicit BatchFile(const std::string& text) : path_(scratch_.write("batch.txt", text)) {}
  const std::string& path() const { return path_; }

 private:
  velquor::testing::ScratchFolder scratch_{"velquor-batch"};
  std::string path_;
};

// A run's JSON as a batch writes it by default: the rows without the
// views' texts and the wire's record.
nlohmann::json compact(nlohmann::json run) {
  for (nlohmann::json& row : run["rows"]) {
    row.erase("texts");
    row.erase("wire");
  }
  return run;
}

std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Requirements of every application, both shapes, construction options and
// one the screen's checks refuse; each as a separate run's options and as
// a JSON Lines object.
struct Case {
  std::vector<std::string> options;
  nlohmann::json line;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {{"--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100"},
       {{"app", "dcbiased"}, {"L1", 100}, {"I1", 10}, {"Von", 12}, {"Voff", 5}, {"f", 100}}},
      {{"--app", "pfcboost", "--L1", "23.88", "--I1", "0.10", "--Vpfc2", "210.59", "--Vpfc1", "400", "--f",
        "35.44"},
       {{"app", "pfcboost"},
        {"L1", "23.88"},
        {"I1", "0.10"},
        {"Vpfc2", "210.59"},
        {"Vpfc1", 400},
        {"f", "35.44"}}},
      {{"--app", "acinductor", "--L1", "5000", "--I1", "5", "--f", "60", "--Ta", "40"},
       {{"app", "acinductor"}, {"L1", 5000}, {"I1rms", 5}, {"fHz", 60}, {"Ta", 40}}},
      {{"--app", "resonant", "--L1", "50", "--I1", "5", "--Vpk", "100"},
       {{"app", "resonant"}, {"L1", 50}, {"I1", 5}, {"Vpk", 100}}},
      {{"--app", "ctrlswng", "--L1", "100", "--I1", "10", "--L2", "200", "--I2", "2", "--Von", "12", "--Voff",
        "5", "--f", "100", "--stack", "2"},
       {{"app", "ctrlswng"},
        {"L1", 100},
        {"I1", 10},
        {"L2", 200},
        {"I2", 2},
        {"Von", 12},
        {"Voff", 5},
        {"f", 100},
        {"stack", 2}}},
      {{"--app", "dcbiased", "--shape", "ecore", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5",
        "--f", "100", "--winding", "single"},
       {{"app", "dcbiased"},
        {"shape", "ecore"},
        {"L1", 100},
        {"I1", 10},
        {"Von", 12},
        {"Voff", 5},
        {"f", 100},
        {"winding", "single"}}},
      // Refused by the screen's checks: the minimum current is above the maximum.
      {{"--app", "ctrlswng", "--L1", "100", "--I1", "1", "--L2", "200", "--I2", "2", "--Von", "12", "--Voff",
        "5", "--f", "100"},
       {{"app", "ctrlswng"},
        {"L1", 100},
        {"I1", 1},
        {"L2", 200},
        {"I2", 2},
        {"Von", 12},
        {"Voff", 5},
        {"f", 100}}},
      // The wide swing, which only the command line and the batch start.
      {{"--app", "wideswng", "--L1", "100", "--I1", "10", "--L2", "300", "--I2", "2", "--Von", "12", "--Voff",
        "5", "--f", "100"},
       {{"app", "wideswng"},
        {"L1", 100},
        {"I1", 10},
        {"L2", 300},
        {"I2", 2},
        {"Von", 12},
        {"Voff", 5},
        {"f", 100}}},
      // One operating point: the line carries the second as used, L1 at 0 A.
      {{"--app", "acinductor", "--shape", "ecore", "--L1", "100", "--I1", "10", "--f", "60", "--Ta", "25"},
       {{"app", "acinductor"}, {"shape", "ecore"}, {"L1", 100}, {"I1rms", 10}, {"fHz", 60}, {"Ta", 25}}},
  };
  return all;
}

// Each result of a batch equals the JSON of a separate run of the same
// requirement, whatever ran on the same worker before it: the table runs
// twice, forwards and backwards, on one thread and on three.
TEST(DesignBatch, GivesTheResultsOfSeparateRuns) {
  std::vector<nlohmann::json> separate;
  for (const Case& c : cases()) {
    std::vector<std::string> args = {"design"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), {"--format", "json"});
    separate.push_back(nlohmann::json::parse(runCli(args).out));
  }
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < cases().size(); ++i) order.push_back(i);
  for (std::size_t i = cases().size(); i-- > 0;) order.push_back(i);
  std::string input;
  for (std::size_t i : order) {
    nlohmann::json line = cases()[i].line;
    line["id"] = "case " + std::to_string(i);
    input += line.dump() + "\n";
  }
  const BatchFile file(input);
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(std::string("jobs ") + jobs);
    const auto run = runCli({"design", "--batch", file.path(), "--jobs", jobs, "--texts", "--full"});
    EXPECT_EQ(run.status, 1);  // the refused requirement
    const std::vector<nlohmann::json> results = jsonLines(run.out);
    ASSERT_EQ(results.size(), order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
      SCOPED_TRACE(k);
      nlohmann::json result = results[k];
      EXPECT_EQ(result["id"], "case " + std::to_string(order[k]));
      EXPECT_EQ(result["line"], static_cast<int>(k) + 1);
      result.erase("id");
      result.erase("line");
      EXPECT_EQ(result, separate[order[k]]);
    }
    EXPECT_NE(run.err.find("line 7: DATA ENTRY ERROR"), std::string::npos) << run.err;
  }
}

// CSV in and out: one line per kept row with the requirement's id, or with
// --best the first kept row only; a line that cannot be designed is named
// on standard error and skipped, and the batch ends with status 1.
TEST(DesignBatch, CsvInputAndOutputWithBadLinesSkipped) {
  const BatchFile file(
      "id,app,L1,I1,Von,Voff,f,Vpk\n"
      "first,dcbiased,100,10,12,5,100,\n"
      "second,dcbiased,100,10,12,5\n"
      "third,dcbiased,100,10,12,5,100,50\n"
      "\n"
      "fourth,resonant,50,5,,,,100\n");
  const auto run = runCli({"design", "--batch", file.path(), "--format", "csv", "--best"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "velquor design: line 3: 6 fields where the heading names 8; skipped\n"
            "velquor design: line 4: Vpk is not a value of DC BIASED; skipped\n");
  std::istringstream out(run.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "id," + designRowCsvHeadings() + ",copperAtWindingTemperature,copperTemperature (°C)");
  EXPECT_EQ(lines[1].rfind("first,QE-104090-8,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("fourth,", 0), 0u) << lines[2];

  // Without --best every kept row: the README's sample keeps 40.
  const BatchFile one("app,L1,I1,Von,Voff,f\ndcbiased,100,10,12,5,100\n");
  const auto all = runCli({"design", "--batch", one.path(), "--format", "csv"});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 41);
}

// A needed operating value that a line leaves out, or leaves empty, is
// never taken as 0: the line is refused as a separate run would be, and a
// command-line value fills it.
TEST(DesignBatch, AMissingOperatingValueRefusesTheLine) {
  const BatchFile json(
      "{\"app\": \"dcbiased\", \"L1\": 100, \"I1\": 10, \"Von\": 12, \"Voff\": 5}\n"
      "{\"app\": \"dcbiased\", \"L1\": 100, \"I1\": 10, \"Von\": 12, \"Voff\": 5, \"f\": 100}\n");
  const auto run = runCli({"design", "--batch", json.path(), "--best"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "velquor design: line 1: DC BIASED needs f; skipped\n");
  EXPECT_EQ(jsonLines(run.out).size(), 1u);

  const BatchFile csv("id,app,L1,I1,Von,Voff,f\na,dcbiased,100,10,12,5,\n");
  const auto empty = runCli({"design", "--batch", csv.path(), "--format", "csv", "--best"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "velquor design: line 2: DC BIASED needs f; skipped\n");

  const auto filled = runCli({"design", "--batch", csv.path(), "--format", "csv", "--best", "--f", "100"});
  EXPECT_EQ(filled.status, 0) << filled.err;
}

// A value the screen's checks refuse is named as the batch names it, by its
// column or key, never by an entry field's number.
TEST(DesignBatch, ARefusedValueIsNamedByItsColumn) {
  const BatchFile file(
      "app,L1,I1,Vpk,Von,Voff,f\n"
      "resonant,50,5,1e999,,,\n"
      "resonant,50,5,9999999999a,,,\n"
      "dcbiased,50,1.5x,,12,5,100\n");
  const auto run = runCli({"design", "--batch", file.path(), "--format", "csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "velquor design: line 2: DATA ENTRY ERROR: INVALID NUMBER in Vpk.  1e999 \n"
            "velquor design: line 3: DATA ENTRY ERROR: INVALID NUMBER in Vpk.  9999999999a \n"
            "velquor design: line 4: DATA ENTRY ERROR: INVALID NUMBER in I1.  1.5x \n");
}

std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == ',')
      cells.emplace_back();
    else
      cells.back() += c;
  }
  return cells;
}

// The batch's CSV row of a requirement is the id and what a separate run's
// `--format csv` writes for its first row.
TEST(DesignBatch, CsvNumbersAreThoseOfASeparateRun) {
  struct Numeric {
    std::vector<std::string> options;
    std::string line;
  };
  const std::vector<Numeric> numerics = {
      {{"--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100"},
       "dcbiased,100,10,12,5,100,"},
      {{"--app", "resonant", "--L1", "50", "--I1", "5", "--Vpk", "100"}, "resonant,50,5,,,,100"},
  };
  std::string input = "app,L1,I1,Von,Voff,f,Vpk\n";
  for (const Numeric& n : numerics) input += n.line + "\n";
  const BatchFile file(input);
  const auto batch = runCli({"design", "--batch", file.path(), "--format", "csv", "--best"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  std::istringstream out(batch.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), numerics.size() + 1);
  for (std::size_t i = 0; i < numerics.size(); ++i) {
    SCOPED_TRACE(numerics[i].line);
    std::vector<std::string> args = {"design"};
    args.insert(args.end(), numerics[i].options.begin(), numerics[i].options.end());
    args.insert(args.end(), {"--format", "csv"});
    const auto single = runCli(args);
    ASSERT_EQ(single.status, 0) << single.err;
    std::istringstream singleOut(single.out);
    std::string heading, first;
    std::getline(singleOut, heading);
    std::getline(singleOut, first);
    std::vector<std::string> expected = csvCells(first);
    expected.insert(expected.begin(), std::to_string(i + 2));
    EXPECT_EQ(csvCells(lines[i + 1]), expected);
    // The resistance is the plain number, not the table's "93.1 m".
    EXPECT_EQ(lines[i + 1].find(" m,"), std::string::npos) << lines[i + 1];
  }
}

// A search that keeps no core is no design, as for a separate run: the
// batch writes its result with the others and ends with status 1, naming
// the line and the search's message.
TEST(DesignBatch, NoDesignEndsWithStatusOne) {
  const BatchFile file(
      "{\"app\": \"dcbiased\", \"L1\": 100, \"I1\": 10, \"Von\": 12, \"Voff\": 5, \"f\": 100}\n"
      "{\"app\": \"dcbiased\", \"L1\": 100000, \"I1\": 40, \"Von\": 12, \"Voff\": 5, \"f\": 100}\n");
  const auto separate = runCli({"design", "--app", "dcbiased", "--L1", "100000", "--I1", "40", "--Von", "12",
                                "--Voff", "5", "--f", "100", "--format", "json"});
  ASSERT_EQ(separate.status, 1);
  for (const char* format : {"json", "csv"}) {
    SCOPED_TRACE(format);
    const auto run = runCli({"design", "--batch", file.path(), "--format", format});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("velquor design: line 2:   ...END OF CATALOG REACHED ...: Energy Product", 0), 0u)
        << run.err;
    EXPECT_EQ(run.err.find("line 1"), std::string::npos) << run.err;
    if (std::string(format) == "json") {
      const std::vector<nlohmann::json> results = jsonLines(run.out);
      ASSERT_EQ(results.size(), 2u);
      EXPECT_EQ(results[0]["rowCount"], 40);
      nlohmann::json second = results[1];
      second.erase("id");
      second.erase("line");
      EXPECT_EQ(second, compact(nlohmann::json::parse(separate.out)));
    } else {
      // The heading, the 40 kept rows of line 1, then line 2's id alone.
      EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 42);
      EXPECT_NE(run.out.find("\n2" + std::string(designRowFields().size() + 2, ',') + "\n"),
                std::string::npos);
    }
  }
}

// A batch's rows carry their fields; the views' texts and the wire's record,
// the same on every row of a wire or a core, only when asked for.
TEST(DesignBatch, RowsCarryTheTextsAndTheWireOnlyWhenAsked) {
  const BatchFile file(
      "{\"app\": \"dcbiased\", \"L1\": 100, \"I1\": 10, \"Von\": 12, \"Voff\": 5, \"f\": 100}\n");
  struct Case {
    std::vector<std::string> options;
    bool texts;
    bool wire;
  };
  const Case cases[] = {{{}, false, false},
                        {{"--texts"}, true, false},
                        {{"--full"}, false, true},
                        {{"--texts", "--full"}, true, true}};
  for (const Case& c : cases) {
    std::vector<std::string> args = {"design", "--batch", file.path()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = runCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json rows = jsonLines(run.out).at(0)["rows"];
    ASSERT_EQ(rows.size(), 40u);
    for (const nlohmann::json& row : rows) {
      EXPECT_EQ(row.contains("texts"), c.texts);
      EXPECT_EQ(row.contains("wire"), c.wire);
      EXPECT_TRUE(row.contains("copperLoss"));
    }
  }
  const auto csv = runCli({"design", "--batch", file.path(), "--format", "csv", "--texts"});
  EXPECT_EQ(csv.status, 2);
  EXPECT_EQ(csv.err, "velquor design: --texts adds to the JSON Lines rows, not to CSV\n");
}

TEST(DesignBatch, UsageErrors) {
  const BatchFile unknownColumn("app,L1,Lx\ndcbiased,100,1\n");
  const BatchFile good("app,L1,I1,Von,Voff,f\ndcbiased,100,10,12,5,100\n");
  struct Usage {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::vector<Usage> usages = {
      {{"design", "--batch", unknownColumn.path()}, 2, "velquor design: line 1: unknown column \"Lx\"\n"},
      {{"design", "--batch", good.path(), "--jobs", "0"},
       2,
       "velquor design: --jobs needs at least one thread\n"},
      {{"design", "--batch", good.path(), "--format", "text"},
       2,
       "velquor design: a batch is written as json (JSON Lines) or csv\n"},
      {{"design", "--batch", good.path(), "--format", "csv", "--view", "dimensions"},
       2,
       "velquor design: --view chooses the columns of the text table; CSV carries every field\n"},
      {{"design", "--batch", "/nonexistent/batch.csv"},
       1,
       "velquor design: cannot read the batch file /nonexistent/batch.csv: No such file or directory\n"},
      {{"design", "--batch", "/tmp"},
       1,
       "velquor design: cannot read the batch file /tmp: not a regular file\n"},
      {{"design", "--L1", "100"}, 2, "velquor design: --app is required\n"},
  };
  for (const Usage& u : usages) {
    SCOPED_TRACE(u.args.back());
    const auto run = runCli(u.args);
    EXPECT_EQ(run.status, u.status);
    EXPECT_EQ(run.err, u.err);
    EXPECT_EQ(run.out, "");
  }
}

// The command line's requirement options are every line's defaults.
TEST(DesignBatch, CommandLineValuesAreDefaults) {
  const BatchFile file("{\"L1\": 100}\n{\"L1\": 200, \"I1\": 5}\n");
  const auto batch = runCli({"design", "--batch", file.path(), "--app", "dcbiased", "--I1", "10", "--Von",
                             "12", "--Voff", "5", "--f", "100"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  const std::vector<nlohmann::json> results = jsonLines(batch.out);
  ASSERT_EQ(results.size(), 2u);
  const auto second = runCli({"design", "--app", "dcbiased", "--L1", "200", "--I1", "5", "--Von", "12",
                              "--Voff", "5", "--f", "100", "--format", "json"});
  nlohmann::json result = results[1];
  result.erase("id");
  result.erase("line");
  EXPECT_EQ(result, compact(nlohmann::json::parse(second.out)));
  EXPECT_EQ(results[0]["id"], "1");
}

}  // namespace
}  // namespace velquor
