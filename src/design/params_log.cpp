// SPDX-License-Identifier: MIT
#include "design/params_log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <string_view>

#include "model/application.h"
#include "util/local_time.h"
#include "util/number_text.h"

namespace velquor {

namespace {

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

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The first application code the line contains, in code order.
std::optional<Application> applicationInLine(std::string_view line) {
  for (const Application a : kAllApplications) {
    if (contains(line, applicationCode(a))) return a;
  }
  return std::nullopt;
}

// The last of the codes that `word` contains, or -1.
template <std::size_t N>
int lastCodeIn(std::string_view word, const char* const (&codes)[N]) {
  int found = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (contains(word, codes[i])) found = static_cast<int>(i);
  }
  return found;
}

bool inParamRange(double v, int index) {
  return v >= kDesignParamTable[index].minimum && v <= kDesignParamTable[index].maximum;
}

// One line of a block with its line number in the file (from 1).
struct NumberedLine {
  int number = 0;
  std::string text;
};

// The lines of one block: "Units:", "Params:" and the line after it; any
// of them may be missing in a cut log.
struct BlockLines {
  std::optional<Application> application;
  std::optional<NumberedLine> lines[3];
};

// A key of the log, the block line the writer puts it on and the parameter
// index it sets (-1 for the unit system and gauge words).
struct LogKey {
  const char* key;
  int line;
  int index;
};
constexpr LogKey kUnitsKey{"Units:", 0, -1};
constexpr LogKey kWireKey{"Wire:", 0, -1};
constexpr LogKey kNumberKeys[] = {
    {"Trise_lim:", 1, kParamTempRiseLimit}, {"Fill%:", 1, kParamWindowFill},
    {"Min%mu:", 1, kParamMinPercentPerm},   {"LeadL:", 1, kParamLeadLength},
    {"Rho_f:", 2, kParamResistivity},       {"Trise_ex:", 2, kParamTempRiseExponent},
    {"Trise_f:", 2, kParamTempRiseFactor},
};

// The text after `key` in the block's lines, and the number of the line it
// is on; nullopt when no line holds the key.
std::optional<std::pair<std::string_view, int>> afterKey(const BlockLines& block, const char* key) {
  for (const auto& line : block.lines) {
    if (!line) continue;
    const std::size_t at = line->text.find(key);
    if (at != std::string::npos) {
      return std::pair<std::string_view, int>(std::string_view(line->text).substr(at + std::strlen(key)),
                                              line->number);
    }
  }
  return std::nullopt;
}

// The word after a key, up to the comma: at most 31 characters.
std::optional<std::string_view> wordValue(std::string_view rest) {
  const std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  rest.remove_prefix(start);
  const std::size_t end = rest.find_first_of(", \t");
  const std::string_view word = rest.substr(0, end);
  if (word.empty() || word.size() > 31) return std::nullopt;
  return word;
}

// The number after a key: a plain decimal number, finite, followed by the
// end of the line, a blank, a comma or (for the lead length) "in".
std::optional<double> numberValue(std::string_view rest, bool inchesSuffix) {
  const std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  rest.remove_prefix(start);
  const std::size_t end = rest.find_first_not_of("0123456789+-.eE");
  std::string token(rest.substr(0, end));
  if (token.empty()) return std::nullopt;
  rest.remove_prefix(token.size());
  if (inchesSuffix && rest.substr(0, 2) == "in") rest.remove_prefix(2);
  if (!rest.empty() && rest.front() != ',' && rest.front() != ' ' && rest.front() != '\t')
    return std::nullopt;
  return readPlainNumber(token);
}

// What one block gives: the values that read and lie in their ranges, and
// the lines holding a value that did not.
struct BlockReading {
  std::optional<int> units;
  std::optional<int> gauge;
  std::optional<float> values[kParamBlockSize];  // copper area in the stored form
  bool copperAtWindingTemperature = false;       // a log without the key takes the ambient
  std::set<int> unusedLines;
};

BlockReading readBlock(const BlockLines& block) {
  BlockReading reading;
  // A missing value is blamed on the line that should hold it, or on the
  // block's last line when that line is missing too.
  int lastLine = 0;
  for (const auto& line : block.lines) {
    if (line) lastLine = line->number;
  }
  const auto blame = [&](const LogKey& key, std::optional<int> found) {
    reading.unusedLines.insert(found                   ? *found
                               : block.lines[key.line] ? block.lines[key.line]->number
                                                       : lastLine);
  };

  static const char* const kUnitCodes[kUnitSystemCount] = {"MET", "ENG", "MIXED"};
  const auto units = afterKey(block, kUnitsKey.key);
  if (const auto word = units ? wordValue(units->first) : std::nullopt) {
    const int code = lastCodeIn(*word, kUnitCodes);
    if (code >= 0) reading.units = code;
  }
  if (!reading.units) blame(kUnitsKey, units ? std::optional<int>(units->second) : std::nullopt);

  const auto wire = afterKey(block, kWireKey.key);
  if (const auto word = wire ? wordValue(wire->first) : std::nullopt) {
    const int code = lastCodeIn(*word, kGaugeLogCodes);
    if (code >= 0) reading.gauge = code;
  }
  if (!reading.gauge) blame(kWireKey, wire ? std::optional<int>(wire->second) : std::nullopt);

  for (const LogKey& key : kNumberKeys) {
    const auto found = afterKey(block, key.key);
    const auto v = found ? numberValue(found->first, key.index == kParamLeadLength) : std::nullopt;
    if (v && inParamRange(*v, key.index)) {
      reading.values[key.index] = static_cast<float>(*v);
    } else {
      blame(key, found ? std::optional<int>(found->second) : std::nullopt);
    }
  }

  if (const auto copperTemperature = afterKey(block, kCopperTemperatureLogKey)) {
    const auto word = wordValue(copperTemperature->first);
    if (word && *word == kCopperTemperatureWinding) {
      reading.copperAtWindingTemperature = true;
    } else if (!word || *word != kCopperTemperatureAmbient) {
      reading.unusedLines.insert(copperTemperature->second);
    }
  }

  // The copper area is written per ampere, or as a current density in the
  // metric unit system: without the unit system it cannot be read.
  auto copper = afterKey(block, "Cudens:");
  if (!copper) copper = afterKey(block, "I_dens:");
  const auto written = copper ? numberValue(copper->first, false) : std::nullopt;
  if (written && reading.units) {
    const double stored = *reading.units == kUnitsMetric ? kCopperDensityConstant / *written : *written;
    if (stored >= kCopperAreaStoredMin && stored <= kCopperAreaStoredMax)
      reading.values[kParamCopperArea] = static_cast<float>(stored);
  }
  if (!reading.values[kParamCopperArea]) {
    const LogKey copperKey{"Cudens:", 1, kParamCopperArea};
    blame(copperKey, copper ? std::optional<int>(copper->second) : std::nullopt);
  }
  return reading;
}

}  // namespace

