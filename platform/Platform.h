#pragma once
// The thin layer below the game: time, event handling, dialogs, audio, the
// one random source and the trace. Everything above this folder reaches the
// outside world only through these services, so tests and the headless
// driver can swap all of it.

#include "platform/BoundedRead.h"

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QRect;

namespace kz {

// Thrown out of a pause or a yield once the program has been asked to end,
// so that a tournament running deep inside nested waits unwinds at once.
// Every entry point that Qt calls (click handlers, menu slots) catches it.
struct QuitRequested {};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual double now() const = 0;
    // Blocks for ms milliseconds without handling window events (a fraction
    // of a millisecond counts: a slowed routine's pauses are 4/3 as long).
    virtual void pause(double ms) = 0;
    // The local date and time, for what is stamped with it (a kept routine).
    virtual QDateTime wallClock() const = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets the window handle every pending event once; never blocks.
    virtual void yield() = 0;
    // Blocks until at least one event arrived, then handles what is pending.
    // Used by the button waits, so that waiting costs no processor time.
    virtual void waitForEvents() = 0;
};

// Rows of text under column headings, for a dialog that shows a table.
struct TableView {
    QStringList headings;
    std::vector<QStringList> rows;
    std::vector<int> marked;      // rows shown highlighted
    std::vector<int> sortColumns; // columns the player may sort by (numbers as numbers)
    int scale = 1;                // the board's scale: the text grows with it
};

// A page of facts with a picture drawn for it, and buttons to close it by.
struct Report {
    QString heading;
    std::vector<std::pair<QString, QString>> facts; // label, value
    // Draws the picture into the rectangle given; the size it asks for is
    // chartSize (already at the board's scale).
    std::function<void(QPainter&, const QRect&)> chart;
    QSize chartSize;
    QString chartText; // what the picture shows, in words
    QStringList buttons;
    int scale = 1;
};

// A setting offered beside a choice: radio buttons in a row, or, with no
// choices, a box to tick (chosen 0 or 1).
struct DialogOption {
    QString label;
    QStringList choices;
    int chosen = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // nullopt when the box was cancelled. The field takes at most
    // maxCharacters characters (code points); 0 sets no limit.
    virtual std::optional<QString> askText(const QString& title, const QString& prompt,
                                           const QString& initial, int maxCharacters) = 0;
    // An information box with the question-mark icon and one OK button.
    virtual void inform(const QString& title, const QString& text) = 0;
    // A plain warning with one OK button.
    virtual void warn(const QString& title, const QString& text) = 0;
    // One line picked from a list (the first is preselected); nullopt when cancelled.
    virtual std::optional<int> choose(const QString& title, const QString& prompt, const QStringList& items) = 0;
    // The same choice with settings under the list, shown as options holds
    // them; what the player left them at goes back into options (also when
    // cancelled: nothing is kept then). Without a window of its own: choose().
    virtual std::optional<int> chooseWithOptions(const QString& title, const QString& prompt, const QStringList& items,
                                                 std::vector<DialogOption>& options);
    // The same choice as choose() over lines (one per row), shown as a table;
    // the answer is the row's index in lines, however the player sorted it.
    virtual std::optional<int> chooseInTable(const QString& title, const QString& prompt, const QStringList& lines,
                                             const TableView& table);
    // A table to read, closed with OK.
    virtual void showTable(const QString& title, const QString& prompt, const TableView& table);
    // The index of the button that closed it; nullopt when closed otherwise.
    virtual std::optional<int> showReport(const QString& title, const Report& report);
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts an effect, cutting off the one playing; an empty path only silences.
    virtual void playEffect(const QString& path) = 0;
    virtual bool openMusic(const QString& path) = 0;
    virtual void playMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void closeMusic() = 0;
    // "playing", "paused", "stopped", or empty when no music is open.
    virtual QString musicMode() = 0;
    // Loudness of effects and of music in percent; 0 silences without
    // changing anything else.
    virtual void setVolumes(int /*effectsPercent*/, int /*musicPercent*/) {}
};

// Whole files in and out. A read takes only a regular file within its limit
// (ReadBounded). A write replaces the file atomically: a temporary file in
// the same folder, then a rename, so a crash or a full disk leaves the old
// file or the new one, never a torn one.
enum class MoveAside { Moved, Taken, Failed };

class FileStore {
public:
    virtual ~FileStore() = default;
    virtual FileRead read(const QString& path, qint64 limit);
    virtual bool write(const QString& path, const QByteArray& bytes);
    // Renames from to to, never over anything: Taken when to already exists.
    virtual MoveAside moveAside(const QString& from, const QString& to);
};

// One repeating timer that runs while the window handles events.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void start(int intervalMs, std::function<void()> tick) = 0;
    virtual void stop() = 0;
};

// The program's one uniform generator on [0, 1). It is never seeded from the
// clock: every run draws the same sequence. Tests may supply draws, which are
// used up first.
class Random {
public:
    double next();
    void supply(std::initializer_list<double> draws);
    void supply(const std::vector<double>& draws);
    void reset();
    int draw(int k) { return static_cast<int>(k * next()); }
    std::uint64_t drawsTaken() const { return taken_; }

private:
    std::uint32_t state_ = 0x2545F491u;
    std::vector<double> supplied_;
    std::size_t suppliedPos_ = 0;
    std::uint64_t taken_ = 0;
};

class Trace {
public:
    virtual ~Trace() = default;
    virtual bool enabled() const { return false; }
    virtual void line(const QString&) {}
};

struct Platform {
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    Dialogs* dialogs = nullptr;
    AudioDevice* audio = nullptr;
    Trace* trace = nullptr;
    FileStore* files = nullptr;
    Ticker* ticker = nullptr;
    Random random;
    QString appDir;   // the program's folder
    QString dataDir;  // where the records file is kept; empty: appDir
    QString assetDir; // sounds, music and the help page; empty: appDir
    QString migrateFrom; // an old records file to read once when dataDir has none
    // The ten best tournaments and the players' statistics are kept (the game
    // turns this on; the headless driver only when a script asks).
    bool keepRecords = false;
    bool quitRequested = false;

    // Points the platform at all of its parts at once.
    void use(Clock& c, EventPump& p, Dialogs& d, AudioDevice& a, Trace& t, FileStore& f, Ticker& k)
    {
        clock = &c;
        pump = &p;
        dialogs = &d;
        audio = &a;
        trace = &t;
        files = &f;
        ticker = &k;
    }
    void pause(double ms);
    void yield();
    void waitForEvents();
    // Writes "<ms> <text>" to the trace when it is on.
    void note(const QString& text);
    bool tracing() const { return trace && trace->enabled(); }
    void requestQuit() { quitRequested = true; }
    QString dataPath(const QString& name) const { return (dataDir.isEmpty() ? appDir : dataDir) + "/" + name; }
    QString assetPath(const QString& name) const { return (assetDir.isEmpty() ? appDir : assetDir) + "/" + name; }
};

// The platform the running program (or the current test) installed.
Platform& sys();
void installPlatform(Platform* p);

} // namespace kz
