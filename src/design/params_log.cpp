// SPDX-License-Identifier: MIT
#include "design/params_log.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string_view>
#include <system_error>

#include "design/application.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"

namespace velquor {

namespace {

constexpr char kTempSuffix[] = ".tmp";
constexpr char kWriteFailCaption[] = "PARAMETER LOG NOT SAVED";

// Reads one line of at most kParamsLogLineLimit characters into `line`,
// skipping the rest of a longer line; the line end and a trailing CR are
// dropped. False at the end of the input or past the byte limit.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : buffer_(in.rdbuf()) {}

  bool next(std::string& line) {
    line.clear();
    if (buffer_ == nullptr) return false;
    bool any = false;
    try {
      while (consumed_ < kParamsLogByteLimit) {
        const int c = buffer_->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        ++consumed_;
        any = true;
        if (c == '\n') break;
        if (line.size() < kParamsLogLineLimit) line.push_back(static_cast<char>(c));
      }
    } catch (const std::exception&) {
      // The file buffer throws on a read error (a folder opened as the log,
      // a failing disk): the log ends there.
      buffer_ = nullptr;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
  }

 private:
  std::streambuf* buffer_;
  std::size_t consumed_ = 0;
};

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The first application code the line contains, in code order, or -1.
int applicationInLine(std::string_view line) {
  for (int a = 0; a < kApplicationCount; ++a) {
    if (contains(line, kApplicationCodes[a])) return a;
  }
  return -1;
}

// The last of the codes that `word` contains, or -1.
template <std::size_t N>
int lastCodeIn(const char* word, const char* const (&codes)[N]) {
  int found = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (std::strstr(word, codes[i]) != nullptr) found = static_cast<int>(i);
  }
  return found;
}

bool inRange(float v, float minimum, float maximum) { return v >= minimum && v <= maximum; }

bool inParamRange(float v, int index) {
  return inRange(v, kDesignParamTable[index].minimum, kDesignParamTable[index].maximum);
}

// One application's settings as a block of the log gives them.
struct ParsedBlock {
  std::uint8_t units = 0;
  std::uint8_t gaugeStd = 0;
  float values[kParamBlockSize] = {};  // indexes 0 to 7; copper area stored form
};

// Parses the joined "Units:" + "Params:" + next line text. False unless all
// items are read, the keys are where the writer puts them and every value is
// within its allowed range.
bool parseBlock(const std::string& text, ParsedBlock& block) {
  char s[15][32] = {};
  float v[8] = {};
  const int items =
      std::sscanf(text.c_str(),
                  " %31s %31s %31s %31s %31s %31s %g, %31s %g %31s %31s %g, %31s %g, %31s %g %31s %31s %g,  "
                  "%31s %g,  %31s %g,",
                  s[0], s[1], s[2], s[3], s[4], s[5], &v[0], s[6], &v[1], s[7], s[8], &v[2], s[9], &v[3],
                  s[10], &v[4], s[11], s[12], &v[5], s[13], &v[6], s[14], &v[7]);
  if (items != 23) return false;

  // A token longer than the field width spills into the next one, which then
  // fails its key.
  const auto is = [&](int i, const char* key) { return std::strcmp(s[i], key) == 0; };
  if (!is(0, "Units:") || !is(2, "Wire:") || !is(4, "Params:") || !is(5, "Trise_lim:") ||
      !(is(6, "Cudens:") || is(6, "I_dens:")) || !is(8, "Fill%:") || !is(9, "Min%mu:") || !is(10, "LeadL:") ||
      !is(12, "Rho_f:") || !is(13, "Trise_ex:") || !is(14, "Trise_f:")) {
    return false;
  }

  static const char* const kUnitCodes[kUnitSystemCount] = {"MET", "ENG", "MIXED"};
  const int units = lastCodeIn(s[1], kUnitCodes);
  const int gauge = lastCodeIn(s[3], kGaugeLogCodes);
  if (units < 0 || gauge < 0) return false;

  // The copper area is written per ampere, or as a current density in the
  // metric unit system.
  const double copper =
      units == kUnitsMetric ? kCopperDensityConstant / static_cast<double>(v[1]) : static_cast<double>(v[1]);
  if (!(copper >= kCopperAreaStoredMin && copper <= kCopperAreaStoredMax)) return false;

  block.units = static_cast<std::uint8_t>(units);
  block.gaugeStd = static_cast<std::uint8_t>(gauge);
  block.values[kParamTempRiseLimit] = v[0];
  block.values[kParamCopperArea] = static_cast<float>(copper);
  block.values[kParamWindowFill] = v[2];
  block.values[kParamMinPercentPerm] = v[3];
  block.values[kParamLeadLength] = v[4];
  block.values[kParamResistivity] = v[5];
  block.values[kParamTempRiseExponent] = v[6];
  block.values[kParamTempRiseFactor] = v[7];
  for (int index : {kParamTempRiseLimit, kParamWindowFill, kParamMinPercentPerm, kParamLeadLength,
                    kParamResistivity, kParamTempRiseExponent, kParamTempRiseFactor}) {
    if (!inParamRange(block.values[index], index)) return false;
  }
  return true;
}

}  // namespace