std::string logDateText(std::time_t when) {
  // The English names of ctime whatever the user's locale, so the readers
  // of the files it dates always recognise the line.
  std::tm local{};
  if (!localTimeAt(when, local)) return {};
  return ctimeLine(local);
}

std::string formatParamsLog(const DesignParams& params, const std::string& dateText) {
  std::string text = "Parameter settings record \nProduced by KANDRIX Velquor \n\n";
  text += dateText;
  text += " \n";
  for (const Application a : kAllApplications) {
    if (a > Application::Resonant) break;
    text += applicationCode(a);
    text += " \n ";
    text += params.parameterLines(a);
    text += " \n ";
  }
  return text;
}

namespace {

// What the blocks read so far leave in the parameters: each block's values
// go to its application as soon as the block ends.
struct BlockApplier {
  explicit BlockApplier(DesignParams& target) : params(target) {}
  DesignParams& params;
  int applied = 0;
  bool named[kParamBlockCount] = {};
  std::optional<float> lastCopper;
  std::set<int> unused;

  void apply(const BlockLines& block) {
    if (!block.application || !block.lines[0]) return;
    const BlockReading reading = readBlock(block);
    unused.insert(reading.unusedLines.begin(), reading.unusedLines.end());
    const Application a = *block.application;
    if (reading.units) params.units = static_cast<std::uint8_t>(*reading.units);
    if (reading.gauge) params.gaugeStd = static_cast<std::uint8_t>(*reading.gauge);
    params.copperAtWindingTemperature = reading.copperAtWindingTemperature;
    bool any = false;
    for (int index = 0; index <= kParamLeadLength; ++index) {
      if (!reading.values[index]) continue;
      params.blocks[indexOf(a)][index] = *reading.values[index];
      any = true;
    }
    if (any) {
      params.application = a;
      ++applied;
    }
    if (reading.values[kParamCopperArea]) {
      named[indexOf(a)] = true;
      lastCopper = reading.values[kParamCopperArea];
    }
  }

  // The copper area of the last block read also serves every application
  // the log does not give one.
  void shareCopperArea() {
    if (!lastCopper) return;
    for (int a = 0; a < kParamBlockCount; ++a) {
      if (!named[a]) params.blocks[a][kParamCopperArea] = *lastCopper;
    }
  }
};

}  // namespace

int readParamsLog(DesignParams& params, std::istream& in, std::vector<int>* unusedLines) {
  LineReader reader(in);
  BlockApplier applier(params);
  std::string line;
  int number = 0;
  bool sawCode = false;
  // Lines before the first code line are the header; a file without any
  // code line holds no settings at all.
  std::vector<int> headerLines;

  enum class Seek { Code, Units, Params } seek = Seek::Code;
  BlockLines block;
  const auto finish = [&] {
    applier.apply(block);
    block = BlockLines{};
  };

  while (reader.next(line)) {
    ++number;
    const std::optional<Application> app = applicationInLine(line);
    if (app) {
      finish();
      sawCode = true;
      block.application = app;
      seek = Seek::Units;
      continue;
    }
    const bool blank = isBlank(line);
    if (!sawCode) {
      if (!blank) headerLines.push_back(number);
      continue;
    }
    if (seek == Seek::Units && contains(line, "Units:")) {
      block.lines[0] = NumberedLine{number, line};
      seek = Seek::Params;
      continue;
    }
    if (seek == Seek::Params && contains(line, "Params:")) {
      // A block is the remembered "Units:" line, this line and the next.
      // When the next line leads another block, this one is cut short and
      // that one is still read.
      block.lines[1] = NumberedLine{number, line};
      seek = Seek::Code;
      if (reader.next(line)) {
        ++number;
        const std::optional<Application> following = applicationInLine(line);
        if (following) {
          finish();
          block.application = following;
          seek = Seek::Units;
          continue;
        }
        block.lines[2] = NumberedLine{number, line};
      }
      finish();
      continue;
    }
    if (!blank) applier.unused.insert(number);
  }
  finish();
  if (!sawCode) applier.unused.insert(headerLines.begin(), headerLines.end());
  applier.shareCopperArea();
  if (unusedLines != nullptr) unusedLines->assign(applier.unused.begin(), applier.unused.end());
  return applier.applied;
}

}  // namespace velquor
