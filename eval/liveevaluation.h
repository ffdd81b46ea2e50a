// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live evaluation (Text2_Change): maximum points (Text1) and reached
// points (Text2) are scaled to the key scale of the visible grading key and
// looked up in it; the suggested grade or MSS points go into Text3.
//
//   Text1, Text2 ──read──▶ checks ──▶ mode (Text5(0) / Text4(0) shown?)
//        grade mode: worst grade whose limit the scaled score does not exceed
//        MSS mode:   walk up from 0 points while the limit accepted last
//                    stays below the scaled score
//   ──▶ Text3 (grade text, points, or empty)
//
// The score is compared with the limits exactly as the decimal numbers
// typed compare, so a score on a limit earns that limit's grade
// (arith/scaledscore.h).
//
// Where no grade can be computed the run ends early and empties Text3:
// Text1 empty or not numeric, Text2 not numeric, a maximum of 0, a top
// field (Text4(0) / Text5(0)) that is empty or not numeric, or a scaled
// score too large for a double. Key fields that are empty or not numeric
// are passed over. Nothing is kept from one run to the next.

#include "key/keyform.h"

#include <optional>
#include <string>
#include <string_view>

namespace eval {

inline constexpr std::string_view kInconsistentTableMessage =
    "Fehler! Starten Sie das Programm neu!";

// The key the evaluation looks the score up in, as the visibility of the
// top fields tells it: grade mode where Text5(0) is hidden, else MSS mode
// where Text4(0) is hidden; none where both are shown.
std::optional<KeyArray> shownKey(const KeyForm &form);

// The result for these points under the given key, as the evaluation finds
// it, with nothing shown or told: a grade text or MSS points, empty where no
// field matches; nothing where no score can be computed (maximum, points
// or top field not numeric, a maximum of 0, a score too large).
std::optional<std::string> resultUnder(const KeyForm &form, KeyArray key, std::string_view maximum,
                                       std::string_view achieved);

// Whether the run reached its end; false when it ended early on incomplete
// inputs. Either way Text3 shows the result, empty where there is none, and
// a screen reader is told it, or that these points give no grade.
bool liveEvaluation(KeyForm &form);

} // namespace eval
