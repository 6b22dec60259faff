// SPDX-License-Identifier: MIT
#include "design/params_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "files/params_log_file.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

// A folder of its own for each test, removed afterwards.
class ParamsLogFolder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }

  testing::ScratchFolder scratch_{"velquor-params"};
  fs::path folder_ = scratch_.path();
};

bool sameSettings(const DesignParams& a, const DesignParams& b) {
  return std::memcmp(a.blocks, b.blocks, sizeof a.blocks) == 0 && a.application == b.application &&
         a.units == b.units && a.gaugeStd == b.gaugeStd;
}

int readText(DesignParams& params, const std::string& text) {
  std::istringstream in(text);
  return readParamsLog(params, in);
}

// One block as the writer lays it out.
std::string block(const char* code, const char* units = "ENG", const char* wire = "AWG",
                  const char* params =
                      "Trise_lim: 45, Cudens: 200 cm/Amp, Fill%: 35, Min%mu: 50, "
                      "LeadL: 0.5in, ",
                  const char* third = "            Rho_f: 1.05, Trise_ex: 0.75, Trise_f: 1.2") {
  return std::string(code) + " \n     Units: " + units + ", Wire: " + wire + ", \n    Params: " + params +
         "\n" + third + "\n \n ";
}

TEST(ParamsLog, DateTextIsTheCtimeFormTrimmed) {
  const std::time_t when = 1798692051;  // a Thursday in December 2026
  std::string expected = std::ctime(&when);
  while (!expected.empty() && (expected.back() == '\n' || expected.back() == ' ')) expected.pop_back();
  EXPECT_EQ(logDateText(when), expected);
  EXPECT_EQ(logDateText(when).size(), 24u);
}

TEST(ParamsLog, HeaderThenSixBlocksInCodeOrder) {
  DesignParams params;
  const std::string text = formatParamsLog(params, "Thu Dec 31 04:40:51 2026");
  const std::string lines = params.parameterLines(Application::DcBiased);
  std::string expected =
      "Parameter settings record \nProduced by KANDRIX Velquor \n\nThu Dec 31 04:40:51 2026 \n";
  for (const char* code : {"DC BIASED", "CTRLSWNG", "WIDESWNG", "PFCBOOST", "ACINDUCTOR", "RESONANT"}) {
    expected += std::string(code) + " \n " + lines + " \n ";
  }
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.find("TQDCBIASED"), std::string::npos);
}

TEST_F(ParamsLogFolder, WrittenLogReadsBackEveryValue) {
  struct Setting {
    std::uint8_t units;
    std::uint8_t gaugeStd;
  };
  // Each unit system with a gauge standard; metric units write the copper
  // area as a current density.
  const Setting kSettings[] = {{1, 1}, {1, 2}, {0, 0}, {2, 1}, {0, 2}};
  for (const auto& setting : kSettings) {
    SCOPED_TRACE(int(setting.units) * 10 + setting.gaugeStd);
    DesignParams written;
    written.units = setting.units;
    written.gaugeStd = setting.gaugeStd;
    for (int a = 0; a <= indexOf(Application::Resonant); ++a) {
      float* b = written.blocks[a];
      b[0] = 30.0f + a;
      b[1] = 120.0f + 10 * a;
      b[2] = 25.5f + a;
      b[3] = 45.0f + a;
      b[4] = 0.92f + 0.01f * a;
      b[5] = 1.5f + a;
      b[6] = 0.6f + 0.05f * a;
      b[7] = 0.125f * (a + 1);
      b[8] = -10.0f - a;  // the ambient temperature is not logged
    }
    RecordingMessageService messages;
    ASSERT_TRUE(writeParamsLog(written, folder_, "Thu Dec 31 04:40:51 2026", messages));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(fs::exists(folder_ / "ZelkorDesignParams.log.tmp"));

    DesignParams read;
    EXPECT_EQ(loadStartupParams(read, folder_), folder_ / "ZelkorDesignParams.log");
    EXPECT_EQ(read.units, setting.units);
    EXPECT_EQ(read.gaugeStd, setting.gaugeStd);
    EXPECT_EQ(read.application, Application::Resonant);  // the last block read
    for (int a = 0; a <= indexOf(Application::Resonant); ++a) {
      for (int i = 0; i <= kParamLeadLength; ++i) {
        EXPECT_NEAR(read.blocks[a][i], written.blocks[a][i], 1e-4 * written.blocks[a][i])
            << "application " << int(a) << " index " << i;
      }
      EXPECT_EQ(read.ambientTemperature(kAllApplications[a]), 55.0f);
    }
    // Applications the log does not name take the copper area of its last block.
    EXPECT_NEAR(read.circularMilsPerAmpere(Application::TesselonDcBiased),
                written.blocks[indexOf(Application::Resonant)][1], 0.01);
    EXPECT_NEAR(read.circularMilsPerAmpere(Application::InverterOutput),
                written.blocks[indexOf(Application::Resonant)][1], 0.01);
    EXPECT_EQ(read.tempRiseLimit(Application::TesselonDcBiased), 40.0f);
    EXPECT_EQ(read.dimensionFactor(), unitSystemSpec(setting.units).dimensionFactor);
  }
}

