// makepictures: draws the program's pictures and writes each under its exact file name in the
// resource folder (PNG content whatever the name's extension; the loader reads the content).
//
//   makepictures <resource folder>
#include "resources/art.h"
#include "graphics/fonts.h"
#include "graphics/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    fonts::registerMapping();
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <resource folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "makepictures: cannot make %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const art::Drawing& drawing : art::drawings()) {
        const char* file = nullptr;
        for (const Pictures::Row& row : Pictures::table())
            if (qstrcmp(row.name, drawing.name) == 0) file = row.file;
        if (!file) {
            std::fprintf(stderr, "makepictures: %s is not in the picture table\n", drawing.name);
            ++failures;
            continue;
        }
        const QString path = folder.filePath(QString::fromUtf8(file));
        if (!drawing.draw().save(path, "PNG")) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
