// The pictures the build draws: every figure, award picture, the icon and the backdrop lies in
// the build's resource folder under its exact file name, loads through its accessor, fits the
// area that shows it and actually shows something. Each has a print version that is the same
// picture at print resolution, and the report prints the figures at that resolution.
#include "graphics/pictures.h"
#include "session/module1.h"
#include "session/report.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The area each picture is drawn into, by picture name; figures of sums and help windows
// use the 120 x 98 figure area.
QSize areaOf(const QString& name) {
    if (name == "Circle8" || name == "Prism1") return {240, 145};
    if (name == "Arc5") return {245, 145};
    if (name == "Cone2") return {240, 118};
    if (name == "star" || name == "Medal" || name == "Cup" || name == "Bomb") return {32, 32};
    if (name == "QVicon") return {48, 48};
    if (name == "QVBk3") return {760, 570};
    return {120, 98};
}

// How many pixels are clearly dark (outlines, letters) in a picture.
int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.lightness() < 110) ++dark;
        }
    return dark;
}

// The picture shrunk by a whole factor, each pixel the mean of its block: a print version seen
// at the screen's resolution.
QImage shrunk(const QImage& big, int factor) {
    const QImage src = big.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.width() / factor, src.height() / factor, QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb c = src.pixel(x * factor + dx, y * factor + dy);
                    r += qRed(c), g += qGreen(c), b += qBlue(c), a += qAlpha(c);
                }
            const int n = factor * factor;
            out.setPixel(x, y, qRgba(r / n, g / n, b / n, a / n));
        }
    return out;
}

// The mean difference per channel of two pictures of one size (0 = the same), and the largest.
struct Difference {
    double mean = 0;
    int largest = 0;
};
QImage onWhite(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    QImage plain = image;
    plain.setDevicePixelRatio(1);
    p.drawImage(0, 0, plain);
    return out;
}

// (pictures with transparent parts are compared as they show on a white ground)
Difference differenceOf(const QImage& a, const QImage& b) {
    const QImage x = onWhite(a), y = onWhite(b);
    Difference d;
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            for (int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                sum += c;
                d.largest = std::max(d.largest, c);
            }
        }
    d.mean = sum / (3.0 * x.width() * x.height());
    return d;
}

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput();
}

} // namespace

