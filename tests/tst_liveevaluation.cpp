// SPDX-License-Identifier: GPL-3.0-or-later
// The live evaluation on an in-memory form: both modes, the silent exits,
// ties, error tolerance and the inconsistent table.

#include "form/memoryform.h"

#include "eval/liveevaluation.h"
#include "key/announcement.h"
#include "key/presets.h"

#include "support/limitscan.h"
#include "support/suites.h"

#include <string>

using namespace std::string_literals;

namespace {

// What Text3 showed before the run: a grade the run must not leave beside
// points it cannot grade.
const std::string kPrevious = std::string("3,6");
// The expected result of a run that ends early: Text3 emptied.
const std::string kEndsEarly = std::string("(ends early)");

// A key as "index=text|index=text", for example "0=100|10=90".
void enterKey(MemoryForm &form, KeyArray array, const std::string &key)
{
    // Splits at each '|' (or at the end, when find gives npos), then at the first '=' after the
    // pair's start. For example, "0=100|5=95" sets field 0 to "100", moves begin to 6, sets field
    // 5 to "95", and stops once begin passes the size. The text after '=' is stored as given, even
    // if it is empty or unreadable.
    for (std::size_t begin = 0; begin < key.size();) {
        const std::size_t end = std::min(key.find('|', begin), key.size());
        const std::size_t at = key.find('=', begin);
        form.setKeyText(array, std::stoi(key.substr(begin, at - begin)),
                        key.substr(at + 1, end - at - 1));
        begin = end + 1;
    }
}

// With maximum 50 and 40 reached, the score scales to 80 against the top of 100. It exceeds none
// of the limits 100, 95 and 90 at fields 0, 5 and 10, and the last of these, field 10, gives the
// 2,0 of the first gradeMode row.
const std::string kGradeKey = std::string("0=100|5=95|10=90|20=75|30=60|40=40|50=20");
// 45 of 60 scales to 75. That exceeds field 15's limit of 20 and field 10's limit of 50 but not
// field 5's 75, so the row expects 10 points. A score above every limit earns 15, the points of
// field 0.
const std::string kMssKey = std::string("0=100|5=75|10=50|15=20");
const std::string kHugeNumber = '1' + std::string(300, '0'); // 1e300 still reads
const std::string kTooLarge = '1' + std::string(400, '0');   // beyond a double: does not read

// One run on the row's key in the given mode, with the other array holding
// a key of its own, hidden: the result as expected, no message, and neither
// the inputs nor the key touched.
void checkEvaluation(KeyArray array)
{
    // The columns come from the running row of gradeMode_data or mssMode_data, so both must
    // declare these four names as std::string.
    QFETCH(std::string, key);
    QFETCH(std::string, maximum);
    QFETCH(std::string, achieved);
    QFETCH(std::string, expected);

    MemoryForm form;
    form.setMode(array);
    enterKey(form, KeyArray::Grades, array == KeyArray::Grades ? key : kGradeKey);
    enterKey(form, KeyArray::Mss, array == KeyArray::Mss ? key : kMssKey);
    form.maximum = maximum;
    form.achieved = achieved;
    // A result left over from before. An early exit must empty it, or the comparison with an empty
    // string below fails.
    form.result = kPrevious;
    // A copy taken before the run, used to prove that the run wrote neither key array.
    const MemoryForm before = form;

    const bool reachedEnd = eval::liveEvaluation(form);

    // kEndsEarly is only a marker in the expected column: it stands for an empty result and a
    // false return. An empty expected result, as for a score above the top, must come with a true
    // return, so clearing at the end is told apart from stopping early.
    QCOMPARE(form.result, expected == kEndsEarly ? std::string() : expected);
    QCOMPARE(reachedEnd, expected != kEndsEarly);
    QCOMPARE(form.announcements.size(), std::size_t(1)); // every run tells what it shows
    QVERIFY(form.messages.empty());
    QCOMPARE(form.grades, before.grades);
    QCOMPARE(form.mss, before.mss);
    QCOMPARE(form.maximum, maximum);
    QCOMPARE(form.achieved, achieved);
}

} // namespace

class TestLiveEvaluation : public QObject
{
    Q_OBJECT
private slots:
    void gradeMode_data();
    void gradeMode();
    void mssMode_data();
    void mssMode();
    void unreadableFieldActsAsEmpty_data();
    void unreadableFieldActsAsEmpty();
    void modeIsToldByElementZero();
    void inconsistentTableShowsMessage();
    void hugeTextsInEveryField();
    void toldToAScreenReader_data();
    void toldToAScreenReader();
    void scoresOnAndBesideLimits_data();
    void scoresOnAndBesideLimits();
    void exactWhereDoublesAreNot_data();
    void exactWhereDoublesAreNot();
};

