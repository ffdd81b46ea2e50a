// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader can say about every control, and the window icon.

#include "support/messagewatch.h"
#include "support/suites.h"

#include "ui/formskalix.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QSet>
#include <QtTest>

// Its slots share one window, built once with the test object, and only read from it.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void keyFieldsAreToldApart();
    void spokenNames_data();
    void spokenNames();
    void windowIconSizes();

private:
    // Asks Qt's accessibility layer for the widget's interface; without one the name is empty, so
    // such a control fails the same checks as one with a blank name.
    static QString spokenName(QWidget *widget)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
    FormSkalix m_form;
    MessageWatch m_watch;
};

void TestAccessibility::everyControlHasAName()
{
    // The parent of Text1 is taken as the area holding every control; only its direct children are
    // checked, not the parts inside a control.
    const QWidget *client = m_form.findChild<QWidget *>(QStringLiteral("Text1"))->parentWidget();
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        if (!qobject_cast<QFocusFrame *>(control)) // no control, and never told
            QVERIFY2(!spokenName(control).trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

void TestAccessibility::keyFieldsAreToldApart()
{
    QSet<QString> names;
    // 51 grade fields and 16 points fields: as the set drops repeats, a size of 67 means no two
    // fields share a spoken name.
    for (int i = 0; i < 51; ++i)
        names << spokenName(m_form.findChild<QWidget *>(QStringLiteral("Text4(%1)").arg(i)));
    for (int k = 0; k < 16; ++k)
        names << spokenName(m_form.findChild<QWidget *>(QStringLiteral("Text5(%1)").arg(k)));
    QCOMPARE(names.size(), 67);
}

void TestAccessibility::spokenNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // Text4(i) stands for grade 1,0 plus i tenths (13 gives 2,3) and Text5(k) for 15 − k points,
    // with "Punkt" for exactly one; the Label8 indices are given row by row.
    QTest::newRow("grade 1,0") << "Text4(0)" << "Obergrenze für Note 1,0";
    QTest::newRow("grade 2,3") << "Text4(13)" << "Obergrenze für Note 2,3";
    QTest::newRow("grade 6,0") << "Text4(50)" << "Obergrenze für Note 6,0";
    QTest::newRow("15 points") << "Text5(0)" << "Obergrenze für 15 Punkte";
    QTest::newRow("12 points") << "Text5(3)" << "Obergrenze für 12 Punkte";
    QTest::newRow("1 point") << "Text5(14)" << "Obergrenze für 1 Punkt";
    QTest::newRow("0 points") << "Text5(15)" << "Obergrenze für 0 Punkte";
    QTest::newRow("maximum") << "Text1" << "Maximalpunkte";
    QTest::newRow("reached") << "Text2" << "Erreichte Punkte";
    QTest::newRow("result") << "Text3" << "Erreichte Note";
    QTest::newRow("help button") << "Command5" << "Hilfe";
    QTest::newRow("button caption") << "Command8" << "Berechnen";
    QTest::newRow("points caption") << "Label8(49)" << "15 Punkte";
    QTest::newRow("points caption 1") << "Label8(54)" << "1 Punkt";
    QTest::newRow("points caption 0") << "Label8(33)" << "0 Punkte";
    // clang-format on
}

void TestAccessibility::spokenNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The row's object name is looked up in the window, and its spoken name must match the
    // expected text exactly.
    QCOMPARE(spokenName(m_form.findChild<QWidget *>(control)), name);
}

void TestAccessibility::windowIconSizes()
{
    const QList<QSize> sizes = m_form.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(64, 64))); // 32 at twice the scale
}

// Registers the class under its name, for the suites runner to start alone or along with every
// other class.
SKALIX_TEST_SUITE(TestAccessibility)
#include "tst_accessibility.moc"
