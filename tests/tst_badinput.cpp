// SPDX-License-Identifier: GPL-3.0-or-later
// Any text, of any length, in any field of the real window: no crash, no
// hang, no message, and Text3 as the evaluation's rules say.

#include "support/messagewatch.h"
#include "support/suites.h"

#include "ui/formskalix.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The head followed by zeros: digits(308) is 1e308, digits(306, "-1") is -1e306, and digits(400)
// lies beyond the largest double.
QString digits(int zeros, const char *head = "1")
{
    return QString::fromLatin1(head) + QString(zeros, u'0');
}

// A decimal with zeros before a final 1: tiny(320) is 1e-321, a subnormal double, and tiny(400)
// lies below the smallest one and so rounds to zero.
QString tiny(int zeros) { return QStringLiteral("0,") + QString(zeros, u'0') + u'1'; }

} // namespace

// Each slot or row builds its own window, so no row sees what another left in the fields.
class TestBadInput : public QObject
{
    Q_OBJECT
private slots:
    void anyTextAnyField_data();
    void anyTextAnyField();
    void everyCodePointInPointsFields();
    void blanksAroundNumbers_data();
    void blanksAroundNumbers();
    void pastedCells_data();
    void pastedCells();
};

void TestBadInput::anyTextAnyField_data()
{
    // clang-format off
    QTest::addColumn<bool>("mssMode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    const struct
    {
        const char *name;
        QString text;
    } nonsense[] = {
        {"100 000 nines", QString(100000, u'9')},
        {"100 000 letters", QString(100000, u'x')},
        {"100 000 commas", QString(100000, u',')},
        {"emoji", QString::fromUtf8("😀")},
        {"combining accent", QString::fromUtf8("7\u0301")},
        {"arabic-indic digits", QString::fromUtf8("٧٥")},
        {"fullwidth digits", QString::fromUtf8("１００")},
        {"zero-width space", QString::fromUtf8("\u200b100")},
        {"byte order mark", QChar(0xFEFF) + QStringLiteral("100")},
        {"right-to-left mark", QString::fromUtf8("\u200f75")},
        {"lone surrogate", QString(QChar(0xD800)) + u'5'},
        {"nul", QString(QChar(0)) + QStringLiteral("75")},
        {"control character", QStringLiteral("\x01") + QStringLiteral("75")},
        {"line break", QStringLiteral("7\n5")},
        {"too large for a double", digits(400)},
    };
    // Each text goes into seven places: both points fields in grade mode, reached points in MSS
    // mode, and the top and one lower key field of each mode.
    for (const auto &entry : nonsense) {
        QTest::addRow("Text1: %s", entry.name) << false << "Text1" << entry.text << QString();
        QTest::addRow("Text2: %s", entry.name) << false << "Text2" << entry.text << QString();
        QTest::addRow("MSS Text2: %s", entry.name) << true << "Text2" << entry.text << QString();
        // In the top field the run ends and empties Text3; elsewhere the
        // field is passed over.
        QTest::addRow("Text4(0): %s", entry.name) << false << "Text4(0)" << entry.text
                                                  << QString();
        QTest::addRow("Text4(16): %s", entry.name) << false << "Text4(16)" << entry.text
                                                   << "2,5"; // 2,6 passed over

        QTest::addRow("Text5(0): %s", entry.name) << true << "Text5(0)" << entry.text
                                                  << QString();
        QTest::addRow("Text5(5): %s", entry.name) << true << "Text5(5)" << entry.text
                                                  << "11"; // 10 points passed over
    }

    // Numbers at the limits of a double, with maximum 100 and reached 75.
    QTest::newRow("maximum 1e308") << false << "Text1" << digits(308) << "6,0";
    // A maximum of 1e-321 divides the score up past the largest double, so the run ends with Text3
    // empty, as it does for a zero or minus zero maximum.
    QTest::newRow("maximum tiny: score overflows") << false << "Text1" << tiny(320) << QString();
    QTest::newRow("maximum too small to tell from 0") << false << "Text1" << tiny(400)
                                                       << QString();
    QTest::newRow("maximum zero") << false << "Text1" << "0" << QString();
    QTest::newRow("maximum minus zero") << false << "Text1" << "-0,0" << QString();
    // A negative maximum turns the score below zero, which lands on the lowest grade, 6,0, or on 0
    // points in MSS mode.
    QTest::newRow("maximum negative") << false << "Text1" << "-100" << "6,0";
    QTest::newRow("MSS maximum negative") << true << "Text1" << "-100" << "0";
    QTest::newRow("reached 1e306") << false << "Text2" << digits(306) << "";
    QTest::newRow("reached -1e306") << false << "Text2" << digits(306, "-1") << "6,0";
    QTest::newRow("reached 1e308: product overflows") << false << "Text2" << digits(308)
                                                      << QString();
    // 1e-321 reached points make a score of practically zero, grade 6,0 and 0 MSS points; 1e306
    // still stays in range and in MSS mode gives 15.
    QTest::newRow("reached tiny") << false << "Text2" << tiny(320) << "6,0";
    QTest::newRow("MSS reached 1e306") << true << "Text2" << digits(306) << "15";
    QTest::newRow("MSS reached 1e308") << true << "Text2" << digits(308) << QString();
    QTest::newRow("MSS reached tiny") << true << "Text2" << tiny(320) << "0";
    // Only the top field's value enters the product that can overflow, so 1e308 in the field for
    // 2,7 still leaves a grade, 2,7.
    QTest::newRow("limit 1e308 for 2,7") << false << "Text4(17)" << digits(308) << "2,7";
    QTest::newRow("top field 1e308: product overflows") << false << "Text4(0)" << digits(308)
                                                        << QString();
    QTest::newRow("top field tiny") << false << "Text4(0)" << tiny(320) << "6,0";
    // clang-format on
}

void TestBadInput::anyTextAnyField()
{
    QFETCH(bool, mssMode);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, result);

    MessageWatch watch;
    FormSkalix form;
    // Command7 is the MSS points preset; it puts the window in MSS mode before the text is set.
    if (mssMode)
        form.Command7_Click();
    auto *result3 = form.findChild<QLineEdit *>(QStringLiteral("Text3"));
    QVERIFY(!result3->text().isEmpty()); // a grade, which no run may leave standing

    form.findChild<QLineEdit *>(field)->setText(text);
    form.Command8_Click(); // key fields count only once evaluated

    QCOMPARE(result3->text(), result);
    // Checked after the click, so anything the watch caught during the run fails the row.
    QVERIFY(watch.messages.isEmpty());
    QVERIFY(!watch.strayModalSeen);
}

