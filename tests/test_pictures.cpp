// The picture loading rule: one object per name once loaded, failed loads tried again,
// exact file names, the format told from the content.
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
        writePicture(QStringLiteral("medal.pict"));  // the table says "Medal.pict"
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
