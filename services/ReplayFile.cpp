#include "services/ReplayFile.h"

#include "services/FileValues.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDate>
#include <QStringDecoder>
#include <QStringList>
#include <QTime>
#include <algorithm>

namespace kz {

namespace {

// Plain literals: constant-initialised, so usable from anything's static initialisation.
constexpr char kHeader[] = "kezora replay 1";
constexpr char kHeaderSlowed[] = "kezora replay 2"; // adds "pace N" after "wait"
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// A whole number of at most nine digits, nothing else.
std::optional<int> count(QByteArrayView s)
{
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = 10 * v + (c - '0');
    }
    return v;
}

std::optional<int> countIn(QByteArrayView s, int lo, int hi)
{
    const auto v = count(s);
    if (!v || *v < lo || *v > hi)
        return std::nullopt;
    return v;
}

// Checked a piece at a time, each ending at a line end (never inside a
// character), so that no decoded copy of the whole file is made.
bool validUtf8(QByteArrayView bytes)
{
    constexpr qsizetype kPiece = 64 * 1024;
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = std::min(bytes.size(), from + kPiece);
        if (to < bytes.size()) {
            const qsizetype lf = bytes.indexOf('\n', to);
            to = lf < 0 ? bytes.size() : lf + 1;
        }
        const QString piece = dec(bytes.sliced(from, to - from));
        if (dec.hasError())
            return false;
        from = to;
    }
    return true;
}

