// SPDX-License-Identifier: MIT
// Options and inputs a command cannot honour are refused in one line, never
// passed over in silence with status 0: a log or printout asked of a batch,
// a parameter log that is no log, a batch file that cannot be read, is
// empty or is not text (read no further than its first line), and a sweep
// whose steps all fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;
using testing::runCli;

// A file of `size` NUL bytes that takes no room on the disk.
bool writeSparseNul(const fs::path& file, off_t size) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return ok;
}

const std::vector<std::string> kRequirement = {"--app", "dcbiased", "--L1",   "100", "--I1", "10",
                                               "--Von", "12",       "--Voff", "5",   "--f",  "100"};

std::vector<std::string> design(std::vector<std::string> more) {
  std::vector<std::string> args = {"design"};
  args.insert(args.end(), kRequirement.begin(), kRequirement.end());
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class RefusedInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch.path().empty());
    testing::writeFile(scratch / "one.csv", "app,L1,I1,Von,Voff,f\ndcbiased,100,10,12,5,100\n");
    testing::writeFile(scratch / "empty.csv", "");
    testing::writeFile(scratch / "heading.csv", "id,app,L1\n\n  \n");
    testing::writeFile(scratch / "binary.dat", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    testing::writeFile(scratch / "session.json",
                       "{\n  \"format\": \"velquor-session\",\n  \"notes\": \"\"\n}\n");
    ASSERT_TRUE(writeSparseNul(scratch / "nul.dat", off_t{200} << 20));
  }
  std::string path(const std::string& name) const { return (scratch / name).string(); }
  testing::ScratchFolder scratch{"velquor-refused"};
};

TEST_F(RefusedInputs, EachIsOneLineWithItsStatus) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"design", "--batch", path("one.csv"), "--save-log", path("x.json")},
       2,
       "velquor design: --save-log writes the table of one requirement, not of a batch\n"},
      {{"design", "--batch", path("one.csv"), "--print", path("x.pdf")},
       2,
       "velquor design: --print writes the table of one requirement, not of a batch\n"},
      {{"design", "--batch", path("empty.csv")},
       1,
       "velquor design: the batch file " + path("empty.csv") + " holds no requirement\n"},
      {{"design", "--batch", path("heading.csv")},
       1,
       "velquor design: the batch file " + path("heading.csv") + " holds no requirement\n"},
      {{"design", "--batch", "/proc/self/mem"},
       1,
       "velquor design: cannot read the batch file /proc/self/mem: line 1: Input/output error\n"},
      {{"design", "--batch", path("nul.dat")},
       1,
       "velquor design: cannot read the batch file " + path("nul.dat") +
           ": line 1: it is not a text file (it holds binary data)\n"},
      {{"design", "--batch", path("binary.dat")},
       1,
       "velquor design: cannot read the batch file " + path("binary.dat") +
           ": line 1: it is not a text file (bytes that are no UTF-8 text)\n"},
      // The parameter log is read as every data file is: the first line at
      // fault named, and a file past the limit refused before it is read.
      {design({"--params", path("binary.dat")}), 1,
       "velquor design: the parameter log " + path("binary.dat") +
           " cannot be read: line 1: it is not a text file (bytes that are no UTF-8 text).\n"},
      {design({"--params", path("nul.dat")}), 1,
       "velquor design: the parameter log " + path("nul.dat") +
           " cannot be read: it holds 209715200 bytes, more than the 16777216 a data file may have.\n"},
      {design({"--params", path("session.json")}), 1,
       "velquor design: the parameter log " + path("session.json") +
           " holds no parameter block that could be used (an application code, then its \"Units:\" and "
           "\"Params:\" lines)\n"},
      {design({"--params", "/proc/self/mem"}), 1,
       "velquor design: the parameter log /proc/self/mem cannot be read: Input/output error.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2] + " " + c.args.back());
    const testing::CliResult result = runCli(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(fs::exists(scratch / "x.json"));
  EXPECT_FALSE(fs::exists(scratch / "x.pdf"));
}

TEST_F(RefusedInputs, ABinaryLineAfterTheHeadingIsSkippedByName) {
  testing::writeFile(scratch / "mixed.csv",
                     std::string("app,L1,I1,Von,Voff,f\ndcbiased,100,10,12,5,100\n\0\x01,\n", 47));
  const testing::CliResult result =
      runCli({"design", "--batch", path("mixed.csv"), "--format", "csv", "--best"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velquor design: line 3: it is not a text file (it holds binary data); skipped\n");
  EXPECT_NE(result.out.find("\n2,QE-"), std::string::npos) << result.out;
}

TEST_F(RefusedInputs, ASweepWhoseStepsFailSaysWhyInOneLine) {
  const testing::CliResult result =
      runCli({"sweep", "--app", "dcbiased", "--L1", "100000", "--I1", "10", "--Von", "12", "--Voff", "5",
              "--f", "100", "--vary", "I1=100:200:2"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(
      result.err,
      "velquor sweep: 2 of 2 steps kept no design; the first, I1 100: ...END OF CATALOG REACHED ...: Energy "
      "Product Requirement exceeds capacity of largest core in catalog. Consider stacking two or more "
      "cores\n");
  EXPECT_NE(result.out.find("END OF CATALOG"), std::string::npos);
}

}  // namespace
}  // namespace velquor