void TestBadInput::everyCodePointInPointsFields()
{
    // Every character of the Basic Multilingual Plane after a number, typed
    // into the points fields: only the accepted forms (a separator, or
    // white space of any kind after the number) give a grade, the others
    // none.
    MessageWatch watch;
    FormSkalix form;
    auto *maximum = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *reached = form.findChild<QLineEdit *>(QStringLiteral("Text2"));
    auto *result = form.findChild<QLineEdit *>(QStringLiteral("Text3"));
    // Every code unit from 1 to 0xFFFE, one at a time, surrogates included as lone units; 0 and
    // 0xFFFF, where the loop stops, are left out.
    for (char16_t c = 1; c < 0xFFFF; ++c) {
        const QChar ch(c);
        // An ASCII digit would only lengthen the number, so those are skipped; digits of other
        // scripts stay in and must give no grade.
        if (ch.isDigit() && c < 0x80)
            continue;
        const bool readable = ch.isSpace() || c == u',' || c == u'.';
        const QString grade = readable ? QStringLiteral("2,6") : QString();
        // Text3 is compared right after setText with no click, as the points fields evaluate when
        // their text changes; each field is put back to its plain number before the other is
        // tried, so only one ever holds the extra character.
        maximum->setText(QStringLiteral("100") + ch);
        QCOMPARE(result->text(), grade);
        maximum->setText(QStringLiteral("100"));
        reached->setText(QStringLiteral("75") + ch);
        QCOMPARE(result->text(), grade);
        reached->setText(QStringLiteral("75"));
    }
    QVERIFY(watch.messages.isEmpty());
}

