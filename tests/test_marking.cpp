// Marking a typed answer against its expected text, the verdict and the score.
#include "session/marking.h"
#include "session/module1.h"
#include "session/numbers.h"

#include <QTest>

using namespace marking;

class MarkingTest : public QObject {
    Q_OBJECT
private slots:
    void repairs_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("repaired");
        QTest::newRow("leading point") << ".5" << "0.5";
        QTest::newRow("lone point") << "." << "0.";
        QTest::newRow("minus point") << "-.5" << "-0.5";
        QTest::newRow("untouched") << "12.5" << "12.5";
        QTest::newRow("untouched minus") << "-1.5" << "-1.5";
        // Pasting brings blanks along; those around the number go, before the point repairs.
        QTest::newRow("blank before") << " 69.71" << "69.71";
        QTest::newRow("blanks after") << "69.71  " << "69.71";
        QTest::newRow("tab and line break") << "\t69.71\r\n" << "69.71";
        QTest::newRow("no-break spaces") << QStringLiteral("\u00a069.71\u202f") << "69.71";
        QTest::newRow("blank, then point") << " .5" << "0.5";
        QTest::newRow("blank, then minus point") << "\t-.5 " << "-0.5";
        QTest::newRow("blank inside stays") << " 69 .71 " << "69 .71";
        QTest::newRow("blanks only") << " \t" << "";
    }
    void repairs() {
        QFETCH(QString, typed);
        QFETCH(QString, repaired);
        QCOMPARE(repairAnswer(typed), repaired);
    }

    // Every marking case names the exact answer, so the expected text comes from the real rule.
    void answers_data() {
        QTest::addColumn<double>("exact");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("12.50: 12.5") << 12.5 << "cm" << "12.5" << true;
        QTest::newRow("12.50: 12.50") << 12.5 << "cm" << "12.50" << true;
        QTest::newRow("12.50: 12.500 (three decimals)") << 12.5 << "cm" << "12.500" << false;
        QTest::newRow("12.50: 12.49") << 12.5 << "cm" << "12.49" << false;
        QTest::newRow("12: 12") << 12.0 << "cm" << "12" << true;
        QTest::newRow("12: 12.") << 12.0 << "cm" << "12." << true;
        QTest::newRow("12: 12.0") << 12.0 << "cm" << "12.0" << true;
        QTest::newRow("12: 12.00") << 12.0 << "cm" << "12.00" << true;
        QTest::newRow("12: 012") << 12.0 << "cm" << "012" << true;
        QTest::newRow("12: 12.000") << 12.0 << "cm" << "12.000" << false;
        QTest::newRow("12.00: 12") << 12.0000000001 << "cm" << "12" << true;
        QTest::newRow("12.00: 12.0") << 12.0000000001 << "cm" << "12.0" << true;
        QTest::newRow("angle 22.5: 22.5") << 22.5 << "°" << "22.5" << true;
        QTest::newRow("angle 22.5: 22.50") << 22.5 << "°" << "22.50" << true;
        QTest::newRow("angle 22.5: 22.500") << 22.5 << "°" << "22.500" << false;
        QTest::newRow("0.5: .5") << 0.5 << "cm" << ".5" << true;
        QTest::newRow("0.5: 0.5") << 0.5 << "cm" << "0.5" << true;
        QTest::newRow("0.5: 0.50") << 0.5 << "cm" << "0.50" << true;
        QTest::newRow("2.125: 2.13") << 2.125 << "cm" << "2.13" << true;
        QTest::newRow("2.125: 2.125 (three decimals)") << 2.125 << "cm" << "2.125" << false;
        QTest::newRow("37.365: 37.37") << 37.365 << "cm" << "37.37" << true;
        QTest::newRow("37.365: 37.36") << 37.365 << "cm" << "37.36" << false;
        QTest::newRow("12.5: pasted 12.5.9") << 12.5 << "cm" << "12.5.9" << false;
        QTest::newRow("12.5: pasted 12.50.1") << 12.5 << "cm" << "12.50.1" << false;
        QTest::newRow("1: pasted 1-2") << 1.0 << "cm" << "1-2" << false;
        QTest::newRow("12: pasted 12cm") << 12.0 << "cm" << "12cm" << false;
        QTest::newRow("0: pasted letters") << 0.0 << "cm" << "abc" << false;
        QTest::newRow("negative never right") << 3.0 << "cm" << "-3" << false;
        // Blanks around a right number leave it right; nothing else about it changes.
        QTest::newRow("69.71: pasted ' 69.71'") << 69.71 << "cm" << " 69.71" << true;
        QTest::newRow("69.71: pasted tab, no-break space") << 69.71 << "cm" << QStringLiteral("\t69.71\u00a0") << true;
        QTest::newRow("12: pasted ' 12. '") << 12.0 << "cm" << " 12. " << true;
        QTest::newRow("0.5: pasted ' .5'") << 0.5 << "cm" << " .5" << true;
        QTest::newRow("angle 22.5: pasted '22.50 '") << 22.5 << "°" << "22.50 " << true;
        QTest::newRow("12.50: pasted ' 12.500' (three decimals)") << 12.5 << "cm" << " 12.500" << false;
        QTest::newRow("12: pasted ' 13 '") << 12.0 << "cm" << " 13 " << false;
        QTest::newRow("69.71: pasted '69 .71'") << 69.71 << "cm" << "69 .71" << false;
        QTest::newRow("69.71: pasted '6 9.71'") << 69.71 << "cm" << "6 9.71" << false;
        QTest::newRow("0: pasted blanks") << 0.0 << "cm" << "  " << false;
        // The invisible characters of text copied from a web page or a document count as
        // blanks: around the number they leave it right, inside it they make it wrong.
        QTest::newRow("69.71: pasted zero-width space before") << 69.71 << "cm" << QStringLiteral("\u200b69.71") << true;
        QTest::newRow("69.71: pasted word joiner, byte-order mark") << 69.71 << "cm" << QStringLiteral("\u206069.71\ufeff") << true;
        QTest::newRow("12: pasted direction mark, no-break space") << 12.0 << "cm" << QStringLiteral("\u200e\u00a012") << true;
        QTest::newRow("0.5: pasted zero-width space, '.5'") << 0.5 << "cm" << QStringLiteral("\u200b.5 ") << true;
        QTest::newRow("69.71: pasted '69<zero-width space>.71'") << 69.71 << "cm" << QStringLiteral("69\u200b.71") << false;
        QTest::newRow("69.71: pasted '6<word joiner>9.71'") << 69.71 << "cm" << QStringLiteral("6\u20609.71") << false;
        QTest::newRow("0: pasted zero-width spaces") << 0.0 << "cm" << QStringLiteral("\u200b\u200b") << false;
        QTest::newRow("3: pasted ' -3'") << 3.0 << "cm" << " -3" << false;
        // Too many digits to read as a double: infinity, which is no answer to any sum. No
        // answer field holds such a text (they hold 8 characters); marking takes it all the same.
        QTest::newRow("0: 351 digits, longer than a field holds") << 0.0 << "cm" << QString(351, QLatin1Char('9')) << false;
        QTest::newRow("0.00: 351 digits, longer than a field holds") << 0.0001 << "cm" << QString(351, QLatin1Char('9')) << false;
        QTest::newRow("0: 351 zeros, longer than a field holds") << 0.0 << "cm" << QString(351, QLatin1Char('0')) << true;
    }
    void answers() {
        QFETCH(double, exact);
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const QString expected = numbers::expectedAnswerText(exact, unit);
        QCOMPARE(answerIsRight(repairAnswer(typed), unit, expected), right);
    }

    void comparedTextOfNegativeKeepsSign() {
        QCOMPARE(comparedText(QStringLiteral("-0.5"), QStringLiteral("cm"), QStringLiteral(".50")),
                 QStringLiteral("-.50"));
        QCOMPARE(comparedText(QStringLiteral("-3"), QStringLiteral("cm"), QStringLiteral("3")),
                 QStringLiteral("-3"));
    }

    void init() {
        Module1::moduleStart();
        Module1::Tik = QStringLiteral("T");
        Module1::Cros = QStringLiteral("X");
    }

    void verdicts_data() {
        QTest::addColumn<QString>("y1");
        QTest::addColumn<QString>("y2");
        QTest::addColumn<int>("helpUse");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("helpmarks");
        QTest::addColumn<QString>("indicator");
        QTest::newRow("both right") << "12" << "7.5" << 0 << "correct" << "TT" << 2 << 0 << "";
        QTest::newRow("first right") << "12" << "7" << 0 << "only partly correct" << "TX" << 1 << 0 << "";
        QTest::newRow("second right") << "1" << "7.50" << 0 << "only partly correct" << "XT" << 1 << 0 << "";
        QTest::newRow("none right") << "1" << "2" << 0 << "wrong" << "XX" << 0 << 0 << "";
        QTest::newRow("both right, help") << "12" << "7.5" << 1 << "correct" << "TT" << 2 << 2 << "H";
        QTest::newRow("one right, help") << "12" << "1" << 1 << "only partly correct" << "TX" << 1 << 1 << "H";
        QTest::newRow("none right, help") << "1" << "1" << 1 << "wrong" << "XX" << 0 << 0 << "";
    }
    void verdicts() {
        QFETCH(QString, y1);
        QFETCH(QString, y2);
        QFETCH(int, helpUse);
        QFETCH(QString, verdict);
        QFETCH(QString, marks);
        QFETCH(int, score);
        QFETCH(int, helpmarks);
        QFETCH(QString, indicator);
        using namespace Module1;
        N = 1;
        Ans1[1] = QStringLiteral("12");
        Ans2[1] = QStringLiteral("7.50");
        Unit1[1] = Unit2[1] = QStringLiteral("cm");
        HelpUse = helpUse;
        QVERIFY(markAnswers(y1, y2));
        QCOMPARE(RorW, verdict);
        QCOMPARE(RorW1[1] + RorW2[1], marks);
        QCOMPARE(Score, score);
        QCOMPARE(Helpmarks, helpmarks);
        QCOMPARE(Indicator[1], indicator);
    }

    // An empty answer, or one of blanks alone, is refused: nothing is marked, and the stored
    // answers tell which one is missing (the window gives that field the focus).
    void emptyAnswerIsRefused_data() {
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::newRow("answer 2 empty") << "12" << "";
        QTest::newRow("both empty") << "" << "";
        QTest::newRow("answer 2 a blank") << "12" << " ";
        QTest::newRow("answer 1 a tab") << "\t" << "3";
        QTest::newRow("answer 1 a no-break space") << QStringLiteral("\u00a0") << "3";
        QTest::newRow("answer 2 a line break") << "12" << "\r\n";
        QTest::newRow("answer 2 a zero-width space") << "12" << QStringLiteral("\u200b");
        QTest::newRow("both copied blanks") << QStringLiteral("\ufeff \u2060") << QStringLiteral("\u00a0\u200b");
    }
    void emptyAnswerIsRefused() {
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        using namespace Module1;
        N = 1;
        Ans1[1] = QStringLiteral("12");
        Ans2[1] = QStringLiteral("3");
        QVERIFY(!markAnswers(typed1, typed2));
        QCOMPARE(Score, 0);
        QVERIFY(RorW.isEmpty());
        QVERIFY(RorW1[1].isEmpty());
        QVERIFY(RorW2[1].isEmpty());
        QCOMPARE(Y1[1].isEmpty(), typed1 != QLatin1String("12"));
        QCOMPARE(Y2[1].isEmpty(), typed2 != QLatin1String("3"));
    }

    // The report prints the stored answers: the repaired texts, without pasted blanks.
    void repairedAnswerIsStored_data() {
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QString>("stored1");
        QTest::addColumn<QString>("stored2");
        QTest::newRow("typed") << ".5" << "3" << "0.5" << "3";
        QTest::newRow("pasted with blanks") << " .5" << QStringLiteral("3\u00a0") << "0.5" << "3";
        QTest::newRow("copied with invisible characters") << QStringLiteral("\u200b.5\u2060")
                                                          << QStringLiteral("\ufeff3") << "0.5" << "3";
    }
    void repairedAnswerIsStored() {
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, stored1);
        QFETCH(QString, stored2);
        using namespace Module1;
        N = 1;
        Ans1[1] = QStringLiteral(".50");
        Ans2[1] = QStringLiteral("3");
        QVERIFY(markAnswers(typed1, typed2));
        QCOMPARE(Y1[1], stored1);
        QCOMPARE(Y2[1], stored2);
        QCOMPARE(RorW, QStringLiteral("correct"));
    }

    void score_data() {
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("helpmarks");
        QTest::addColumn<int>("sboard");
        QTest::addColumn<double>("score1");
        QTest::newRow("two sums, 15 marks") << 2 << 3 << 0 << 15 << 75.0;
        QTest::newRow("four sums, 20 marks") << 4 << 4 << 0 << 20 << 50.0;
        QTest::newRow("four sums, 19 marks") << 4 << 4 << 1 << 19 << 47.5;
        QTest::newRow("half rounds up") << 32 << 1 << 1 << 4 << 1.3;
        QTest::newRow("all right with help") << 1 << 2 << 2 << 8 << 80.0;
    }
    void score() {
        QFETCH(int, sums);
        QFETCH(int, score);
        QFETCH(int, helpmarks);
        QFETCH(int, sboard);
        QFETCH(double, score1);
        Module1::N = sums;
        Module1::Score = score;
        Module1::Helpmarks = helpmarks;
        updateScore();
        QCOMPARE(Module1::SBoard, sboard);
        QCOMPARE(Module1::score1, score1);
    }
};

QTEST_GUILESS_MAIN(MarkingTest)
#include "test_marking.moc"
