// SPDX-License-Identifier: MIT
#include "files/text_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "util/cformat.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Length of the UTF-8 sequence at `i`, or 0 when it is not one.
std::size_t utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  // Leads 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 would pass
  // U+10FFFF, so they fall through to 0, as does a continuation byte (0x80 to 0xBF) standing where
  // a lead belongs.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  // A sequence cut off by the end of the text is refused before the loop below could index past
  // it.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

// Reads `fd` to its end, at most `byteLimit` bytes, and checks that they are text.
TextFileReading readTextDescriptor(int fd, std::size_t byteLimit) {
  TextFileReading reading;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read before any byte came is no failure; the read is simply
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reading.problem = std::strerror(errno);
      return reading;
    }
    if (n == 0) break;
    // The limit is tested after the append, so at most one buffer (65536 bytes) beyond it is held
    // in memory.
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is cut off here.
    if (bytes.size() > byteLimit) {
      reading.problem = cformat("it holds more than the %zu bytes a data file may have", byteLimit);
      return reading;
    }
  }
  // Lines are counted by line feeds alone, so a CR LF pair counts once.
  int line = 1;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\f') {
      reading.badLine = line;
      reading.problem = "it is not a text file (it holds binary data)";
      return reading;
    }
    const std::size_t length = utf8Length(bytes, i);
    // 0x7F is a valid one-byte sequence for utf8Length, so this control character needs its own
    // test.
    if (length == 0 || c == 0x7F) {
      reading.badLine = line;
      reading.problem = "it is not a text file (bytes that are no UTF-8 text)";
      return reading;
    }
    // Stepping over the whole sequence keeps its continuation bytes from being judged as leads.
    i += length;
  }
  reading.ok = true;
  reading.text = std::move(bytes);
  return reading;
}

}  // namespace

std::string fileProblemText(const std::filesystem::path& file, int line, const std::string& problem) {
  if (line > 0)
    return cformat("The file %s cannot be used: line %d: %s", shownPath(file.string()).c_str(), line,
                   problem.c_str());
  return cformat("The file %s cannot be used: %s", shownPath(file.string()).c_str(), problem.c_str());
}

TextFileReading readTextFile(const std::filesystem::path& file, std::size_t byteLimit) {
  TextFileReading reading;
  // A pipe or a device is refused without waiting on it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reading.problem = std::strerror(errno);
    return reading;
  }
  struct stat info {};
  // The open descriptor is examined, not the path, so what is checked is what is read. When fstat
  // fails, the zeroed mode gives the "not a regular file" reason.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reading.problem = S_ISDIR(info.st_mode)    ? "it is a folder"
                      : S_ISFIFO(info.st_mode) ? "it is a pipe, not a file"
                                               : "it is not a regular file";
    ::close(fd);
    return reading;
  }
  // An oversized file is refused here before a byte is read; readTextDescriptor counts again
  // because the size can change meanwhile.
  if (static_cast<unsigned long long>(info.st_size) > byteLimit) {
    reading.problem = cformat("it holds %lld bytes, more than the %zu a data file may have",
                              static_cast<long long>(info.st_size), byteLimit);
    ::close(fd);
    return reading;
  }
  reading = readTextDescriptor(fd, byteLimit);
  ::close(fd);
  return reading;
}

TextFileReading readStandardInput(std::size_t byteLimit) {
  return readTextDescriptor(STDIN_FILENO, byteLimit);
}

}  // namespace velquor
