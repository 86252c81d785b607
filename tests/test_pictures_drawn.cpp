// The pictures the build draws: every figure, award picture, the icon and the backdrop lies in
// the build's resource folder under its exact file name, loads through its accessor, fits the
// area that shows it and actually shows something.
#include "graphics/pictures.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>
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
};

QTEST_MAIN(TestPicturesDrawn)
#include "test_pictures_drawn.moc"
