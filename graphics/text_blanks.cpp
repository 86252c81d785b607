#include "graphics/text_blanks.h"

namespace text_blanks {

bool isBlank(QChar c) {
    if (c.isSpace()) return true;
    const char16_t u = c.unicode();
    return (u >= 0x200B && u <= 0x200F)     // zero-width space, joiners, direction marks
        || (u >= 0x202A && u <= 0x202E)     // direction embeddings and overrides
        || u == 0x2060                      // word joiner
        || (u >= 0x2066 && u <= 0x2069)     // direction isolates
        || u == 0xFEFF;                     // byte-order mark (zero-width no-break space)
}

QString withoutBlanksAround(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.sliced(from, to - from);
}

} // namespace text_blanks