class TestPicturesDrawn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Pictures::setExecutableFolderForTesting(QString());
        QVERIFY2(!Pictures::resourceFolder().isEmpty(), "no Resources folder beside the test's bin folder");
    }

    void everyPictureLoadsAndFits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        const auto& rows = Pictures::table();
        QVERIFY(rows.size() >= 47);
        for (std::size_t i = 0; i < 47; ++i)
            QTest::newRow(rows[i].name) << QString::fromUtf8(rows[i].name) << QString::fromUtf8(rows[i].file);
    }

    void everyPictureLoadsAndFits() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QString path = QDir(Pictures::resourceFolder()).filePath(file);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable("missing: " + path));

        const Picture picture = Pictures::byName(name);
        QVERIFY2(picture, qPrintable(name + " did not load"));
        const QSize area = areaOf(name);
        QVERIFY2(picture->width() <= area.width() && picture->height() <= area.height(),
                 qPrintable(QString("%1 is %2 x %3, its area %4 x %5").arg(name).arg(picture->width())
                                .arg(picture->height()).arg(area.width()).arg(area.height())));
        if (name == "QVicon" || name == "QVBk3") QCOMPARE(picture->size(), area);
        // The same object at every later request: the file is not read again.
        QCOMPARE(Pictures::byName(name).get(), picture.get());
    }

    // The loader decides the format from the content, so the odd extensions must not matter:
    // every file holds an image the platform reads without a format hint.
    void filesAreImagesWhateverTheirName() {
        for (std::size_t i = 0; i < 47; ++i) {
            const QString file = QString::fromUtf8(Pictures::table()[i].file);
            QImageReader reader(QDir(Pictures::resourceFolder()).filePath(file));
            reader.setDecideFormatFromContent(true);
            QVERIFY2(reader.canRead(), qPrintable(file));
        }
    }

    // Figures have dark outlines and letters on a white ground; the backdrop is light all over
    // so that the main window's labels stay readable on it.
    void figuresShowSomethingAndBackdropIsCalm() {
        for (std::size_t i = 0; i < 47; ++i) {
            const QString name = QString::fromUtf8(Pictures::table()[i].name);
            const Picture picture = Pictures::byName(name);
            QVERIFY2(picture, qPrintable(name));
            if (name == "QVBk3") {
                QCOMPARE(darkPixels(*picture), 0);
                int lightest = 255;
                for (int y = 0; y < picture->height(); y += 3)
                    for (int x = 0; x < picture->width(); x += 3)
                        lightest = std::min(lightest, picture->pixelColor(x, y).lightness());
                QVERIFY2(lightest >= 215, "the backdrop has a dark patch");
                continue;
            }
            QVERIFY2(darkPixels(*picture) > 20, qPrintable(name + " is nearly empty"));
        }
    }

    // Every picture drawn in the common style has a print version: four times the pixels each
    // way, drawing in the picture's own place and size, and seen at the screen's resolution it
    // is the same picture (only the smoothing of edges may differ).
    void printVersionsAreTheSamePictures_data() {
        QTest::addColumn<QString>("name");
        const auto& rows = Pictures::table();
        for (std::size_t i = 0; i < 47; ++i)
            if (qstrcmp(rows[i].name, "QVBk3") != 0)  // the window's backdrop is never printed
                QTest::newRow(rows[i].name) << QString::fromUtf8(rows[i].name);
    }
    void printVersionsAreTheSamePictures() {
        QFETCH(QString, name);
        const Picture picture = Pictures::byName(name);
        QVERIFY(picture);
        const Picture print = Pictures::forPrint(picture);
        QVERIFY(print);
        QVERIFY2(print != picture, "no print version");
        QCOMPARE(print->size(), picture->size() * Pictures::kPrintScale);
        QCOMPARE(print->devicePixelRatio(), double(Pictures::kPrintScale));
        QCOMPARE(print->deviceIndependentSize(), QSizeF(picture->size()));
        QCOMPARE(Pictures::forPrint(picture), print);  // read once while kept
        // Far closer to the picture than the picture is to itself moved by one pixel.
        const Difference d = differenceOf(shrunk(*print, Pictures::kPrintScale), *picture);
        QImage moved(picture->size(), QImage::Format_ARGB32_Premultiplied);
        moved.fill(Qt::transparent);
        QPainter(&moved).drawImage(1, 0, *picture);
        const Difference oneOff = differenceOf(moved, *picture);
        QVERIFY2(d.mean < oneOff.mean / 2,
                 qPrintable(QStringLiteral("mean difference %1, moved by a pixel %2").arg(d.mean).arg(oneOff.mean)));
        Pictures::releasePrintVersions();
    }

    // A report prints its figures at print resolution, losslessly, in the figures' place and
    // size: seen at 72 dpi the page shows the screen picture there.
    void reportPrintsFiguresAtPrintResolution() {
        using namespace Module1;
        moduleStart();
        N = 1;
        QN[1] = 1;
        MaxNo = 1;
        Level = QStringLiteral("Average");
        Q[1] = QStringLiteral("Find the volume of the cone.");
        Fig[1] = Pictures::Cone1();
        QVERIFY(Fig[1]);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        const QPageLayout setup(QPageSize(QSizeF(612, 792), QPageSize::Point), QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        {
            QPdfWriter writer(pdf);
            writer.setPageLayout(setup);
            QVERIFY(report::printReport(writer, report::pageOf(setup), {QStringLiteral("Ada"), {}, QStringLiteral("1/1/2027")},
                                        report::beginPrinting()));
        }
        // pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        const QStringList rows = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     .mid(2);
        QCOMPARE(rows.size(), 1);
        const QStringList f = rows[0].simplified().split(QLatin1Char(' '));
        QVERIFY2(f.size() > 13, qPrintable(rows[0]));
        QCOMPARE(f[3].toInt(), 120 * Pictures::kPrintScale);
        QCOMPARE(f[4].toInt(), 98 * Pictures::kPrintScale);
        QCOMPARE(f[8], QStringLiteral("image"));  // lossless, not JPEG
        QCOMPARE(f[12].toInt(), 72 * Pictures::kPrintScale);
        QCOMPARE(f[13].toInt(), 72 * Pictures::kPrintScale);

        const QString stem = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-singlefile"), pdf, stem});
        const QImage page(stem + QStringLiteral(".png"));
        QCOMPARE(page.size(), QSize(612, 792));
        // The figure stands at (52, B - 14) with the first block's baseline B = 70.
        const QImage shown = page.copy(52, 56, 120, 98);
        const Difference d = differenceOf(shown, *Fig[1]);
        QVERIFY2(d.mean < 4, qPrintable(QStringLiteral("mean difference %1").arg(d.mean)));
        // One pixel off, it would not match.
        QVERIFY(differenceOf(page.copy(53, 56, 120, 98), *Fig[1]).mean > d.mean + 1);
    }
};

QTEST_MAIN(TestPicturesDrawn)
#include "test_pictures_drawn.moc"
