#include "world/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kz {

QString Blank(int n)
{
    return ' ' + QString::number(n);
}

static QString dropLeadingZero(QString s)
{
    if (s.startsWith("0."))
        s.remove(0, 1);
    else if (s.startsWith("-0."))
        s.remove(1, 1);
    return s;
}

QString OneDecimal(double v)
{
    if (v >= 0 && v < 1e9) {
        // Tenths by hand while the value is clearly off a halfway point (the
        // ranking passes write hundreds of these): the candidate from the
        // rounded product is checked with fma against the exact halfway
        // points. Within 1e-12 of one, the 15-digit decimal decides below.
        double n = std::floor(v * 10 + 0.5);
        if (std::fma(10.0, v, -(n - 0.5)) < 0)
            n -= 1;
        else if (std::fma(10.0, v, -(n + 0.5)) >= 0)
            n += 1;
        const double margin = 1e-12 * (v + 1);
        if (std::fma(10.0, v, -(n - 0.5)) > margin && std::fma(-10.0, v, n + 0.5) > margin) {
            auto tenths = static_cast<long long>(n);
            char16_t buf[16];
            int at = 16;
            buf[--at] = static_cast<char16_t>(u'0' + tenths % 10);
            buf[--at] = u'.';
            tenths /= 10;
            while (tenths > 0) {
                buf[--at] = static_cast<char16_t>(u'0' + tenths % 10);
                tenths /= 10;
            }
            return QString(reinterpret_cast<const QChar*>(buf + at), 16 - at);
        }
    }
    if (!std::isfinite(v))
        return QString::number(v, 'f', 1); // never a score; written as Qt does
    // The value as a person reads it: its decimal of 15 significant digits
    // (d.dddddddddddddde±x), which is then rounded to tenths, halves up.
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const char* e = std::find(buf, written.ptr, 'e');
    int exp = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exp);
    char digits[15];
    digits[0] = buf[0];
    std::copy(buf + 2, buf + 16, digits + 1);
    // The digit in the place of 10^place.
    auto digit = [&](int place) {
        const int at = exp - place;
        return at >= 0 && at < 15 ? digits[at] - '0' : 0;
    };
    // The places from the highest (at least the ones) down to the tenths,
    // with a spare place in front for a carry.
    const int top = std::max(exp, 0);
    std::array<char, 314> places{};
    int n = 1;
    for (int p = top; p >= -1; --p)
        places[n++] = static_cast<char>(digit(p));
    if (digit(-2) >= 5) {
        int at = n - 1;
        while (places[at] == 9)
            places[at--] = 0;
        places[at] += 1;
    }
    QString out;
    out.reserve(n + 2);
    if (v < 0)
        out += u'-';
    // No leading zero: below 1 the text starts at the full stop.
    int first = 0;
    while (first < n - 1 && places[first] == 0)
        ++first;
    for (int i = first; i < n - 1; ++i)
        out += QChar(u'0' + places[i]);
    out += u'.';
    out += QChar(u'0' + places[n - 1]);
    return out;
}

QString JudgeText(double x)
{
    QString s = QString::asprintf("%.15g", x);
    if (s.contains('e')) // never for a mark, but keep plain digits anyway
        s = QString::asprintf("%.15f", x);
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    return dropLeadingZero(s).left(3);
}

QString ToFullWidth(const QString& s)
{
    QString out;
    out.reserve(s.size());
    QString kana; // a run of half-width katakana, joined with its sound marks
    auto flushKana = [&] {
        if (kana.isEmpty())
            return;
        // A sound mark that joined no kana stays a mark of its own (゛ ゜),
        // never a combining one that would cling to whatever stands before it.
        QString wide = kana.normalized(QString::NormalizationForm_KC);
        wide.replace(QChar(0x3099), QChar(0x309B));
        wide.replace(QChar(0x309A), QChar(0x309C));
        out += wide;
        kana.clear();
    };
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0xFF61 && u <= 0xFF9F) {
            kana += c;
            continue;
        }
        flushKana();
        if (u == 0x20)
            out += QChar(0x3000);
        else if (u > 0x20 && u < 0x7F)
            out += QChar(static_cast<char16_t>(u + 0xFEE0));
        else if (const int sign = QStringView(u"\u00A2\u00A3\u00AC\u00AF\u00A6\u00A5").indexOf(c); sign >= 0)
            out += QChar(static_cast<char16_t>(0xFFE0 + sign)); // ￠ ￡ ￢ ￣ ￤ ￥
        else
            out += c;
    }
    flushKana();
    return out;
}

} // namespace kz