TEST_F(ParamsLogFolder, StartUpPrefersTheWrittenLogOverTheOldName) {
  writeFile(folder_ / "KandrixParams.Log", block("PFCBOOST", "MET", "SWG"));
  DesignParams params;
  EXPECT_EQ(loadStartupParams(params, folder_), folder_ / "KandrixParams.Log");
  EXPECT_EQ(params.application, Application::PfcBoost);
  EXPECT_EQ(params.units, kUnitsMetric);
  EXPECT_EQ(params.gaugeStd, kGaugeSwg);
  EXPECT_STREQ(params.dimensionUnit(), "mm ");
  EXPECT_NEAR(params.circularMilsPerAmpere(Application::PfcBoost), 1.974e5 / 200, 0.01);

  writeFile(folder_ / "ZelkorDesignParams.log", block("ACINDUCTOR", "ENG", "AWG"));
  DesignParams second;
  EXPECT_EQ(loadStartupParams(second, folder_), folder_ / "ZelkorDesignParams.log");
  EXPECT_EQ(second.application, Application::AcInductor);
  EXPECT_EQ(second.units, kUnitsEnglish);
  EXPECT_EQ(second.tempRiseLimit(Application::AcInductor), 45.0f);
  EXPECT_EQ(second.tempRiseLimit(Application::PfcBoost), 40.0f);
}

TEST_F(ParamsLogFolder, StartUpWithoutALogKeepsTheDefaults) {
  DesignParams params;
  params.units = kUnitsMetric;
  EXPECT_EQ(loadStartupParams(params, folder_), fs::path());
  EXPECT_TRUE(sameSettings(params, [] {
    DesignParams d;
    d.units = kUnitsMetric;
    return d;
  }()));
  EXPECT_EQ(params.dimensionFactor(), 25.4f);  // factors still follow the units
  // A folder in place of the log is no log.
  fs::create_directory(folder_ / "ZelkorDesignParams.log");
  EXPECT_EQ(loadStartupParams(params, folder_), fs::path());
  const ParamsLogReading missing = readParamsLogFile(params, folder_ / "missing.log");
  EXPECT_FALSE(missing.opened);
  EXPECT_EQ(missing.notice(folder_ / "missing.log"), "The parameter log " +
                                                         (folder_ / "missing.log").string() +
                                                         " cannot be read: No such file or directory.");
}

std::string binaryNoise(std::size_t size) {
  std::string text(size, '\0');
  unsigned state = 12345;
  for (auto& c : text) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 16);
  }
  return text;
}

struct MalformedCase {
  const char* what;
  std::string text;
};

// Logs that hold no value to use: nothing changes.
const MalformedCase kMalformed[] = {
    {"empty", ""},
    {"header only", "Parameter settings record \nProduced by KANDRIX Velquor \n\nThu \n"},
    {"no code line",
     "     Units: ENG, Wire: AWG, \n    Params: Trise_lim: 45, Cudens: 200 cm/Amp, "
     "Fill%: 35, Min%mu: 50, LeadL: 0.5in, \n            Rho_f: 1, Trise_ex: 0.7, Trise_f: 1\n"},
    {"no Units line",
     "DC BIASED \n    Params: Trise_lim: 45, Cudens: 200 cm/Amp, Fill%: 35, Min%mu: 50, "
     "LeadL: 0.5in, \n            Rho_f: 1, Trise_ex: 0.7, Trise_f: 1\n"},
    {"binary", binaryNoise(64 * 1024)},
    {"binary after a code", "RESONANT \n" + binaryNoise(4096)},
    {"code past the line limit", std::string(300, 'x') + block("DC BIASED")},
    {"huge line", std::string(2u << 20, 'y') + "DC BIASED\n"},
};

