#include "services/ReplayFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringDecoder>
#include <QStringList>
#include <QTime>

namespace kz {

namespace {

// Plain literals: constant-initialised, so usable from anything's static initialisation.
constexpr char kHeader[] = "kezora replay 1";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Worked on in UTF-16 as it stands: a round trip through UCS-4 would take
// a leading U+FEFF for a byte-order mark and drop it.
QString cleanName(const QString& name)
{
    QString out;
    int points = 0;
    for (qsizetype i = 0; i < name.size() && points < kMaxReplayName; ++points) {
        const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const ushort c = name[i].unicode();
        if (!pair && (c < 0x20 || c == 0x7F))
            out += ' ';
        else
            out += name.mid(i, pair ? 2 : 1);
        i += pair ? 2 : 1;
    }
    return out;
}

// A whole number of at most nine digits, nothing else.
std::optional<int> count(const QString& s)
{
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    int v = 0;
    for (QChar c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = 10 * v + (c.unicode() - '0');
    }
    return v;
}

std::optional<int> countIn(const QString& s, int lo, int hi)
{
    const auto v = count(s);
    if (!v || *v < lo || *v > hi)
        return std::nullopt;
    return v;
}

bool validDate(const QString& s)
{
    // Date and time checked apart: a local time that a clock change skips
    // elsewhere is still a time this file may have been written at.
    return s.size() == 16 && s[10] == ' ' && QDate::fromString(s.left(10), "yyyy-MM-dd").isValid()
        && QTime::fromString(s.mid(11), "HH:mm").isValid();
}

bool validName(const QString& s)
{
    const QList<uint> points = s.toUcs4();
    if (points.size() > kMaxReplayName)
        return false;
    for (uint c : points)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

} // namespace

int PressesAt::hand() const
{
    int n = 0;
    for (const PressRun& r : runs)
        n += r.hand ? r.count : 0;
    return n;
}

int PressesAt::foot() const
{
    int n = 0;
    for (const PressRun& r : runs)
        n += r.hand ? 0 : r.count;
    return n;
}

QByteArray EncodeReplay(const Routine& r)
{
    QString t;
    t += QLatin1String(kHeader) + "\n";
    t += "name " + cleanName(r.name) + "\n";
    t += "seat " + (r.seat == Routine::kPractice ? QString("practice") : QString::number(r.seat + 1)) + "\n";
    t += QString("match %1\n").arg(r.match);
    t += QString("wait %1\n").arg(r.frameWait);
    t += "date " + r.date + "\n";
    t += QString("points %1 %2 %3 %4\n").arg(r.smallTech).arg(r.bigTech).arg(r.fault).arg(r.charm);
    t += QString("yields %1\n").arg(r.yields);
    for (const PressesAt& p : r.presses) {
        t += QString::number(p.yield);
        for (const PressRun& run : p.runs)
            t += QString(" %1%2").arg(run.hand ? 'h' : 'f').arg(run.count);
        t += '\n';
    }
    t += "end\n";
    return t.toUtf8();
}

ReplayRead ParseReplay(const QByteArray& raw)
{
    ReplayRead out;
    auto refuse = [&out](const QString& why) {
        out.problem = why;
        return out;
    };
    if (raw.size() > kMaxReplayBytes)
        return refuse(QCoreApplication::translate("File", "ファイルが大きすぎます"));
    const QByteArray bytes = raw.startsWith(kUtf8Mark) ? raw.mid(3) : raw;
    QStringDecoder dec(QStringDecoder::Utf8);
    const QString text = dec(bytes);
    if (dec.hasError())
        return refuse(QCoreApplication::translate("File", "文字コードが正しくありません"));
    QStringList lines = text.split('\n');
    for (QString& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (lines.value(0) != QLatin1String(kHeader))
        return refuse(lines.value(0).startsWith("kezora replay ") ? QCoreApplication::translate("File", "この版のケゾラでは読めないリプレイです")
                                                                   : QCoreApplication::translate("File", "ケゾラのリプレイではありません"));

    Routine r;
    qsizetype at = 1;
    auto badLine = [&]() { return refuse(QCoreApplication::translate("File", "%1行目が正しくありません").arg(at + 1)); };
    // The fixed lines, "key value", in this order.
    auto value = [&](const QString& key) -> std::optional<QString> {
        if (at >= lines.size())
            return std::nullopt;
        const QString& l = lines[at];
        if (l == key)
            return QString();
        if (!l.startsWith(key + ' '))
            return std::nullopt;
        return l.mid(key.size() + 1);
    };
    auto truncated = [&]() { return at >= lines.size() || (at == lines.size() - 1 && lines[at].isEmpty()); };

    const char* keys[] = {"name", "seat", "match", "wait", "date", "points", "yields"};
    for (const char* key : keys) {
        if (truncated())
            return refuse(QCoreApplication::translate("File", "途中で切れています"));
        const auto v = value(key);
        if (!v)
            return badLine();
        const QString k = key;
        if (k == "name") {
            if (!validName(*v))
                return badLine();
            r.name = *v;
        } else if (k == "seat") {
            if (*v == "practice") {
                r.seat = Routine::kPractice;
            } else {
                const auto n = countIn(*v, 1, 4);
                if (!n)
                    return badLine();
                r.seat = *n - 1;
            }
        } else if (k == "match") {
            const auto n = countIn(*v, 1, 10);
            if (!n)
                return badLine();
            r.match = *n;
        } else if (k == "wait") {
            const auto n = countIn(*v, 5, 60);
            if (!n)
                return badLine();
            r.frameWait = *n;
        } else if (k == "date") {
            if (!validDate(*v))
                return badLine();
            r.date = *v;
        } else if (k == "points") {
            const QStringList p = v->split(' ');
            if (p.size() != 4)
                return badLine();
            int n[4];
            for (int i = 0; i < 4; ++i) {
                const auto x = countIn(p[i], 0, 10);
                if (!x)
                    return badLine();
                n[i] = *x;
            }
            r.smallTech = n[0];
            r.bigTech = n[1];
            r.fault = n[2];
            r.charm = n[3];
        } else {
            const auto n = countIn(*v, 0, kMaxReplayYields);
            if (!n)
                return badLine();
            r.yields = *n;
        }
        ++at;
    }

    for (;; ++at) {
        if (truncated())
            return refuse(QCoreApplication::translate("File", "途中で切れています"));
        const QString& l = lines[at];
        if (l == "end")
            break;
        // "YIELD RUN..." with each run "hN" or "fN", the controls alternating.
        const QStringList p = l.split(' ');
        if (p.size() < 2 || p.size() > 1 + 2 * kMaxPressesPerYield)
            return badLine();
        const auto y = countIn(p[0], 0, r.yields - 1);
        if (!y || (!r.presses.empty() && *y <= r.presses.back().yield))
            return badLine();
        PressesAt at{*y, {}};
        for (qsizetype i = 1; i < p.size(); ++i) {
            const QString& w = p[i];
            const bool hand = w.startsWith('h');
            const auto n = countIn(w.mid(1), 1, kMaxPressesPerYield);
            if ((!hand && !w.startsWith('f')) || !n || (!at.runs.empty() && at.runs.back().hand == hand))
                return badLine();
            at.runs.push_back({hand, *n});
        }
        if (at.hand() > kMaxPressesPerYield || at.foot() > kMaxPressesPerYield)
            return badLine();
        r.presses.push_back(std::move(at));
    }
    // Nothing but the final line end after "end".
    for (qsizetype k = at + 1; k < lines.size(); ++k)
        if (!lines[k].isEmpty() || k != lines.size() - 1)
            return refuse(QCoreApplication::translate("File", "%1行目が正しくありません").arg(k + 1));
    out.routine = std::move(r);
    return out;
}

bool BetterRoutine(const Routine& a, const Routine& b)
{
    if (a.evaluation() != b.evaluation())
        return a.evaluation() > b.evaluation();
    return a.smallTech + a.bigTech > b.smallTech + b.bigTech;
}

} // namespace kz
