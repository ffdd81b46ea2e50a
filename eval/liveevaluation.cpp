// SPDX-License-Identifier: GPL-3.0-or-later
#include "liveevaluation.h"

#include "arith/numbertext.h"
#include "arith/scaledscore.h"
#include "key/keytable.h"

#include <optional>

namespace eval {

namespace {

using keytable::kGradeFieldCount;
using keytable::kMssFieldCount;

// The worst grade whose limit the score does not exceed; the last match
// wins, so of equal limits the worst grade is shown.
std::string gradeFor(const KeyForm &form, const ScaledScore &score)
{
    int match = -1;
    for (int i = 0; i < kGradeFieldCount; ++i) {
        const std::string text = form.keyText(KeyArray::Grades, i);
        const std::optional<KeyLimit> limit = KeyLimit::read(text);
        if (limit && score.compare(*limit) <= 0)
            match = i;
    }
    return match < 0 ? std::string() : keytable::gradeText(match);
}

// Walking up from the 0-points field: the first field with a limit is
// accepted, every later one while the limit accepted before it is below the
// score. With limits rising towards 15 points this is the fewest points whose
// limit the score does not exceed.
std::string mssPointsFor(const KeyForm &form, const ScaledScore &score)
{
    int accepted = -1;
    std::string acceptedText;
    double acceptedValue = 0;
    for (int k = kMssFieldCount - 1; k >= 0; --k) {
        std::string text = form.keyText(KeyArray::Mss, k);
        const std::optional<KeyLimit> limit = KeyLimit::read(text);
        if (limit && (accepted < 0 || score.compare(KeyLimit{acceptedText, acceptedValue}) > 0)) {
            accepted = k;
            acceptedValue = limit->value;
            acceptedText = std::move(text);
        }
    }
    return accepted < 0 ? std::string() : std::to_string(keytable::mssPoints(accepted));
}

// The run's inputs, where they are complete: the result it writes.
std::optional<std::string> resultFor(KeyForm &form)
{
    // An empty text does not read as a number either.
    const std::string maximum = form.maximumText();
    const std::string achieved = form.achievedText();
    if (!numbertext::isNumeric(maximum) || !numbertext::isNumeric(achieved))
        return std::nullopt;
    const std::optional<KeyArray> shown = shownKey(form);
    if (!shown) {
        form.showMessage(std::string(kInconsistentTableMessage));
        return std::string();
    }
    return resultUnder(form, *shown, maximum, achieved);
}

} // namespace

std::optional<KeyArray> shownKey(const KeyForm &form)
{
    if (!form.isKeyFieldVisible(KeyArray::Mss, 0))
        return KeyArray::Grades;
    if (!form.isKeyFieldVisible(KeyArray::Grades, 0))
        return KeyArray::Mss;
    return std::nullopt;
}

std::optional<std::string> resultUnder(const KeyForm &form, KeyArray key, std::string_view maximum,
                                       std::string_view achieved)
{
    const std::optional<ScaledScore> score =
        ScaledScore::of(maximum, achieved, form.keyText(key, 0));
    if (!score)
        return std::nullopt;
    return key == KeyArray::Grades ? gradeFor(form, *score) : mssPointsFor(form, *score);
}

bool liveEvaluation(KeyForm &form)
{
    // Where no grade can be computed, none is shown either: a grade beside
    // points it does not belong to could be taken for theirs.
    const std::optional<std::string> result = resultFor(form);
    keytable::showResult(form, result.value_or(std::string()));
    return result.has_value();
}

} // namespace eval