TEST(ParamsLogRead, MalformedLogsChangeNothing) {
  for (const auto& c : kMalformed) {
    SCOPED_TRACE(c.what);
    DesignParams params;
    std::vector<int> unused;
    std::istringstream in(c.text);
    EXPECT_EQ(readParamsLog(params, in, &unused), 0);
    EXPECT_TRUE(sameSettings(params, DesignParams()));
    // Any text at all is named as not used.
    EXPECT_EQ(unused.empty(), c.text.find_first_not_of(" \n") == std::string::npos);
  }
}

// A block with one value that does not read: `bad` names the setting left
// at its default (a parameter index, or kUnitsBad / kGaugeBad), `line` the
// line named as not used. Block lines: 1 code, 2 Units, 3 Params, 4 third.
constexpr int kUnitsBad = -1;
constexpr int kGaugeBad = -2;
struct OneBadCase {
  const char* what;
  std::string text;
  std::vector<int> bad;
  std::vector<int> lines;
};

constexpr const char* kRestOfParams = ", Cudens: 200 cm/Amp, Fill%: 35, Min%mu: 50, LeadL: 0.5in, ";
std::string params(const char* trise) { return std::string("Trise_lim: ") + trise + kRestOfParams; }

const OneBadCase kOneBad[] = {
    // A unit system that cannot be read leaves the copper area unread too.
    {"unknown unit system", block("DC BIASED", "IMPERIAL"), {kUnitsBad, kParamCopperArea}, {2, 3}},
    {"a word beyond 31 characters",
     block("DC BIASED", "ENGLISHENGLISHENGLISHENGLISHENGLISH"),
     {kUnitsBad, kParamCopperArea},
     {2, 3}},
    {"unknown gauge", block("DC BIASED", "ENG", "BWG"), {kGaugeBad}, {2}},
    {"temperature rise beyond 200",
     block("DC BIASED", "ENG", "AWG", params("500").c_str()),
     {kParamTempRiseLimit},
     {3}},
    {"garbled digit",
     block("DC BIASED", "ENG", "AWG",
           params("4\x01"
                  "5")
               .c_str()),
     {kParamTempRiseLimit},
     {3}},
    {"trailing letters", block("DC BIASED", "ENG", "AWG", params("45x").c_str()), {kParamTempRiseLimit}, {3}},
    {"nan", block("DC BIASED", "ENG", "AWG", params("nan").c_str()), {kParamTempRiseLimit}, {3}},
    {"1e999", block("DC BIASED", "ENG", "AWG", params("1e999").c_str()), {kParamTempRiseLimit}, {3}},
    {"fill of 0",
     block("DC BIASED", "ENG", "AWG",
           "Trise_lim: 45, Cudens: 200 cm/Amp, Fill%: 0, "
           "Min%mu: 50, LeadL: 0.5in, "),
     {kParamWindowFill},
     {3}},
    {"copper area 5",
     block("DC BIASED", "ENG", "AWG",
           "Trise_lim: 45, Cudens: 5 cm/Amp, Fill%: 35, "
           "Min%mu: 50, LeadL: 0.5in, "),
     {kParamCopperArea},
     {3}},
    {"current density 0",
     block("DC BIASED", "MET", "METRIC",
           "Trise_lim: 45, I_dens: 0 A/sqcm, "
           "Fill%: 35, Min%mu: 50, LeadL: 0.5in, "),
     {kParamCopperArea},
     {3}},
    {"infinite exponent",
     block("DC BIASED", "ENG", "AWG", params("45").c_str(),
           "            Rho_f: 1.05, Trise_ex: inf, Trise_f: 1.2"),
     {kParamTempRiseExponent},
     {4}},
    {"third line cut",
     block("DC BIASED", "ENG", "AWG", params("45").c_str(), "            Rho_f: 1.05, Trise_ex:"),
     {kParamTempRiseExponent, kParamTempRiseFactor},
     {4}},
    {"Params line cut short",
     "DC BIASED \n     Units: ENG, Wire: AWG, \n    Params: Trise_lim: 45, "
     "Cudens: 200 cm/Amp,\n            Rho_f: 1.05, Trise_ex: 0.75, Trise_f: 1.2\n",
     {kParamWindowFill, kParamMinPercentPerm, kParamLeadLength},
     {3}},
    {"cut after the Params line",
     "DC BIASED \n     Units: ENG, Wire: AWG, \n    Params: " + params("45") + "\n",
     {kParamResistivity, kParamTempRiseExponent, kParamTempRiseFactor},
     {3}},
    {"a stray line between blocks", block("DC BIASED") + "garbage\n", {}, {6}},
};