void TestBadInput::blanksAroundNumbers_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result"); // with 100 maximum and 60 reached

    // With 100 and 60 the score is 60%, grade 3,6; Text4(26) is the field for 3,6, as grade fields
    // rise by a tenth from Text4(0) for 1,0.
    QTest::newRow("reached, no-break space after")
        << "Text2" << QString::fromUtf8("60\u00a0") << "3,6";
    QTest::newRow("maximum, narrow no-break space before")
        << "Text1" << QString::fromUtf8("\u202f100") << "3,6";
    QTest::newRow("key field 3,6, no-break space after: still read")
        << "Text4(26)" << QString::fromUtf8("62\u00a0") << "3,6";
    // A blank inside the number makes the text unreadable, so the 3,6 field is passed over and the
    // grade moves to 3,5.
    QTest::newRow("key field 3,6, no-break space inside: passed over")
        << "Text4(26)" << QString::fromUtf8("6\u00a02") << "3,5";
    // clang-format on
}

void TestBadInput::blanksAroundNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, result);
    MessageWatch watch;
    FormSkalix form;
    // Reached points are set first, so a Text2 row writes over the 60 and its own text is what
    // counts.
    form.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("60"));
    form.findChild<QLineEdit *>(field)->setText(text);
    form.Command8_Click(); // a key field counts once evaluated
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), result);
}

void TestBadInput::pastedCells_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");   // what the field then holds
    QTest::addColumn<QString>("result"); // with 100 maximum and 60 reached: 3,6
    QTest::addColumn<bool>("fromMenu");  // the context menu's "Paste", not the keys

    // A pasted cell ends in a line break that is dropped; 45 of 100 gives 4,6 and 60 of 120 gives
    // 4,4.
    QTest::newRow("reached, cell with line feed") << "Text2" << "45\n" << "45" << "4,6" << false;
    QTest::newRow("reached, cell with CR LF") << "Text2" << "45\r\n" << "45" << "4,6" << false;
    QTest::newRow("maximum, cell with CR LF") << "Text1" << "120\r\n" << "120" << "4,4" << false;
    QTest::newRow("key field 3,6, cell with CR LF")
        << "Text4(26)" << "59\r\n" << "59" << "3,5" << false;
    // Breaks or tabs between cells stay in the field, which then holds no number and so shows no
    // grade.
    QTest::newRow("reached, two cells: no number, no grade")
        << "Text2" << "45\r\n50\r\n" << "45\r\n50" << "" << false;
    QTest::newRow("reached, two cells of a row: no number, no grade")
        << "Text2" << "45\t60" << "45\t60" << "" << false;
    QTest::newRow("reached, cell with CR LF, from the menu")
        << "Text2" << "45\r\n" << "45" << "4,6" << true;
    // clang-format on
}

void TestBadInput::pastedCells()
{
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, fromMenu);
    MessageWatch watch;
    FormSkalix form;
    form.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("60"));
    QGuiApplication::clipboard()->setText(clipboard);
    auto *pasteInto = form.findChild<QLineEdit *>(field);
    // Selecting all makes the paste replace the field's text, which is kept for the undo check.
    pasteInto->selectAll();
    const QString before = pasteInto->text();
    if (fromMenu) {
        // A mouse context menu event at (2, 2) makes the field open its menu, which is then taken
        // as the application's active popup.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                pasteInto->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(pasteInto, &click);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const auto actions = menu->actions();
        // The Paste entry is found by the platform's shortcut text within its label, not by a
        // translated word.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
            return action->text().contains(QKeySequence(QKeySequence::Paste).toString());
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        // Closed after the trigger, so no popup stays open for the key sequences that follow.
        menu->close();
    } else {
        QTest::keySequence(pasteInto, QKeySequence::Paste);
    }
    QCOMPARE(pasteInto->text(), text);
    // One step of the undo history, as any paste.
    QTest::keySequence(pasteInto, QKeySequence::Undo);
    QCOMPARE(pasteInto->text(), before);
    QTest::keySequence(pasteInto, QKeySequence::Redo);
    QCOMPARE(pasteInto->text(), text);
    form.Command8_Click(); // a key field counts once evaluated
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), result);
}

// Registers the class so the suites runner can start it by name.
SKALIX_TEST_SUITE(TestBadInput)
#include "tst_badinput.moc"
