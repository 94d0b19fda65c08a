/*
 * Writes the high-score table as a versioned list of "key value" lines and reads it back whole or
 * not at all. Each entry is an "entry" line followed by five lines in a fixed order: name, total,
 * reached, players and date. The list closes with "end". The parser walks the lines with
 * LineReader and refuses the file at the first line out of shape.
 */
#include "services/HighScoreFile.h"

#include "services/FileValues.h"

#include <QCoreApplication>

namespace kz {

namespace {

constexpr char kHeader[] = "kezora highscores 1";

} // namespace

QByteArray EncodeHighScores(const std::vector<HighScore>& table)
{
    QString t = QLatin1String(kHeader) + "\n";
    for (const HighScore& e : table) {
        t += "entry\n";
        t += "name " + values::CleanName(e.name, kMaxRecordName) + "\n";
        t += "total " + values::WriteDecimal(e.total) + "\n";
        // A placing above 0 means the final was played, so only the placing is written; otherwise
        // the last match is written.
        t += e.placing > 0 ? QString("reached final %1\n").arg(e.placing) : QString("reached match %1\n").arg(e.lastMatch);
        t += QString("players %1\n").arg(e.players);
        t += "date " + e.date + "\n";
    }
    t += "end\n";
    return t.toUtf8();
}

HighScoresRead ParseHighScores(const QByteArray& bytes)
{
    HighScoresRead out;
    // Returns a copy with only the reason set; table stays nullopt, which marks the file as
    // refused.
    auto refuse = [&out](const QString& why) {
        out.problem = why;
        return out;
    };
    // Checked before decoding, so an oversized file is never split into lines.
    if (bytes.size() > kMaxHighScoreBytes)
        return refuse(QCoreApplication::translate("File", "ファイルが大きすぎます"));
    const auto lines = values::Lines(bytes);
    if (!lines)
        return refuse(QCoreApplication::translate("File", "文字コードが正しくありません"));
    // value(0) gives an empty string when there are no lines; a header with another version number
    // gets its own message.
    if (lines->value(0) != QLatin1String(kHeader))
        return refuse(lines->value(0).startsWith("kezora highscores ") ? QCoreApplication::translate("File", "この版のケゾラでは読めない記録です")
                                                                         : QCoreApplication::translate("File", "ケゾラのハイスコアではありません"));
    values::LineReader in(lines->mid(1));
    std::vector<HighScore> table;
    // The line under way is wrong, or the file ended before it.
    auto bad = [&]() {
        // The reader starts after the header, so its line number is one less than the file's;
        // hence the + 1.
        return refuse(in.atEnd() ? QCoreApplication::translate("File", "途中で切れています") : QCoreApplication::translate("File", "%1行目が正しくありません").arg(in.lineNo() + 1));
    };
    while (!in.take("end")) {
        // An eleventh entry is refused. The line must also be exactly "entry": a missing line
        // (nullopt) and "entry x" both differ from an empty value.
        if (static_cast<int>(table.size()) == kHighScoreEntries || in.peek("entry") != QString())
            return bad();
        in.take("entry");
        HighScore e;
        const auto name = in.peek("name");
        if (!name || !values::ValidName(*name, kMaxRecordName))
            return bad();
        e.name = *in.take("name");
        const auto total = in.peek("total");
        const auto t = total ? values::Decimal(*total, kMaxTotal) : std::nullopt;
        // Best first; a tie keeps the older entry first, so never rising.
        if (!t || (!table.empty() && *t > table.back().total))
            return bad();
        e.total = *t;
        in.take("total");
        const auto reached = in.peek("reached");
        if (!reached)
            return bad();
        // "reached final N" implies all ten matches were played, so lastMatch becomes 10.
        if (const auto m = values::ValueOf(*reached, "match")) {
            const auto n = values::Count(*m, 1, 10);
            if (!n)
                return bad();
            e.lastMatch = *n;
        } else if (const auto f = values::ValueOf(*reached, "final")) {
            const auto n = values::Count(*f, 1, 100);
            if (!n)
                return bad();
            e.lastMatch = 10;
            e.placing = *n;
        } else {
            return bad();
        }
        in.take("reached");
        const auto players = in.peek("players");
        const auto p = players ? values::Count(*players, 1, 4) : std::nullopt;
        if (!p)
            return bad();
        e.players = *p;
        in.take("players");
        const auto date = in.peek("date");
        if (!date || !values::ValidDate(*date))
            return bad();
        e.date = *in.take("date");
        table.push_back(std::move(e));
    }
    // After "end" only the empty line after the last line end may follow.
    if (!in.atEnd())
        return bad();
    out.table = std::move(table);
    return out;
}

} // namespace kz
