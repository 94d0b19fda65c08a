/*
 * Writes every player's statistics as line-based UTF-8 text and reads it back, refusing the whole
 * file at its first fault. EncodeStatistics writes a header, then for each player a fixed run of
 * key-value lines ending in a routine count and that many routine lines, then "end".
 * ParseStatistics checks size, encoding and header, then walks the same run with a
 * values::LineReader. Small lambdas peek at a key, check its value and only then take the line, so
 * a refusal can report the line that failed.
 */
#include "services/StatisticsFile.h"

#include "services/FileValues.h"
#include "services/HighScoreFile.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace kz {

namespace {

constexpr char kHeader[] = "kezora statistics 1";

QString optionalDecimal(const std::optional<double>& v)
{
    return v ? values::WriteDecimal(*v) : QString("none");
}

QString routineLine(const RoutineFacts& r)
{
    // Fields come in the order readRoutine expects: kind, match and the four judged points; a
    // tournament line then adds its score, and every line ends with the four fault counts.
    QString l = QString("%1 %2 %3 %4 %5 %6")
                    .arg(r.tournament ? "tournament" : "practice")
                    .arg(r.match)
                    .arg(r.smallTech)
                    .arg(r.bigTech)
                    .arg(r.fault)
                    .arg(r.charm);
    if (r.tournament)
        l += ' ' + values::WriteDecimal(r.score.value_or(0));
    return l + QString(" %1 %2 %3 %4").arg(r.overrun).arg(r.handMash).arg(r.footMash).arg(r.out);
}

std::optional<RoutineFacts> readRoutine(const QString& line)
{
    const QStringList w = line.split(' ');
    RoutineFacts r;
    r.tournament = w.value(0) == "tournament";
    if (!r.tournament && w.value(0) != "practice")
        return std::nullopt;
    if (w.size() != (r.tournament ? 11 : 10))
        return std::nullopt;
    const auto match = values::Count(w[1], 1, 10);
    if (!match)
        return std::nullopt;
    r.match = *match;
    int* points[4] = {&r.smallTech, &r.bigTech, &r.fault, &r.charm};
    for (int i = 0; i < 4; ++i) {
        const auto n = values::Count(w[2 + i], 0, 10);
        if (!n)
            return std::nullopt;
        *points[i] = *n;
    }
    // at is the next word to read: the faults start at 6 for practice, and at 7 for a tournament
    // because the score takes 6.
    qsizetype at = 6;
    if (r.tournament) {
        r.score = values::Decimal(w[at++], kMaxScore);
        if (!r.score)
            return std::nullopt;
    }
    int* faults[4] = {&r.overrun, &r.handMash, &r.footMash, &r.out};
    for (int i = 0; i < 4; ++i) {
        const auto n = values::Count(w[at++], 0, kMaxFaultPoints);
        if (!n)
            return std::nullopt;
        *faults[i] = *n;
    }
    return r;
}

// "none", or a decimal within 0..hi; for 評価, a whole number of quarters.
std::optional<std::optional<double>> readBest(const QString& s, double hi, bool quarters)
{
    // An outer nullopt refuses the value; an engaged but empty inner optional means "none" was
    // written.
    if (s == "none")
        return std::optional<double>();
    const auto v = values::Decimal(s, hi);
    // For the quarter check, 7.25 * 4 = 29 passes, while 7.3 * 4 = 29.2 differs from its floor and
    // is refused.
    if (!v || (quarters && std::floor(*v * 4) != *v * 4))
        return std::nullopt;
    return v;
}

} // namespace

QByteArray EncodeStatistics(const std::vector<PlayerStats>& players)
{
    QString t = QLatin1String(kHeader) + "\n";
    for (const PlayerStats& p : players) {
        t += "player " + values::CleanName(p.name, kMaxRecordName) + "\n";
        t += QString("tournaments %1\n").arg(p.tournaments);
        t += QString("cleared %1\n").arg(p.cleared);
        t += QString("furthest %1\n").arg(p.furthest);
        t += QString("finals %1 %2 %3 %4\n").arg(p.finals[0]).arg(p.finals[1]).arg(p.finals[2]).arg(p.finals[3]);
        t += "best-evaluation " + optionalDecimal(p.bestEvaluation) + "\n";
        t += "best-score " + optionalDecimal(p.bestScore) + "\n";
        // The count comes before the routines so the reader knows how many lines follow; the
        // parser refuses more than kKeptRoutines.
        t += QString("routines %1\n").arg(p.routines.size());
        for (const RoutineFacts& r : p.routines)
            t += routineLine(r) + "\n";
    }
    t += "end\n";
    return t.toUtf8();
}

