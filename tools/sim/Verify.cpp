/*
 * Plays a replay file through the real game headless and compares the four points it earns with
 * those the file records, giving one verdict line. The file is parsed first, then handed to
 * RunSimulation as a one-event script. The points come back through LastReplayPoints rather than
 * through the returned Outcome, which is not looked at.
 */
#include "Verify.h"

#include "Simulation.h"
#include "game/Practice.h"
#include "game/Tournament.h"
#include "services/ReplayFile.h"

#include <QFile>
#include <QFileInfo>

namespace kz::sim {

namespace {

QString points(int s, int b, int f, int c)
{
    // 評価 is the plain mean of the four, so 3, 6, 8 and 4 show as 5.25.
    return QString("points %1 %2 %3 %4, 評価 %5").arg(s).arg(b).arg(f).arg(c).arg((s + b + f + c) / 4.0);
}

} // namespace

Verdict VerifyReplayFile(const QString& path)
{
    Verdict v;
    const QString head = path + ": ";
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        v.line = head + "cannot be read: ファイルを開けません";
        return v;
    }
    // Asks for one byte beyond kMaxReplayBytes, so a file over the limit reaches ParseReplay
    // longer than the limit instead of cut to exactly it.
    const ReplayRead read = ParseReplay(f.read(kMaxReplayBytes + 1));
    if (!read.routine) {
        v.line = head + "cannot be read: " + read.problem;
        return v;
    }
    const Routine& r = *read.routine;
    // The game itself, headless: the records question declined (nothing is
    // written anywhere), Press Key! pressed at once, the file played.
    Script script;
    script.answers = {"no"};
    script.preDelay = 0;
    Event e;
    e.action.verb = "replay";
    e.action.args = {QFileInfo(path).absoluteFilePath()};
    script.events.push_back(e);
    RunSimulation(script);
    const auto earned = LastReplayPoints();
    const QString who = r.name + ", match " + QString::number(r.match) + " (" + MatchName(r.match) + "), ";
    if (!earned) {
        v.line = head + "DISAGREES: " + who + "the routine did not reach its end";
        return v;
    }
    const QString replayed = points(earned->smallTech, earned->bigTech, earned->fault, earned->charm);
    v.agrees = earned->smallTech == r.smallTech && earned->bigTech == r.bigTech && earned->fault == r.fault
        && earned->charm == r.charm;
    v.line = head + (v.agrees ? "agrees: " : "DISAGREES: ") + who + replayed;
    if (!v.agrees)
        v.line += "; the file says " + points(r.smallTech, r.bigTech, r.fault, r.charm);
    return v;
}

} // namespace kz::sim
