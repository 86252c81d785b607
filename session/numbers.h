#pragma once
// The number rules every part of the program shares: number to text, the format masks,
// rounding, truncation, reading typed text, and the expected answer text of a sum.
#include <QString>

namespace numbers {

// Number to text: whole values without a point, others in short form with at most
// 15 significant digits, so floating-point noise never shows (29.400000000000002 -> "29.4").
QString Str(double x);

// Formats with a mask of optional (#) and required (0) digits: "###.00", "-###.00",
// "###.000", "00". Rounds half away from zero on the value's 15-digit decimal form.
// A minus sign appears only for negative values, whatever the mask.
QString Format(double x, const QString& mask);

// Round to the nearest whole number, halves away from zero. The decimal half is found on the
// value's 15-digit decimal form, so 2.4999999999999996 (a computed 2.5) rounds to 3.
double Round(double x);

// Round to `places` decimals the same way: 37.365 (held as 37.36499...) gives 37.37.
double RoundTo(double x, int places);

// Converting a real to an integer drops the fraction.
int Trunc(double x);

// Text to number: reads the longest leading decimal number ("12.5.9" reads 12.5,
// "abc" reads 0). Never fails.
double Val(const QString& text);

// True for an optional minus, digits, at most one point and at least one digit
// ("12", "12.", ".5", "-0.5"); false for "12.5.9", "1-2", "", "-", "abc".
bool isPlainDecimal(const QString& text);

// The text a pupil's normalised answer must equal, from the exact answer `x` and its unit.
// When `working` is given it receives the working value of the rule (the sum start keeps
// it in the exact-answer global).
QString expectedAnswerText(double x, const QString& unit, double* working = nullptr);

// Text equality of the program: letter case ignored.
bool sameText(const QString& a, const QString& b);

} // namespace numbers
