// SPDX-License-Identifier: MIT
// The References menu's "Sales Offices" text. The program carries its core
// catalog as built-in data and names no vendor, so the text says so and
// points to where the README describes that data.
#pragma once

namespace velquor {

inline constexpr const char* kSalesOfficesCaption = "Sales Offices";
inline constexpr const char* kSalesOfficesText =
    "The cores this program designs with come from its own built-in catalog data, not from a vendor's "
    "price list, so there are no sales offices to list.\n\n"
    "README.md explains the catalog (\"Catalog data from the command line\"), and References > Cores "
    "Catalog lists every core with its dimensions, magnetic data and estimated price.";

}  // namespace velquor
