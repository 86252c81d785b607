#include "graphics/pictures.h"

#include "graphics/paint_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPicture>
#include <algorithm>

namespace Pictures {
namespace {

const std::vector<Row> kRows = {
    {"Rect1", "Rect1.gif"},
    {"star", "Star.pict"},
    {"Cup", "Cup"},
    {"Medal", "Medal.pict"},
    {"Bomb", "Bomb"},
    {"Rect2", "Rect2.gif"},
    {"Rect3", "Rect3.gif"},
    {"Square1", "Square1.gif"},
    {"Parm1", "Parm1.gif"},
    {"Parm2", "Parm2.gif"},
    {"Parm3", "Parm3.gif"},
    {"Tri1", "Tri1.gif"},
    {"Tri2", "Tri2.gif"},
    {"Tri3", "Tri3.gif"},
    {"Tri4", "Tri4.gif"},
    {"Trap1", "Trap1.gif"},
    {"Trap2", "Trap2.gif"},
    {"Trap3", "Trap3.gif"},
    {"Circle1", "Circle1.gif"},
    {"Circle2", "Circle2.gif"},
    {"Circle3", "Circle3.gif"},
    {"Arc1", "Arc1.gif"},
    {"Arc2", "Arc2.gif"},
    {"Arc3", "Arc3.gif"},
    {"Cube", "Cube.gif"},
    {"Cuboid", "Cuboid.gif"},
    {"Prism", "Prism.gif"},
    {"Prism2", "Prism2.gif"},
    {"Cylinder1", "Cylinder1.gif"},
    {"Cylinder2", "Cylinder2.gif"},
    {"Cylinder3", "Cylinder3.gif"},
    {"Pyramid1", "Pyramid1.gif"},
    {"Pyramid2", "Pyramid2.gif"},
    {"Pyramid3", "Pyramid3.gif"},
    {"Cone1", "Cone1.gif"},
    {"Sphere1", "Sphere1.gif"},
    {"Sphere2", "Sphere2.gif"},
    {"Circle8", "Circle8.gif"},
    {"Prism1", "Prism1.gif"},
    {"Cone2", "Cone2"},
    {"Sphere3", "Sphere3.gif"},
    {"Cylinder5", "Cylinder5.gif"},
    {"Arc5", "Arc5.jpg"},
    {"QVicon", "QVicon.jpg"},
    {"Circle9", "Circle9.gif"},
    {"Parm4", "Parm4.gif"},
    {"QVBk3", "QV Bk3"},
    {"WhiteBack", "WhiteBack"},
    {"CircleAnimate1", "Circle Animate 1.pict"},
    {"Circle10Sectors", "Circle 10 Sectors.pct"},
    {"CircleSemi5Top1", "CircleSemi5 Top 1.pict"},
    {"CircleSemi5Top2", "CircleSemi5 Top 2.pict"},
    {"CircleSemi5Top3", "CircleSemi5 Top 3.pict"},
    {"CircleSemi5Bottom1", "CircleSemi5 Bottom 1.pict"},
    {"CircleSemi5Bottom2", "CircleSemi5 Bottom 2.pict"},
    {"CircleSemi5Bottom3", "CircleSemi5 Bottom 3.pict"},
    {"Circle20Sectors", "Circle 20 Sectors.pct"},
    {"CircleSemi10Top1", "CircleSemi10 Top 1.pict"},
    {"CircleSemi10Top2", "CircleSemi10 Top 2.pict"},
    {"CircleSemi10Top3", "CircleSemi10 Top 3.pict"},
    {"CircleSemi10Top4", "CircleSemi10 Top 4.pict"},
    {"CircleSemi10Top5", "CircleSemi10 Top 5.pict"},
    {"CircleSemi10Top6", "CircleSemi10 Top 6.pict"},
    {"CircleSemi10Bottom1", "CircleSemi10 Bottom 1.pict"},
    {"CircleSemi10Bottom2", "CircleSemi10 Bottom 2.pict"},
    {"CircleSemi10Bottom3", "CircleSemi10 Bottom 3.pict"},
    {"CircleSemi10Bottom4", "CircleSemi10 Bottom 4.pict"},
    {"CircleSemi10Bottom5", "CircleSemi10 Bottom 5.pict"},
    {"CircleSemi10Bottom6", "CircleSemi10 Bottom 6.pict"},
    {"CylindAnimate1", "CylindAnimate1"},
    {"CylindAnimate2", "CylindAnimate2"},
    {"CylindAnimate3", "CylindAnimate3"},
    {"CylindAnimate4", "CylindAnimate4"},
    {"CylindAnimate5", "CylindAnimate5"},
    {"CylindAnimate5a", "CylindAnimate5a"},
    {"CylindAnimate6", "CylindAnimate6"},
    {"CylindAnimate7", "CylindAnimate7"},
    {"CylindAnimate8", "CylindAnimate8"},
    {"CylindAnimate9", "CylindAnimate9"},
    {"CylindAnimate10", "CylindAnimate10"},
    {"CylindAnimate11", "CylindAnimate11"},
    {"CylindAnimate12", "CylindAnimate12"},
    {"CylindAnimate13", "CylindAnimate13"},
    {"CylindAnimate14", "CylindAnimate14"},
    {"CylindAnimate15", "CylindAnimate15"},
    {"CylindAnimate16", "CylindAnimate16"},
};

std::vector<Picture>& caches() {
    static std::vector<Picture> cache(kRows.size());
    return cache;
}

QString& executableFolderOverride() {
    static QString folder;
    return folder;
}

QByteArray formatBySignature(const QByteArray& head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (head.startsWith("\xff\xd8\xff")) return "jpeg";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
    if (head.startsWith("BM")) return "bmp";
    return {};
}

// Reads an open picture file into the format every paint draws fastest; a null image when it
// cannot be read.
QImage readPicture(QFile& file) {
    // The signature names the format, so that only its own reader is loaded; a file of another
    // kind is left to the readers to tell.
    const QByteArray format = formatBySignature(file.peek(8));
    QImageReader reader(&file, format);
    // A named format goes straight to its reader; left to look further, the reader would load
    // every image plugin (GIF, ICO, JPEG) to ask each whether it reads the file.
    if (format.isEmpty()) reader.setDecideFormatFromContent(true);
    else reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // A picture of a window's size in few colours (a backdrop) keeps its palette: a quarter of
    // the memory, and a paint converts only the part it draws, to the very same pixels.
    if (keptInPalette(image)) return image;
    // Once, here: the format every paint draws fastest.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The same from a file's path; a null image when the file is missing.
QImage readPicture(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readPicture(file);
}

Picture load(std::size_t row) {
    Picture& cached = caches()[row];
    if (cached) return cached;
    const QString folder = resourceFolder();
    if (folder.isEmpty()) return {};
    // Exact file name, no extension added; the format is told from the content.
    QImage image = readPicture(QDir(folder).filePath(QString::fromUtf8(kRows[row].file)));
    if (image.isNull()) return {};
    cached = std::make_shared<const QImage>(std::move(image));
    return cached;
}

struct KeptPrint {
    bool read = false;
    PrintPicture print;
};

std::vector<KeptPrint>& printCaches() {
    static std::vector<KeptPrint> cache(kRows.size());
    return cache;
}

// A recording of paint commands begins with its own signature.
bool isRecording(const QByteArray& head) { return head.startsWith("QPIC"); }

// The print version in `path` of a picture; none (an empty print picture) when the file is
// missing, unreadable or not of that picture's size.
PrintPicture readPrintVersion(const QString& path, const Picture& picture) {
    const PrintPicture none;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return none;
    if (isRecording(file.peek(4))) {
        QPicture recording;
        // The load checks the recording's checksum: a damaged file gives no picture.
        if (!recording.load(&file)) return none;
        auto drawing = PaintList::fromRecording(recording);
        if (!drawing || drawing->rect() != QRect(QPoint(0, 0), picture->size())) return none;
        return {nullptr, std::move(drawing)};
    }
    QImage image = readPicture(file);
    const QSize size = picture->size();
    if (image.isNull() || image.width() % size.width() != 0) return none;
    const int scale = image.width() / size.width();
    if (scale < 2 || image.size() != size * scale) return none;
    image.setDevicePixelRatio(scale);
    return {std::make_shared<const QImage>(std::move(image)), nullptr};
}

} // namespace

const std::vector<Row>& table() { return kRows; }

bool keptInPalette(const QImage& image) {
    return image.format() == QImage::Format_Indexed8 && !image.hasAlphaChannel() &&
           qint64(image.width()) * image.height() >= kKeepPaletteFrom;
}

QString resourceFolder() {
    QString exeFolder = executableFolderOverride();
    if (exeFolder.isEmpty() && QCoreApplication::instance()) exeFolder = QCoreApplication::applicationDirPath();
    if (exeFolder.isEmpty()) return {};
    QDir dir(exeFolder);
    if (!dir.cdUp()) return {};
    const QString resources = dir.filePath(QStringLiteral("Resources"));
    return QFileInfo(resources).isDir() ? resources : QString();
}

QString nameOf(const Picture& picture) {
    if (!picture) return {};
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (caches()[i] == picture) return QString::fromUtf8(kRows[i].name);
    return {};
}

PrintPicture forPrint(const Picture& picture) {
    if (!picture || picture->isNull()) return {picture, nullptr};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (caches()[i] != picture) continue;
        KeptPrint& kept = printCaches()[i];
        if (!kept.read) {
            const QString folder = resourceFolder();
            if (!folder.isEmpty())
                kept.print = readPrintVersion(QDir(folder).filePath(QString::fromLatin1(kPrintFolder) + QLatin1Char('/') +
                                                         QString::fromUtf8(kRows[i].file)),
                                   picture);
            kept.read = true;
        }
        if (kept.print.isNull()) break;  // printed as it is
        return kept.print;
    }
    return {picture, nullptr};
}

void draw(QPainter& painter, const QPoint& at, const QImage& picture, const QRect& exposed) {
    if (picture.format() != QImage::Format_Indexed8) {
        painter.drawImage(at, picture);
        return;
    }
    // Painting the palette picture itself would convert each pixel through the general blend,
    // four times the cost of converting it here. Bands small enough for the allocator to keep
    // reusing, not a window-sized buffer at every paint.
    constexpr int kBandRows = 32;
    const QRect part = exposed.translated(-at) & picture.rect();
    for (int y = part.top(); y <= part.bottom(); y += kBandRows) {
        const QRect band(part.left(), y, part.width(), std::min(kBandRows, part.bottom() + 1 - y));
        painter.drawImage(at + band.topLeft(), picture.copy(band).convertToFormat(QImage::Format_RGB32));
    }
}

void releasePrintVersions() {
    for (KeptPrint& kept : printCaches()) kept = {};
}

void setExecutableFolderForTesting(const QString& folder) { executableFolderOverride() = folder; }

Picture byName(const QString& name) {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (name == QLatin1String(kRows[i].name)) return load(i);
    return {};
}

Picture Rect1() { return load(0); }
Picture star() { return load(1); }
Picture Cup() { return load(2); }
Picture Medal() { return load(3); }
Picture Bomb() { return load(4); }
Picture Rect2() { return load(5); }
Picture Rect3() { return load(6); }
Picture Square1() { return load(7); }
Picture Parm1() { return load(8); }
Picture Parm2() { return load(9); }
Picture Parm3() { return load(10); }
Picture Tri1() { return load(11); }
Picture Tri2() { return load(12); }
Picture Tri3() { return load(13); }
Picture Tri4() { return load(14); }
Picture Trap1() { return load(15); }
Picture Trap2() { return load(16); }
Picture Trap3() { return load(17); }
Picture Circle1() { return load(18); }
Picture Circle2() { return load(19); }
Picture Circle3() { return load(20); }
Picture Arc1() { return load(21); }
Picture Arc2() { return load(22); }
Picture Arc3() { return load(23); }
Picture Cube() { return load(24); }
Picture Cuboid() { return load(25); }
Picture Prism() { return load(26); }
Picture Prism2() { return load(27); }
Picture Cylinder1() { return load(28); }
Picture Cylinder2() { return load(29); }
Picture Cylinder3() { return load(30); }
Picture Pyramid1() { return load(31); }
Picture Pyramid2() { return load(32); }
Picture Pyramid3() { return load(33); }
Picture Cone1() { return load(34); }
Picture Sphere1() { return load(35); }
Picture Sphere2() { return load(36); }
Picture Circle8() { return load(37); }
Picture Prism1() { return load(38); }
Picture Cone2() { return load(39); }
Picture Sphere3() { return load(40); }
Picture Cylinder5() { return load(41); }
Picture Arc5() { return load(42); }
Picture QVicon() { return load(43); }
Picture Circle9() { return load(44); }
Picture Parm4() { return load(45); }
Picture QVBk3() { return load(46); }
Picture WhiteBack() { return load(47); }
Picture CircleAnimate1() { return load(48); }
Picture Circle10Sectors() { return load(49); }
Picture CircleSemi5Top1() { return load(50); }
Picture CircleSemi5Top2() { return load(51); }
Picture CircleSemi5Top3() { return load(52); }
Picture CircleSemi5Bottom1() { return load(53); }
Picture CircleSemi5Bottom2() { return load(54); }
Picture CircleSemi5Bottom3() { return load(55); }
Picture Circle20Sectors() { return load(56); }
Picture CircleSemi10Top1() { return load(57); }
Picture CircleSemi10Top2() { return load(58); }
Picture CircleSemi10Top3() { return load(59); }
Picture CircleSemi10Top4() { return load(60); }
Picture CircleSemi10Top5() { return load(61); }
Picture CircleSemi10Top6() { return load(62); }
Picture CircleSemi10Bottom1() { return load(63); }
Picture CircleSemi10Bottom2() { return load(64); }
Picture CircleSemi10Bottom3() { return load(65); }
Picture CircleSemi10Bottom4() { return load(66); }
Picture CircleSemi10Bottom5() { return load(67); }
Picture CircleSemi10Bottom6() { return load(68); }
Picture CylindAnimate1() { return load(69); }
Picture CylindAnimate2() { return load(70); }
Picture CylindAnimate3() { return load(71); }
Picture CylindAnimate4() { return load(72); }
Picture CylindAnimate5() { return load(73); }
Picture CylindAnimate5a() { return load(74); }
Picture CylindAnimate6() { return load(75); }
Picture CylindAnimate7() { return load(76); }
Picture CylindAnimate8() { return load(77); }
Picture CylindAnimate9() { return load(78); }
Picture CylindAnimate10() { return load(79); }
Picture CylindAnimate11() { return load(80); }
Picture CylindAnimate12() { return load(81); }
Picture CylindAnimate13() { return load(82); }
Picture CylindAnimate14() { return load(83); }
Picture CylindAnimate15() { return load(84); }
Picture CylindAnimate16() { return load(85); }

} // namespace Pictures
