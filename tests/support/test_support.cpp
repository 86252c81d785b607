#include "test_support.h"

#include "session/seams.h"
#include "ui/pictures/pictures.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace testing_support {

void scriptDraws(std::vector<double> draws) {
    seams::setRandomSource(std::make_unique<seams::ScriptedSource>(std::move(draws), [] {
        std::fprintf(stderr, "test fixture: the scripted random draws ran out\n");
        std::abort();
    }));
}

void seedDraws(unsigned long long seed) { seams::setRandomSource(seams::makeSeededSource(seed)); }

QString useScratchResources() {
    static QTemporaryDir root;
    static bool made = false;
    const QString resources = root.filePath(QStringLiteral("Resources"));
    if (!made) {
        made = true;
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("Resources"));
        int i = 0;
        for (const auto& row : Pictures::table()) {
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((i++ * 37) % 360, 200, 200));
            img.save(QDir(resources).filePath(QString::fromUtf8(row.file)), "PNG");
        }
    }
    Pictures::setExecutableFolderForTesting(root.filePath(QStringLiteral("bin")));
    return resources;
}

QString pictureName(const Picture& picture) {
    if (!picture) return {};
    for (const auto& row : Pictures::table())
        if (Pictures::byName(QString::fromUtf8(row.name)) == picture) return QString::fromUtf8(row.name);
    return {};
}

} // namespace testing_support
