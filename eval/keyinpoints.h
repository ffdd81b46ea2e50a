// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key in a test's own points, for paper: for the maximum entered, which
// reached points earn which grade (in MSS mode, which MSS points). What a
// teacher staples to a test, or files.

#include "key/keyform.h"

#include <string>
#include <vector>

namespace eval {

// The points from one value to another, in hundredths of a point, that
// earn one result under the key.
struct PointsRange
{
    std::string result; // "2,6", or MSS points "12"
    std::string from;   // "74,01"
    std::string to;     // "77"
    std::string limit;  // the result's key field as it stands: "77"
};

// Every result that some reached points from 0 to the maximum earn, in
// hundredths of a point, best result first, each with the points that earn
// it; results no such points earn are left out. Each range is found with
// the evaluation itself, so every value in it earns its result. Nothing
// where there is nothing to print: a maximum that is not a positive number,
// a key whose mode cannot be told, or points that earn no result at all.
std::vector<PointsRange> keyInPoints(const KeyForm &form);

} // namespace eval
