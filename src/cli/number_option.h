// SPDX-License-Identifier: MIT
// The one reader of the numbers given on the command line, and the one way
// an argument is echoed in a message. Every command reads its numeric
// options through these checks, so "0X1A", "12a", "1 2", "nan", "inf" and
// "1e999" are the same usage error (status 2) everywhere.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "util/number_text.h"
#include "util/shown_text.h"

namespace velquor {

// A usage message is shown with shownText (util/shown_text.h) up to this
// length; the arguments it quotes are cut at kShownTextLength.
inline constexpr std::size_t kShownLineLength = 300;

// Checks of an option's text before it is converted: a plain number from
// `minimum` to `maximum` (`unit` names the unit in the message; with
// `aboveMinimum` the minimum itself is refused).
CLI::Validator numberInRange(double minimum, double maximum, const std::string& unit = "",
                             bool aboveMinimum = false);
// A whole number from `minimum` to `maximum`, in any plain form ("12",
// "1e1", "10.0"); the option receives its digits.
CLI::Validator wholeNumberInRange(long minimum, long maximum);
// A plain number of any length ("1e2", "3.3333333333333335"): a value for
// an entry field, which a program's text reaches whole (takeProgramNumbers)
// and which then checks it as the screen does.
CLI::Validator entryNumber();

}  // namespace velquor
