// Fuzz target for the marking and number rules: whatever a pupil types or pastes, marking
// never crashes, never hangs, and never marks a text right unless it reads as the expected
// number.
//
// An input is up to three lines: the typed answer, the exact answer as decimal text, and the
// unit ("cm" when the line is missing). The expected answer text is made from the exact
// answer as the sum start makes it.
#include "session/marking.h"
#include "session/numbers.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& typed, const QString& expected) {
    std::fprintf(stderr, "%s: typed \"%s\", expected \"%s\"\n", what, qPrintable(typed), qPrintable(expected));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = input.split(QLatin1Char('\n'));
    const QString typed = lines.value(0);
    const QString exactText = lines.value(1);
    const QString unit = lines.size() > 2 ? lines[2] : QStringLiteral("cm");

    // The number rules take any text and any value.
    const double typedValue = numbers::Val(typed);
    (void)numbers::Str(typedValue);
    (void)numbers::Format(typedValue, QStringLiteral("-###.00"));
    (void)numbers::Format(typedValue, QStringLiteral("###.000"));

    // Exact answers are the generators' values: finite and of a sensible size.
    const double exact = numbers::Val(exactText);
    if (!std::isfinite(exact) || std::fabs(exact) > 1e9) return 0;
    const QString expected = numbers::expectedAnswerText(exact, unit);

    const QString repaired = marking::repairAnswer(typed);
    if (!marking::answerIsRight(repaired, unit, expected)) return 0;

    // Marked right: the text must be a plain decimal number whose value is the expected
    // answer's, to the two decimals the answers are given in.
    if (!numbers::isPlainDecimal(repaired)) fail("not a plain number marked right", typed, expected);
    const double given = numbers::Val(repaired);
    const double wanted = numbers::Val(expected);
    if (!(std::fabs(given - wanted) <= 0.005 + 1e-9 * std::fabs(wanted)))
        fail("a different value marked right", typed, expected);
    return 0;
}
