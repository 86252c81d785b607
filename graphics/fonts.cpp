#include "graphics/fonts.h"

#include <QFontDatabase>
#include <QHashFunctions>
#include <cmath>
#include <unordered_map>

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
    // The fonts of a run are few: each is made once and handed out as a shared copy, which
    // keeps its resolved face and metrics.
    struct Key {
        QString family;
        long px;
        bool bold, italic, underline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.family, k.px, k.bold, k.italic, k.underline); }
    };
    // Kept for the whole run and never destroyed: a font must not outlive the application
    // object's font machinery at exit.
    static auto& made = *new std::unordered_map<Key, QFont, KeyHash>;
    const Key key{family, pixelSize > 0 ? std::lround(pixelSize) : 12, bold, italic, underline};
    if (const auto hit = made.find(key); hit != made.end()) return hit->second;
    QFont f(mappedFamily(family));
    const int px = pixelSize > 0 ? static_cast<int>(std::lround(pixelSize)) : 12;
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Latin text needs no shaping: each glyph's own advance, as the text has always been
    // measured, without the shaper's cost at every measure (and without ligatures, which
    // faces with layout tables would otherwise form).
    f.setStyleStrategy(QFont::PreferNoShaping);
    if (made.size() > 256) made.clear();
    made.emplace(key, f);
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
