// The tutorial chain: for every combination of ticked topic boxes, both values of the topic
// flag and a help number before and after the first sum, where Back and Next of every page of
// the tour lead and whether they show, checked against a model of the tour written here on its
// own terms (the tour as a list of topics, the included ones found by a plain search).
#include "ui/tutorial/chain.h"

#include <QTest>
#include <algorithm>
#include <map>

using namespace tutorial;

namespace {

// The tour's help windows topic by topic, in order; each topic's revision page (revision(k))
// comes before them.
const std::map<int, QStringList> kHelpWindows = {
    {1, {"HelpWindow1", "HelpWindow2", "HelpWindow3", "HelpWindow4"}},
    {2, {"HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"}},
    {3, {"HelpWindow8", "HelpWindow9", "HelpWindow10", "HelpWindow11"}},
    {4, {"HelpWindow12", "HelpWindow13", "HelpWindow14"}},
    {5, {"HelpWindow15", "HelpWindow15a", "HelpWindow16", "HelpWindow17"}},
    {6, {"HelpWindow18", "HelpWindow19", "HelpWindow20", "HelpWindow21", "HelpWindow22"}},
    {7, {"HelpWindow23", "HelpWindow24", "HelpWindow25", "HelpWindow26"}},
    {8, {"HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30", "HelpWindow30a"}},
    {9, {"HelpWindow31", "HelpWindow32", "HelpWindow33", "HelpWindow34"}},
    {10, {"HelpWindow35", "HelpWindow36", "HelpWindow37", "HelpWindow38"}},
};

QString revision(int k) { return QStringLiteral("Revision%1").arg(k); }

struct Expected {
    bool backShown = false;
    QString back;
    bool nextShown = false;
    QString next;
};

// The model: the included topics as a sorted list; the neighbours are found by binary search.
std::map<QString, Expected> model(unsigned mask, int check, int w) {
    std::vector<int> included;
    for (int k = 1; k <= 10; ++k)
        if (check == 0 || (mask >> (k - 1) & 1u)) included.push_back(k);
    auto before = [&](int k) {  // largest included topic below k, or 0
        auto it = std::lower_bound(included.begin(), included.end(), k);
        return it == included.begin() ? 0 : *std::prev(it);
    };
    auto after = [&](int k) {  // smallest included topic above k, or 0
        auto it = std::upper_bound(included.begin(), included.end(), k);
        return it == included.end() ? 0 : *it;
    };

    std::map<QString, Expected> out;
    for (const auto& [k, windows] : kHelpWindows) {
        Expected r;
        r.nextShown = true;  // a revision page always offers its first help window
        r.next = windows.first();
        if (k > 1 && before(k) != 0) {
            r.backShown = true;
            r.back = kHelpWindows.at(before(k)).last();
        }
        out[revision(k)] = r;

        for (int i = 0; i < windows.size(); ++i) {
            Expected h;
            h.backShown = w == 0;
            h.back = i == 0 ? revision(k) : windows[i - 1];
            if (i + 1 < windows.size()) {
                h.nextShown = w == 0;
                h.next = windows[i + 1];
            } else if (k < 10) {
                h.nextShown = w == 0 && after(k) != 0;
                h.next = after(k) ? revision(after(k)) : QString();
            }
            out[windows[i]] = h;
        }
    }
    return out;
}

} // namespace

class TutorialChainTest : public QObject {
    Q_OBJECT
private slots:
    void theTourHasEveryPageInOrder() {
        QStringList tour;
        for (const auto& [k, windows] : kHelpWindows) tour << revision(k) << windows;
        QCOMPARE(chain::allPages(), tour);
        QCOMPARE(chain::revisionPage(6), QStringLiteral("Revision6"));
        QCOMPARE(chain::firstHelpWindow(8), QStringLiteral("HelpWindow27"));
        QCOMPARE(chain::lastHelpWindow(8), QStringLiteral("HelpWindow30a"));
        QCOMPARE(chain::placeOf(QStringLiteral("HelpWindow99")).topic, 0);
    }

