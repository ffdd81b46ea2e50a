// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts as the exact decimal values they write, for the few
// comparisons a double cannot decide: "33,2" is 33.2, not the double
// nearest to it, and 33,2 × 100 is exactly 83 × 40.
//
// Slower than a double, so only where a double is too close to call
// (scaledscore.h). Texts of up to 19 significant digits are worked out in
// 64- and 128-bit integers; longer ones digit by digit, of any length.

#include <string_view>

namespace decimal {

// -1, 0 or 1 as a × b is less than, equal to or greater than c × d, for
// four number texts that read.
int compareProducts(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

// Whether a number text that reads is exactly 0.
bool isZero(std::string_view text);

} // namespace decimal
