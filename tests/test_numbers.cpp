// The number rules: number to text, masks, rounding, reading typed text, expected answers.
#include "session/numbers.h"

#include <QTest>

using namespace numbers;

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void numberToText_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("noise dropped") << 29.400000000000002 << "29.4";
        QTest::newRow("computed whole") << 1.1 * 1.1 * 100 << "121";
        QTest::newRow("whole") << 150.0 << "150";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("short decimal") << 7.5 << "7.5";
        QTest::newRow("below one") << 0.125 << "0.125";
        QTest::newRow("negative") << -2.25 << "-2.25";
        QTest::newRow("product noise") << 6 * 151.29 << "907.74";
        QTest::newRow("perimeter noise") << 6 * 2.3 << "13.8";
        QTest::newRow("sum noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("large whole") << 1234567.0 << "1234567";
        QTest::newRow("long fraction") << 1.0 / 3.0 << "0.333333333333333";
    }
    void numberToText() {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(Str(x), text);
    }

    void masks_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 12.5 << "###.00" << "12.50";
        QTest::newRow("no digit before point below one") << 0.125 << "###.00" << ".13";
        QTest::newRow("zero") << 0.0 << "###.00" << ".00";
        QTest::newRow("integer digits grow past the mask") << 12345.678 << "###.00" << "12345.68";
        QTest::newRow("half up on the decimal form") << 37.365 << "###.00" << "37.37";
        QTest::newRow("half up 2.125") << 2.125 << "###.00" << "2.13";
        QTest::newRow("1.005 held just below") << 1.005 << "###.00" << "1.01";
        QTest::newRow("below half") << 2.1249 << "###.00" << "2.12";
        QTest::newRow("carry into integer") << 9.999 << "###.00" << "10.00";
        QTest::newRow("three decimals") << 2.125 << "###.000" << "2.125";
        QTest::newRow("three decimals small") << 0.005 << "###.000" << ".005";
        QTest::newRow("signed mask, positive") << 12.5 << "-###.00" << "12.50";
        QTest::newRow("signed mask, negative") << -0.5 << "-###.00" << "-.50";
        QTest::newRow("plain mask keeps minus") << -3.0 << "###.00" << "-3.00";
        QTest::newRow("negative rounds to zero") << -0.001 << "-###.00" << ".00";
        QTest::newRow("two digits") << 5.0 << "00" << "05";
        QTest::newRow("two digits, zero") << 0.0 << "00" << "00";
        QTest::newRow("two digits, rounds") << 59.6 << "00" << "60";
        QTest::newRow("two digits, wide") << 123.0 << "00" << "123";
    }
    void masks() {
        QFETCH(double, x);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(Format(x, mask), text);
    }

    void rounding_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half away from zero") << 2.5 << 0 << 3.0;
        QTest::newRow("negative half away") << -2.5 << 0 << -3.0;
        QTest::newRow("computed half") << 0.1 * 25 << 0 << 3.0;
        QTest::newRow("below half") << 2.4999 << 0 << 2.0;
        QTest::newRow("score half") << 4.0 / 32 * 100 << 0 << 13.0;
        QTest::newRow("two decimals, held below") << 37.365 << 2 << 37.37;
        QTest::newRow("two decimals, 1.005") << 1.005 << 2 << 1.01;
        QTest::newRow("one decimal") << 2.45 << 1 << 2.5;
        QTest::newRow("one decimal noise") << 0.15000000000000002 << 1 << 0.2;
        QTest::newRow("already round") << 12.0 << 2 << 12.0;
    }
    void rounding() {
        QFETCH(double, x);
        QFETCH(int, places);
        QFETCH(double, rounded);
        QCOMPARE(places == 0 ? Round(x) : RoundTo(x, places), rounded);
    }

    void truncation() {
        QCOMPARE(Trunc(7.99), 7);
        QCOMPARE(Trunc(-7.99), -7);
        QCOMPARE(Trunc(0.0), 0);
        QCOMPARE(Trunc(1e12), 2147483647);
    }

    void readingText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("plain");
        QTest::newRow("whole") << "12" << 12.0 << true;
        QTest::newRow("trailing point") << "12." << 12.0 << true;
        QTest::newRow("repaired point") << "0.5" << 0.5 << true;
        QTest::newRow("lone point repaired") << "0." << 0.0 << true;
        QTest::newRow("negative") << "-0.5" << -0.5 << true;
        QTest::newRow("leading zero") << "012" << 12.0 << true;
        QTest::newRow("two points") << "12.5.9" << 12.5 << false;
        QTest::newRow("inner sign") << "1-2" << 1.0 << false;
        QTest::newRow("letters") << "abc" << 0.0 << false;
        QTest::newRow("letters after") << "12cm" << 12.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("sign only") << "-" << 0.0 << false;
        QTest::newRow("blank inside") << "1 2" << 1.0 << false;
    }
    void readingText() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, plain);
        QCOMPARE(Val(text), value);
        QCOMPARE(isPlainDecimal(text), plain);
    }

    void expectedAnswer_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("150") << 150.0 << "cm" << "150";
        QTest::newRow("7.5") << 7.5 << "cm" << "7.50";
        QTest::newRow("2.125") << 2.125 << "cm" << "2.13";
        QTest::newRow("2.1249") << 2.1249 << "cm" << "2.12";
        QTest::newRow("2.1258 truncated first") << 2.1258 << "cm" << "2.13";
        QTest::newRow("3.14159") << 3.14159 << "cm" << "3.14";
        QTest::newRow("0.125") << 0.125 << "cm" << ".13";
        QTest::newRow("0.005") << 0.005 << "cm" << ".01";
        QTest::newRow("not quite whole") << 12.0000000001 << "cm" << "12.00";
        QTest::newRow("2.3449") << 2.3449 << "cm" << "2.34";
        QTest::newRow("37.365 held below") << 37.365 << "cm" << "37.37";
        QTest::newRow("angle unchanged") << 47.3 << "°" << "47.3";
        QTest::newRow("angle whole") << 45.0 << "°" << "45";
        QTest::newRow("litres") << 1.2345 << "litres" << "1.23";
        QTest::newRow("computed whole") << 1.1 * 1.1 * 100 << "cm" << "121.00";
    }
    void expectedAnswer() {
        QFETCH(double, x);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QCOMPARE(expectedAnswerText(x, unit), text);
    }

    void expectedAnswerKeepsWorkingValue() {
        double working = 0;
        QCOMPARE(expectedAnswerText(2.125, QStringLiteral("cm"), &working), QStringLiteral("2.13"));
        QCOMPARE(working, 2.129);
        QCOMPARE(expectedAnswerText(150, QStringLiteral("cm"), &working), QStringLiteral("150"));
        QCOMPARE(working, 150.0);
    }

    void textEqualityIgnoresCase() {
        QVERIFY(sameText(QStringLiteral("Correct."), QStringLiteral("correct.")));
        QVERIFY(!sameText(QStringLiteral("12.50"), QStringLiteral("12.5")));
    }

    // Equal exactly when Qt's comparison with the case ignored finds them equal, either way
    // round: plain ASCII, letters beyond it, a sign that folds to an ASCII letter, and letters
    // outside the first plane (surrogate pairs, whose case shows in their second half).
    void textEqualityIsQtsCaselessComparison_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << QStringLiteral("The AREA is 12 cm.") << QStringLiteral("the area IS 12 CM.") << true;
        QTest::newRow("digit") << QStringLiteral("The area is 12 cm.") << QStringLiteral("The area is 13 cm.") << false;
        QTest::newRow("letter and sign") << QStringLiteral("a[b") << QStringLiteral("A{B") << false;
        QTest::newRow("at and grave") << QStringLiteral("@") << QStringLiteral("`") << false;
        QTest::newRow("longer") << QStringLiteral("Area") << QStringLiteral("Area ") << false;
        QTest::newRow("empty") << QString() << QStringLiteral("") << true;
        QTest::newRow("accents") << QStringLiteral("\u00c9T\u00c9 12") << QStringLiteral("\u00e9t\u00e9 12") << true;
        QTest::newRow("accents differ") << QStringLiteral("\u00c9t\u00e9") << QStringLiteral("\u00e8t\u00e9") << false;
        QTest::newRow("kelvin sign") << QStringLiteral("20 \u212a") << QStringLiteral("20 k") << true;
        QTest::newRow("pi") << QStringLiteral("Take \u03c0 = 3.14") << QStringLiteral("TAKE \u03a0 = 3.14") << true;
        QTest::newRow("outside the first plane") << QStringLiteral("x\U00010400y") << QStringLiteral("X\U00010428Y") << true;
        QTest::newRow("outside, differing") << QStringLiteral("x\U00010400y") << QStringLiteral("x\U00010401y") << false;
    }
    void textEqualityIsQtsCaselessComparison() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(QString::compare(a, b, Qt::CaseInsensitive) == 0, same);  // the rows say what Qt says
        QCOMPARE(sameText(a, b), same);
        QCOMPARE(sameText(b, a), same);
    }
};

QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
