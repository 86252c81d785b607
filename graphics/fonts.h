#pragma once
// The program's fonts on the 72-dpi pixel model: a size is a pixel size ("Times 12" is a
// font 12 px high, never 12 points). The classic family names map to Debian's
// metric-compatible fonts.
#include <QFont>
#include <QString>

namespace fonts {

// The family a classic name is drawn with: Helvetica and Arial -> Nimbus Sans,
// Times -> Nimbus Roman, Symbol -> a face that has the π glyph, "System" or "" -> the
// platform's default sans. Other names pass through unchanged.
QString mappedFamily(const QString& family);

// A font of the given classic family and pixel size (0 = the default size, 12).
QFont font(const QString& family, double pixelSize, bool bold = false, bool italic = false,
           bool underline = false);

// Registers the family substitutions with Qt once, so that any QFont naming a classic
// family finds its mapped face. Safe to call more than once.
void registerMapping();

// Lines of text lie one pixel size apart: 12-px text has 12-px lines.
int lineHeight(const QFont& f);

} // namespace fonts
