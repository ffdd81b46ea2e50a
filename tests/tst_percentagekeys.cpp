// SPDX-License-Identifier: GPL-3.0-or-later
// The standard and MSS percentage keys and the searches built on them.

#include "form/memoryform.h"

#include "arith/percentagekeys.h"

#include "support/suites.h"

#include <string>

using namespace std::string_literals;

using Skalix::KeyValue;

// Registering KeyValue with the meta-type system lets it serve as a QTest data column and be read
// back with QFETCH in keys().
Q_DECLARE_METATYPE(KeyValue)

namespace {

// "" for the empty text, "unset", or the number written out.
std::string describe(const KeyValue &value)
{
    // Numbers are printed with 17 significant digits, enough to round-trip any double, so a
    // failure message tells 1.2 apart from a result that only rounds to it.
    if (const double *number = std::get_if<double>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", *number);
        return text;
    }
    // Texts are quoted so that the empty text prints as "" and cannot be confused with an unset
    // value.
    if (const std::string *text = std::get_if<std::string>(&value))
        return '"' + *text + '"';
    // Any alternative other than a double or a text is reported as unset.
    return std::string("unset");
}

// The exact message a key must post for a negative percentage; keys() expects it once or not at
// all.
const std::string kNegative = std::string("Es wurden weniger als 0 Punkte erreicht!");

} // namespace

using Key = KeyValue (*)(const KeyValue &, MessageSink &);
using Search = std::optional<int> (*)(double, MessageSink &);
// Registering the function-pointer types lets each data row pick which key or search the shared
// test body calls.
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Search)

class TestPercentageKeys : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each data slot first and then the matching test slot once per row it added.
    void keys_data();
    void keys();
    void searches_data();
    void searches();
    void searchesShowNoMessage();
};

void TestPercentageKeys::keys_data()
{
    // clang-format off
    QTest::addColumn<Key>("key");
    QTest::addColumn<KeyValue>("percentage");
    QTest::addColumn<KeyValue>("result");
    QTest::addColumn<bool>("message");

    // Out-of-range and non-numeric input must yield the empty text, not an unset value, so rows
    // compare against this.
    const KeyValue none = std::string();
    const Key grade = Skalix::prozentnote;
    QTest::newRow("grade of 100") << grade << KeyValue(100.0) << KeyValue(1.0) << false;
    QTest::newRow("grade of 98") << grade << KeyValue(98.0) << KeyValue(1.0) << false;
    // 97.9 skips 1.1 and lands on 1.2, so a percentage just below a limit falls to the next listed
    // grade.
    QTest::newRow("grade of 97.9") << grade << KeyValue(97.9) << KeyValue(1.2) << false;
    QTest::newRow("grade of 100.05") << grade << KeyValue(100.05) << KeyValue(1.0) << false;
    // 100.1 still earns 1.0 while 100.2 gives the empty text, so the top bound is inclusive.
    QTest::newRow("grade of 100.1, the top bound")
        << grade << KeyValue(100.1) << KeyValue(1.0) << false;
    QTest::newRow("grade of 100.2, above") << grade << KeyValue(100.2) << none << false;
    QTest::newRow("grade of 75") << grade << KeyValue(75.0) << KeyValue(2.6) << false;
    // 75 and 74.99 straddle a limit: 2.6 at 75, 2.8 just below it; 77.99 and 78 show the same
    // pattern one step up.
    QTest::newRow("grade of 74.99") << grade << KeyValue(74.99) << KeyValue(2.8) << false;
    QTest::newRow("grade of 77.99") << grade << KeyValue(77.99) << KeyValue(2.6) << false;
    QTest::newRow("grade of 78") << grade << KeyValue(78.0) << KeyValue(2.4) << false;
    QTest::newRow("grade of 43") << grade << KeyValue(43.0) << KeyValue(4.6) << false;
    QTest::newRow("grade of 8") << grade << KeyValue(8.0) << KeyValue(5.8) << false;
    QTest::newRow("grade of 7") << grade << KeyValue(7.0) << KeyValue(6.0) << false;
    // Zero gets the worst grade silently, while any negative percentage also gets the worst grade
    // but posts kNegative.
    QTest::newRow("grade of 0, no message") << grade << KeyValue(0.0) << KeyValue(6.0) << false;
    QTest::newRow("grade of -1, message") << grade << KeyValue(-1.0) << KeyValue(6.0) << true;
    QTest::newRow("grade of the empty text") << grade << KeyValue(std::string()) << none << false;
    QTest::newRow("grade of unset") << grade << KeyValue() << none << false;
    // A text with a decimal comma is read as the number 97.9 and graded the same.
    QTest::newRow("grade of a number text")
        << grade << KeyValue(std::string("97,9")) << KeyValue(1.2) << false;
    QTest::newRow("grade of letters") << grade << KeyValue(std::string("abc")) << none << false;

    const Key points = Skalix::prozentpunkte;
    // Unlike the grade key, the points key has no upper cut-off: 150 % still yields 15.
    QTest::newRow("points of 150") << points << KeyValue(150.0) << KeyValue(15.0) << false;
    QTest::newRow("points of 100") << points << KeyValue(100.0) << KeyValue(15.0) << false;
    QTest::newRow("points of 95.5") << points << KeyValue(95.5) << KeyValue(15.0) << false;
    // At 95, 45 and 22 the result drops one step, while half a percent more climbs back up.
    QTest::newRow("points of 95") << points << KeyValue(95.0) << KeyValue(14.0) << false;
    QTest::newRow("points of 46") << points << KeyValue(46.0) << KeyValue(4.0) << false;
    QTest::newRow("points of 45") << points << KeyValue(45.0) << KeyValue(3.0) << false;
    QTest::newRow("points of 38.5") << points << KeyValue(38.5) << KeyValue(3.0) << false;
    QTest::newRow("points of 22.5") << points << KeyValue(22.5) << KeyValue(1.0) << false;
    QTest::newRow("points of 22") << points << KeyValue(22.0) << KeyValue(0.0) << false;
    QTest::newRow("points of 0") << points << KeyValue(0.0) << KeyValue(0.0) << false;
    // A negative percentage is clamped to 0 points and posts the same kNegative message as the
    // grade key.
    QTest::newRow("points of -0.5, message")
        << points << KeyValue(-0.5) << KeyValue(0.0) << true;
    QTest::newRow("points of the empty text") << points << KeyValue(std::string()) << none << false;
    QTest::newRow("points of unset") << points << KeyValue() << none << false;
    // clang-format on
}

