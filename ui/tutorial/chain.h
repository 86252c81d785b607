#pragma once
// The tutorial chain: the tour that "Teach Me" starts before the first sum, one page at a time,
// through the included topics in topic order, each with its revision page followed by its help
// windows. This is the pure rule of the tour: which page follows which, and which of a page's
// Back and Next buttons show. The pages ask it when they open and when a button is pressed;
// it keeps nothing and writes nothing.
//
// A topic is included when no topic box was ticked at the last press of the help button
// (`Module1.Check` = 0: every topic takes part) or when its own box is ticked now. The boxes are
// read through `ticked` at the moment of each test, never copied, so a box changed during a tour
// counts from the next test on.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tutorial::chain {

inline constexpr int kTopics = 10;

// Whether topic box `topic` (1 to 10) is ticked, read when asked.
using TopicBoxes = std::function<bool(int topic)>;

// The chain's order, topic by topic.
struct Topic {
    int index;                  // 1 to 10
    const char* revisionPage;   // "Revision1" ...
    QStringList helpWindows;    // first help window to last help window
};
const std::vector<Topic>& topics();

// Every page of the chain in tour order: Revision1, HelpWindow1, ..., HelpWindow38.
QStringList allPages();

// Where a page stands in the chain; topic 0 for a name that is no page of the chain.
struct Place {
    int topic = 0;
    bool revision = false;  // the topic's revision page
    int position = -1;      // help windows: 0 for the first help window of the topic, ...
    bool lastHelpWindow = false;
};
Place placeOf(const QString& page);

QString revisionPage(int topic);
QString firstHelpWindow(int topic);
QString lastHelpWindow(int topic);

// The included-topic rule.
bool included(int topic, int check, const TopicBoxes& ticked);

// Whether the page's Back or Next button shows when the page opens, with help number `w`
// (0 before the first sum) and `check` the value of `Module1.Check`. A page lacking the button
// (Revision1's Back, HelpWindow38's Next) never shows it.
bool backShown(const QString& page, int w, int check, const TopicBoxes& ticked);
bool nextShown(const QString& page, int w, int check, const TopicBoxes& ticked);

// The page that Back or Next shows after closing its own page; empty when there is none (the
// press then only closes the page).
QString backTarget(const QString& page, int check, const TopicBoxes& ticked);
QString nextTarget(const QString& page, int check, const TopicBoxes& ticked);

} // namespace tutorial::chain
