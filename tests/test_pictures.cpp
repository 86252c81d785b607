// The picture loading rule: one object per name once loaded, failed loads tried again,
// exact file names, the format told from the content.
#include "graphics/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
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
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
