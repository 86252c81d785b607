#include "ui/tutorial/chain.h"

namespace tutorial::chain {

const std::vector<Topic>& topics() {
    static const std::vector<Topic> table = {
        {1, "Revision1", {"HelpWindow1", "HelpWindow2", "HelpWindow3", "HelpWindow4"}},
        {2, "Revision2", {"HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"}},
        {3, "Revision3", {"HelpWindow8", "HelpWindow9", "HelpWindow10", "HelpWindow11"}},
        {4, "Revision4", {"HelpWindow12", "HelpWindow13", "HelpWindow14"}},
        {5, "Revision5", {"HelpWindow15", "HelpWindow15a", "HelpWindow16", "HelpWindow17"}},
        {6, "Revision6", {"HelpWindow18", "HelpWindow19", "HelpWindow20", "HelpWindow21", "HelpWindow22"}},
        {7, "Revision7", {"HelpWindow23", "HelpWindow24", "HelpWindow25", "HelpWindow26"}},
        {8, "Revision8", {"HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30", "HelpWindow30a"}},
        {9, "Revision9", {"HelpWindow31", "HelpWindow32", "HelpWindow33", "HelpWindow34"}},
        {10, "Revision10", {"HelpWindow35", "HelpWindow36", "HelpWindow37", "HelpWindow38"}},
    };
    return table;
}

namespace {

const Topic* topicAt(int topic) {
    if (topic < 1 || topic > kTopics) return nullptr;
    return &topics()[static_cast<std::size_t>(topic - 1)];
}

// HelpWindow38 closes the whole tour and has no Next button.
bool lacksNext(const QString& page) { return page == QLatin1String("HelpWindow38"); }

// The nearest included topic after (step +1) or before (step -1) `topic`, or 0. The tests run
// from the neighbour outwards and stop at the first that holds, as the pages do.
int nearestIncluded(int topic, int step, int check, const TopicBoxes& ticked) {
    for (int j = topic + step; j >= 1 && j <= kTopics; j += step)
        if (included(j, check, ticked)) return j;
    return 0;
}

} // namespace

QStringList allPages() {
    QStringList out;
    for (const Topic& t : topics()) {
        out << QString::fromLatin1(t.revisionPage);
        out << t.helpWindows;
    }
    return out;
}

Place placeOf(const QString& page) {
    for (const Topic& t : topics()) {
        if (page == QLatin1String(t.revisionPage)) return {t.index, true, -1, false};
        const auto i = t.helpWindows.indexOf(page);
        if (i >= 0) return {t.index, false, static_cast<int>(i), i == t.helpWindows.size() - 1};
    }
    return {};
}

QString revisionPage(int topic) {
    const Topic* t = topicAt(topic);
    return t ? QString::fromLatin1(t->revisionPage) : QString();
}

QString firstHelpWindow(int topic) {
    const Topic* t = topicAt(topic);
    return t ? t->helpWindows.first() : QString();
}

QString lastHelpWindow(int topic) {
    const Topic* t = topicAt(topic);
    return t ? t->helpWindows.last() : QString();
}

bool included(int topic, int check, const TopicBoxes& ticked) {
    return check == 0 || (ticked && ticked(topic));
}

bool backShown(const QString& page, int w, int check, const TopicBoxes& ticked) {
    const Place p = placeOf(page);
    if (p.topic == 0) return false;
    // A revision page decides by the earlier topics alone; it does not look at the help number.
    if (p.revision) return p.topic > 1 && nearestIncluded(p.topic, -1, check, ticked) != 0;
    // A help window shows Back only in the tour, that is before the first sum.
    return w == 0;
}

bool nextShown(const QString& page, int w, int check, const TopicBoxes& ticked) {
    const Place p = placeOf(page);
    if (p.topic == 0) return false;
    if (p.revision) return true;  // a revision page's Next always shows
    if (w != 0 || lacksNext(page)) return false;
    if (!p.lastHelpWindow) return true;
    return nearestIncluded(p.topic, +1, check, ticked) != 0;
}

QString backTarget(const QString& page, int check, const TopicBoxes& ticked) {
    const Place p = placeOf(page);
    if (p.topic == 0) return {};
    if (p.revision) {
        const int j = p.topic > 1 ? nearestIncluded(p.topic, -1, check, ticked) : 0;
        return j ? lastHelpWindow(j) : QString();
    }
    // Inside a topic Back ignores the topic boxes.
    const Topic* t = topicAt(p.topic);
    if (p.position == 0) return QString::fromLatin1(t->revisionPage);
    return t->helpWindows[p.position - 1];
}

QString nextTarget(const QString& page, int check, const TopicBoxes& ticked) {
    const Place p = placeOf(page);
    if (p.topic == 0 || lacksNext(page)) return {};
    if (p.revision) return firstHelpWindow(p.topic);
    if (!p.lastHelpWindow) return topicAt(p.topic)->helpWindows[p.position + 1];
    // HelpWindow34 leads to the last topic without a test: it shows Next only when that
    // topic is included, so this agrees with the rule.
    if (p.topic == kTopics - 1) return revisionPage(kTopics);
    const int j = nearestIncluded(p.topic, +1, check, ticked);
    return j ? revisionPage(j) : QString();
}

} // namespace tutorial::chain