void TestLiveEvaluation::gradeMode_data()
{
    // clang-format off
    QTest::addColumn<std::string>("key");
    QTest::addColumn<std::string>("maximum");
    QTest::addColumn<std::string>("achieved");
    QTest::addColumn<std::string>("expected");

    QTest::newRow("several limits match, worst wins") << kGradeKey << "50"s << "40"s << "2,0"s;
    QTest::newRow("score equal to a limit") << kGradeKey << "50"s << "30"s << "4,0"s;
    QTest::newRow("score below every limit") << kGradeKey << "50"s << "5"s << "6,0"s;
    QTest::newRow("score zero") << kGradeKey << "50"s << "0"s << "6,0"s;
    // 55 of 50 scales to 110, above the top limit of 100, so no field matches; the run still
    // reaches its end.
    QTest::newRow("score above the top clears") << kGradeKey << "50"s << "55"s << ""s;
    QTest::newRow("decimal comma inputs") << kGradeKey << "50,0"s << "40,5"s << "2,0"s;
    QTest::newRow("negative reached") << kGradeKey << "100"s << "-10"s << "6,0"s;
    // Two negatives scale like positives: -40 of -50 is 80, as in the first row.
    QTest::newRow("negative maximum and reached") << kGradeKey << "-50"s << "-40"s << "2,0"s;
    // 40 of -50 scales to -80, which exceeds no limit, so the worst field's 6,0 wins.
    QTest::newRow("negative maximum") << kGradeKey << "-50"s << "40"s << "6,0"s;
    // 97 is within the limits of both field 1 and field 2; the later field, 2, gives 1,2.
    QTest::newRow("tie: the worse of equal limits") << "0=100|1=97|2=97|3=95"s << "100"s << "97"s
                                                     << "1,2"s;
    // The top sets the scale. 80 of 100 times a top of 50 is 40, which is within 50 and 45 but
    // above 35, so field 10 gives 2,0.
    QTest::newRow("key on a 50-point scale") << "0=50|10=45|20=35"s << "100"s << "80"s << "2,0"s;
    QTest::newRow("unreadable field passed over") << "0=100|5=95|10=90|20=abc|30=60|40=40|50=20"s
                                                  << "50"s << "40"s << "2,0"s;
    QTest::newRow("unreadable last field passed over") << "0=100|10=90|50=x"s << "100"s << "10"s
                                                       << "2,0"s;
    // 60 is within 100 at field 0 and 90 at field 20 but above 50 at field 10. The last matching
    // field by index wins, not the lowest matching limit.
    QTest::newRow("limits out of order: last match") << "0=100|10=50|20=90"s << "100"s << "60"s
                                                     << "3,0"s;
    QTest::newRow("huge limit matches") << "0=100|10="s + kHugeNumber << "100"s << "99"s << "2,0"s;
    // The score exceeds field 10's limit of 50 by 10^-7, which leaves only field 0 and its 1,0.
    QTest::newRow("fraction just above a limit") << "0=100|10=50"s << "100"s << "50,0000001"s
                                                 << "1,0"s;

    // The run ends early and empties Text3.
    QTest::newRow("maximum empty") << kGradeKey << ""s << "40"s << kEndsEarly;
    QTest::newRow("maximum not a number") << kGradeKey << "abc"s << "40"s << kEndsEarly;
    QTest::newRow("reached empty") << kGradeKey << "50"s << ""s << kEndsEarly;
    QTest::newRow("reached not a number") << kGradeKey << "50"s << "4x"s << kEndsEarly;
    QTest::newRow("maximum zero") << kGradeKey << "0"s << "40"s << kEndsEarly;
    QTest::newRow("maximum zero with decimals") << kGradeKey << "0,0"s << "40"s << kEndsEarly;
    QTest::newRow("maximum negative zero") << kGradeKey << "-0"s << "40"s << kEndsEarly;
    // A key without a readable field 0 has no top to scale by, so these rows end early whatever
    // the other fields hold.
    QTest::newRow("top field empty") << "10=90|20=75"s << "50"s << "40"s << kEndsEarly;
    QTest::newRow("top field not a number") << "0=hundert|10=90"s << "50"s << "40"s << kEndsEarly;
    QTest::newRow("top field too large to read") << "0="s + kTooLarge << "50"s << "40"s << kEndsEarly;
    // 10^300 reached of a maximum of 10^-301, times the top of 100, is 10^603, beyond the largest
    // double of about 1.8e308.
    QTest::newRow("scaled score overflows") << kGradeKey << "0,"s + std::string(300, '0') + "1"
                                            << kHugeNumber << kEndsEarly;
    // Here the top of 10^300 times 10^300 reached is already 10^600 before the division by a
    // maximum of 1.
    QTest::newRow("product overflows") << "0="s + kHugeNumber << "1"s << kHugeNumber << kEndsEarly;
    // clang-format on
}

