/*
 * Strict readers and writers for the plain "key value" lines of the game's text files. Lines
 * decodes and splits the bytes and LineReader walks them. The value checks accept only the shapes
 * that WriteDecimal, CleanName and the writers produce.
 */
#include "services/FileValues.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringDecoder>
#include <QTime>
#include <cmath>

namespace kz::values {

std::optional<QStringList> Lines(const QByteArray& raw)
{
    static const QByteArray kMark("\xEF\xBB\xBF");
    const QByteArray bytes = raw.startsWith(kMark) ? raw.mid(kMark.size()) : raw;
    QStringDecoder dec(QStringDecoder::Utf8);
    // Invalid UTF-8 sets hasError, which refuses the whole file rather than keeping replacement
    // characters.
    const QString text = dec(bytes);
    if (dec.hasError())
        return std::nullopt;
    // A file ending in a line end gives a last, empty line, which LineReader::atEnd allows for.
    QStringList lines = text.split('\n');
    for (QString& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

std::optional<QString> ValueOf(const QString& line, const QString& key)
{
    if (line == key)
        return QString();
    // The key must be followed by exactly one space: "name  x" gives " x", while "names x" does
    // not match "name".
    if (!line.startsWith(key + ' '))
        return std::nullopt;
    return line.mid(key.size() + 1);
}

std::optional<int> Count(const QString& s, int lo, int hi)
{
    // At most nine digits keep v below 10^9, within int, before lo..hi is checked; leading zeros
    // are allowed, so "007" is 7.
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    int v = 0;
    for (QChar c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = 10 * v + (c.unicode() - '0');
    }
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}

std::optional<double> Decimal(const QString& s, double hi)
{
    const qsizetype point = s.indexOf('.');
    const qsizetype whole = point < 0 ? s.size() : point;
    const qsizetype fraction = point < 0 ? 0 : s.size() - point - 1;
    // "12.5" has two whole digits and one fraction digit and passes; "12." and ".5" are refused.
    if (whole < 1 || whole > 6 || (point >= 0 && (fraction < 1 || fraction > 20)))
        return std::nullopt;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (i != point && (s[i] < '0' || s[i] > '9'))
            return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0 || v > hi)
        return std::nullopt;
    return v;
}

QString WriteDecimal(double v)
{
    // Negative and non-finite values are written as 0.
    if (!std::isfinite(v) || v < 0)
        v = 0;
    // 'f' with FloatingPointShortest gives the fewest digits that read back as the same double,
    // and never an exponent.
    QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = s.indexOf('.');
    if (point >= 0 && s.size() - point - 1 > 20) {
        // Only a value no game can reach (a total is a sum of marks): kept
        // readable rather than exact.
        s = QString::number(std::round(v * 1e12) / 1e12, 'f', QLocale::FloatingPointShortest);
    }
    return s;
}

bool LineReader::atEnd() const
{
    // lines_.size() - 1 cannot wrap here: the first test already failed, so the list is not empty.
    return at_ >= lines_.size() || (at_ == lines_.size() - 1 && lines_[at_].isEmpty());
}

std::optional<QString> LineReader::peek(const QString& key) const
{
    if (atEnd())
        return std::nullopt;
    return ValueOf(lines_[at_], key);
}

std::optional<QString> LineReader::line() const
{
    if (atEnd())
        return std::nullopt;
    return lines_[at_];
}

std::optional<QString> LineReader::take(const QString& key)
{
    auto v = peek(key);
    if (v)
        ++at_;
    return v;
}

QString LineReader::problemHere() const
{
    if (atEnd())
        return QCoreApplication::translate("File", "途中で切れています");
    // Counts from the first line given to the reader, which need not be the file's first line.
    return QCoreApplication::translate("File", "%1行目が正しくありません").arg(lineNo());
}

bool ValidDate(const QString& s)
{
    // Date and time checked apart: a local time that a clock change skips is
    // still a time the file may have been written at.
    return s.size() == 16 && s[10] == ' ' && QDate::fromString(s.left(10), "yyyy-MM-dd").isValid()
        && QTime::fromString(s.mid(11), "HH:mm").isValid();
}

bool ValidName(const QString& s, int maxChars)
{
    int points = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++points) {
        const ushort c = s[i].unicode();
        if (c < 0x20 || c == 0x7F)
            return false;
        // A surrogate pair counts as one character; a lone surrogate also counts as one and is
        // accepted.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
    }
    return points <= maxChars;
}

QString CleanName(const QString& name, int maxChars)
{
    // Worked on in UTF-16 as it stands (a round trip through UCS-4 would
    // take a leading U+FEFF for a byte-order mark and drop it).
    QString out;
    int points = 0;
    for (qsizetype i = 0; i < name.size() && points < maxChars; ++points) {
        const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const ushort c = name[i].unicode();
        // Control characters become spaces one for one; a pair is copied whole, so cutting never
        // splits it.
        if (!pair && (c < 0x20 || c == 0x7F))
            out += ' ';
        else
            out += name.mid(i, pair ? 2 : 1);
        i += pair ? 2 : 1;
    }
    return out;
}

} // namespace kz::values