    // All 1024 combinations of ticked boxes, the topic flag 0 and 1, before the first sum and
    // after it: every page's Back and Next, shown or not, and where a shown one leads.
    void everyCombinationAgreesWithTheModel() {
        for (unsigned mask = 0; mask < 1024; ++mask) {
            const chain::TopicBoxes boxes = [mask](int k) { return (mask >> (k - 1) & 1u) != 0; };
            for (int check : {0, 1}) {
                for (int w : {0, 7}) {
                    const auto expected = model(mask, check, w);
                    QCOMPARE(expected.size(), static_cast<std::size_t>(chain::allPages().size()));
                    for (const QString& page : chain::allPages()) {
                        const Expected& e = expected.at(page);
                        const QString where = QStringLiteral("%1 mask %2 check %3 w %4")
                                                  .arg(page).arg(mask, 10, 2, QLatin1Char('0')).arg(check).arg(w);
                        const bool back = chain::backShown(page, w, check, boxes);
                        const bool next = chain::nextShown(page, w, check, boxes);
                        if (back != e.backShown || next != e.nextShown)
                            QFAIL(qPrintable(where + QStringLiteral(": buttons %1/%2").arg(back).arg(next)));
                        // A shown button must lead where the model says; Back leads there even
                        // when the boxes changed after the page opened.
                        if (e.backShown && chain::backTarget(page, check, boxes) != e.back)
                            QFAIL(qPrintable(where + QStringLiteral(": Back to ") + chain::backTarget(page, check, boxes)));
                        if (e.nextShown && chain::nextTarget(page, check, boxes) != e.next)
                            QFAIL(qPrintable(where + QStringLiteral(": Next to ") + chain::nextTarget(page, check, boxes)));
                    }
                }
            }
        }
    }

    // A press whose target has gone (the boxes changed while the page was open) only closes.
    void aSeamWithoutTargetLeadsNowhere() {
        const chain::TopicBoxes onlyTwo = [](int k) { return k == 2; };
        QVERIFY(chain::nextTarget(QStringLiteral("HelpWindow7"), 1, onlyTwo).isEmpty());
        QVERIFY(chain::backTarget(QStringLiteral("Revision2"), 1, onlyTwo).isEmpty());
        QVERIFY(chain::backTarget(QStringLiteral("Revision1"), 0, onlyTwo).isEmpty());
        QVERIFY(!chain::backShown(QStringLiteral("Revision1"), 0, 0, onlyTwo));
        QVERIFY(!chain::nextShown(QStringLiteral("HelpWindow38"), 0, 0, onlyTwo));
        QVERIFY(chain::nextTarget(QStringLiteral("HelpWindow38"), 0, onlyTwo).isEmpty());
    }

    // HelpWindow34 leads to the last topic without testing its box; it shows Next only when
    // that topic is included.
    void helpWindow34LeadsToTheLastTopicUntested() {
        const chain::TopicBoxes none = [](int) { return false; };
        QCOMPARE(chain::nextTarget(QStringLiteral("HelpWindow34"), 1, none), QStringLiteral("Revision10"));
        QVERIFY(!chain::nextShown(QStringLiteral("HelpWindow34"), 0, 1, none));
    }

    // The boxes are read at each test, not copied: a box ticked between two tests counts.
    void boxesAreReadAtEachTest() {
        bool sixTicked = false;
        const chain::TopicBoxes boxes = [&sixTicked](int k) { return k == 1 || (k == 6 && sixTicked); };
        QVERIFY(!chain::nextShown(QStringLiteral("HelpWindow4"), 0, 1, boxes));
        sixTicked = true;
        QVERIFY(chain::nextShown(QStringLiteral("HelpWindow4"), 0, 1, boxes));
        QCOMPARE(chain::nextTarget(QStringLiteral("HelpWindow4"), 1, boxes), QStringLiteral("Revision6"));
    }

    // A revision page decides its Back by the earlier topics alone, whatever the help number.
    void revisionBackIgnoresTheHelpNumber() {
        const chain::TopicBoxes oneAndThree = [](int k) { return k == 1 || k == 3; };
        QVERIFY(chain::backShown(QStringLiteral("Revision3"), 4, 1, oneAndThree));
        QCOMPARE(chain::backTarget(QStringLiteral("Revision3"), 1, oneAndThree), QStringLiteral("HelpWindow4"));
    }
};

QTEST_MAIN(TutorialChainTest)
#include "test_tutorial_chain.moc"
