// makepictures: draws the program's pictures and writes each under its exact file name in the
// resource folder (PNG content whatever the name's extension, BMP for the window-sized
// backdrop; the loader reads the content), and each figure's recorded paint commands under
// the same name in its Print folder.
//
//   makepictures <resource folder>
#include "resources/art.h"
#include "graphics/fonts.h"
#include "graphics/paint_list.h"
#include "graphics/pictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPicture>
#include <QSet>
#include <algorithm>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Every picture is drawn on an image with an alpha channel; one whose every pixel is opaque is
// written without it (the same pixels, a quarter less to read), and with a palette when it has
// at most 256 colours.
bool opaque(const QImage& drawn) {
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

QImage compact(const QImage& picture) {
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    if (!opaque(drawn)) return picture;
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height() && colours.size() <= 256; ++y)
        for (int x = 0; x < drawn.width() && colours.size() <= 256; ++x) colours.insert(drawn.pixel(x, y));
    if (colours.size() > 256) return drawn.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> table(colours.begin(), colours.end());
    std::sort(table.begin(), table.end());
    QHash<QRgb, int> index;
    for (int i = 0; i < table.size(); ++i) index.insert(table[i], i);
    QImage indexed(drawn.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < drawn.height(); ++y) {
        uchar* line = indexed.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) line[x] = static_cast<uchar>(index.value(drawn.pixel(x, y)));
    }
    return indexed;
}

bool printed(const char* name) {
    for (const char* never : {"QVBk3", "star", "Medal", "Cup", "Bomb", "QVicon"})
        if (qstrcmp(name, never) == 0) return false;
    return true;
}

} // namespace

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
    const QDir printFolder(folder.filePath(QString::fromLatin1(Pictures::kPrintFolder)));
    if (!printFolder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "makepictures: cannot make %s\n", qPrintable(printFolder.path()));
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
        const QImage drawn = drawing.draw();
        // The print version of a figure: its paint commands, which the report replays in the
        // figure's place and size. The window's backdrop, the award pictures and the icon are
        // never printed.
        const QString printPath = printFolder.filePath(QString::fromUtf8(file));
        const QPicture recording = printed(drawing.name) ? art::record(drawing) : QPicture();
        if (recording.isNull()) {
            QFile::remove(printPath);  // none, nor one left from an earlier build
        } else if (const auto list = PaintList::fromRecording(recording); !list || list->rect() != drawn.rect()) {
            std::fprintf(stderr, "makepictures: the recording of %s is not one the report can print\n", drawing.name);
            ++failures;
        } else if (!QPicture(recording).save(printPath)) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(printPath));
            ++failures;
        }
        // A picture of few colours (the backdrop has some two dozen) is written with a palette:
        // the same pixels, read back in a fraction of the time and memory. One the loader keeps
        // in its palette (the window's backdrop, read at every start) is written uncompressed,
        // as a palette BMP: read back with a copy per row, some 30 times faster than
        // inflating a PNG of it, for some 430 KB on disk.
        const QImage written = compact(drawn);
        if (!written.save(path, Pictures::keptInPalette(written) ? "BMP" : "PNG")) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
