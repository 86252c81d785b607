// The pictures the build draws: every figure, award picture, the icon and the backdrop lies in
// the build's resource folder under its exact file name, loads through its accessor, fits the
// area that shows it and actually shows something. Each figure has a print version, its recorded
// paint commands, that replays as the same picture, and the report prints the figures so.
#include "graphics/drawing_context.h"
#include "graphics/pictures.h"
#include "session/module1.h"
#include "session/report.h"
#include "support/test_support.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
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

    // Every figure has a print version: its recorded paint commands, which replayed at the
    // screen's resolution give the figure itself (only the smoothing of edges and letters may
    // differ), on its own white ground and inside its own rectangle. The backdrop, the award
    // pictures and the icon are never printed and have none.
    void printVersionsAreTheSamePictures_data() {
        QTest::addColumn<QString>("name");
        const auto& rows = Pictures::table();
        for (std::size_t i = 0; i < 47; ++i) QTest::newRow(rows[i].name) << QString::fromUtf8(rows[i].name);
    }
    void printVersionsAreTheSamePictures() {
        QFETCH(QString, name);
        const Picture picture = Pictures::byName(name);
        QVERIFY(picture);
        const PrintPicture print = Pictures::forPrint(picture);
        if (QStringList{"QVBk3", "star", "Medal", "Cup", "Bomb", "QVicon"}.contains(name)) {
            QVERIFY(!print.drawing);
            QCOMPARE(print.image, picture);
            return;
        }
        QVERIFY2(print.drawing, "no recording");
        QCOMPARE(Pictures::forPrint(picture).drawing, print.drawing);  // read once while kept
        // Replayed at (10, 10) on a magenta sheet 20 pixels larger each way.
        const QColor sheet(255, 0, 255);
        QImage page(picture->size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
        page.fill(sheet);
        {
            QPainter painter(&page);
            painter.setRenderHint(QPainter::Antialiasing);
            DrawingContext g(page.width(), page.height());
            g.setPainter(&painter);
            g.DrawPicture(print, 10, 10);
        }
        const QRect place(QPoint(10, 10), picture->size());
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (place.contains(x, y) == (page.pixelColor(x, y) == sheet))
                    QFAIL(qPrintable(QStringLiteral("%1 at %2, %3").arg(place.contains(x, y) ? "no ground" : "drawn outside").arg(x).arg(y)));
        // Far closer to the picture than the picture is to itself moved by one pixel.
        const Difference d = differenceOf(page.copy(place), *picture);
        QImage moved(picture->size(), QImage::Format_ARGB32_Premultiplied);
        moved.fill(Qt::transparent);
        QPainter(&moved).drawImage(1, 0, *picture);
        const Difference oneOff = differenceOf(moved, *picture);
        QVERIFY2(d.mean < oneOff.mean / 2,
                 qPrintable(QStringLiteral("mean difference %1, moved by a pixel %2").arg(d.mean).arg(oneOff.mean)));
        Pictures::releasePrintVersions();
    }

    // A report prints a figure as a drawing, not an image: nothing for the PDF writer to
    // compress, crisp at any resolution, its letters outlines rather than text, and in the
    // figure's place and size: seen at 72 and at 288 dots an inch the page shows the picture there.
    void reportPrintsFiguresAsDrawings() {
        using namespace Module1;
        moduleStart();
        N = 1;
        QN[1] = 1;
        MaxNo = 1;
        Level = QStringLiteral("Average");
        Q[1] = QStringLiteral("Find the area of the face VAB.");
        Fig[1] = Pictures::Pyramid2();  // a shaded solid, dashed hidden edges and seven letters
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
        // pdfimages -list: two header lines and no image.
        const QString images = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
        QVERIFY2(images.contains(QStringLiteral("x-ppi")), qPrintable(images));
        QVERIFY2(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() == 2, qPrintable(images));
        // No text in the figure's place (52, 56, 120 x 98): the vertex letters are drawn. The
        // page's words (header, number, question) are there.
        const QString words = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
        for (auto m = word.globalMatch(words); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            const QPointF middle((w.captured(1).toDouble() + w.captured(3).toDouble()) / 2,
                                 (w.captured(2).toDouble() + w.captured(4).toDouble()) / 2);
            QVERIFY2(!QRectF(52, 56, 120, 98).contains(middle), qPrintable(w.captured(5)));
        }
        QVERIFY2(words.contains(QStringLiteral(">VAB.<")), qPrintable(words));
        // The figure's paths, from its clip to the next text, are written in whole numbers (its
        // sixteenths of a pixel, the report's dots), each in a few digits.
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> pages = testing_support::pdfPageStreams(written.readAll());
        QCOMPARE(pages.size(), 1);
        const QByteArray& stream = pages[0];
        const qsizetype clip = stream.indexOf("W* n\n");
        QVERIFY(clip > 0);
        int numbers = 0;
        for (const QByteArray& line : stream.mid(clip, stream.indexOf("BT\n", clip) - clip).split('\n')) {
            if (!line.endsWith(" m") && !line.endsWith(" l") && !line.endsWith(" c")) continue;
            const QList<QByteArray> t = line.split(' ');
            for (qsizetype i = 0; i + 1 < t.size(); ++i, ++numbers) {
                bool whole = false;
                t[i].toLongLong(&whole);
                QVERIFY2(whole, line.constData());
            }
        }
        QVERIFY2(numbers > 200, qPrintable(QString::number(numbers)));  // the solid, its edges and letters
        for (const int scale : {1, 4}) {
            const QString stem = dir.filePath(QStringLiteral("page%1").arg(scale));
            run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(72 * scale),
                                             QStringLiteral("-singlefile"), pdf, stem});
            const QImage page(stem + QStringLiteral(".png"));
            QCOMPARE(page.size(), QSize(612, 792) * scale);
            // The figure stands at (52, B - 14) with the first block's baseline B = 70.
            auto shown = [&](int x) { return shrunk(page.copy(x * scale, 56 * scale, 120 * scale, 98 * scale), scale); };
            // Far closer to the picture than the same page one pixel off.
            const Difference d = differenceOf(shown(52), *Fig[1]), oneOff = differenceOf(shown(53), *Fig[1]);
            QVERIFY2(d.mean < oneOff.mean / 2, qPrintable(QStringLiteral("%1 dpi: mean difference %2, one pixel off %3")
                                                              .arg(72 * scale).arg(d.mean).arg(oneOff.mean)));
        }
    }
};

QTEST_MAIN(TestPicturesDrawn)
#include "test_pictures_drawn.moc"
