#include "graphics/fonts.h"

#include <QFontDatabase>
#include <cmath>

namespace fonts {

QString mappedFamily(const QString& family) {
    const QString f = family.trimmed();
    if (f.compare(QLatin1String("Helvetica"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("Geneva"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Nimbus Sans");
    if (f.compare(QLatin1String("Times"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Nimbus Roman");
    // Nimbus Roman carries a proper π; the symbol face of the URW set does not map it.
    if (f.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Nimbus Roman");
    if (f.isEmpty() || f.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Nimbus Sans");
    return f;
}

QFont font(const QString& family, double pixelSize, bool bold, bool italic, bool underline) {
    QFont f(mappedFamily(family));
    const int px = pixelSize > 0 ? static_cast<int>(std::lround(pixelSize)) : 12;
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void registerMapping() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* name : {"Helvetica", "Arial", "Geneva", "Times", "Symbol", "System"})
        QFont::insertSubstitution(QString::fromLatin1(name), mappedFamily(QString::fromLatin1(name)));
}

int lineHeight(const QFont& f) {
    return f.pixelSize() > 0 ? f.pixelSize() : 12;
}

} // namespace fonts
