// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scores on and beside every limit of a key: the cases where a grade is
// most easily wrong. Points are counted in hundredths, as integers, so that
// a test can work out the right grade exactly, with no rounding at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace limitscan {

struct Case
{
    std::int64_t maximum;  // in hundredths of a point
    std::int64_t achieved; // in hundredths, a whole number of twentieths
};

// Every maximum from 0,1 to 150 points in tenths (and so every whole and
// half maximum), each with the reached points in twentieths next to each
// limit: on it where a twentieth lands there, and the two twentieths below
// and above it. With `negative`, maximum and reached points are negated,
// which gives the same scores.
std::vector<Case> casesOnLimits(const std::vector<std::int64_t> &limits, std::int64_t top,
                                bool negative);

// "33,2" for 3320: a number text of hundredths.
std::string text(std::int64_t hundredths);

// The hundredths a key field's text holds, or nothing where it holds no
// number of at most two decimals.
std::optional<std::int64_t> hundredths(const std::string &text);

} // namespace limitscan