void TestPercentageKeys::keys()
{
    QFETCH(Key, key);
    QFETCH(KeyValue, percentage);
    QFETCH(KeyValue, result);
    QFETCH(bool, message);
    MemoryForm form;
    // The MemoryForm acts as the MessageSink, collecting every message the key posts.
    const KeyValue actual = key(percentage, form);
    // QVERIFY2 compares the variants directly and prints the actual value through describe on
    // failure.
    QVERIFY2(actual == result, describe(actual).c_str());
    // The message list must match exactly, so a duplicated or unexpected message fails the row.
    QCOMPARE(form.messages,
             message ? std::vector<std::string>{kNegative} : std::vector<std::string>{});
}

void TestPercentageKeys::searches_data()
{
    QTest::addColumn<Search>("search");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("limit"); // -1: no value

    const Search grade = Skalix::notengrenze;
    // A grade at or below 1,0 maps to the top limit of 100, so values better than the scale are
    // clamped.
    QTest::newRow("limit of 1,0") << grade << 1.0 << 100;
    QTest::newRow("limit below 1") << grade << 0.5 << 100;
    QTest::newRow("limit of 1,1") << grade << 1.1 << 97;
    QTest::newRow("limit of 1,2") << grade << 1.2 << 97;
    QTest::newRow("limit of 2,0") << grade << 2.0 << 86;
    QTest::newRow("limit of 2,6") << grade << 2.6 << 77;
    QTest::newRow("limit of 4,8") << grade << 4.8 << 42;
    QTest::newRow("limit of 5,9") << grade << 5.9 << 7;
    QTest::newRow("limit of 6,0") << grade << 6.0 << 7;
    // A grade above 6,0 is off the scale and yields no limit, written as -1.
    QTest::newRow("limit of 6,1") << grade << 6.1 << -1;
    // 1,1 + 0,1 is a hair above the key's 1,2, so 96 and 97 no longer count.
    QTest::newRow("limit of 1,2 summed in floating point") << grade << 1.1 + 0.1 << 95;

    const Search points = Skalix::punktegrenze;
    QTest::newRow("limit of 15 points") << points << 15.0 << 100;
    // Points above 15 clamp to the top limit of 100, and negative points yield no limit.
    QTest::newRow("limit above 15 points") << points << 20.0 << 100;
    QTest::newRow("limit of 14 points") << points << 14.0 << 95;
    QTest::newRow("limit of 4 points") << points << 4.0 << 50;
    QTest::newRow("limit of 1 point") << points << 1.0 << 29;
    QTest::newRow("limit of 0 points") << points << 0.0 << 22;
    QTest::newRow("limit of -1 points") << points << -1.0 << -1;
}

void TestPercentageKeys::searches()
{
    QFETCH(Search, search);
    QFETCH(double, value);
    QFETCH(int, limit);
    MemoryForm form;
    // value_or(-1) turns an empty result into the -1 sentinel used by the limit column.
    QCOMPARE(search(value, form).value_or(-1), limit);
    // Searches must never post messages, even when they find no limit.
    QVERIFY(form.messages.empty());
}

void TestPercentageKeys::searchesShowNoMessage()
{
    MemoryForm form;
    // i/10.0 sweeps grades from -1.0 to 7.0 in tenths and i/4.0 sweeps points from -2.5 to 17.5 in
    // quarters, crossing both ends of each scale; only the message list is checked, not the
    // results.
    for (int i = -10; i <= 70; ++i) {
        Skalix::notengrenze(i / 10.0, form);
        Skalix::punktegrenze(i / 4.0, form);
    }
    QVERIFY(form.messages.empty());
}

SKALIX_TEST_SUITE(TestPercentageKeys)
#include "tst_percentagekeys.moc"
