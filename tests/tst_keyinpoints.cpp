// SPDX-License-Identifier: GPL-3.0-or-later
// The key in a test's own points, as printed: every range earns its result
// at both ends and the points just beside it do not, the ranges cover every
// hundredth from 0 to the maximum with no gap, and a few ranges worked out
// by hand.

#include "form/memoryform.h"

#include "eval/keyinpoints.h"
#include "eval/liveevaluation.h"
#include "key/presets.h"

#include "support/limitscan.h"
#include "support/suites.h"

#include <string>

using namespace std::string_literals;

namespace {

// Grades a score given in hundredths the way the form itself would. The score is written back to
// text and evaluated under the key the form shows, against the form's own maximum. A score that
// earns nothing comes back as an empty string, which differs from every printed result.
std::string resultAt(const MemoryForm &form, std::int64_t hundredths)
{
    // Dereferenced unchecked; each caller sets the form up from a preset first.
    const KeyArray key = *eval::shownKey(form);
    return eval::resultUnder(form, key, form.maximum, limitscan::text(hundredths))
        .value_or(std::string());
}

} // namespace

// Each test slot runs once for every row its _data slot adds, and QFETCH reads that row's columns
// by name and type.
class TestKeyInPoints : public QObject
{
    Q_OBJECT
private slots:
    void rangesEarnTheirResults_data();
    void rangesEarnTheirResults();
    void rangesWorkedOut_data();
    void rangesWorkedOut();
    void nothingToPrint_data();
    void nothingToPrint();
};

// The maxima include one and two decimals, so range ends that fall between whole points are
// checked too.
void TestKeyInPoints::rangesEarnTheirResults_data()
{
    QTest::addColumn<KeyPreset>("preset");
    QTest::addColumn<std::string>("maximum");

    QTest::newRow("standard key, 40 points") << KeyPreset(presets::standardKey) << "40"s;
    QTest::newRow("standard key, 5,5 points") << KeyPreset(presets::standardKey) << "5,5"s;
    QTest::newRow("standard key, 67,25 points") << KeyPreset(presets::standardKey) << "67,25"s;
    QTest::newRow("linear key, 100 points") << KeyPreset(presets::linearKey) << "100"s;
    QTest::newRow("IHK key, 45 points") << KeyPreset(presets::ihkKey) << "45"s;
    QTest::newRow("MSS points key, 60 points") << KeyPreset(presets::mssPointsKey) << "60"s;
}

void TestKeyInPoints::rangesEarnTheirResults()
{
    QFETCH(KeyPreset, preset);
    QFETCH(std::string, maximum);
    MemoryForm form;
    preset(form);
    form.maximum = maximum;
    const std::vector<eval::PointsRange> ranges = eval::keyInPoints(form);
    QVERIFY(!ranges.empty());

    // From the maximum down to 0, best result first.
    const std::int64_t last = *limitscan::hundredths(maximum);
    // next holds the hundredth the coming range must end on: the maximum at first, then one below
    // the previous range's from. Any gap or overlap between ranges breaks the QCOMPARE on to.
    std::int64_t next = last;
    for (const eval::PointsRange &range : ranges) {
        const std::int64_t from = *limitscan::hundredths(range.from);
        const std::int64_t to = *limitscan::hundredths(range.to);
        QCOMPARE(to, next);
        QVERIFY(from <= to);
        QCOMPARE(resultAt(form, from), range.result);
        QCOMPARE(resultAt(form, to), range.result);
        // The hundredth above the top and the one below the bottom must earn something else, so
        // two neighbouring ranges never share a result. The maximum and 0 have no such neighbour
        // to check.
        QVERIFY(to == last || resultAt(form, to + 1) != range.result);
        QVERIFY(from == 0 || resultAt(form, from - 1) != range.result);
        next = from - 1;
    }
    QCOMPARE(next, std::int64_t(-1)); // down to 0 points
}