void TestLiveEvaluation::gradeMode() { checkEvaluation(KeyArray::Grades); }

void TestLiveEvaluation::mssMode_data()
{
    // clang-format off
    QTest::addColumn<std::string>("key");
    QTest::addColumn<std::string>("maximum");
    QTest::addColumn<std::string>("achieved");
    QTest::addColumn<std::string>("expected");

    QTest::newRow("walks up to 10 points") << kMssKey << "60"s << "45"s << "10"s;
    QTest::newRow("only the 0-points field") << kMssKey << "60"s << "6"s << "0"s;
    QTest::newRow("score above every limit") << kMssKey << "60"s << "70"s << "15"s;
    QTest::newRow("score just above a limit") << kMssKey << "100"s << "75,5"s << "15"s;
    // The first field with a limit is taken whatever the score.
    QTest::newRow("score zero earns the lowest field") << kMssKey << "60"s << "0"s << "0"s;
    QTest::newRow("negative score earns the lowest field") << kMssKey << "60"s << "-6"s << "0"s;
    // Without field 15, the lowest field with a limit is field 10, worth 5 points, and 0 of 100 is
    // within its limit of 50.
    QTest::newRow("lowest field above 0 points") << "0=100|5=75|10=50"s << "100"s << "0"s << "5"s;
    QTest::newRow("unreadable 0-points field passed over") << "0=100|5=75|10=50|15=abc"s << "60"s
                                                           << "6"s << "5"s;
    // Field 10 is skipped. 30 exceeds field 15's limit of 20, and the next readable field, 5 with
    // 75, gives 10 points.
    QTest::newRow("unreadable middle field passed over") << "0=100|5=75|10=x|15=20"s << "100"s
                                                         << "30"s << "10"s;
    QTest::newRow("only the top field") << "0=100"s << "100"s << "50"s << "15"s;

    QTest::newRow("maximum zero") << kMssKey << "0"s << "45"s << kEndsEarly;
    QTest::newRow("reached not a number") << kMssKey << "60"s << "abc"s << kEndsEarly;
    QTest::newRow("top field empty") << "5=75|10=50|15=20"s << "60"s << "45"s << kEndsEarly;
    QTest::newRow("top field not a number") << "0=x|5=75|10=50|15=20"s << "60"s << "45"s << kEndsEarly;
    QTest::newRow("scaled score overflows") << "0="s + kHugeNumber << "1"s << kHugeNumber << kEndsEarly;
    // clang-format on
}

void TestLiveEvaluation::mssMode() { checkEvaluation(KeyArray::Mss); }

// Each text is one that numbertext rejects, kTooLarge among them. Field 0 is left out because an
// unreadable top ends the run instead of being passed over. Row names keep only 8 characters of
// the text, so the 401-digit number still gives a short name.
void TestLiveEvaluation::unreadableFieldActsAsEmpty_data()
{
    QTest::addColumn<bool>("mssMode");
    QTest::addColumn<int>("field");
    QTest::addColumn<std::string>("text");

    const std::vector<std::string> texts{"abc", "1.000,5", "1e5", "nan", "inf", "--1", kTooLarge};
    for (const std::string &text : texts) {
        for (int field : {5, 10, 20, 50})
            QTest::addRow("grade field %d holds %s", field, text.substr(0, 8).c_str())
                << false << field << text;
        for (int field : {5, 10, 15})
            QTest::addRow("MSS field %d holds %s", field, text.substr(0, 8).c_str())
                << true << field << text;
    }
}

