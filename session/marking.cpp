#include "session/marking.h"

#include "graphics/text_blanks.h"
#include "session/module1.h"
#include "session/numbers.h"

#include <cmath>

namespace marking {

QString repairAnswer(const QString& typed) {
    // A pasted answer often brings blanks along (a space, a tab, the no-break space or the
    // zero-width space of a web page or a document, a line break); around the number they say
    // nothing about it.
    const QString text = text_blanks::withoutBlanksAround(typed);
    if (text.startsWith(QLatin1Char('.'))) return QStringLiteral("0") + text;
    if (text.startsWith(QLatin1String("-."))) return QStringLiteral("-0") + text.mid(1);
    return text;
}

QString comparedText(const QString& repaired, const QString& unit, const QString& expected) {
    const double v = numbers::Val(repaired);
    const int point = repaired.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        int next = repaired.indexOf(QLatin1Char('.'), point + 1);
        if (next < 0) next = static_cast<int>(repaired.size());
        if (next - point - 1 > 2) return repaired;
    }
    const bool whole = std::round(v) == v;
    if ((!whole && unit != QStringLiteral("°")) || expected.endsWith(QLatin1String(".00")))
        return numbers::Format(v, QStringLiteral("-###.00"));
    return numbers::Str(v);
}

bool answerIsRight(const QString& repaired, const QString& unit, const QString& expected) {
    if (!numbers::isPlainDecimal(repaired)) return false;
    // A number too large to be read as a double reads as infinity, which prints as no number
    // at all; it can never be the answer to a sum.
    if (!std::isfinite(numbers::Val(repaired))) return false;
    return numbers::sameText(comparedText(repaired, unit, expected), expected);
}

bool markAnswers(const QString& typed1, const QString& typed2) {
    using namespace Module1;
    // An answer of blanks alone is no answer: it is refused as an empty one is.
    Y1[N] = text_blanks::withoutBlanksAround(typed1);
    Y2[N] = text_blanks::withoutBlanksAround(typed2);
    if (Y1[N].isEmpty() || Y2[N].isEmpty()) return false;
    Y1[N] = repairAnswer(Y1[N]);
    Y2[N] = repairAnswer(Y2[N]);
    const bool right1 = answerIsRight(Y1[N], Unit1[N], Ans1[N]);
    const bool right2 = answerIsRight(Y2[N], Unit2[N], Ans2[N]);
    const int rights = (right1 ? 1 : 0) + (right2 ? 1 : 0);
    RorW = rights == 2 ? QStringLiteral("correct")
         : rights == 1 ? QStringLiteral("only partly correct")
                       : QStringLiteral("wrong");
    RorW1[N] = right1 ? Tik : Cros;
    RorW2[N] = right2 ? Tik : Cros;
    Score += rights;
    if (HelpUse == 1 && rights > 0) {
        Helpmarks += rights;
        Indicator[N] = QStringLiteral("H");
    }
    return true;
}

void updateScore() {
    using namespace Module1;
    SBoard = Score * 5 - Helpmarks;
    if (N > 0) score1 = numbers::Round(static_cast<double>(SBoard) / N * 100) / 10;
}

} // namespace marking
