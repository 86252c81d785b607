#pragma once
// Marking a sum: the repairs of a typed answer, its compared text, the verdict and the score.
#include <QString>

namespace marking {

// Blanks around the answer (white space of any kind, and the invisible format characters of
// copied text such as the zero-width space: text_blanks::isBlank) are dropped; then
// ".5" -> "0.5", "." -> "0.", "-.5" -> "-0.5". Nothing else changes: a blank inside the
// number stays, and keeps the answer from being a plain number.
QString repairAnswer(const QString& typed);

// The text a (repaired) typed answer is compared as, given its unit and the expected text.
QString comparedText(const QString& repaired, const QString& unit, const QString& expected);

// An answer is right when its compared text equals the expected answer text (case ignored).
// A text that is no plain decimal number is never right, even where a reader that stops
// early would read a value equal to the expected one; nor is a number too large to read.
bool answerIsRight(const QString& repaired, const QString& unit, const QString& expected);

// Stores the typed answers of sum N, repairs them, gives each a tick or a cross, counts the
// score and help marks and sets the verdict (Module1::RorW) and the help indicator.
// Returns false when an answer is empty or blanks alone; it then changes nothing but Y1/Y2,
// which hold the answers without the blanks around them.
bool markAnswers(const QString& typed1, const QString& typed2);

// SBoard = Score * 5 - Helpmarks; score1 = Round(SBoard / N * 100) / 10.
void updateScore();

} // namespace marking
