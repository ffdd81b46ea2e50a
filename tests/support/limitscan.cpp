// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitscan.h"

#include <algorithm>

namespace limitscan {

namespace {

// A twentieth of a point in hundredths; reached points are stepped by it, so every case is a whole
// number of twentieths.
constexpr std::int64_t kTwentieth = 5; // hundredths

// Rounds toward minus infinity where C++ division truncates toward zero; for a positive
// denominator, -7 by 2 gives quotient -3, and as -3 × 2 = -6 lies above -7, the result is -4.
std::int64_t floorTo(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

} // namespace

std::vector<Case> casesOnLimits(const std::vector<std::int64_t> &limits, std::int64_t top,
                                bool negative)
{
    std::vector<Case> cases;
    for (std::int64_t maximum = 10; maximum <= 15000; maximum += 10) {
        std::vector<std::int64_t> achieved;
        for (const std::int64_t limit : limits) {
            // The score is on the limit where achieved = limit × maximum / top;
            // in twentieths, that is between below and below + 1.
            const std::int64_t below = floorTo(limit * maximum, top * kTwentieth);
            // Four twentieths around each limit: for limit 5000, top 10000 and maximum 10000,
            // below = 50000000 / 50000 = 1000, so the cases are 49,95, 50, 50,05 and 50,1 points.
            for (std::int64_t twentieths = below - 1; twentieths <= below + 2; ++twentieths)
                achieved.push_back(twentieths * kTwentieth);
        }
        // Close limits yield the same twentieths; sorting and dropping repeats leaves each reached
        // score once per maximum, ascending.
        std::sort(achieved.begin(), achieved.end());
        achieved.erase(std::unique(achieved.begin(), achieved.end()), achieved.end());
        for (const std::int64_t points : achieved)
            cases.push_back(negative ? Case{-maximum, -points} : Case{maximum, points});
    }
    return cases;
}

// 3305 gives "33,05", 3300 gives "33" and -5 gives "-0,05": a decimal zero is written only before
// a nonzero last digit.
std::string text(std::int64_t hundredths)
{
    const std::int64_t size = hundredths < 0 ? -hundredths : hundredths;
    std::string written = hundredths < 0 ? "-" : "";
    written += std::to_string(size / 100);
    const int tenths = int(size % 100 / 10);
    const int last = int(size % 10);
    if (tenths != 0 || last != 0) {
        written += ',';
        written += char('0' + tenths);
        if (last != 0)
            written += char('0' + last);
    }
    return written;
}

std::optional<std::int64_t> hundredths(const std::string &text)
{
    const std::size_t comma = text.find(',');
    const std::string whole = text.substr(0, comma);
    std::string fraction = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    const auto digits = [](const std::string &part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) || fraction.size() > 2)
        return std::nullopt;
    // Pads the decimals to two, so "33,2" gives 3320 and "33" gives 3300; signs, blanks, an empty
    // whole part and a third decimal were turned away above.
    fraction.resize(2, '0');
    return std::stoll(whole) * 100 + std::stoll(fraction);
}

} // namespace limitscan