// For 25 scores from -10 to 110 in steps of 5, against the maximum the form starts with, a field
// holding the text must give exactly the result of the same field left empty.
void TestLiveEvaluation::unreadableFieldActsAsEmpty()
{
    QFETCH(bool, mssMode);
    QFETCH(int, field);
    QFETCH(std::string, text);

    const KeyArray array = mssMode ? KeyArray::Mss : KeyArray::Grades;
    for (int reached = -10; reached <= 110; reached += 5) {
        MemoryForm withText;
        MemoryForm emptied;
        for (MemoryForm *form : {&withText, &emptied}) {
            form->setMode(array);
            enterKey(*form, array, mssMode ? kMssKey : kGradeKey);
            form->achieved = std::to_string(reached);
        }
        withText.setKeyText(array, field, text);
        emptied.setKeyText(array, field, std::string());
        eval::liveEvaluation(withText);
        eval::liveEvaluation(emptied);
        QCOMPARE(withText.result, emptied.result);
    }
}

void TestLiveEvaluation::modeIsToldByElementZero()
{
    // Text5(0) hidden means grade mode, whatever Text4(0) shows.
    MemoryForm form;
    form.setMode(KeyArray::Grades);
    form.gradeVisible[0] = false;
    enterKey(form, KeyArray::Grades, kGradeKey);
    enterKey(form, KeyArray::Mss, kMssKey);
    eval::liveEvaluation(form); // 75 of 100 under the grade key
    QCOMPARE(form.result, std::string("3,0"));

    // Text5(0) shown and Text4(0) hidden means MSS mode.
    form.setMode(KeyArray::Mss);
    // Hiding a field other than element 0 does not switch the mode back. 75 of 100 is within field
    // 5's limit of 75, which gives 10 points.
    form.mssVisible[15] = false;
    eval::liveEvaluation(form);
    QCOMPARE(form.result, std::string("10"));
}

void TestLiveEvaluation::inconsistentTableShowsMessage()
{
    MemoryForm form;
    enterKey(form, KeyArray::Grades, kGradeKey);
    form.mssVisible[0] = true; // both element-0 fields shown
    form.result = kPrevious;
    eval::liveEvaluation(form);
    // The message is compared as exact text, and the result left over from before must be emptied
    // as well.
    QCOMPARE(form.messages, std::vector<std::string>{"Fehler! Starten Sie das Programm neu!"});
    QCOMPARE(form.result, std::string());

    // The input checks come first: no message when they end the run.
    form.messages.clear();
    form.result = kPrevious;
    form.achieved = std::string("x");
    eval::liveEvaluation(form);
    QVERIFY(form.messages.empty());
    QCOMPARE(form.result, std::string());
}

void TestLiveEvaluation::hugeTextsInEveryField()
{
    // 100 000 sevens before the comma make a number of about 10^99 999, far beyond a double. The
    // garbage is 100 000 emoji, 400 000 bytes in UTF-8.
    const std::string pasted = std::string(100000, '7') + ',' + std::string(100, '3');
    std::string garbage;
    for (int i = 0; i < 100000; ++i)
        garbage += "\U0001F600";
    MemoryForm form;
    for (int i = 0; i < keytable::kGradeFieldCount; ++i)
        form.grades[std::size_t(i)] = i % 2 ? pasted : garbage;
    form.grades[0] = std::string("100");
    form.maximum = pasted;
    form.achieved = pasted;
    form.result = kPrevious;
    eval::liveEvaluation(form); // 100 000 digits are too large to read
    QCOMPARE(form.result, std::string());

    form.maximum = std::string("100");
    form.achieved = std::string("50");
    form.result = kPrevious;
    eval::liveEvaluation(form);
    QCOMPARE(form.result, std::string("1,0")); // the only readable field is the top
}

void TestLiveEvaluation::toldToAScreenReader_data()
{
    QTest::addColumn<bool>("mssMode");
    QTest::addColumn<std::string>("result");
    QTest::addColumn<std::string>("words");

    QTest::newRow("a grade") << false << "3,6"s
                             << "Note 3,6"s;
    QTest::newRow("the best grade") << false << "1,0"s
                                    << "Note 1,0"s;
    QTest::newRow("no grade") << false << ""s
                              << "Keine Note"s;
    QTest::newRow("0 points") << true << "0"s
                              << "0 Punkte"s;
    QTest::newRow("1 point") << true << "1"s
                             << "1 Punkt"s;
    QTest::newRow("2 points") << true << "2"s
                              << "2 Punkte"s;
    QTest::newRow("15 points") << true << "15"s
                               << "15 Punkte"s;
    QTest::newRow("no points") << true << ""s
                               << "Keine Note"s;
}

