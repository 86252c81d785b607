// Fuzz target for the marking and number rules: whatever a pupil types or pastes, marking
// never crashes, never hangs, and never marks a text right unless it reads as the expected
// number; and the expected answer itself, with the same blanks around it as the typed text,
// is always right.
//
// The target reads the typed text its own way (the C library's strtod on what stands between
// the blanks around it), so a fault in the program's own reading cannot hide from it.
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

// Blanks as pasting brings them, listed here rather than taken from the program or from Qt:
// the white space characters of Unicode (the blank, the tab, line breaks, the no-break and
// the typographic spaces) and the invisible format characters of text copied from a web page
// or a document (zero-width space and joiners, direction marks, embeddings and isolates, word
// joiner, byte-order mark).
bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F
        || u == 0x3000
        || (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || u == 0x2060
        || (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF;
}

// A text as the blanks at its start, what stands between them, and the blanks at its end.
struct Parts {
    QString before, inner, after;
};
Parts blanksAround(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return {text.first(from), text.sliced(from, to - from), text.sliced(to)};
}

// An optional minus, ASCII digits with at most one point among them, at least one digit.
bool isPlainNumber(const QString& text) {
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool point = false, digit = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') digit = true;
        else if (c == u'.' && !point) point = true;
        else return false;
    }
    return digit;
}

// A point at the start stands for "0." ("." reads as 0, "-.5" as -0.5).
QString withLeadingZero(const QString& text) {
    if (text.startsWith(QLatin1Char('.'))) return QLatin1Char('0') + text;
    if (text.startsWith(QLatin1String("-."))) return QLatin1String("-0") + text.sliced(1);
    return text;
}

// The value of a plain number; infinity when it is too large for a double.
double valueOf(const QString& plain) { return std::strtod(plain.toLatin1().constData(), nullptr); }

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

    const auto markedRight = [&](const QString& answer) {
        return marking::answerIsRight(marking::repairAnswer(answer), unit, expected);
    };

    // The expected answer, typed with the blanks that stand around the typed text, is right.
    const Parts parts = blanksAround(typed);
    if (isPlainNumber(expected)) {
        const QString padded = parts.before + expected + parts.after;
        if (!markedRight(padded)) fail("the expected answer marked wrong", padded, expected);
    }

    if (!markedRight(typed)) return 0;

    // Marked right: between its blanks the text must be a plain decimal number, small enough
    // to read, whose value is the expected answer's to the two decimals answers are given in.
    const QString given = withLeadingZero(parts.inner);
    if (!isPlainNumber(given)) fail("not a plain number marked right", typed, expected);
    const double value = valueOf(given);
    const double wanted = valueOf(expected);
    if (!std::isfinite(value)) fail("a number too large to read marked right", typed, expected);
    if (!(std::fabs(value - wanted) <= 0.005 + 1e-9 * std::fabs(wanted)))
        fail("a different value marked right", typed, expected);
    return 0;
}
