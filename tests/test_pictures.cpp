// The picture loading rule: one object per name once loaded, failed loads tried again,
// exact file names, the format told from the content; the form a picture is kept in and
// drawn from; the print versions.
#include "graphics/drawing_context.h"
#include "graphics/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A palette picture of 40 colours in diagonal stripes (one of them clear if asked), so that a
// pixel in the wrong place shows.
QImage stripes(QSize size, bool transparent) {
    QImage img(size, QImage::Format_Indexed8);
    img.setColorCount(40);
    for (int i = 0; i < 40; ++i) img.setColor(i, qRgba(6 * i, 255 - 5 * i, (37 * i) % 256, transparent && i == 3 ? 0 : 255));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, uint((x + 2 * y) / 3 % 40));
    return img;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
    QTemporaryDir root_;
    QString resources_;

    void writePicture(const QString& file, const char* format = "PNG") {
        QImage img(6, 5, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(QDir(resources_).filePath(file), format));
    }

    // A recording of a picture of the given size, blue all over, clipped to its rectangle as the
    // picture program records one (the disc reaches past the rectangle).
    static QByteArray recordingOf(QSize size) {
        QPicture recording;
        {
            QPainter p(&recording);
            p.setClipRect(QRect(QPoint(0, 0), size));
            p.fillRect(QRect(QPoint(0, 0), size), Qt::blue);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::blue);
            p.drawEllipse(QRectF(3, 2, 20, 20));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        recording.save(&buffer);
        return bytes;
    }
    static QByteArray imageOf(QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        QDir(root_.path()).mkpath(QStringLiteral("bin"));
        resources_ = root_.filePath(QStringLiteral("Resources"));
        Pictures::setExecutableFolderForTesting(root_.filePath(QStringLiteral("bin")));
    }

    void tableHasEveryRowOnce() {
        const auto& table = Pictures::table();
        QSet<QString> names, files;
        for (const auto& row : table) {
            names.insert(QString::fromUtf8(row.name));
            files.insert(QString::fromUtf8(row.file));
        }
        QCOMPARE(names.size(), static_cast<qsizetype>(table.size()));
        QCOMPARE(files.size(), static_cast<qsizetype>(table.size()));
        QVERIFY(files.contains(QStringLiteral("QV Bk3")));
        QVERIFY(files.contains(QStringLiteral("Star.pict")));
        QVERIFY(files.contains(QStringLiteral("Circle 10 Sectors.pct")));
        QVERIFY(files.contains(QStringLiteral("CylindAnimate5a")));
    }

    void noResourceFolderGivesNothingAndRetries() {
        QVERIFY(!QDir(resources_).exists());
        QVERIFY(!Pictures::Rect1());
        QVERIFY(!Pictures::Rect1());
        QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("Resources")));
    }

    // A PNG is read by its own reader alone: telling the format by asking every image plugin
    // would load the GIF, ICO and JPEG plugins (and their libraries) at start-up. The file is
    // written byte by byte, since Qt's own writer loads the plugins.
    void pngLoadsWithoutTheImagePlugins() {
        static const char kTwoByTwo[] =
            "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00\x00"
            "\xfd\xd4\x9a\x73\x00\x00\x00\x10IDAT\x78\x9c\x63\x10\x32\x09\x03\x22\x06\x08\x05\x00\x10"
            "\x0e\x02\x71\x83\x7e\xc4\xda\x00\x00\x00\x00IEND\xae\x42\x60\x82";
        QFile f(QDir(resources_).filePath(QStringLiteral("Rect2.gif")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(kTwoByTwo, sizeof kTwoByTwo - 1), qint64(sizeof kTwoByTwo - 1));
        f.close();
        const Picture p = Pictures::Rect2();
        QVERIFY(p);
        QCOMPARE(p->size(), QSize(2, 2));
        QCOMPARE(p->pixel(1, 1), qRgb(0x12, 0x34, 0x56));
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly)) QSKIP("no /proc/self/maps here");
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded for a PNG");
    }

    void sameObjectTwice() {
        writePicture(QStringLiteral("Rect1.gif"));
        const Picture first = Pictures::Rect1();
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(6, 5));
        QCOMPARE(Pictures::Rect1().get(), first.get());
        QCOMPARE(Pictures::byName(QStringLiteral("Rect1")).get(), first.get());
        QCOMPARE(Pictures::nameOf(first), QStringLiteral("Rect1"));
        // A picture is named by identity: an equal copy is no picture of the table.
        QVERIFY(Pictures::nameOf(std::make_shared<const QImage>(*first)).isEmpty());
        QVERIFY(Pictures::nameOf(Picture()).isEmpty());
    }

    void missingFileIsFoundOnceAdded() {
        QVERIFY(!Pictures::Parm4());
        writePicture(QStringLiteral("Parm4.gif"));
        QVERIFY(Pictures::Parm4());
    }

    void loadedPictureOutlivesItsFile() {
        writePicture(QStringLiteral("Tri1.gif"));
        const Picture loaded = Pictures::Tri1();
        QVERIFY(loaded);
        QVERIFY(QFile::remove(QDir(resources_).filePath(QStringLiteral("Tri1.gif"))));
        QCOMPARE(Pictures::Tri1().get(), loaded.get());
    }

    void oddFileNamesLoadUnderExactlyThoseNames() {
        writePicture(QStringLiteral("QV Bk3"));
        writePicture(QStringLiteral("Cup"), "BMP");
        writePicture(QStringLiteral("Star.pict"), "JPG");
        writePicture(QStringLiteral("Circle 10 Sectors.pct"));
        QVERIFY(Pictures::QVBk3());
        QVERIFY(Pictures::Cup());
        QVERIFY(Pictures::star());
        QVERIFY(Pictures::Circle10Sectors());
    }

    void letterCaseOfTheFileNameCounts() {
        writePicture(QStringLiteral("medal.pict"));  // the picture table names "Medal.pict"
        QVERIFY(!Pictures::Medal());
        writePicture(QStringLiteral("Medal.pict"));
        QVERIFY(Pictures::Medal());
    }

    void fileThatIsNoPictureGivesNothing() {
        QFile f(QDir(resources_).filePath(QStringLiteral("Bomb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        QVERIFY(!Pictures::Bomb());
        QVERIFY(f.remove());
        writePicture(QStringLiteral("Bomb"));
        QVERIFY(Pictures::Bomb());
    }

    // The form a picture is kept in: a window-sized picture of few opaque colours keeps its
    // palette (a quarter of the memory); every other one is converted once to the format a
    // paint draws fastest.
    void keptForm_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("palette");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("backdrop-sized palette") << "Tri2.gif" << QSize(760, 570) << true << false
                                                << int(QImage::Format_Indexed8) << QByteArray("PNG");
        QTest::newRow("backdrop-sized palette, BMP") << "Cube.gif" << QSize(760, 570) << true << false
                                                     << int(QImage::Format_Indexed8) << QByteArray("BMP");
        QTest::newRow("palette with a clear colour") << "Tri3.gif" << QSize(760, 570) << true << true
                                                     << int(QImage::Format_ARGB32_Premultiplied) << QByteArray("PNG");
        QTest::newRow("figure-sized palette") << "Tri4.gif" << QSize(289, 81) << true << false
                                              << int(QImage::Format_RGB32) << QByteArray("PNG");
        QTest::newRow("backdrop-sized true colour") << "Trap1.gif" << QSize(760, 570) << false << false
                                                    << int(QImage::Format_RGB32) << QByteArray("PNG");
    }
    void keptForm() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, palette);
        QFETCH(bool, transparent);
        QFETCH(int, kept);
        QFETCH(QByteArray, format);
        QImage img = stripes(size, transparent);
        if (!palette) img = img.convertToFormat(QImage::Format_RGB32);
        QVERIFY(img.save(QDir(resources_).filePath(file), format.constData()));
        const Picture p = Pictures::byName(file.chopped(4));
        QVERIFY(p);
        QCOMPARE(int(p->format()), kept);
        QCOMPARE(p->size(), size);
        for (const QPoint at : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1), QPoint(7, 33)})
            QCOMPARE(p->pixel(at), img.pixel(at));
    }

    // A picture kept in its palette draws, for any part a paint asks for, exactly the pixels of
    // its converted copy: parts across the bands it is converted in, at an offset, beyond its
    // edges, none at all.
    void paletteDrawsTheSamePixels_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("exposed");
        QTest::newRow("whole") << QPoint(0, 0) << QRect(0, 0, 800, 600);
        QTest::newRow("across bands") << QPoint(0, 0) << QRect(13, 30, 301, 71);
        QTest::newRow("one row") << QPoint(0, 0) << QRect(100, 63, 50, 1);
        QTest::newRow("offset, past the edges") << QPoint(25, 17) << QRect(-10, 500, 900, 90);
        QTest::newRow("nothing") << QPoint(0, 0) << QRect();
    }
    void paletteDrawsTheSamePixels() {
        QFETCH(QPoint, at);
        QFETCH(QRect, exposed);
        const QImage palette = stripes(QSize(760, 570), false);
        QCOMPARE(palette.format(), QImage::Format_Indexed8);
        const auto painted = [&](const QImage& picture) {
            QImage out(800, 600, QImage::Format_RGB32);
            out.fill(qRgb(239, 239, 239));
            QPainter p(&out);
            p.setClipRect(exposed);
            Pictures::draw(p, at, picture, exposed);
            return out;
        };
        const QImage expected = painted(palette.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(painted(palette), expected);
        if (!exposed.isEmpty()) QVERIFY(expected.pixel(exposed.center()) != qRgb(239, 239, 239));
    }

    void unknownNameGivesNothing() { QVERIFY(!Pictures::byName(QStringLiteral("NoSuchPicture"))); }

    // The print version of the red 6 x 5 picture "Trap2.gif" is told from the content of
    // Print/Trap2.gif: a recording of its size (blue), an image of it at a whole multiple of its
    // size (green), or else the picture itself (red). Whichever it is covers the picture's own
    // place and size on a page of any resolution.
    void printVersionToldFromContent_data() {
        QTest::addColumn<QByteArray>("content");  // "" for no file
        QTest::addColumn<QColor>("printed");
        const QColor red(Qt::red), green(Qt::green), blue(Qt::blue);
        const QByteArray recording = recordingOf(QSize(6, 5));
        QByteArray damaged = recording;
        damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
        QTest::newRow("a recording") << recording << blue;
        QTest::newRow("no print version") << QByteArray() << red;
        QTest::newRow("a recording of another size") << recordingOf(QSize(7, 5)) << red;
        QTest::newRow("a damaged recording") << damaged << red;
        QTest::newRow("a cut recording") << recording.left(recording.size() - 9) << red;
        QTest::newRow("only the signature") << QByteArray("QPIC") << red;
        QTest::newRow("an image twice the size") << imageOf(QSize(12, 10)) << green;
        QTest::newRow("an image four times the size") << imageOf(QSize(24, 20)) << green;
        QTest::newRow("an image of the same size") << imageOf(QSize(6, 5)) << red;
        QTest::newRow("an image not a whole multiple") << imageOf(QSize(12, 11)) << red;
        QTest::newRow("no picture at all") << QByteArray("not a picture") << red;
    }
    void printVersionToldFromContent() {
        QFETCH(QByteArray, content);
        QFETCH(QColor, printed);
        QVERIFY(QDir(resources_).mkpath(QStringLiteral("Print")));
        writePicture(QStringLiteral("Trap2.gif"));
        const Picture picture = Pictures::Trap2();
        QVERIFY(picture);
        const QString printFile = QDir(resources_).filePath(QStringLiteral("Print/Trap2.gif"));
        QFile::remove(printFile);
        if (!content.isEmpty()) {
            QFile f(printFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Pictures::releasePrintVersions();
        const PrintPicture print = Pictures::forPrint(picture);
        if (printed == QColor(Qt::red)) QCOMPARE(print.image, picture);
        // Printed at (2, 1) on a page of 300 dots an inch and at the screen's resolution.
        for (const int dpi : {300, 96}) {
            QImage page(10, 8, QImage::Format_RGB32);
            page.setDotsPerMeterX(qRound(dpi / 0.0254));
            page.setDotsPerMeterY(qRound(dpi / 0.0254));
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                DrawingContext g(10, 8);
                g.setPainter(&painter);
                g.DrawPicture(print, 2, 1);
            }
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const bool inside = x >= 2 && x < 8 && y >= 1 && y < 6;
                    QCOMPARE(page.pixelColor(x, y), inside ? printed : QColor(Qt::white));
                }
        }
        Pictures::releasePrintVersions();
        QFile::remove(printFile);
    }

    // A printing reads each print version once: it is kept until released, even when its file
    // goes, and read again afterwards.
    void printVersionKeptUntilReleased() {
        QVERIFY(QDir(resources_).mkpath(QStringLiteral("Print")));
        writePicture(QStringLiteral("Trap3.gif"));
        const Picture picture = Pictures::Trap3();
        QVERIFY(picture);
        const QString printFile = QDir(resources_).filePath(QStringLiteral("Print/Trap3.gif"));
        {
            QFile f(printFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(recordingOf(QSize(6, 5)));
        }
        const PrintPicture first = Pictures::forPrint(picture);
        QVERIFY(first.drawing);
        QVERIFY(QFile::remove(printFile));
        QCOMPARE(Pictures::forPrint(picture).drawing, first.drawing);
        Pictures::releasePrintVersions();
        const PrintPicture after = Pictures::forPrint(picture);
        QVERIFY(!after.drawing);
        QCOMPARE(after.image, picture);
        // A picture of no table row prints as it is.
        const Picture stray = std::make_shared<const QImage>(*picture);
        QCOMPARE(Pictures::forPrint(stray).image, stray);
        Pictures::releasePrintVersions();
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
