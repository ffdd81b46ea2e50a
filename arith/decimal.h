// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts as the exact decimal values they write, for the few
// comparisons a double cannot decide: "33,2" is 33.2, not the double
// nearest to it, and 33,2 × 100 is exactly 83 × 40.
//
// Slower than a double, so only where a double is too close to call
// (scaledscore.h). Texts of up to 19 significant digits are worked out in
// 64- and 128-bit integers; longer ones digit by digit, of any length.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace decimal {

// ±0.digits × 10^point, the digits without leading or trailing zeros;
// zero has no digits.
struct Decimal
{
    bool negative = false;
    std::string digits;
    std::int64_t point = 0;

    bool isZero() const { return digits.empty(); }
};

// The exact value of a number text: exactly the texts numbertext::read
// reads have one.
std::optional<Decimal> read(std::string_view text);

// The exact product.
Decimal product(const Decimal &a, const Decimal &b);

// -1, 0 or 1 as a is less than, equal to or greater than b.
int compare(const Decimal &a, const Decimal &b);

// -1, 0 or 1 as a × b is less than, equal to or greater than c × d, for
// four number texts that read.
int compareProducts(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

// Whether a number text that reads is exactly 0.
bool isZero(std::string_view text);

} // namespace decimal