StatisticsRead ParseStatistics(const QByteArray& bytes)
{
    StatisticsRead out;
    // refuse leaves players empty, so a refused file never yields a partial list.
    auto refuse = [&out](const QString& why) {
        out.problem = why;
        return out;
    };
    if (bytes.size() > kMaxStatisticsBytes)
        return refuse(QCoreApplication::translate("File", "ファイルが大きすぎます"));
    const auto lines = values::Lines(bytes);
    if (!lines)
        return refuse(QCoreApplication::translate("File", "文字コードが正しくありません"));
    // A header with the known prefix but another version gets its own message, apart from a file
    // that is not statistics at all.
    if (lines->value(0) != QLatin1String(kHeader))
        return refuse(lines->value(0).startsWith("kezora statistics ") ? QCoreApplication::translate("File", "この版のケゾラでは読めない記録です")
                                                                          : QCoreApplication::translate("File", "ケゾラの成績ではありません"));
    values::LineReader in(lines->mid(1));
    auto bad = [&]() {
        // A reader at its end means the file stopped short; otherwise the line the reader stands
        // on is named.
        return refuse(in.atEnd() ? QCoreApplication::translate("File", "途中で切れています") : QCoreApplication::translate("File", "%1行目が正しくありません").arg(in.lineNo() + 1));
    };
    // "key value" with the value read by f; false when either is wrong.
    auto field = [&](const char* key, auto f) {
        const auto v = in.peek(key);
        if (!v || !f(*v))
            return false;
        // The line is taken only after its value passes f, so on failure the reader still stands
        // on the offending line for bad().
        in.take(key);
        return true;
    };
    auto number = [&](const char* key, int hi, int& to) {
        return field(key, [&](const QString& v) {
            const auto n = values::Count(v, 0, hi);
            if (n)
                to = *n;
            return n.has_value();
        });
    };
    auto best = [&](const char* key, double hi, bool quarters, std::optional<double>& to) {
        return field(key, [&](const QString& v) {
            const auto b = readBest(v, hi, quarters);
            if (b)
                to = *b;
            return b.has_value();
        });
    };
    std::vector<PlayerStats> players;
    QSet<QString> names;
    // One player per pass, until take consumes the end line.
    while (!in.take("end")) {
        PlayerStats p;
        int count = 0;
        // The && chain stops at the first failed field, in the order EncodeStatistics writes them.
        // The player limit is tested before any line is read, so with kMaxPlayers already read the
        // next player line is refused.
        const bool ok = static_cast<int>(players.size()) < kMaxPlayers
            && field("player",
                     [&](const QString& v) {
                         p.name = v;
                         // Duplicates are checked only against names of players already fully
                         // read.
                         return values::ValidName(v, kMaxRecordName) && !names.contains(v);
                     })
            && number("tournaments", kMaxCount, p.tournaments) && number("cleared", kMaxCount, p.cleared)
            && number("furthest", 10, p.furthest)
            && field("finals",
                     [&](const QString& v) {
                         const QStringList w = v.split(' ');
                         if (w.size() != 4)
                             return false;
                         for (int i = 0; i < 4; ++i) {
                             const auto n = values::Count(w[i], 0, kMaxCount);
                             if (!n)
                                 return false;
                             p.finals[static_cast<std::size_t>(i)] = *n;
                         }
                         return true;
                     })
            && best("best-evaluation", 10, true, p.bestEvaluation) && best("best-score", kMaxScore, false, p.bestScore)
            && number("routines", kKeptRoutines, count);
        if (!ok)
            return bad();
        // Exactly count routine lines must follow; a missing line or one readRoutine refuses ends
        // the read.
        for (int i = 0; i < count; ++i) {
            const auto line = in.line();
            const auto r = line ? readRoutine(*line) : std::nullopt;
            if (!r)
                return bad();
            in.next();
            p.routines.push_back(*r);
        }
        // The name joins the set only once the whole player has been read.
        names.insert(p.name);
        players.push_back(std::move(p));
    }
    // Any line after "end" makes the file invalid.
    if (!in.atEnd())
        return bad();
    out.players = std::move(players);
    return out;
}

} // namespace kz
