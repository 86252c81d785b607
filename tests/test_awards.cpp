// Awards, bombs and the feedback message.
#include "session/awards.h"
#include "session/module1.h"
#include "support/test_support.h"

#include <QTest>

namespace {
// The six slots as the pupil sees them, "" for an empty slot.
struct Slots {
    QString shown[7];
    void apply(const std::vector<awards::SlotChange>& changes) {
        for (const auto& c : changes) shown[c.slot] = c.pictureName;
    }
    QString row() const {
        QStringList r;
        for (int i = 1; i <= 6; ++i) r << (shown[i].isEmpty() ? QStringLiteral("-") : shown[i]);
        return r.join(QLatin1Char(' '));
    }
};
} // namespace

class AwardsTest : public QObject {
    Q_OBJECT
    Slots slots_;

    void sums(const QString& verdict, int count) {
        for (int i = 0; i < count; ++i) slots_.apply(awards::update(verdict));
    }

private slots:
    void initTestCase() { testing_support::useScratchResources(); }
    void init() {
        Module1::moduleStart();
        Module1::NQ = 8;
        slots_ = Slots();
    }

    void awardsComeAtTheirThresholds() {
        const int at[] = {8, 16, 32, 48, 64, 87};
        const char* rows[] = {
            "star - - - - -", "star star - - - -", "star star Medal - - -",
            "star star Medal Medal - -", "star star Medal Medal Medal -",
            "star star Medal Medal Medal Cup"};
        int done = 0;
        for (int i = 0; i < 6; ++i) {
            sums(QStringLiteral("correct"), at[i] - done - 1);
            QCOMPARE(Module1::NAwards, i);
            sums(QStringLiteral("correct"), 1);
            done = at[i];
            QCOMPARE(slots_.row(), QString::fromLatin1(rows[i]));
            QCOMPARE(Module1::NAwards, i + 1);
        }
        // Then a cup again in slot 6 every 23 more.
        Module1::NQ = 8;
        std::vector<awards::SlotChange> last;
        for (int i = 0; i < 23; ++i) last = awards::update(QStringLiteral("correct"));
        QCOMPARE(static_cast<int>(last.size()), 1);
        QCOMPARE(last[0].slot, 6);
        QCOMPARE(last[0].pictureName, QStringLiteral("Cup"));
        QVERIFY(last[0].picture);
    }

    void bombsComeAtTheSameThresholds() {
        const int at[] = {8, 16, 32, 48, 64, 87};
        int done = 0;
        for (int i = 0; i < 6; ++i) {
            sums(QStringLiteral("wrong"), at[i] - done);
            done = at[i];
            QCOMPARE(Module1::NBombs, i + 1);
            QCOMPARE(slots_.shown[i + 1], QStringLiteral("Bomb"));
        }
    }

    void partlyRightChangesNothing() {
        sums(QStringLiteral("correct"), 7);
        sums(QStringLiteral("only partly correct"), 5);
        QCOMPARE(Module1::Score2, 7);
        sums(QStringLiteral("correct"), 1);
        QCOMPARE(slots_.row(), QStringLiteral("star - - - - -"));
    }

    void bombTakesBackTheLastAwardAndAwardTakesBackABomb() {
        sums(QStringLiteral("correct"), 16);
        QCOMPARE(slots_.row(), QStringLiteral("star star - - - -"));
        sums(QStringLiteral("wrong"), 8);
        QCOMPARE(slots_.row(), QStringLiteral("star Bomb - - - -"));
        QCOMPARE(Module1::NAwards, 1);
        QCOMPARE(Module1::NBombs, 1);
        sums(QStringLiteral("correct"), 8);
        QCOMPARE(slots_.row(), QStringLiteral("star star - - - -"));
        QCOMPARE(Module1::NBombs, 0);
    }

    void awardOverBombsWithoutAwards() {
        sums(QStringLiteral("wrong"), 32);
        QCOMPARE(slots_.row(), QStringLiteral("Bomb Bomb Bomb - - -"));
        sums(QStringLiteral("correct"), 8);
        QCOMPARE(slots_.row(), QStringLiteral("star Bomb Bomb - - -"));
        QCOMPARE(Module1::NBombs, 2);
        QCOMPARE(Module1::NAwards, 1);
    }

    void countAboveAFallenThresholdWaitsForTheNextMultiple() {
        sums(QStringLiteral("correct"), 16 + 11);  // two awards, then 11 toward the third (16)
        QCOMPARE(Module1::Score2, 11);
        sums(QStringLiteral("wrong"), 8);  // a bomb takes an award back: the threshold falls to 8
        QCOMPARE(Module1::NAwards, 1);
        sums(QStringLiteral("correct"), 4);
        QCOMPARE(Module1::NAwards, 1);  // 12, 13, 14, 15: no multiple of 8
        sums(QStringLiteral("correct"), 1);
        QCOMPARE(Module1::NAwards, 2);  // 16
    }

    void feedback_data() {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("answer1Right");
        QTest::addColumn<QString>("message");
        QTest::newRow("right k=1") << "correct" << 0.0 << true << "Congratulations! They're both correct!";
        QTest::newRow("right k=6") << "correct" << 0.99 << true << "Great! Your answers are correct!";
        QTest::newRow("wrong k=4") << "wrong" << 0.5 << false << "Oh no! The answers are wrong.";
        QTest::newRow("wrong k=6") << "wrong" << 0.9 << false << "Check carefully!  Both answers are wrong.";
        QTest::newRow("only first") << "only partly correct" << 0.3 << true << "You've only got the Volume correct.";
        QTest::newRow("only second") << "only partly correct" << 0.3 << false
                                     << "The Surface area is correct, but the Volume is wrong.";
    }
    void feedback() {
        QFETCH(QString, verdict);
        QFETCH(double, r);
        QFETCH(bool, answer1Right);
        QFETCH(QString, message);
        testing_support::scriptDraws({r, 0.123});
        QCOMPARE(awards::feedback(verdict, answer1Right, QStringLiteral("Volume"), QStringLiteral("Surface area")),
                 message);
        // One draw per marking, whatever the verdict.
        QCOMPARE(Rnd(), 0.123);
    }
};

QTEST_MAIN(AwardsTest)
#include "test_awards.moc"
