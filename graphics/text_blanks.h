#pragma once
// What counts as a blank at the edges of a text the pupil brings in: the white space of every
// kind (the blank, the tab, line breaks, the no-break spaces) and the invisible format
// characters that come along with text copied from a web page or a document (zero-width space,
// zero-width joiners, direction marks, embeddings and isolates, word joiner, byte-order mark).
#include <QChar>
#include <QString>

namespace text_blanks {

// True for a blank as above.
bool isBlank(QChar c);

// The text without the blanks at its start and at its end; blanks inside it stay.
QString withoutBlanksAround(const QString& text);

} // namespace text_blanks
