// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaledscore.h"

#include "decimal.h"
#include "numbertext.h"

#include <cmath>

std::optional<KeyLimit> KeyLimit::read(std::string_view text)
{
    const std::optional<double> value = numbertext::read(text);
    if (!value)
        return std::nullopt;
    return KeyLimit{text, *value};
}

std::optional<ScaledScore> ScaledScore::of(std::string_view maximum, std::string_view achieved,
                                           std::string_view top)
{
    const std::optional<double> m = numbertext::read(maximum);
    const std::optional<double> a = numbertext::read(achieved);
    const std::optional<double> t = numbertext::read(top);
    if (!m || !a || !t || *m == 0)
        return std::nullopt;
    const double product = *a * *t;
    ScaledScore score;
    score.value_ = product / *m;
    if (!std::isfinite(score.value_))
        return std::nullopt;
    score.maximum_ = maximum;
    score.achieved_ = achieved;
    score.top_ = top;
    score.normal_ = std::isnormal(*m) && std::isnormal(*a) && std::isnormal(*t)
                    && std::isnormal(product) && std::isnormal(score.value_);
    score.zero_ = product == 0 && (decimal::isZero(achieved) || decimal::isZero(top));
    score.negative_ = *m < 0;
    return score;
}

// When the doubles decide. Each of the four texts reads as the double
// nearest to it, and the product and the quotient are rounded once each:
// with every double normal, each is within a relative 2^-53 of its exact
// value, so the score is within about 5 × 2^-53 of the exact score and the
// limit within 2^-53 of the exact limit. Where the doubles lie further
// apart than 2^-40 of the limit, far more than that, the exact values lie
// the same way round. Zeros and subnormal numbers (a text too small for a
// double reads as one) carry no such bound, but a score of exactly 0 lies
// as the limit's sign says, which rounding never turns.
//
// Otherwise achieved × top / maximum against the limit is achieved × top
// against limit × maximum, the other way round when the maximum is
// negative, decided exactly.
int ScaledScore::compare(const KeyLimit &limit) const
{
    const double l = limit.value;
    if (normal_ && std::isnormal(l) && std::abs(value_ - l) > 0x1p-40 * std::abs(l))
        return value_ < l ? -1 : 1;
    if (zero_ && l != 0)
        return l > 0 ? -1 : 1;
    const int order = decimal::compareProducts(achieved_, top_, limit.text, maximum_);
    return negative_ ? -order : order;
}
