// sumdump: makes the sums of one practice exactly as the program would and prints the sum
// record of each as one JSON object a line.
//
//   sumdump --topic T --level Average|Easy [--count N] [--seed S] [--draws d1,d2,...]
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/sum_start.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "sumdump: %s\nusage: sumdump --topic T --level Average|Easy [--count N] "
                         "[--seed S] [--draws d1,d2,...]\n", why);
    return 2;
}

QJsonObject record(int n) {
    using namespace Module1;
    QJsonObject o;
    o["N"] = n;
    o["Q"] = Q[n];
    o["Fig"] = Pictures::nameOf(Fig[n]);
    o["length"] = length[n];
    o["xldisplay"] = xldisplay[n];
    o["yldisplay"] = yldisplay[n];
    o["breadth"] = breadth[n];
    o["xbdisplay"] = xbdisplay[n];
    o["ybdisplay"] = ybdisplay[n];
    o["heigh"] = heigh[n];
    o["xhDisplay"] = xhDisplay[n];
    o["yhDisplay"] = yhDisplay[n];
    o["ExtraStr"] = ExtraStr[n];
    o["Pow1"] = Pow1[n];
    o["PowX"] = PowX[n];
    o["PowY"] = PowY[n];
    o["Pi"] = Pi[n];
    o["PiX"] = PiX[n];
    o["PiY"] = PiY[n];
    o["Ans1s"] = Ans1s[n];
    o["Ans2s"] = Ans2s[n];
    o["Unit1"] = Unit1[n];
    o["Unit2"] = Unit2[n];
    o["Pow1a"] = Pow1a[n];
    o["Pow2a"] = Pow2a[n];
    o["Ans1"] = Ans1[n];
    o["Ans2"] = Ans2[n];
    o["w"] = w;
    return o;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    fonts::registerMapping();

    int topic = 0, count = 1;
    QString level;
    bool haveSeed = false, haveDraws = false;
    unsigned long long seed = 0;
    std::vector<double> draws;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
        bool ok = true;
        if (a == "--topic") topic = value().toInt(&ok);
        else if (a == "--level") level = value();
        else if (a == "--count") count = value().toInt(&ok);
        else if (a == "--seed") { seed = value().toULongLong(&ok); haveSeed = true; }
        else if (a == "--draws") {
            haveDraws = true;
            for (const QString& d : value().split(',', Qt::SkipEmptyParts)) {
                const double v = d.toDouble(&ok);
                if (!ok || v < 0 || v >= 1) return usage("every draw must be a number in [0, 1)");
                draws.push_back(v);
            }
        } else return usage("unknown argument");
        if (!ok) return usage("bad number");
    }
    if (topic < 1 || topic > 10) return usage("--topic must be 1 to 10");
    if (level != "Average" && level != "Easy") return usage("--level must be Average or Easy");
    if (count < 1 || count > Module1::kUpperBound) return usage("--count must be 1 to 200");

    struct DrawsRanOut : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    if (haveDraws)
        seams::setRandomSource(std::make_unique<seams::ScriptedSource>(
            draws, [] { throw DrawsRanOut("the scripted draws ran out"); }));
    else if (haveSeed)
        seams::setRandomSource(seams::makeSeededSource(seed));

    Module1::moduleStart();
    InkCanvas canvas1(120, 98), canvas2(193, 98);
    sums::SumCanvases canvases{canvas1, canvas2};
    try {
        for (int i = 0; i < count; ++i) {
            session::makeSum({topic}, level == "Easy", canvases);
            const QByteArray line = QJsonDocument(record(Module1::N)).toJson(QJsonDocument::Compact);
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
            std::fputc('\n', stdout);
        }
    } catch (const DrawsRanOut& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "sumdump: %s after sum %d\n", e.what(), Module1::N);
        return 1;
    }
    return 0;
}
