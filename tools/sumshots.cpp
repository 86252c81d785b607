// sumshots: plays practices of one topic in the real main window and saves one picture of the
// practice area for every kind of sum it meets (figure, help number, captions and units), so a
// developer can look at every question type as the pupil sees it.
//
//   sumshots --topic T --level Average|Easy --out sheet.png [--seed S] [--sums N]
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "ui/main_window/window1.h"
#include "graphics/pictures.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <cstdio>

namespace {

QString pictureName(const Picture& p) {
    if (!p) return QStringLiteral("(none)");
    const QString name = Pictures::nameOf(p);
    return name.isEmpty() ? QStringLiteral("?") : name;
}

} // namespace

int main(int argc, char* argv[]) {
    Module1::moduleStart();
    QApplication app(argc, argv);
    fonts::registerMapping();
    seams::setBeepHook([] {});

    int topic = 0, sums = 200;
    unsigned long long seed = 1;
    QString level = QStringLiteral("Average"), out;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--topic") topic = args[i + 1].toInt();
        else if (args[i] == "--level") level = args[i + 1];
        else if (args[i] == "--out") out = args[i + 1];
        else if (args[i] == "--seed") seed = args[i + 1].toULongLong();
        else if (args[i] == "--sums") sums = args[i + 1].toInt();
    }
    if (topic < 1 || topic > 10 || out.isEmpty() || sums < 1 || sums > 200) {
        std::fprintf(stderr, "usage: sumshots --topic T --level Average|Easy --out sheet.png [--seed S] [--sums N]\n");
        return 2;
    }
    seams::setRandomSource(seams::makeSeededSource(seed));

    Window1& win = toolkit::show<Window1>();
    if (!QTest::qWaitForWindowExposed(&win)) std::fprintf(stderr, "sumshots: the window did not show\n");
    QTest::keyClicks(&win.get<toolkit::TextField>(QStringLiteral("NameField")), QStringLiteral("Pupil"));
    win.get<toolkit::CheckBox>(topic <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), topic).setValue(true);
    win.get<toolkit::DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(level == QStringLiteral("Easy") ? 1 : 0);
    win.get<toolkit::PushButton>(QStringLiteral("StartButton")).Push();

    std::vector<std::pair<QString, QImage>> shots;
    QSet<QString> seen;
    for (int n = 1; n <= sums; ++n) {
        using namespace Module1;
        const QString kind = QStringLiteral("%1 w%2 %3/%4 %5%6 %7%8")
                                 .arg(pictureName(Fig[N]))
                                 .arg(Module1::w)
                                 .arg(Ans1s[N], Ans2s[N], Unit1[N], Pow1a[N], Unit2[N], Pow2a[N]);
        if (!seen.contains(kind)) {
            seen.insert(kind);
            QApplication::processEvents();
            shots.emplace_back(kind, win.grab(QRect(230, 236, 470, 214)).toImage());
        }
        auto& a1 = win.get<toolkit::TextField>(QStringLiteral("Answer1"));
        auto& a2 = win.get<toolkit::TextField>(QStringLiteral("Answer2"));
        a1.setText(Ans1[N]);
        a2.setText(Ans2[N]);
        win.get<toolkit::PushButton>(QStringLiteral("OKButton")).Push();
        if (n < sums) win.get<toolkit::PushButton>(QStringLiteral("ContinueButton")).Push();
    }

    const int cols = 3, cellW = 470, cellH = 232;
    const int rows = static_cast<int>((shots.size() + cols - 1) / cols);
    QImage sheet(cols * cellW, std::max(rows, 1) * cellH, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setFont(fonts::font(QStringLiteral("Helvetica"), 11));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int x = static_cast<int>(i % cols) * cellW, y = static_cast<int>(i / cols) * cellH;
        p.drawImage(x, y + 16, shots[i].second);
        p.drawText(x + 4, y + 12, shots[i].first);
    }
    p.end();
    sheet.save(out);
    std::printf("%zu kinds of sum in %d sums -> %s\n", shots.size(), sums, qPrintable(out));
    Module1::switch_ = 1;
    win.Close();
    return 0;
}
