#include "session/awards.h"

#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "graphics/pictures.h"

#include <algorithm>
#include <cmath>

namespace awards {
namespace {

SlotChange awardOfSlot(int slot) {
    if (slot <= 2) return {slot, Pictures::star(), QStringLiteral("star")};
    if (slot <= 5) return {slot, Pictures::Medal(), QStringLiteral("Medal")};
    return {slot, Pictures::Cup(), QStringLiteral("Cup")};
}

SlotChange bombIn(int slot) { return {slot, Pictures::Bomb(), QStringLiteral("Bomb")}; }

// The count is a whole multiple of the threshold.
bool due(int count, int threshold) {
    const double q = static_cast<double>(count) / threshold;
    return numbers::Round(q) == q;
}

} // namespace

int threshold(int showing) {
    if (showing < 2) return Module1::NQ;
    if (showing <= 4) return Module1::NQ + 8;
    return Module1::NQ + 15;
}

std::vector<SlotChange> update(const QString& verdict) {
    using namespace Module1;
    std::vector<SlotChange> changes;
    if (verdict == QStringLiteral("correct")) {
        NQ1 = threshold(NAwards);
        Score2 += 1;
        if (NQ1 > 0 && due(Score2, NQ1)) {
            Score2 = 0;
            NAwards = std::min(NAwards + 1, 6);
            changes.push_back(awardOfSlot(NAwards));
            if (NBombs > 0) NBombs -= 1;
        }
    } else if (verdict == QStringLiteral("wrong")) {
        NQ2 = threshold(NBombs);
        Wrong += 1;
        if (NQ2 > 0 && due(Wrong, NQ2)) {
            Wrong = 0;
            NBombs = std::min(NBombs + 1, 6);
            if (NAwards > 0) {
                changes.push_back(bombIn(NAwards));
                NAwards -= 1;
            } else {
                changes.push_back(bombIn(NBombs));
            }
        }
    }
    return changes;
}

QString feedback(const QString& verdict, bool answer1Right, const QString& caption1,
                 const QString& caption2) {
    static const QString kRight[6] = {
        QStringLiteral("Congratulations! They're both correct!"),
        QStringLiteral("Good! You've got them right!"),
        QStringLiteral("Yes! Those are the correct answers."),
        QStringLiteral("Both answers are right! Excellent!"),
        QStringLiteral("You're absolutely right!"),
        QStringLiteral("Great! Your answers are correct!"),
    };
    static const QString kWrong[6] = {
        QStringLiteral("Uh-oh. You're wrong."),
        QStringLiteral("Sorry, wrong answers."),
        QStringLiteral("You've got both of them wrong!"),
        QStringLiteral("Oh no! The answers are wrong."),
        QStringLiteral("You're wrong."),
        QStringLiteral("Check carefully!  Both answers are wrong."),
    };
    const int k = std::clamp(static_cast<int>(6 * Rnd() + 1), 1, 6);
    if (verdict == QStringLiteral("correct")) return kRight[k - 1];
    if (verdict == QStringLiteral("wrong")) return kWrong[k - 1];
    if (answer1Right) return QStringLiteral("You've only got the ") + caption1 + QStringLiteral(" correct.");
    return QStringLiteral("The ") + caption2 + QStringLiteral(" is correct, but the ") + caption1 +
           QStringLiteral(" is wrong.");
}

} // namespace awards