void TestLiveEvaluation::toldToAScreenReader()
{
    QFETCH(bool, mssMode);
    QFETCH(std::string, result);
    QFETCH(std::string, words);
    MemoryForm form;
    form.setMode(mssMode ? KeyArray::Mss : KeyArray::Grades);
    QCOMPARE(announcement::words(form, result), words);
}

void TestLiveEvaluation::scoresOnAndBesideLimits_data()
{
    QTest::addColumn<KeyPreset>("preset");
    QTest::addColumn<bool>("negative");

    QTest::newRow("standard key") << KeyPreset(presets::standardKey) << false;
    QTest::newRow("linear key") << KeyPreset(presets::linearKey) << false;
    QTest::newRow("IHK key") << KeyPreset(presets::ihkKey) << false;
    QTest::newRow("MSS points key") << KeyPreset(presets::mssPointsKey) << false;
    QTest::newRow("standard key, negative points") << KeyPreset(presets::standardKey) << true;
    QTest::newRow("MSS points key, negative points") << KeyPreset(presets::mssPointsKey) << true;
}

// Every preset's key, against the rule worked out in whole hundredths:
// a score earns the worst grade whose limit it does not exceed; in MSS mode
// the fewest points whose limit it does not exceed, or 15 above them all.
void TestLiveEvaluation::scoresOnAndBesideLimits()
{
    QFETCH(KeyPreset, preset);
    QFETCH(bool, negative);
    MemoryForm form;
    preset(form);
    // The preset's mode is read back from whether it showed the MSS field of element 0.
    const bool mssMode = form.mssVisible[0];
    const KeyArray array = mssMode ? KeyArray::Mss : KeyArray::Grades;
    const int fields = mssMode ? keytable::kMssFieldCount : keytable::kGradeFieldCount;

    // An empty or unreadable field is held as an empty optional and is skipped both in the limits
    // and when working out the expected result.
    std::vector<std::optional<std::int64_t>> key; // by field, in hundredths
    std::vector<std::int64_t> limits;
    for (int i = 0; i < fields; ++i) {
        const std::string text = form.keyText(array, i);
        key.push_back(limitscan::hundredths(text));
        // Every nonempty preset field must read as hundredths; on failure the message names the
        // text.
        QVERIFY2(key.back() || text.empty(), text.c_str());
        if (key.back())
            limits.push_back(*key.back());
    }
    // Field 0 is the top that scores scale to, and each preset is expected to fill it.
    const std::int64_t top = *key[0];

    // Each case gives a maximum and an achieved score, both in hundredths.
    for (const limitscan::Case &scan : limitscan::casesOnLimits(limits, top, negative)) {
        // achieved × top / maximum <= limit, turned round for a negative maximum
        const auto atMost = [&](std::int64_t limit) {
            // The comparison is made without division, so whole hundredths stay exact. For 33,2 of
            // 40 under a top of 100 against a limit of 83, it compares 3320 × 10000 with 8300 ×
            // 4000; both are 33 200 000, so the score lies on the limit.
            const std::int64_t score = scan.achieved * top;
            const std::int64_t bound = limit * scan.maximum;
            return scan.maximum > 0 ? score <= bound : score >= bound;
        };
        std::string expected;
        if (mssMode) {
            expected = "15";
            // Walking from 15 points down, each field whose limit is not exceeded overwrites the
            // answer, so the fewest such points remain. If no field matches, the answer stays 15.
            for (int points = 15; points >= 0; --points) {
                const auto &limit = key[std::size_t(keytable::mssPoints(points))];
                if (limit && atMost(*limit))
                    expected = std::to_string(points);
            }
        } else {
            // Fields are taken in index order, each match overwriting the last, so the highest
            // matching field's grade remains. If nothing matches, the expected result stays empty.
            for (int i = 0; i < fields; ++i) {
                if (key[std::size_t(i)] && atMost(*key[std::size_t(i)]))
                    expected = keytable::gradeText(i);
            }
        }
        form.maximum = limitscan::text(scan.maximum);
        form.achieved = limitscan::text(scan.achieved);
        eval::liveEvaluation(form);
        // Stops at the first case that differs, with a message naming the score, the maximum, the
        // result and the expected result.
        if (form.result != expected) {
            const std::string what = form.achieved + " of " + form.maximum + ": " + form.result
                                     + " instead of " + expected;
            QFAIL(what.c_str());
        }
    }
}

