// The practice state, the state half of a sum start, the random and tick seams, and the text
// layout that measuring, drawing and printing share.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "graphics/text_layout.h"
#include "support/test_support.h"

#include "graphics/drawing_context.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <map>

namespace {

// What the pages of a PDF draw: each glyph as its font, size, place and glyph number (Qt's
// writer places each glyph on its own, relative to the one before within a text), and every
// other drawing command as written. Which glyphs share a text is left out: the text engine
// writes a text of two scripts as two, restating the matrix between them.
QStringList pageDrawing(const QByteArray& pdf) {
    QStringList drawn;
    for (const QByteArray& page : testing_support::pdfPageStreams(pdf)) {
        QString font;
        QByteArray matrix;
        double x = 0, y = 0;
        for (const QByteArray& line : page.split('\n')) {
            const QList<QByteArray> t = line.split(' ');
            if (line == "BT") {
                x = y = 0;
            } else if (line.contains(" Tf ")) {
                font = QString::fromLatin1(t[0] + ' ' + t[1]);
            } else if (line.endsWith(" Tj") && t.size() == 5) {
                x += t[0].toDouble();
                y += t[1].toDouble();
                drawn << QStringLiteral("%1 at %2, %3: %4").arg(font).arg(x).arg(y).arg(QString::fromLatin1(t[3]));
            } else if (line.endsWith(" cm")) {
                if (line != matrix) drawn << QString::fromLatin1(line);  // not when only restated
                matrix = line;
            } else if (!line.isEmpty() && line != "ET" && line != "q" && line != "Q" && !line.endsWith(" gs") &&
                       !line.endsWith(" scn")) {
                drawn << QString::fromLatin1(line);
            }
        }
    }
    return drawn;
}

// Finding a face for the Devanagari cluster reports each face that lacks its layout tables:
// not what the text tests look at. Quiet about it until end() or the end of the scope.
class QuietAboutLayoutTables {
public:
    QuietAboutLayoutTables() {
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& message) {
            if (!message.contains(QLatin1String("OpenType support missing"))) previous_(type, where, message);
        });
    }
    ~QuietAboutLayoutTables() { end(); }
    void end() {
        if (previous_) qInstallMessageHandler(previous_);
        previous_ = nullptr;
    }

private:
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace

class SessionCoreTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::registerMapping(); }
    void init() { Module1::moduleStart(); }

    // Runs first, so this is the counter's first reading in the process, as at the first sum
    // start of a run. The sum clock stands still while the sum's start second is 0, so the
    // counter must not count from its own first reading.
    void firstSumStartOfARunHasAStartSecond() {
        QVERIFY(seams::Ticks() / 60 > 0);
    }

    void startValues() {
        using namespace Module1;
        QCOMPARE(N, 0);
        QCOMPARE(w, 0);
        QCOMPARE(MaxNo, 0);
        QVERIFY(Q[0].isEmpty());
        QVERIFY(!Fig[0]);
        QCOMPARE(PowX[0], 0);
        QVERIFY(Q[200].isEmpty());
        QCOMPARE(static_cast<int>(Q.size()), 201);
    }

    void moduleStartClearsAPractice() {
        using namespace Module1;
        N = 7;
        Q[3] = QStringLiteral("x");
        Score = 4;
        a = 1.5;
        moduleStart();
        QCOMPARE(N, 0);
        QVERIFY(Q[3].isEmpty());
        QCOMPARE(Score, 0);
        QCOMPARE(a, 0.0);
    }

    void topicDraw_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("topic");
        QTest::newRow("one topic") << QList<int>{7} << 0.99 << 7;
        QTest::newRow("two, low") << QList<int>{1, 9} << 0.49 << 1;
        QTest::newRow("two, high") << QList<int>{1, 9} << 0.5 << 9;
        QTest::newRow("three, first") << QList<int>{1, 5, 9} << 0.2 << 1;
        QTest::newRow("three, middle") << QList<int>{1, 5, 9} << 0.5 << 5;
        QTest::newRow("three, last") << QList<int>{1, 5, 9} << 0.8 << 9;
    }
    void topicDraw() {
        QFETCH(QList<int>, ticked);
        QFETCH(double, r);
        QFETCH(int, topic);
        testing_support::scriptDraws({r});
        QCOMPARE(session::drawTopic(std::vector<int>(ticked.begin(), ticked.end())), topic);
        QCOMPARE(Module1::a, r * (ticked.size() - 1) + 1);
    }

    void topicDrawShares() {
        testing_support::seedDraws(2024);
        std::map<int, int> counts;
        const int draws = 40000;
        for (int i = 0; i < draws; ++i) ++counts[session::drawTopic({1, 5, 9})];
        QVERIFY(std::abs(counts[1] / double(draws) - 0.25) < 0.01);
        QVERIFY(std::abs(counts[5] / double(draws) - 0.50) < 0.01);
        QVERIFY(std::abs(counts[9] / double(draws) - 0.25) < 0.01);
        counts.clear();
        std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < draws * 2; ++i) ++counts[session::drawTopic(all)];
        QVERIFY(std::abs(counts[1] / double(draws * 2) - 1.0 / 18) < 0.006);
        QVERIFY(std::abs(counts[10] / double(draws * 2) - 1.0 / 18) < 0.006);
        QVERIFY(std::abs(counts[5] / double(draws * 2) - 1.0 / 9) < 0.008);
    }

    void sumStartWithoutTopicsKeepsDefaults() {
        testing_support::SumAreas areas;
        QCOMPARE(session::makeSum({}, false, areas.canvases), 0);
        using namespace Module1;
        QCOMPARE(N, 1);
        QCOMPARE(QN[1], 1);
        QCOMPARE(MaxNo, 200);
        QCOMPARE(NQ, 8);
        QCOMPARE(Unit1[1], QStringLiteral("cm"));
        QCOMPARE(Unit2[1], QStringLiteral("cm"));
        QCOMPARE(Ans1[1], QStringLiteral("0"));
        QCOMPARE(Ans2[1], QStringLiteral("0"));
        QCOMPARE(Level, QStringLiteral("Average"));
        QCOMPARE(areas.canvas1.TextFont, QStringLiteral("Times"));
        QCOMPARE(areas.canvas1.TextSize, 10.0);
        QCOMPARE(areas.canvas2.TextSize, 12.0);
    }

    void sumStartSetsPiForPiTopicsOnly() {
        testing_support::SumAreas areas;
        testing_support::seedDraws(7);
        // Topic 9 is left out: its generator writes the slot itself.
        for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            session::makeSum({t}, true, areas.canvases);
            const bool piTopic = t == 5 || t == 6 || t == 8 || t == 10;
            QCOMPARE(Module1::Pi[Module1::N], piTopic ? QStringLiteral("π") : QString());
            QCOMPARE(Module1::Level, QStringLiteral("Easy"));
        }
    }

    void sumStartTakesTheStartSecond() {
        seams::setTickSource([] { return 60LL * 125 + 59; });
        testing_support::SumAreas areas;
        Module1::s1 = 40;
        session::makeSum({}, false, areas.canvases);
        QCOMPARE(Module1::s, 125);
        QCOMPARE(Module1::s1, 0);
        seams::setTickSource({});
    }

    void scriptedSourceReturnsItsDraws() {
        int ranOut = 0;
        seams::ScriptedSource source({0.25, 0.5}, [&] { ++ranOut; });
        QCOMPARE(source.next(), 0.25);
        QCOMPARE(source.next(), 0.5);
        QCOMPARE(ranOut, 0);
        source.next();
        QCOMPARE(ranOut, 1);
    }

    void ticksAreMonotonic() {
        const long long t0 = seams::Ticks();
        QTest::qWait(60);
        const long long t1 = seams::Ticks();
        QVERIFY(t1 >= t0 + 2);
        QVERIFY(t1 <= t0 + 60);
    }

    void linesOfTwelvePixelTextLieTwelveApart() {
        const QFont f = fonts::font(QStringLiteral("Times"), 12);
        QCOMPARE(text_layout::height(QStringLiteral("a\rb\rc"), f, 0), 36);
        QCOMPARE(text_layout::height(QString(), f, 193), 12);
        QCOMPARE(text_layout::height(QStringLiteral("a\r"), f, 193), 24);
    }

    void wrappingKeepsBlanksAndBreaksAtThem() {
        const QFont f = fonts::font(QStringLiteral("Times"), 12);
        const QString text = QStringLiteral("The area of the rectangle ABCD is 12 cm and its length is 4 cm.");
        const QStringList lines = text_layout::lines(text, f, 193);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.join(QString()), text);  // nothing lost, blanks included
        for (const QString& line : lines) {
            QVERIFY(text_layout::width(line.trimmed(), f) <= 193);
            QVERIFY(!line.startsWith(QLatin1Char(' ')));
        }
        // Runs of blanks inside a line are kept.
        QCOMPARE(text_layout::lines(QStringLiteral("(Take     = 3.142.)"), f, 193).first(),
                 QStringLiteral("(Take     = 3.142.)"));
        // A tab is one blank wide.
        QCOMPARE(text_layout::width(QStringLiteral("a\tb"), f), text_layout::width(QStringLiteral("a b"), f));
    }

    // A text's width is what the font's own metrics measure for the whole text, whether it is
    // added up from the characters' advances (the program's fonts, Latin text) or measured whole
    // (other scripts, combining marks, fonts that kern or shape); so is the box of its ink, which
    // is remembered per text and font (each row measures the same texts in another font).
    void widthAndInkAreTheFontsOwnMeasure_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QFont kerned = fonts::font(QStringLiteral("Times"), 12);
        kerned.setKerning(true);
        QFont shaped = fonts::font(QStringLiteral("Helvetica"), 12);
        shaped.setStyleStrategy(QFont::PreferDefault);
        // A face with kerning pairs and ligatures, set up as the program's fonts are, and as Qt
        // sets it up by default (kerned and shaped).
        QFont other(QStringLiteral("DejaVu Sans"));
        other.setPixelSize(12);
        QFont otherPlain = other;
        otherPlain.setKerning(false);
        otherPlain.setStyleStrategy(QFont::PreferNoShaping);
        const QList<std::pair<const char*, QFont>> faces{
            {"Times 12", fonts::font(QStringLiteral("Times"), 12)},
            {"Times 12 underlined", fonts::font(QStringLiteral("Times"), 12, false, false, true)},
            {"Times 10 italic", fonts::font(QStringLiteral("Times"), 10, false, true)},
            {"Helvetica 12 bold", fonts::font(QStringLiteral("Helvetica"), 12, true)},
            {"System 9", fonts::font(QStringLiteral("System"), 9)},
            {"Times 12 kerned", kerned},
            {"Helvetica 12 shaped", shaped},
            {"DejaVu Sans 12", otherPlain},
            {"DejaVu Sans 12 kerned", other},
        };
        const QList<std::pair<const char*, QString>> texts{
            {"question", QStringLiteral("ABCD is a rectangle. The length of the side AB is 13.8 cm and AD = 8 cm.")},
            {"blanks", QStringLiteral("(Take     = 3.142.)")},
            {"signs", QStringLiteral("0123456789 .,;:()[]{}=+-\u00d7\u00f7\u00b2\u00b3\u00b0\u00bd'\"?!%&/")},
            {"pairs", QStringLiteral("AVAWAT To Yo LT fi ffl ffi")},
            {"pi", QStringLiteral("\u03c0r\u00b2 = 154 cm\u00b2, r = 7")},
            {"root", QStringLiteral("\u221a(a\u00b2 + b\u00b2) \u2248 5 cm \u2013 so")},
            {"mark", QStringLiteral("cafe\u0301 area")},
            {"cluster", QStringLiteral("\u0915\u094d\u0937\u093f 12")},
            {"empty", QString()},
        };
        for (const auto& [faceName, face] : faces)
            for (const auto& [textName, text] : texts)
                QTest::addRow("%s/%s", faceName, textName) << face << text;
    }
    void widthAndInkAreTheFontsOwnMeasure() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QuietAboutLayoutTables quiet;
        const double whole = QFontMetricsF(font).horizontalAdvance(text);
        const QRectF ink = QFontMetricsF(font).boundingRect(text);
        quiet.end();
        QCOMPARE(text_layout::width(text, font), whole);
        QCOMPARE(text_layout::width(text, font), whole);  // again, from what was measured before
        QCOMPARE(text_layout::inkBounds(text, font), ink);
        QCOMPARE(text_layout::inkBounds(text, font), ink);
    }

    // Text is drawn as the text engine draws it: a text of the font's own glyphs goes to the
    // painter as runs of glyphs at the places the font's advances give, with the underline the
    // painter would draw; other texts go through the text engine. On screen the same pixels; in
    // a PDF the same glyphs of the same fonts in the same places, and the same lines.
    void drawnTextIsTheTextEnginesOwn_data() { widthAndInkAreTheFontsOwnMeasure_data(); }
    void drawnTextIsTheTextEnginesOwn() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QuietAboutLayoutTables quiet;
        const auto drawn = [&](auto draw) {
            QImage image(420, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setFont(font);
            draw(p);
            return image;
        };
        const auto printed = [&](auto draw) {
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            {
                QPdfWriter writer(&pdf);
                QPainter p(&writer);
                p.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
                p.setFont(font);
                draw(p);
            }
            return pageDrawing(pdf.data());
        };
        const auto ours = [&](QPainter& p) { text_layout::draw(p, text, font, 3.5, 17, 0); };
        const auto engines = [&](QPainter& p) { p.drawText(QPointF(3.5, 17), text); };
        const QImage screen = drawn(ours);
        const QStringList page = printed(ours);
        quiet.end();
        QCOMPARE(screen, drawn(engines));
        QCOMPARE(page, printed(engines));
        if (!text.isEmpty()) QVERIFY(page.size() > 4);
    }

    // Gathered texts look as the same texts drawn one by one: each in its place, font and
    // colour, a text of another colour drawn over them after them, anything else drawn after
    // the texts before it, a text that cannot be gathered in its turn, under the transform it
    // was drawn with.
    void gatheredTextLooksAsDrawnOneByOne() {
        const auto page = [](bool gather) {
            QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            DrawingContext g(image.width(), image.height());
            g.setPainter(&p);
            g.preparePainter(p);
            g.setGatherText(gather);
            g.TextFont = QStringLiteral("Times");
            g.TextSize = 12;
            g.DrawString(QStringLiteral("1."), 4, 14);
            g.TextSize = 10;
            g.DrawString(QStringLiteral("12.5 cm"), 30, 14);
            g.TextSize = 12;
            g.DrawString(QStringLiteral("A cylinder of radius 3 cm and height 10 cm."), 80, 14, 150);
            g.DrawString(QStringLiteral("π"), 120, 28);
            g.Underline = true;
            g.DrawString(QStringLiteral("Volume"), 4, 60);
            g.Underline = false;
            g.DrawString(QStringLiteral("H"), 60, 64);
            g.ForeColor = QColor(220, 0, 0);
            g.TextFont = QStringLiteral("Geneva");
            g.DrawString(QStringLiteral("×"), 61, 62);  // over the H, after it
            g.ForeColor = Qt::black;
            g.TextFont = QStringLiteral("Times");
            g.DrawString(QStringLiteral("café and more"), 4, 80);  // not gathered
            g.DrawString(QStringLiteral("covered"), 100, 80);
            g.ForeColor = QColor(0, 0, 200);
            g.FillRect(110, 72, 20, 10);  // over the text before it
            g.ForeColor = Qt::black;
            p.translate(7, 3);
            g.DrawString(QStringLiteral("moved"), 4, 100);
            p.translate(-7, -3);
            g.DrawString(QStringLiteral("last"), 150, 100);
            g.setPainter(nullptr);
            return image;
        };
        const QImage oneByOne = page(false);
        QCOMPARE(page(true), oneByOne);
        // What is compared has all of it: the blue box over its text, the red cross over the H.
        QCOMPARE(oneByOne.pixelColor(120, 77), QColor(0, 0, 200));
        bool red = false;
        for (int y = 50; y < 66; ++y)
            for (int x = 58; x < 72; ++x) {
                const QColor c = oneByOne.pixelColor(x, y);
                red = red || (c.red() > 150 && c.green() < 90 && c.blue() < 90);
            }
        QVERIFY(red);
    }

    // Each wrapped line is the longest run of whole words that the font's metrics find within the
    // width: the next word would not have fitted.
    void wrappedLinesAreAsLongAsTheFontAllows() {
        const QFont f = fonts::font(QStringLiteral("Times"), 12);
        const QFontMetricsF fm(f);
        const QString text = QStringLiteral("A sector of a circle of radius 7.5 cm has an angle of 72\u00b0 at the "
                                            "centre O. Find (i) the length of the arc AB and (ii) the area of the "
                                            "sector OAB, correct to 1 decimal place.");
        for (const double wrap : {193.0, 120.0, 61.0}) {
            const QStringList lines = text_layout::lines(text, f, wrap);
            QCOMPARE(lines.join(QString()), text);
            for (int i = 0; i < lines.size(); ++i) {
                QVERIFY2(fm.horizontalAdvance(lines[i].trimmed()) <= wrap, qPrintable(lines[i]));
                if (i + 1 == lines.size()) break;
                const QString nextWord = lines[i + 1].section(QLatin1Char(' '), 0, 0);
                QVERIFY2(fm.horizontalAdvance(lines[i] + nextWord) > wrap, qPrintable(lines[i]));
            }
        }
    }

    void theClassicFamiliesMapToMetricTwins() {
        QVERIFY(QFontInfo(fonts::font(QStringLiteral("Times"), 12)).family().startsWith(QStringLiteral("Nimbus Roman")));
        QVERIFY(QFontInfo(fonts::font(QStringLiteral("Helvetica"), 12)).family().startsWith(QStringLiteral("Nimbus Sans")));
        QCOMPARE(fonts::font(QStringLiteral("Times"), 10).pixelSize(), 10);
        QVERIFY(QFontMetrics(fonts::font(QStringLiteral("Symbol"), 12)).inFont(QChar(0x03C0)));
    }
};

QTEST_MAIN(SessionCoreTest)
#include "test_session_core.moc"