TEST(ParamsLogRead, OneBadValueKeepsTheBlocksOthers) {
  const DesignParams defaults;
  for (const auto& c : kOneBad) {
    SCOPED_TRACE(c.what);
    DesignParams read;
    std::vector<int> unused;
    std::istringstream in(c.text);
    EXPECT_EQ(readParamsLog(read, in, &unused), 1);
    EXPECT_EQ(unused, c.lines);
    const auto isBad = [&](int what) { return std::find(c.bad.begin(), c.bad.end(), what) != c.bad.end(); };
    EXPECT_EQ(read.units, isBad(kUnitsBad)                           ? defaults.units
                          : c.text.find("MET,") != std::string::npos ? kUnitsMetric
                                                                     : kUnitsEnglish);
    EXPECT_EQ(read.gaugeStd, isBad(kGaugeBad)                             ? defaults.gaugeStd
                             : c.text.find("METRIC") != std::string::npos ? kGaugeMetric
                                                                          : kGaugeAwg);
    const float good[kParamBlockSize] = {
        45,    c.text.find("MET,") != std::string::npos ? float(1.974e5 / 200) : 200,
        35,    50,
        1.05f, 1.2f,
        0.75f, 0.5f,
        55,    1,
        1};
    for (int index = 0; index <= kParamLeadLength; ++index) {
      EXPECT_FLOAT_EQ(read.blocks[indexOf(Application::DcBiased)][index],
                      isBad(index) ? defaults.blocks[indexOf(Application::DcBiased)][index] : good[index])
          << "index " << index;
    }
  }
}

struct PartialCase {
  const char* what;
  std::string text;
  int applied;
  Application application;  // the application of the last block applied
};

// Logs of which only some blocks read whole; the default block reads 45 after it is applied.
const PartialCase kPartial[] = {
    {"good then cut", block("CTRLSWNG") + "ACINDUCTOR \n     Units: MET, Wire: METRIC, \n    Params: Tri", 1,
     Application::ControlledSwing},
    {"bad units then good", block("PFCBOOST", "XX") + block("RESONANT"), 2, Application::Resonant},
    {"CR line ends",
     [] {
       std::string text = block("WIDESWNG");
       for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
         text.insert(at, "\r");
       }
       return text;
     }(),
     1, Application::WideSwing},
    {"Units line longer than a line, blanks cut away",
     "ACINDUCTOR \n     Units: ENG, Wire: AWG," + std::string(5000, ' ') +
         "junk\n    Params: Trise_lim: 45, "
         "Cudens: 200 cm/Amp, Fill%: 35, Min%mu: 50, LeadL: 0.5in, \n            Rho_f: 1.05, Trise_ex: "
         "0.75, "
         "Trise_f: 1.2\n",
     1, Application::AcInductor},
    {"cut block, then one that parses",
     "DC BIASED \n     Units: ENG, Wire: AWG, \n    Params: Trise_lim: 45, Cudens: 200 cm/Amp, Fill%: 35, "
     "Min%mu: 50, LeadL: 0.5in, \n" +
         block("RESONANT"),
     2, Application::Resonant},
    {"code of application 7", block("INVERTER_OUT"), 1, Application::InverterOutput},
    {"TQDCBIASED is not DC BIASED", block("TQDCBIASED"), 1, Application::TesselonDcBiased},
};