// The file's lines in order, each without its line end (LF or CR LF). After
// the last line end there is one more, empty line, as a split would give.
class Lines {
public:
    explicit Lines(QByteArrayView bytes) : bytes_(bytes) {}
    // No line left, or only the empty one after the last line end.
    bool truncated() const { return at_ >= bytes_.size(); }
    QByteArrayView next()
    {
        if (at_ > bytes_.size())
            return {};
        const qsizetype lf = bytes_.indexOf('\n', at_);
        const qsizetype end = lf < 0 ? bytes_.size() : lf;
        QByteArrayView line = bytes_.sliced(at_, end - at_);
        at_ = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

// The words of a line, split at every single space (two spaces make an empty word).
class Words {
public:
    explicit Words(QByteArrayView line) : line_(line) {}
    bool atEnd() const { return at_ > line_.size(); }
    QByteArrayView next()
    {
        if (atEnd())
            return {};
        const qsizetype sp = line_.indexOf(' ', at_);
        const qsizetype end = sp < 0 ? line_.size() : sp;
        const QByteArrayView word = line_.sliced(at_, end - at_);
        at_ = end + 1;
        return word;
    }

private:
    QByteArrayView line_;
    qsizetype at_ = 0;
};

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
    const bool slowed = r.pace != 100;
    t += QLatin1String(slowed ? kHeaderSlowed : kHeader) + "\n";
    t += "name " + values::CleanName(r.name, kMaxReplayName) + "\n";
    t += "seat " + (r.seat == Routine::kPractice ? QString("practice") : QString::number(r.seat + 1)) + "\n";
    t += QString("match %1\n").arg(r.match);
    t += QString("wait %1\n").arg(r.frameWait);
    if (slowed)
        t += QString("pace %1\n").arg(r.pace);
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
    // Read where it lies, a line at a time: no decoded copy of the whole and
    // no list of its lines, so a file of nothing but line feeds costs nothing.
    const QByteArrayView bytes = QByteArrayView(raw).startsWith(kUtf8Mark) ? QByteArrayView(raw).sliced(3)
                                                                           : QByteArrayView(raw);
    if (!validUtf8(bytes))
        return refuse(QCoreApplication::translate("File", "文字コードが正しくありません"));
    Lines lines(bytes);
    const QByteArrayView header = lines.next();
    const bool withPace = header == kHeaderSlowed;
    if (header != kHeader && !withPace)
        return refuse(header.startsWith("kezora replay ") ? QCoreApplication::translate("File", "この版のケゾラでは読めないリプレイです")
                                                          : QCoreApplication::translate("File", "ケゾラのリプレイではありません"));

    Routine r;
    qsizetype at = 1; // the line being read, counted from 0
    auto badLine = [&]() { return refuse(QCoreApplication::translate("File", "%1行目が正しくありません").arg(at + 1)); };
    // The fixed lines, "key value", in this order.
    std::vector<const char*> keys = {"name", "seat", "match", "wait", "date", "points", "yields"};
    if (withPace)
        keys.insert(keys.begin() + 4, "pace");
    for (const char* key : keys) {
        if (lines.truncated())
            return refuse(QCoreApplication::translate("File", "途中で切れています"));
        const QByteArrayView l = lines.next();
        const QByteArrayView k(key);
        QByteArrayView v;
        if (l != k) {
            if (!l.startsWith(k) || l.size() == k.size() || l[k.size()] != ' ')
                return badLine();
            v = l.sliced(k.size() + 1);
        }
        if (k == "name") {
            // Decoded as it stands: a name may begin with U+FEFF.
            QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            const QString name = dec(v);
            if (!validName(name))
                return badLine();
            r.name = name;
        } else if (k == "seat") {
            if (v == "practice") {
                r.seat = Routine::kPractice;
            } else {
                const auto n = countIn(v, 1, 4);
                if (!n)
                    return badLine();
                r.seat = *n - 1;
            }
        } else if (k == "match") {
            const auto n = countIn(v, 1, 10);
            if (!n)
                return badLine();
            r.match = *n;
        } else if (k == "wait") {
            const auto n = countIn(v, 5, 60);
            if (!n)
                return badLine();
            r.frameWait = *n;
        } else if (k == "pace") {
            const auto n = countIn(v, 50, 100);
            if (!n || (*n != 50 && *n != 75 && *n != 100))
                return badLine();
            r.pace = *n;
        } else if (k == "date") {
            const QString date = QString::fromLatin1(v);
            if (!validDate(date))
                return badLine();
            r.date = date;
        } else if (k == "points") {
            Words p(v);
            int n[4];
            for (int& x : n) {
                const auto value = p.atEnd() ? std::nullopt : countIn(p.next(), 0, 10);
                if (!value)
                    return badLine();
                x = *value;
            }
            if (!p.atEnd())
                return badLine();
            r.smallTech = n[0];
            r.bigTech = n[1];
            r.fault = n[2];
            r.charm = n[3];
        } else {
            const auto n = countIn(v, 0, kMaxReplayYields);
            if (!n)
                return badLine();
            r.yields = *n;
        }
        ++at;
    }

    for (;; ++at) {
        if (lines.truncated())
            return refuse(QCoreApplication::translate("File", "途中で切れています"));
        const QByteArrayView l = lines.next();
        if (l == "end")
            break;
        // "YIELD RUN..." with each run "hN" or "fN", the controls alternating.
        Words p(l);
        const auto y = countIn(p.next(), 0, r.yields - 1);
        if (!y || (!r.presses.empty() && *y <= r.presses.back().yield) || p.atEnd())
            return badLine();
        PressesAt presses{*y, {}};
        while (!p.atEnd()) {
            const QByteArrayView w = p.next();
            const bool hand = w.startsWith('h');
            const auto n = countIn(w.sliced(std::min<qsizetype>(1, w.size())), 1, kMaxPressesPerYield);
            if ((!hand && !w.startsWith('f')) || !n || (!presses.runs.empty() && presses.runs.back().hand == hand))
                return badLine();
            presses.runs.push_back({hand, *n});
            if (presses.hand() > kMaxPressesPerYield || presses.foot() > kMaxPressesPerYield)
                return badLine();
        }
        r.presses.push_back(std::move(presses));
    }
    // Nothing but the final line end after "end".
    if (!lines.truncated())
        return refuse(QCoreApplication::translate("File", "%1行目が正しくありません").arg(at + 2));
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
