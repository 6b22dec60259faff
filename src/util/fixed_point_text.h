// SPDX-License-Identifier: MIT
// Fixed-point number text, the "%*.*f" of printf without its cost: the table
// views and the engineering texts write tens of these for every kept design.
#pragma once

#include <cstddef>

namespace velquor {

// Writes what snprintf(buffer, size, "%*.*f", width, precision, value) writes,
// byte for byte: the correctly rounded decimals (ties as printf rounds the
// exact binary value), right-aligned in `width`, cut to fit `size` bytes
// including the terminating NUL. Returns the length of the whole text.
int fixedPointInto(char* buffer, std::size_t size, double value, int width, int precision);

}  // namespace velquor