TEST(ParamsLogRead, TheValuesThatReadAreApplied) {
  for (const auto& c : kPartial) {
    SCOPED_TRACE(c.what);
    DesignParams params;
    EXPECT_EQ(readText(params, c.text), c.applied);
    EXPECT_EQ(params.application, c.application);
    EXPECT_EQ(params.tempRiseLimit(c.application), 45.0f);
    EXPECT_EQ(params.circularMilsPerAmpere(c.application), 200.0f);
    EXPECT_EQ(params.windowFillFraction(c.application), 0.35f);
    EXPECT_EQ(params.minPercentPerm(c.application), 50.0f);
    EXPECT_EQ(params.leadLength(c.application), 0.5f);
    EXPECT_EQ(params.resistivityFactor(c.application), 1.05f);
    EXPECT_EQ(params.tempRiseExponent(c.application), 0.75f);
    EXPECT_EQ(params.tempRiseFactor(c.application), 1.2f);
    EXPECT_EQ(params.ambientTemperature(c.application), 55.0f);
    // Other applications keep their values but share the copper area.
    const Application other = c.application == Application::TesselonDcBiased ? Application::DcBiased
                                                                             : Application::TesselonDcBiased;
    EXPECT_EQ(params.tempRiseLimit(other), 40.0f);
    EXPECT_EQ(params.circularMilsPerAmpere(other), 200.0f);
  }
}

TEST(ParamsLogRead, TenThousandBlocksEndWithTheLast) {
  std::string text;
  for (int i = 0; i < 10000; ++i) {
    const std::string rise = std::to_string(i % 200);
    text +=
        block(kApplicationCodes[i % 6], i % 2 ? "MIXED" : "ENG", "SWG",
              ("Trise_lim: " + rise + ", Cudens: 200 cm/Amp, Fill%: 35, Min%mu: 50, LeadL: 0.5in, ").c_str());
  }
  DesignParams params;
  EXPECT_EQ(readText(params, text), 10000);
  EXPECT_EQ(params.application, kAllApplications[9999 % 6]);
  EXPECT_EQ(params.units, kUnitsMixed);
  EXPECT_EQ(params.tempRiseLimit(kAllApplications[9999 % 6]), float(9999 % 200));
  EXPECT_EQ(params.tempRiseLimit(kAllApplications[9998 % 6]), float(9998 % 200));
}

TEST(ParamsLogRead, StopsAfterTheByteLimit) {
  // A valid block beyond the limit is never reached.
  std::string text(kParamsLogByteLimit, 'x');
  text += "\n" + block("DC BIASED");
  DesignParams params;
  EXPECT_EQ(readText(params, text), 0);
  EXPECT_TRUE(sameSettings(params, DesignParams()));
}

TEST_F(ParamsLogFolder, FailedWriteIsNamed) {
  RecordingMessageService messages;
  const fs::path missing = folder_ / "no-such-folder";
  EXPECT_FALSE(writeParamsLog(DesignParams(), missing, "date", messages));
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0],
            (RecordedMessage{"PARAMETER LOG NOT SAVED", "The parameter settings could not be written to " +
                                                            (missing / "ZelkorDesignParams.log").string()}));
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ParamsLogFolder, AnotherWritersTemporaryFileIsLeftAlone) {
  // An older program's shared temporary name no longer stands in the way.
  const fs::path log = folder_ / "ZelkorDesignParams.log";
  writeFile(log, "old settings\n");
  writeFile(folder_ / "ZelkorDesignParams.log.tmp", "another program's half-written log");
  RecordingMessageService messages;
  ASSERT_TRUE(writeParamsLog(DesignParams(), folder_, "date", messages));
  EXPECT_EQ(readFile(log), formatParamsLog(DesignParams(), "date"));
  EXPECT_EQ(readFile(folder_ / "ZelkorDesignParams.log.tmp"), "another program's half-written log");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(ParamsLogFolder, WriteReplacesTheOldLogWhole) {
  const fs::path log = folder_ / "ZelkorDesignParams.log";
  writeFile(log, std::string(100000, 'z'));
  RecordingMessageService messages;
  DesignParams params;
  ASSERT_TRUE(writeParamsLog(params, folder_, "Thu Dec 31 04:40:51 2026", messages));
  EXPECT_EQ(readFile(log), formatParamsLog(params, "Thu Dec 31 04:40:51 2026"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velquor