// In the IHK row, 91,99 % of 50 is 45,995, so the 2,0 range ends at 45,99, the last hundredth not
// above it. At 100 points a limit equals its points, as 2,6 ends at 77.
void TestKeyInPoints::rangesWorkedOut_data()
{
    QTest::addColumn<KeyPreset>("preset");
    QTest::addColumn<std::string>("maximum");
    QTest::addColumn<std::string>("range"); // result from to limit

    // 83 % of 40 points is exactly 33,2, the top of 2,2; 2,1 shares its
    // limit and so is earned by no points.
    QTest::newRow("standard key, 40 points, 2,2") << KeyPreset(presets::standardKey) << "40"s
                                                  << "2,2 32,01 33,2 83"s;
    QTest::newRow("standard key, 40 points, 1,0") << KeyPreset(presets::standardKey) << "40"s
                                                  << "1,0 38,81 40 100"s;
    QTest::newRow("standard key, 100 points, 2,6") << KeyPreset(presets::standardKey) << "100"s
                                                   << "2,6 74,01 77 77"s;
    QTest::newRow("standard key, 100 points, 6,0") << KeyPreset(presets::standardKey) << "100"s
                                                   << "6,0 0 7 7"s;
    QTest::newRow("IHK key, 50 points, 2,0") << KeyPreset(presets::ihkKey) << "50"s
                                             << "2,0 40,5 45,99 91,99"s;
    QTest::newRow("MSS points key, 100 points, 0 points")
        << KeyPreset(presets::mssPointsKey) << "100"s
        << "0 0 22 22"s;
    QTest::newRow("MSS points key, 100 points, 15 points")
        << KeyPreset(presets::mssPointsKey) << "100"s
        << "15 95,01 100 100"s;
}

// Prints each range as one space-separated line in the column's order and requires the row's line
// to be among them; on failure the message is the expected line.
void TestKeyInPoints::rangesWorkedOut()
{
    QFETCH(KeyPreset, preset);
    QFETCH(std::string, maximum);
    QFETCH(std::string, range);
    MemoryForm form;
    preset(form);
    form.maximum = maximum;
    std::vector<std::string> printed;
    for (const eval::PointsRange &row : eval::keyInPoints(form))
        printed.push_back(row.result + ' ' + row.from + ' ' + row.to + ' ' + row.limit);
    QVERIFY2(std::find(printed.begin(), printed.end(), range) != printed.end(), range.c_str());
}

// None of these maxima gives a positive count of hundredths, or the row pairs a good maximum with
// an inconsistent table. 10^20 points would be 10^22 hundredths, beyond a signed 64-bit count.
void TestKeyInPoints::nothingToPrint_data()
{
    QTest::addColumn<std::string>("maximum");
    QTest::addColumn<bool>("bothHalvesShown");

    QTest::newRow("maximum empty") << ""s << false;
    QTest::newRow("maximum no number") << "abc"s << false;
    QTest::newRow("maximum 0") << "0"s << false;
    QTest::newRow("maximum negative") << "-40"s << false;
    QTest::newRow("maximum too large to count in hundredths")
        << "1"s + std::string(20, '0') << false;
    QTest::newRow("grade and MSS fields both shown") << "40"s << true;
}

// The live evaluation adds a message for a table with both element-0 fields shown, but printing
// the key in points must stay silent and return no ranges.
void TestKeyInPoints::nothingToPrint()
{
    QFETCH(std::string, maximum);
    QFETCH(bool, bothHalvesShown);
    MemoryForm form;
    presets::standardKey(form);
    form.maximum = maximum;
    // Only the last row sets this, showing the MSS field of element 0 beside the preset's grade
    // key.
    form.mssVisible[0] = bothHalvesShown;
    QVERIFY(eval::keyInPoints(form).empty());
    QVERIFY(form.messages.empty());
}

SKALIX_TEST_SUITE(TestKeyInPoints)
#include "tst_keyinpoints.moc"
