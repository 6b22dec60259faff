// SPDX-License-Identifier: MIT
#include "forms/requirement_file.h"

#include <cstdio>
#include <system_error>

#include "toolkit/message_service.h"
#include "util/cformat.h"

namespace velquor {

std::string requirementFileHeader(const std::string& dateText) {
  return cformat("    %s\n", "List of Requirements for Various Inductor Designs") +
         cformat("    %s       %s\n\n\n", "Produced by KANDRIX Velquor", dateText.c_str());
}

std::string requirementFileEntry(const std::string& dateText, const std::string& summary) {
  return cformat("\n%s \n", dateText.c_str()) + cformat("%s \n", summary.c_str());
}

bool saveRequirementToFile(const std::filesystem::path& file, const std::string& dateText,
                           const std::string& summary, MessageService& messages) {
  const std::string name = file.string();
  messages.show(kRequirementSavedCaption, name);

  // Opening for appending creates a missing file and never truncates one that
  // exists, even one that cannot be read.
  std::error_code error;
  const bool existed = std::filesystem::exists(file, error);
  std::FILE* out = std::fopen(name.c_str(), "a");
  if (out == nullptr) {
    messages.show(kRequirementFileErrorCaption,
                  cformat("The requirement file %s could not be opened for appending or writing. "
                          "The requirement was not saved.",
                          name.c_str()));
    return false;
  }
  // Where the file ended before this entry, so a failed write can be undone.
  const long before = std::fseek(out, 0, SEEK_END) == 0 ? std::ftell(out) : -1;
  std::string text;
  if (!existed) text = requirementFileHeader(dateText);
  text += requirementFileEntry(dateText, summary);
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    // A disk that fills up mid-entry keeps nothing of it: the file goes back
    // to what it held, and a file this save created goes away.
    std::error_code ignored;
    if (!existed) {
      std::filesystem::remove(file, ignored);
    } else if (before >= 0 && std::filesystem::is_regular_file(file, ignored)) {
      std::filesystem::resize_file(file, static_cast<std::uintmax_t>(before), ignored);
    }
    messages.show(kRequirementFileErrorCaption,
                  cformat("The requirement could not be written completely to the file %s.", name.c_str()));
    return false;
  }
  return true;
}

}  // namespace velquor
