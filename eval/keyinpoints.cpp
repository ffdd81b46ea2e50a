// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyinpoints.h"

#include "liveevaluation.h"

#include "arith/numbertext.h"
#include "key/keytable.h"

#include <cstdint>
#include <optional>

namespace eval {

namespace {

// The maximum in whole hundredths, cut, not rounded: no printed value lies
// above it. Nothing for a maximum that is not positive, or so large that
// hundredths of it no longer fit.
std::optional<std::int64_t> hundredthsOf(const std::string &maximum)
{
    const std::optional<numbertext::Parts> parts = numbertext::parts(maximum);
    if (!parts || parts->negative || parts->whole.size() > 12)
        return std::nullopt;
    std::int64_t hundredths = 0;
    for (const char digit : parts->whole)
        hundredths = hundredths * 10 + (digit - '0');
    for (std::size_t place = 0; place < 2; ++place)
        hundredths =
            hundredths * 10 + (place < parts->fraction.size() ? parts->fraction[place] - '0' : 0);
    return hundredths > 0 ? std::optional(hundredths) : std::nullopt;
}

std::string pointsText(std::int64_t hundredths)
{
    return numbertext::write(double(hundredths) / 100);
}

// The key field whose result a range earns.
int fieldOf(KeyArray key, const std::string &result)
{
    for (int i = 0;
         i < (key == KeyArray::Grades ? keytable::kGradeFieldCount : keytable::kMssFieldCount);
         ++i) {
        if ((key == KeyArray::Grades ? keytable::gradeText(i)
                                     : std::to_string(keytable::mssPoints(i)))
            == result)
            return i;
    }
    return 0;
}

} // namespace

std::vector<PointsRange> keyInPoints(const KeyForm &form)
{
    const std::string maximum = form.maximumText();
    const std::optional<std::int64_t> last = hundredthsOf(maximum);
    const std::optional<KeyArray> key = shownKey(form);
    if (!last || !key)
        return {};
    const auto resultAt = [&](std::int64_t hundredths) {
        return resultUnder(form, *key, maximum, pointsText(hundredths)).value_or(std::string());
    };
    // As the points grow the score moves one way, and the result with it: a
    // growing score matches fewer limits in grade mode and walks further in
    // MSS mode (a falling one the other way round). So the points of one
    // result lie together, and the end of each is found by halving.
    std::vector<PointsRange> ranges;
    for (std::int64_t from = 0; from <= *last;) {
        const std::string result = resultAt(from);
        std::int64_t to = from;
        for (std::int64_t beyond = *last + 1; beyond - to > 1;) {
            const std::int64_t middle = to + (beyond - to) / 2;
            (resultAt(middle) == result ? to : beyond) = middle;
        }
        if (!result.empty()) {
            const std::string limit = form.keyText(*key, fieldOf(*key, result));
            ranges.insert(ranges.begin(), {result, pointsText(from), pointsText(to), limit});
        }
        from = to + 1;
    }
    return ranges;
}

} // namespace eval
