// The practice state, the state half of a sum start, the random and tick seams, and the text
// layout that measuring, drawing and printing share.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "graphics/text_layout.h"
#include "support/test_support.h"

#include <QTest>
#include <map>

class SessionCoreTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::registerMapping(); }
    void init() { Module1::moduleStart(); }

    // Runs first, so this is the counter's first reading in the process, as at the first sum
    // start of a run. The sum clock stands still while the sum's start second is 0, so the
    // counter must not count from its own first reading.
    void firstSumStartOfARunHasAStartSecond() {
        QVERIFY(seams::Ticks() / 60 > 0);
    }

    void startValues() {
        using namespace Module1;
        QCOMPARE(N, 0);
        QCOMPARE(w, 0);
        QCOMPARE(MaxNo, 0);
        QVERIFY(Q[0].isEmpty());
        QVERIFY(!Fig[0]);
        QCOMPARE(PowX[0], 0);
        QVERIFY(Q[200].isEmpty());
        QCOMPARE(static_cast<int>(Q.size()), 201);
    }

    void moduleStartClearsAPractice() {
        using namespace Module1;
        N = 7;
        Q[3] = QStringLiteral("x");
        Score = 4;
        a = 1.5;
        moduleStart();
        QCOMPARE(N, 0);
        QVERIFY(Q[3].isEmpty());
        QCOMPARE(Score, 0);
        QCOMPARE(a, 0.0);
    }

    void topicDraw_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("topic");
        QTest::newRow("one topic") << QList<int>{7} << 0.99 << 7;
        QTest::newRow("two, low") << QList<int>{1, 9} << 0.49 << 1;
        QTest::newRow("two, high") << QList<int>{1, 9} << 0.5 << 9;
        QTest::newRow("three, first") << QList<int>{1, 5, 9} << 0.2 << 1;
        QTest::newRow("three, middle") << QList<int>{1, 5, 9} << 0.5 << 5;
        QTest::newRow("three, last") << QList<int>{1, 5, 9} << 0.8 << 9;
    }
    void topicDraw() {
        QFETCH(QList<int>, ticked);
        QFETCH(double, r);
        QFETCH(int, topic);
        testing_support::scriptDraws({r});
        QCOMPARE(session::drawTopic(std::vector<int>(ticked.begin(), ticked.end())), topic);
        QCOMPARE(Module1::a, r * (ticked.size() - 1) + 1);
    }

    void topicDrawShares() {
        testing_support::seedDraws(2024);
        std::map<int, int> counts;
        const int draws = 40000;
        for (int i = 0; i < draws; ++i) ++counts[session::drawTopic({1, 5, 9})];
        QVERIFY(std::abs(counts[1] / double(draws) - 0.25) < 0.01);
        QVERIFY(std::abs(counts[5] / double(draws) - 0.50) < 0.01);
        QVERIFY(std::abs(counts[9] / double(draws) - 0.25) < 0.01);
        counts.clear();
        std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < draws * 2; ++i) ++counts[session::drawTopic(all)];
        QVERIFY(std::abs(counts[1] / double(draws * 2) - 1.0 / 18) < 0.006);
        QVERIFY(std::abs(counts[10] / double(draws * 2) - 1.0 / 18) < 0.006);
        QVERIFY(std::abs(counts[5] / double(draws * 2) - 1.0 / 9) < 0.008);
    }

    void sumStartWithoutTopicsKeepsDefaults() {
        testing_support::SumAreas areas;
        QCOMPARE(session::makeSum({}, false, areas.canvases), 0);
        using namespace Module1;
        QCOMPARE(N, 1);
        QCOMPARE(QN[1], 1);
        QCOMPARE(MaxNo, 200);
        QCOMPARE(NQ, 8);
        QCOMPARE(Unit1[1], QStringLiteral("cm"));
        QCOMPARE(Unit2[1], QStringLiteral("cm"));
        QCOMPARE(Ans1[1], QStringLiteral("0"));
        QCOMPARE(Ans2[1], QStringLiteral("0"));
        QCOMPARE(Level, QStringLiteral("Average"));
        QCOMPARE(areas.canvas1.TextFont, QStringLiteral("Times"));
        QCOMPARE(areas.canvas1.TextSize, 10.0);
        QCOMPARE(areas.canvas2.TextSize, 12.0);
    }

    void sumStartSetsPiForPiTopicsOnly() {
        testing_support::SumAreas areas;
        testing_support::seedDraws(7);
        // Topic 9 is left out: its generator writes the slot itself.
        for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            session::makeSum({t}, true, areas.canvases);
            const bool piTopic = t == 5 || t == 6 || t == 8 || t == 10;
            QCOMPARE(Module1::Pi[Module1::N], piTopic ? QStringLiteral("π") : QString());
            QCOMPARE(Module1::Level, QStringLiteral("Easy"));
        }
    }

    void sumStartTakesTheStartSecond() {
        seams::setTickSource([] { return 60LL * 125 + 59; });
        testing_support::SumAreas areas;
        Module1::s1 = 40;
        session::makeSum({}, false, areas.canvases);
        QCOMPARE(Module1::s, 125);
        QCOMPARE(Module1::s1, 0);
        seams::setTickSource({});
    }

    void scriptedSourceReturnsItsDraws() {
        int ranOut = 0;
        seams::ScriptedSource source({0.25, 0.5}, [&] { ++ranOut; });
        QCOMPARE(source.next(), 0.25);
        QCOMPARE(source.next(), 0.5);
        QCOMPARE(ranOut, 0);
        source.next();
        QCOMPARE(ranOut, 1);
    }

    void ticksAreMonotonic() {
        const long long t0 = seams::Ticks();
        QTest::qWait(60);
        const long long t1 = seams::Ticks();
        QVERIFY(t1 >= t0 + 2);
        QVERIFY(t1 <= t0 + 60);
    }

    void linesOfTwelvePixelTextLieTwelveApart() {
        const QFont f = fonts::font(QStringLiteral("Times"), 12);
        QCOMPARE(text_layout::height(QStringLiteral("a\rb\rc"), f, 0), 36);
        QCOMPARE(text_layout::height(QString(), f, 193), 12);
        QCOMPARE(text_layout::height(QStringLiteral("a\r"), f, 193), 24);
    }

    void wrappingKeepsBlanksAndBreaksAtThem() {
        const QFont f = fonts::font(QStringLiteral("Times"), 12);
        const QString text = QStringLiteral("The area of the rectangle ABCD is 12 cm and its length is 4 cm.");
        const QStringList lines = text_layout::lines(text, f, 193);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.join(QString()), text);  // nothing lost, blanks included
        for (const QString& line : lines) {
            QVERIFY(text_layout::width(line.trimmed(), f) <= 193);
            QVERIFY(!line.startsWith(QLatin1Char(' ')));
        }
        // Runs of blanks inside a line are kept.
        QCOMPARE(text_layout::lines(QStringLiteral("(Take     = 3.142.)"), f, 193).first(),
                 QStringLiteral("(Take     = 3.142.)"));
        // A tab is one blank wide.
        QCOMPARE(text_layout::width(QStringLiteral("a\tb"), f), text_layout::width(QStringLiteral("a b"), f));
    }

    void theClassicFamiliesMapToMetricTwins() {
        QVERIFY(QFontInfo(fonts::font(QStringLiteral("Times"), 12)).family().startsWith(QStringLiteral("Nimbus Roman")));
        QVERIFY(QFontInfo(fonts::font(QStringLiteral("Helvetica"), 12)).family().startsWith(QStringLiteral("Nimbus Sans")));
        QCOMPARE(fonts::font(QStringLiteral("Times"), 10).pixelSize(), 10);
        QVERIFY(QFontMetrics(fonts::font(QStringLiteral("Symbol"), 12)).inFont(QChar(0x03C0)));
    }
};

QTEST_MAIN(SessionCoreTest)
#include "test_session_core.moc"
