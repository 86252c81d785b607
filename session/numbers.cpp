#include "session/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace numbers {
namespace {

// A non-negative value as a decimal digit string with 15 significant digits:
// digits "d1d2...d15" and the power of ten of d1.
struct Decimal {
    std::string digits;  // exactly 15 digits
    int exp10 = 0;       // value = 0.d1d2... * 10^(exp10+1), i.e. d1 stands at 10^exp10
};

Decimal toDecimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);  // d.dddddddddddddde+XX
    Decimal d;
    const std::string s(buf);
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') d.digits.push_back(s[i]);
    d.exp10 = std::atoi(s.c_str() + e + 1);
    return d;
}

// |v| rounded half away from zero to `places` decimals, as integer and fraction digit strings.
void roundedParts(double v, int places, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.clear();
    const double a = std::fabs(v);
    if (a == 0 || !std::isfinite(a)) {
        intPart = "0";
        fracPart.assign(static_cast<std::size_t>(places), '0');
        return;
    }
    const Decimal d = toDecimal(a);
    // Digit at position p (power of ten p) of the decimal form.
    auto digitAt = [&](int p) -> int {
        const int idx = d.exp10 - p;
        if (idx < 0 || idx >= static_cast<int>(d.digits.size())) return 0;
        return d.digits[static_cast<std::size_t>(idx)] - '0';
    };
    const int top = std::max(d.exp10, 0);
    // Collect digits from 10^top down to 10^-places, then round on 10^-(places+1).
    std::string all;
    for (int p = top; p >= -places; --p) all.push_back(static_cast<char>('0' + digitAt(p)));
    if (digitAt(-places - 1) >= 5) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    const std::size_t nInt = all.size() - static_cast<std::size_t>(places);
    intPart = all.substr(0, nInt);
    fracPart = all.substr(nInt);
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
}

bool allZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

} // namespace

QString Str(double x) {
    if (!std::isfinite(x)) return QStringLiteral("0");
    if (x == std::floor(x) && std::fabs(x) < 1e15) {
        if (x == 0) return QStringLiteral("0");
        return QString::number(static_cast<long long>(x));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    QString s = QString::fromLatin1(buf);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString Format(double x, const QString& mask) {
    QString m = mask;
    if (m.startsWith(QLatin1Char('-'))) m.remove(0, 1);
    const int point = m.indexOf(QLatin1Char('.'));
    const QString intMask = point < 0 ? m : m.left(point);
    const QString fracMask = point < 0 ? QString() : m.mid(point + 1);
    const int places = static_cast<int>(fracMask.size());
    const int minInt = static_cast<int>(intMask.count(QLatin1Char('0')));
    const int minFrac = [&] {
        int n = 0;
        for (QChar c : fracMask) {
            if (c == QLatin1Char('0')) ++n;
            else break;
        }
        return n;
    }();

    std::string ip, fp;
    roundedParts(x, places, ip, fp);
    const bool negative = x < 0 && !(allZero(ip) && allZero(fp));
    // Optional trailing fraction digits are dropped when zero.
    while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0') fp.pop_back();
    if (ip == "0") ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');

    QString out;
    if (negative) out += QLatin1Char('-');
    out += QString::fromStdString(ip);
    if (point >= 0 && !fp.empty()) out += QLatin1Char('.') + QString::fromStdString(fp);
    else if (point >= 0 && places > 0 && minFrac > 0) out += QLatin1Char('.');
    if (out.isEmpty() || out == QLatin1String("-")) out += QLatin1Char('0');
    return out;
}

double RoundTo(double x, int places) {
    if (!std::isfinite(x)) return x;
    std::string ip, fp;
    roundedParts(x, places, ip, fp);
    const std::string s = (x < 0 ? "-" : "") + ip + (fp.empty() ? "" : "." + fp);
    return std::strtod(s.c_str(), nullptr);
}

double Round(double x) { return RoundTo(x, 0); }

int Trunc(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(x);
}

double Val(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    QString num;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) num += t[i++];
    bool seenPoint = false, seenDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            num += c;
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            num += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0;
    return std::strtod(num.toLatin1().constData(), nullptr);
}

bool isPlainDecimal(const QString& text) {
    int i = 0;
    if (i < text.size() && text[i] == QLatin1Char('-')) ++i;
    bool seenPoint = false, seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') seenDigit = true;
        else if (c == QLatin1Char('.') && !seenPoint) seenPoint = true;
        else return false;
    }
    return seenDigit;
}

QString expectedAnswerText(double x, const QString& unit, double* working) {
    if (std::round(x) == x || unit == QStringLiteral("°")) {
        if (working) *working = x;
        return Str(x);
    }
    x = x + 0.00000000001;
    x = std::floor(x * 1000) / 1000;
    QString s = Format(x, QStringLiteral("###.000"));
    if (s.endsWith(QLatin1Char('5'))) {
        s.chop(1);
        s += QLatin1Char('9');
        x = Val(s);
    }
    if (working) *working = x;
    return Format(x, QStringLiteral("###.00"));
}

bool sameText(const QString& a, const QString& b) {
    // Folding the case keeps each UTF-16 unit one unit: texts of different lengths differ.
    if (a.size() != b.size()) return false;
    // Plain ASCII, the common case, one unit at a time (an ASCII unit folds only to its own
    // small letter); from the first unit pair that is not both ASCII on, Qt's own folding,
    // begun at a surrogate pair's first half, whose fold the second half depends on.
    const QChar* const pa = a.constData();
    const QChar* const pb = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = pa[i].unicode();
        const char16_t y = pb[i].unicode();
        if (x == y) continue;
        if (x < 128 && y < 128) {
            const auto small = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
            if (small(x) != small(y)) return false;
            continue;
        }
        if (i > 0 && pa[i - 1].isHighSurrogate()) --i;
        return QStringView(a).sliced(i).compare(QStringView(b).sliced(i), Qt::CaseInsensitive) == 0;
    }
    return true;
}

} // namespace numbers
