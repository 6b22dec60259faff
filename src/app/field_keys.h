// SPDX-License-Identifier: MIT
#pragma once

#include "forms/requirements_form.h"  // FormKey

class QKeyEvent;

namespace velquor {

// The form key of a Qt key event, with its character for a character key.
FormKey formKeyOf(const QKeyEvent& event, char& character);

}  // namespace velquor