std::string logDateText(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return {};
  char text[64];
  const std::size_t n = std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  std::string_view view(text, n);
  while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
  while (!view.empty() && (view.back() == ' ' || view.back() == '\n')) view.remove_suffix(1);
  return std::string(view);
}

std::string formatParamsLog(const DesignParams& params, const std::string& dateText) {
  std::string text = "Parameter settings record \nProduced by KANDRIX Velquor \n\n";
  text += dateText;
  text += " \n";
  for (ApplicationType a = kAppDcBiased; a <= kAppResonant; ++a) {
    text += applicationCode(a);
    text += " \n ";
    text += params.parameterLines(a);
    text += " \n ";
  }
  return text;
}

bool writeParamsLog(const DesignParams& params, const std::filesystem::path& folder,
                    const std::string& dateText, MessageService& messages) {
  const std::filesystem::path target = folder / kParamsLogWriteName;
  std::filesystem::path temp = target;
  temp += kTempSuffix;
  const std::string text = formatParamsLog(params, dateText);

  bool ok = false;
  if (std::FILE* file = std::fopen(temp.c_str(), "wb")) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (written && flushed && closed) {
      std::error_code error;
      std::filesystem::rename(temp, target, error);
      ok = !error;
    }
    if (!ok) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
    }
  }
  if (!ok) {
    messages.show(kWriteFailCaption,
                  cformat("The parameter settings could not be written to %s", target.c_str()));
  }
  return ok;
}

int readParamsLog(DesignParams& params, std::istream& in) {
  LineReader reader(in);
  std::string line;
  std::string joined;
  enum class Seek { Code, Units, Params } seek = Seek::Code;
  int current = -1;
  int applied = 0;
  bool named[kParamBlockCount] = {};
  float lastCopper = 0;

  while (reader.next(line)) {
    const int app = applicationInLine(line);
    if (app >= 0) {
      current = app;
      seek = Seek::Units;
      continue;
    }
    if (seek == Seek::Units) {
      if (contains(line, "Units:")) {
        joined = line;
        seek = Seek::Params;
      }
      continue;
    }
    if (seek != Seek::Params || !contains(line, "Params:")) continue;

    // A block is the remembered "Units:" line, this line and the next. When
    // the next line leads another block, this one is cut short and that one
    // is still read.
    joined += line;
    seek = Seek::Code;
    if (reader.next(line)) {
      const int following = applicationInLine(line);
      if (following >= 0) {
        current = following;
        seek = Seek::Units;
        continue;
      }
      joined += line;
    }
    ParsedBlock block;
    if (!parseBlock(joined, block)) continue;

    const auto a = static_cast<ApplicationType>(current);
    params.application = a;
    params.units = block.units;
    params.gaugeStd = block.gaugeStd;
    for (int index = 0; index <= kParamLeadLength; ++index) params.blocks[a][index] = block.values[index];
    named[a] = true;
    lastCopper = block.values[kParamCopperArea];
    ++applied;
  }

  // The copper area of the last block also serves every application the log
  // does not name.
  if (applied > 0) {
    for (int a = 0; a < kParamBlockCount; ++a) {
      if (!named[a]) params.blocks[a][kParamCopperArea] = lastCopper;
    }
  }
  return applied;
}

int readParamsLogFile(DesignParams& params, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return -1;
  return readParamsLog(params, in);
}

std::filesystem::path loadStartupParams(DesignParams& params, const std::filesystem::path& folder) {
  std::filesystem::path read;
  for (const char* name : {kParamsLogWriteName, kParamsLogReadName}) {
    const std::filesystem::path file = folder / name;
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) continue;
    if (readParamsLogFile(params, file) >= 0) {
      read = file;
      break;
    }
  }
  params.applyUnitSystem();
  return read;
}

}  // namespace velquor
