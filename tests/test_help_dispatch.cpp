// The mapping from help numbers and ticked topics to the teaching page the help button opens.
#include "session/help_dispatch.h"

#include <QTest>

using Ticks = std::array<bool, 11>;

namespace {
Ticks ticked(std::initializer_list<int> topics) {
    Ticks t{};
    for (int k : topics) t[static_cast<std::size_t>(k)] = true;
    return t;
}
} // namespace

class HelpDispatchTest : public QObject {
    Q_OBJECT
private slots:
    void everyHelpNumberHasItsWindow() {
        for (int n = 1; n <= 38; ++n)
            QCOMPARE(help_dispatch::windowToOpen(n, ticked({})), QStringLiteral("HelpWindow%1").arg(n));
        QCOMPARE(help_dispatch::windowToOpen(55, ticked({})), QStringLiteral("HelpWindow5a"));
        QCOMPARE(help_dispatch::windowToOpen(155, ticked({3})), QStringLiteral("HelpWindow15a"));
        QCOMPARE(help_dispatch::windowToOpen(305, ticked({})), QStringLiteral("HelpWindow30a"));
    }

    void otherNumbersOpenNothing() {
        for (int n : {-1, 39, 5 * 11 + 1, 150, 300, 1000})
            QVERIFY(help_dispatch::windowToOpen(n, ticked({1})).isEmpty());
    }

    void tutorialStartsAtTheFirstTickedTopic_data() {
        QTest::addColumn<QList<int>>("topics");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("check");
        QTest::newRow("none") << QList<int>{} << "Revision1" << 0;
        QTest::newRow("3 and 7") << QList<int>{3, 7} << "Revision3" << 1;
        QTest::newRow("only 8") << QList<int>{8} << "Revision8" << 1;
        QTest::newRow("group 7 to 10") << QList<int>{7, 8, 9, 10} << "Revision7" << 1;
        QTest::newRow("only 10") << QList<int>{10} << "Revision10" << 1;
    }
    void tutorialStartsAtTheFirstTickedTopic() {
        QFETCH(QList<int>, topics);
        QFETCH(QString, page);
        QFETCH(int, check);
        Ticks t{};
        for (int k : topics) t[static_cast<std::size_t>(k)] = true;
        QCOMPARE(help_dispatch::windowToOpen(0, t), page);
        QCOMPARE(help_dispatch::topicCheck(t), check);
    }

    void helpNumberWinsOverTicks() {
        QCOMPARE(help_dispatch::windowToOpen(22, ticked({1, 2})), QStringLiteral("HelpWindow22"));
    }
};

QTEST_GUILESS_MAIN(HelpDispatchTest)
#include "test_help_dispatch.moc"
