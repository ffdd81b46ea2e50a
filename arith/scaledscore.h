// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reached points on the scale of a grading key, achieved × top /
// maximum, and how they compare with the key's limits.
//
// A score that lands exactly on a limit earns that limit's grade, whatever
// the decimals: 33,2 of 40 points on a key in percent is exactly 83, the
// limit of 2,2. In doubles it is not (33.2 × 100 / 40 gives
// 83.00000000000001, above the limit), so the comparisons here are exact,
// on the decimal values the texts write. They are fast all the same: the
// doubles decide wherever score and limit are far enough apart for their
// rounding not to matter, which is nearly always. The rest, a limit on or
// right beside the score, is decided in integers, or where the texts have
// more digits than 64 bits hold, in decimal digits (decimal.h).

#include <optional>
#include <string>
#include <string_view>

// A limit of the key: its field's text and the double it reads as.
struct KeyLimit
{
    std::string_view text;
    double value = 0;

    // Nothing where the text does not read as a number. The limit refers
    // to the text, which must outlive it.
    static std::optional<KeyLimit> read(std::string_view text);
};

class ScaledScore
{
public:
    // Nothing where no score can be computed: a text that does not read, a
    // maximum of 0, or a score too large for a double.
    static std::optional<ScaledScore> of(std::string_view maximum, std::string_view achieved,
                                         std::string_view top);

    // -1, 0 or 1 as the score is below, equal to or above the limit,
    // exactly as their decimal values compare.
    int compare(const KeyLimit &limit) const;

    // The score in double precision, the product first.
    double value() const { return value_; }

private:
    ScaledScore() = default;

    std::string maximum_;
    std::string achieved_;
    std::string top_;
    double value_ = 0;
    bool normal_ = false;   // every double on the way to the score is normal
    bool zero_ = false;     // the score is exactly 0
    bool negative_ = false; // the maximum is below 0
};