void TestLiveEvaluation::exactWhereDoublesAreNot_data()
{
    // clang-format off
    QTest::addColumn<std::string>("key");
    QTest::addColumn<std::string>("maximum");
    QTest::addColumn<std::string>("achieved");
    QTest::addColumn<std::string>("expected");

    // A limit just above or below the score by less than a double can tell.
    const std::string justAbove83 = "83,"s + std::string(30, '0') + '1';
    const std::string justBelow83 = "82,"s + std::string(30, '9');
    // Both texts differ from 83 by far less than the spacing of doubles near 83, about 1.4e-14, so
    // as doubles both would equal 83.
    QTest::newRow("limit above the score by 10^-31")
        << "0=100|10=" + justAbove83 + "|20=50" << "100"s << "83"s << "2,0"s;
    QTest::newRow("limit below the score by 10^-31")
        << "0=100|10=" + justBelow83 + "|20=50" << "100"s << "83"s << "1,0"s;
    QTest::newRow("reached above a limit by 10^-31")
        << "0=100|10=83|20=50"s << "100"s << justAbove83 << "1,0"s;
    // -83 minus 10^-31 of -100 scales to 83 plus 10^-31, just above field 10's limit of 83, so
    // only field 0 remains.
    QTest::newRow("negative points above a limit by 10^-31")
        << "0=100|10=83|20=50"s << "-100"s << '-' + justAbove83 << "1,0"s;
    QTest::newRow("negative points below a limit by 10^-31")
        << "0=100|10=83|20=50"s << "-100"s << '-' + justBelow83 << "2,0"s;
    // 33,2 of 40 is exactly 83 %, on field 10's limit, however many trailing zeros follow.
    QTest::newRow("reached on a limit, long digits")
        << "0=100|10=83|20=50"s << "40"s << "33,2000000000000000000000000"s << "2,0"s;
    // Too small for a double, and yet not 0.
    const std::string tiny = "0,"s + std::string(400, '0') + '1';
    // tiny is 10^-401, above field 10's limit of 0, so only field 0 matches.
    QTest::newRow("a tiny score is above a limit of 0")
        << "0=100|10=0|20=-1"s << "100"s << tiny << "1,0"s;
    QTest::newRow("a tiny negative limit is below a score of 0")
        << "0=100|10=0|20=-"s + tiny << "100"s << "0"s << "2,0"s;
    // Field 10's limit and the score are both 1.1 × 10^-401, and field 20's limit is 10^-401, so
    // the score lies on field 10's limit.
    QTest::newRow("a tiny limit is below a tiny score")
        << "0=100|10="s + tiny + "1|20=" + tiny << "100"s << tiny + '1' << "2,0"s;
    // A product too small for a double, of a score that is not: 10^-200 ×
    // 10^-200 / 10^-300 is 10^-100, above a top of 10^-200.
    const std::string e200 = "0,"s + std::string(199, '0') + '1';
    QTest::newRow("a score whose product is too small for a double")
        << "0="s + e200 + "|10=1|20=0," + std::string(149, '0') + '1'
        << "0,"s + std::string(299, '0') + '1' << e200 << "2,0"s;
    // 10^-400 × 10^300 is 10^-100, above a limit of 10^-200.
    QTest::newRow("a tiny score of a huge top")
        << "0=1"s + std::string(300, '0') + "|10=" + e200 + "|20=0"
        << "1"s << "0,"s + std::string(399, '0') + '1' << "1,0"s;
    // The top is 10^-401 and field 10's limit is 83 × 10^-403, which is 0,83 of the top. 33,2 of
    // 40 is the same share, so field 10 gives 2,0.
    QTest::newRow("a tiny top keeps the key's proportions")
        << "0="s + tiny + "|10=0,"s + std::string(400, '0') + "083|20=0"
        << "40"s << "33,2"s << "2,0"s;
    // clang-format on
}

// There is no setMode call: the rows expect grade results from the form as it is built.
void TestLiveEvaluation::exactWhereDoublesAreNot()
{
    QFETCH(std::string, key);
    QFETCH(std::string, maximum);
    QFETCH(std::string, achieved);
    QFETCH(std::string, expected);
    MemoryForm form;
    enterKey(form, KeyArray::Grades, key);
    form.maximum = maximum;
    form.achieved = achieved;
    eval::liveEvaluation(form);
    QCOMPARE(form.result, expected);
}

SKALIX_TEST_SUITE(TestLiveEvaluation)
#include "tst_liveevaluation.moc"
