// SPDX-License-Identifier: MIT
// The wire-size text a user types ("#22", "000", "0.5 mm", "20 SWG",
// "0.005 x 0.5"): read its size and rewrite it in the normal form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/wire_record.h"
#include "toolkit/message_service.h"

namespace velquor {

// Conductor kinds a wire-size text can name.
inline constexpr std::uint8_t kConductorRound = 0;
inline constexpr std::uint8_t kConductorFoil = 3;
inline constexpr std::uint8_t kConductorStrip = 4;

// What a wire-size text names, and the text in its normal form.
struct WireSizeReading {
  std::string text;                     // rewritten, or as typed when refused or without a number
  std::uint8_t kind = kConductorRound;  // round wire, foil or strip
  std::uint8_t standard = kGaugeAwg;    // the gauge standard the text chose, else the one in force
  float size = 0;                       // gauge number (AWG 2/0..4/0 as -1..-3) or mm
  float first = 0;                      // foil or strip: the two dimensions, inches
  float second = 0;
  bool refused = false;  // "Invalid Wire Size" was shown
};

// Reads a typed wire-size text. A "number x number" text is a foil (first
// dimension below 0.01) or a strip, with its two dimensions; size and
// standard stay those in force. Otherwise the letters S, m and A choose SWG,
// metric or AWG (without one the standard in force stays) and the number is
// the size, -1 to -3 for AWG 2/0 to 4/0, written as runs of one to four
// zeros. A text without a number keeps the size in force. A size out of
// range shows "Invalid Wire Size" and keeps the text as typed; so does a
// size the tables do not hold ("00000", an AWG size between the aught sizes
// and 1 such as "0.000001", a number that is not plain such as "0x1A" or
// "1e-400"), whose size is NaN, a size the form then refuses.
WireSizeReading readWireSize(std::string_view text, std::uint8_t standardInForce, float sizeInForce,
                             MessageService& messages);

// The AWG number of an aught size as wire people write it: "1/0" to "4/0"
// (the usual names of 0 to 0000) give 0 to -3, with an optional "#" before
// and "AWG" after; nothing for any other text.
std::optional<float> slashAughtSize(std::string_view text);

// The AWG number of a size text of `velquor wire --size`: an aught size as a
// run of one to four zeros ("0000" is 4/0, -3) or in slash form ("4/0"), or
// nothing when the text is no aught size.
std::optional<float> aughtSizeOfText(std::string_view text);

}  // namespace velquor
