#include "platform/Platform.h"

#include <QFile>
#include <QSaveFile>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace kz {

namespace {
Platform* gPlatform = nullptr;
} // namespace

Platform& sys()
{
    // installPlatform must have run before any service is reached.
    assert(gPlatform);
    return *gPlatform;
}

void installPlatform(Platform* p)
{
    gPlatform = p;
}

double Random::next()
{
    ++taken_;
    // Supplied draws are used before the generator and leave its state untouched; taken_ counts
    // both kinds.
    if (suppliedPos_ < supplied_.size())
        return supplied_[suppliedPos_++];
    // 32-bit linear congruential generator; its top 24 bits make the fraction.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 keep the result below 1: the largest, 16777215, gives
    // 0.99999994.
    return static_cast<double>(state_ >> 8) / 16777216.0;
}

void Random::supply(std::initializer_list<double> draws)
{
    supply(std::vector<double>(draws));
}

void Random::supply(const std::vector<double>& draws)
{
    // Drops the draws already used before appending, so unused ones stay ahead of the new ones in
    // order.
    supplied_.erase(supplied_.begin(), supplied_.begin() + static_cast<std::ptrdiff_t>(suppliedPos_));
    suppliedPos_ = 0;
    supplied_.insert(supplied_.end(), draws.begin(), draws.end());
}

void Random::reset()
{
    *this = Random();
}

FileRead FileStore::read(const QString& path, qint64 limit)
{
    return ReadBounded(path, limit);
}

bool FileStore::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    // Unbuffered: a buffered write that the disk cuts short (full disk, file
    // size limit) passed unnoticed and commit() put the torn file in place.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size())
        return false; // not committed: the old file stays
    return f.commit();
}

MoveAside FileStore::moveAside(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    // RENAME_NOREPLACE lets the kernel refuse an existing target in the same step as the rename.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return MoveAside::Moved;
    if (errno == EEXIST)
        return MoveAside::Taken;
    // Only EINVAL or ENOSYS lead to the lstat fallback below; any other error fails the move.
    if (errno != EINVAL && errno != ENOSYS)
        return MoveAside::Failed;
    // A file system that cannot refuse to replace: look first.
    struct stat st {};
    // lstat counts a link as taken even when it points nowhere.
    if (::lstat(t.constData(), &st) == 0)
        return MoveAside::Taken;
    return ::rename(f.constData(), t.constData()) == 0 ? MoveAside::Moved : MoveAside::Failed;
}

std::optional<int> Dialogs::chooseInTable(const QString& title, const QString& prompt, const QStringList& lines,
                                          const TableView&)
{
    return choose(title, prompt, lines);
}

std::optional<int> Dialogs::chooseWithOptions(const QString& title, const QString& prompt, const QStringList& items,
                                              std::vector<DialogOption>&)
{
    return choose(title, prompt, items);
}

void Dialogs::showTable(const QString& title, const QString& prompt, const TableView& table)
{
    QString text = prompt.isEmpty() ? QString() : prompt + "\n\n";
    // Columns are joined with an ideographic space.
    text += table.headings.join("　") + '\n';
    for (const QStringList& row : table.rows)
        text += row.join("　") + '\n';
    inform(title, text);
}

std::optional<int> Dialogs::showReport(const QString& title, const Report& report)
{
    QString text = report.heading + '\n';
    for (const auto& [label, value] : report.facts)
        text += label + "　" + value + '\n';
    inform(title, text);
    // The text box closes only with OK, so no button index can be given.
    return std::nullopt;
}

void Platform::pause(double ms)
{
    if (quitRequested)
        throw QuitRequested{};
    if (ms > 0)
        clock->pause(ms);
}

void Platform::yield()
{
    if (quitRequested)
        throw QuitRequested{};
    pump->yield();
    // A handler run by the pump may have asked to quit, so the flag is checked again.
    if (quitRequested)
        throw QuitRequested{};
}

void Platform::waitForEvents()
{
    if (quitRequested)
        throw QuitRequested{};
    pump->waitForEvents();
    if (quitRequested)
        throw QuitRequested{};
}

void Platform::note(const QString& text)
{
    if (!tracing())
        return;
    // The clock's milliseconds are floored to a whole number before the text.
    trace->line(QString::number(static_cast<long long>(std::floor(clock->now()))) + ' ' + text);
}

} // namespace kz
