#include "game/ReplayKeeper.h"

#include "game/Judging.h"
#include "game/PerformanceTurn.h"
#include "game/PracticeBest.h"
#include "performance/Pace.h"
#include "platform/Platform.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>

namespace kz {

namespace {

std::array<std::optional<Routine>, kReplaySlots> gMemory;
std::vector<Routine> gPending;
bool gFlushQueued = false;

int index(ReplaySlot slot)
{
    return static_cast<int>(slot);
}

// Files only where the game has a data folder of its own and may save.
bool usesFiles()
{
    return !sys().dataDir.isEmpty() && state().NO_SAVE == 0;
}

QString pathOf(ReplaySlot slot)
{
    return sys().dataPath(ReplayFileName(slot));
}

bool writeFile(const QString& name, const QByteArray& bytes)
{
    if (!QFileInfo(sys().dataDir).isDir())
        QDir().mkpath(sys().dataDir);
    return sys().files->write(sys().dataPath(name), bytes);
}


// A routine is played at its match's pace; a file that says otherwise was
// not written by the game as it stands.
ReplayRead checkedPace(ReplayRead read)
{
    if (read.routine && read.routine->frameWait != MatchFrameWait(read.routine->match)) {
        read.routine.reset();
        read.problem = QCoreApplication::translate("File", "速さが試合と合っていません");
    }
    return read;
}

KeptReplay look(ReplaySlot slot)
{
    KeptReplay k;
    k.slot = slot;
    k.file = ReplayFileName(slot);
    if (usesFiles()) {
        const ReplayRead read = ReadKeptReplay(pathOf(slot));
        if (read.routine || !read.problem.isEmpty()) {
            k.routine = read.routine;
            k.problem = read.problem;
            return k;
        }
    }
    // No file (never written, or it could not be): what this run kept.
    k.routine = gMemory[index(slot)];
    return k;
}

void store(ReplaySlot slot, const Routine& r)
{
    gMemory[index(slot)] = r;
    if (usesFiles())
        writeFile(ReplayFileName(slot), EncodeReplay(r));
}

// Moves a best file that cannot be read to a name of its own, the first of
// replay-best.unreadable-1.txt, -2, ... that is free: never over another.
bool setAsideBest()
{
    for (int n = 1; n <= 9999; ++n) {
        const QString to = sys().dataPath(QString("replay-best.unreadable-%1.txt").arg(n));
        switch (sys().files->moveAside(pathOf(ReplaySlot::Best), to)) {
        case MoveAside::Moved: return true;
        case MoveAside::Taken: continue;
        case MoveAside::Failed: return false;
        }
    }
    return false;
}

void keep(const Routine& r)
{
    store(r.seat == Routine::kPractice ? ReplaySlot::Practice : static_cast<ReplaySlot>(index(ReplaySlot::Seat1) + r.seat), r);
    // A routine practised slower is kept as the last one, never as the best.
    if (r.pace != kFullPace)
        return;
    const KeptReplay best = look(ReplaySlot::Best);
    if (best.routine && !BetterRoutine(r, *best.routine))
        return;
    // A best file that cannot be read (damaged, of a later version, too
    // large, not a file) is never written over: it is kept under a name of
    // its own first, and stays where it is when even that fails.
    if (!best.routine && !best.problem.isEmpty() && !setAsideBest())
        return;
    store(ReplaySlot::Best, r);
}

} // namespace

QString ReadProblemText(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::Missing: return QCoreApplication::translate("File", "ファイルがありません");
    case ReadFailure::NotAFile: return QCoreApplication::translate("File", "通常のファイルではありません");
    case ReadFailure::TooLarge: return QCoreApplication::translate("File", "ファイルが大きすぎます");
    default: return QCoreApplication::translate("File", "ファイルを読めません");
    }
}

ReplayRead ReadKeptReplay(const QString& path)
{
    const FileRead file = sys().files->read(path, kMaxReplayBytes);
    if (file.failure == ReadFailure::Missing)
        return {};
    return file ? checkedPace(ParseReplay(*file.bytes)) : ReplayRead{{}, ReadProblemText(file.failure)};
}

ReplayRead ReadReplayFile(const QString& path)
{
    const FileRead file = sys().files->read(path, kMaxReplayBytes);
    if (!file)
        return {{}, ReadProblemText(file.failure)};
    return checkedPace(ParseReplay(*file.bytes));
}

QString ReplayFileName(ReplaySlot slot)
{
    switch (slot) {
    case ReplaySlot::Best: return "replay-best.txt";
    case ReplaySlot::Practice: return "replay-practice.txt";
    default: return QString("replay-seat%1.txt").arg(index(slot) - index(ReplaySlot::Seat1) + 1);
    }
}

void KeepRoutine(const Tape& tape, bool practised)
{
    const auto& s = state();
    for (const PressesAt& p : tape.presses)
        if (p.hand() > kMaxPressesPerYield || p.foot() > kMaxPressesPerYield)
            return; // more than a file may hold at one yield: no exact replay
    if (tape.yields > kMaxReplayYields)
        return;
    Routine r;
    r.seat = practised ? Routine::kPractice : s.CUR_SEAT;
    r.name = am().nameCaption(r.seat == Routine::kPractice ? 0 : s.CUR_SEAT);
    r.match = s.MATCH_NO;
    r.frameWait = s.FRAME_WAIT;
    r.pace = RoutinePace();
    r.date = sys().clock->wallClock().toString("yyyy-MM-dd HH:mm");
    const RoutinePoints p = PointsOf(s);
    r.smallTech = p.smallTech;
    r.bigTech = p.bigTech;
    r.fault = p.fault;
    r.charm = p.charm;
    r.yields = tape.yields;
    r.presses = tape.presses;
    // A pace or match the file cannot hold (never in play) is not kept, nor
    // a routine whose file would be larger than a file may be.
    if (r.match < 1 || r.match > 10 || r.frameWait < 5 || r.frameWait > 60)
        return;
    if (EncodeReplay(r).size() > kMaxReplayBytes)
        return;
    gPending.push_back(std::move(r));
    if (!gFlushQueued) {
        gFlushQueued = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { FlushKeptRoutines(); }, Qt::QueuedConnection);
    }
}

void FlushKeptRoutines()
{
    gFlushQueued = false;
    const std::vector<Routine> pending = std::exchange(gPending, {});
    for (const Routine& r : pending) {
        keep(r);
        KeepAmongBestPractice(r);
    }
}

std::vector<KeptReplay> KeptReplays()
{
    FlushKeptRoutines();
    std::vector<KeptReplay> out;
    for (int i = 0; i < kReplaySlots; ++i) {
        KeptReplay k = look(static_cast<ReplaySlot>(i));
        if (k.routine || !k.problem.isEmpty())
            out.push_back(std::move(k));
    }
    return out;
}

void ResetReplayKeeper()
{
    gMemory = {};
    gPending.clear();
}

} // namespace kz
