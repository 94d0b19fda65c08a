// The SDL2_mixer device against SDL's disk driver, which writes the mixed
// stream to a raw file (signed 16-bit, stereo, 44.1 kHz) that we read back.
#include "platform/SdlAudio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

using kz::SdlAudio;


// Lets failures show the mode words as text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Both generated WAVs are written at this rate, and the device is expected to report it, so a
// length in seconds times kRate gives frames; for example 0.25 s is 11025 frames, or 22050
// interleaved samples.
constexpr int kRate = 44100;
// The two amplitudes differ, so isLong and isShort can tell which effect a sample came from. Both
// are far above the threshold of 64 that isSound uses.
constexpr int kLongAmp = 6000;
constexpr int kShortAmp = 20000;
constexpr double kLongSeconds = 10.0;
constexpr double kShortSeconds = 0.25;

// Writes the low byte first and then the high byte, which is little-endian; for example -6000 is
// 0xE890 in 16 bits and is written as 0x90 then 0xE8.
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

// The low half goes first, so the whole word comes out little-endian, as the WAV header fields
// need.
void put32(QByteArray& b, quint32 v)
{
    put16(b, int(v & 0xffff));
    put16(b, int(v >> 16));
}

// A stereo square wave: every sample is +amp or -amp, so the output shows
// exactly which effect a sample came from.
QByteArray squareWav(int amp, double seconds)
{
    const int frames = int(seconds * kRate);
    QByteArray b("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow it plus
    // the data; at 0.25 s that is 36 + 44100.
    put32(b, 36 + quint32(frames) * 4);
    b.append("WAVEfmt ");
    // The fmt chunk is 16 bytes long: PCM (1), two channels, the rate, the byte rate (rate × 4
    // bytes per frame), a block align of 4 and 16 bits per sample.
    put32(b, 16);
    put16(b, 1);
    put16(b, 2);
    put32(b, kRate);
    put32(b, kRate * 4);
    put16(b, 4);
    put16(b, 16);
    b.append("data");
    put32(b, quint32(frames) * 4);
    for (int i = 0; i < frames; ++i) {
        // The sign flips every 50 frames, which gives a period of 100 frames. Left and right carry
        // the same value.
        const int v = (i / 50) % 2 ? -amp : amp;
        put16(b, v);
        put16(b, v);
    }
    return b;
}

// Format 0, 480 ticks a beat at 120 bpm: one middle C on the piano for 288
// ticks (0.3 s), then the end of the track.
QByteArray oneNoteMidi()
{
    const QByteArray track = QByteArray::fromHex(
        "00ff510307a120"
        "00c000"
        "00903c64"
        "8220803c40"
        "00ff2f00");
    QByteArray b = QByteArray::fromHex("4d546864" "00000006" "0000" "0001" "01e0");
    b.append("MTrk");
    // The track length is taken from the bytes above, so editing the events keeps the header
    // right. It is written most significant byte first, unlike the WAV fields.
    const quint32 n = quint32(track.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((n >> shift) & 0xff));
    return b + track;
}

QByteArray noise()
{
    QByteArray b("KZ noise ");
    // The fixed seed gives the same bytes on every run. Each step keeps bits 16 to 23 of the
    // state, and the loop stops once the buffer reaches 4096 bytes.
    quint32 s = 12345;
    while (b.size() < 4096) {
        s = s * 1103515245u + 12345u;
        b.append(char(s >> 16));
    }
    return b;
}

// The path comes back even if the open fails, so a failed write shows up later as a missing or
// empty file.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// A missing file yields an empty vector rather than an error, so waitFor just polls again until
// the disk driver has created its output. An odd trailing byte is dropped, and samples stay
// interleaved left and right.
std::vector<int16_t> readSamples(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    std::vector<int16_t> s(size_t(b.size()) / 2);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(quint8(b[int(2 * i)]) | (quint8(b[int(2 * i + 1)]) << 8));
    return s;
}

// The end bound is clamped to the vector size, so callers can pass a range longer than a file that
// is still being written.
long countWhere(const std::vector<int16_t>& s, size_t from, size_t to, const std::function<bool(int)>& pred)
{
    long n = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        n += pred(s[i]) ? 1 : 0;
    return n;
}

bool isLong(int v) { return std::abs(v) == kLongAmp; }
bool isShort(int v) { return std::abs(v) == kShortAmp; }
// Synthesized MIDI has no fixed amplitude, so anything louder than near-silence counts as sound.
bool isSound(int v) { return std::abs(v) > 64; }

// A bound on how long we are willing to wait, not a measurement.
bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    // The check runs at least once and is then polled every 5 ms. The result is false only once
    // more than ms milliseconds have passed with the check still unmet.
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        SDL_Delay(5);
    }
    return true;
}

QString gameFile(const char* name)
{
    // Game files are looked up in the folder above the test binary's own folder.
    return QCoreApplication::applicationDirPath() + "/../" + name;
}

class SdlAudioOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        longTone = writeFile(dir, "long.wav", squareWav(kLongAmp, kLongSeconds));
        shortTone = writeFile(dir, "short.wav", squareWav(kShortAmp, kShortSeconds));
        note = writeFile(dir, "note.mid", oneNoteMidi());
        // SDL reads these variables when a device opens, so they must be set before openDevice
        // constructs SdlAudio.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    void TearDown() override
    {
        // Unsetting them keeps the disk driver out of later tests, such as those expecting no
        // device.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    // Each device gets its own output file.
    std::unique_ptr<SdlAudio> openDevice(const QString& out)
    {
        // The output path must be set before construction because the driver opens its file when
        // the device opens. EXPECT rather than ASSERT lets the test go on and hand the device
        // back.
        setenv("SDL_DISKAUDIOFILE", QFile::encodeName(out).constData(), 1);
        auto audio = std::make_unique<SdlAudio>();
        EXPECT_TRUE(audio->isOpen()) << SDL_GetError();
        return audio;
    }

    QTemporaryDir dir;
    QString longTone, shortTone, note;
};

TEST(SdlAudioWithoutDevice, EveryCallIsSilentAndHarmless)
{
    // A driver name that cannot exist forces the open to fail. Mix_QuerySpec returning 0 confirms
    // that no mixer is open, and every call after that must return quietly.
    setenv("SDL_AUDIODRIVER", "nonexistent_driver", 1);
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.isOpen());
        int freq = 0, channels = 0;
        Uint16 format = 0;
        EXPECT_EQ(Mix_QuerySpec(&freq, &format, &channels), 0);
        audio.playEffect(gameFile("KEZ_V9.wav"));
        audio.playEffect({});
        EXPECT_FALSE(audio.openMusic(gameFile("KEZ_M0.mid")));
        audio.playMusic();
        audio.pauseMusic();
        EXPECT_EQ(audio.musicMode(), QString());
        audio.stopMusic();
        audio.closeMusic();
        EXPECT_EQ(audio.musicMode(), QString());
    }
    // Unsetting happens only after the block, so the device is destroyed before the variable goes
    // away.
    unsetenv("SDL_AUDIODRIVER");
}

// The ALSA library's own error lines stay off the terminal; the game says,
// in one line, that it runs silent. A PCM that no machine has makes ALSA
// fail (and, left to itself, complain) wherever the test runs.
TEST(SdlAudioWithoutDevice, OneLineSaysTheGameRunsSilent)
{
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // ALSA writes to file descriptor 2 directly, so the child points its stderr into the pipe.
        // Its exit code is 0 only when the open failed, and _exit leaves at once without returning
        // into the test runner.
        dup2(err[1], 2);
        close(err[0]);
        close(err[1]);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "kezora_no_such_pcm", 1);
        const SdlAudio audio;
        _exit(audio.isOpen() ? 1 : 0);
    }
    // The parent closes its own write end; otherwise read would never see end of file and the loop
    // would block forever.
    close(err[1]);
    QByteArray said;
    char buf[4096];
    for (ssize_t got; (got = read(err[0], buf, sizeof buf)) > 0;)
        said.append(buf, got);
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the device opened";
    // Trimming first stops a trailing newline from producing an empty extra line.
    const QList<QByteArray> lines = said.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << said.toStdString();
    EXPECT_TRUE(lines[0].startsWith("kezora: no sound device (") && lines[0].endsWith("); the game runs silent"))
        << said.toStdString();
}

TEST_F(SdlAudioOnDisk, EffectComesOutAndANewOneCutsTheOldOff)
{
    const QString out = dir.filePath("out.raw");
    auto audio = openDevice(out);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // A return of 1 means exactly one device is open.
    ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
    EXPECT_EQ(freq, kRate);
    EXPECT_EQ(format, AUDIO_S16LSB);
    EXPECT_EQ(channels, 2);
    // Passing -1 only queries the channel count. With one channel, a new effect has to take
    // channel 0 from the old one.
    EXPECT_EQ(Mix_AllocateChannels(-1), 1);

    audio->playEffect(longTone);
    // The test waits until the long tone has reached the file, so longBefore can be checked
    // against zero.
    ASSERT_TRUE(waitFor([&] {
        const auto s = readSamples(out);
        return countWhere(s, 0, s.size(), isLong) > 0;
    }));
    EXPECT_EQ(Mix_Playing(0), 1);
    audio->playEffect(shortTone);
    ASSERT_TRUE(waitFor([] { return Mix_Playing(0) == 0; }));
    audio.reset(); // closes and flushes the output file

    const auto s = readSamples(out);
    size_t firstShort = 0;
    // The first sample at the short amplitude marks where the cut happened.
    while (firstShort < s.size() && !isShort(s[firstShort]))
        ++firstShort;
    ASSERT_LT(firstShort, s.size());
    // 10 s × 44100 × 2 = 882000 samples. Counting fewer than that before the cut proves the long
    // tone did not finish.
    const long longSamples = long(kLongSeconds * kRate) * 2;
    const long longBefore = countWhere(s, 0, firstShort, isLong);
    EXPECT_GT(longBefore, 0);
    EXPECT_LT(longBefore, longSamples);
    // No long-tone samples after the cut shows that the two effects never overlapped.
    EXPECT_EQ(countWhere(s, firstShort, s.size(), isLong), 0);
    // The short one came out whole, once.
    EXPECT_EQ(countWhere(s, 0, s.size(), isShort), long(kShortSeconds * kRate) * 2);
}

TEST_F(SdlAudioOnDisk, BadEffectOrMusicFilePlaysNothingAndSilencesTheEffect)
{
    const struct {
        const char* what;
        QString path;
    } rows[] = {
        {"empty path", QString()},
        {"missing file", dir.filePath("nowhere.wav")},
        {"empty .wav", writeFile(dir, "empty.wav", {})},
        {"random bytes .wav", writeFile(dir, "noise.wav", noise())},
        {"random bytes .mid", writeFile(dir, "noise.mid", noise())},
        {"empty .mid", writeFile(dir, "empty.mid", {})},
        {"a folder", dir.path()},
    };
    auto audio = openDevice(dir.filePath("out.raw"));
    for (const auto& row : rows) {
        // Each row starts with the long tone playing, so a silent channel afterwards shows that
        // the bad file stopped it.
        audio->playEffect(longTone);
        ASSERT_EQ(Mix_Playing(0), 1) << row.what;
        audio->playEffect(row.path);
        EXPECT_EQ(Mix_Playing(0), 0) << row.what;

        // A failed open also leaves no piece open from before.
        ASSERT_TRUE(audio->openMusic(note));
        EXPECT_FALSE(audio->openMusic(row.path)) << row.what;
        EXPECT_EQ(audio->musicMode(), QString()) << row.what;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << row.what;
    }
    // Each kind of file only where it belongs.
    audio->playEffect(longTone);
    audio->playEffect(note);
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_FALSE(audio->openMusic(longTone));
}

TEST_F(SdlAudioOnDisk, MusicPlaysOnceAndStaysOpenUntilClosed)
{
    const QString out = dir.filePath("out.raw");
    auto audio = openDevice(out);
    EXPECT_EQ(audio->musicMode(), QString());
    ASSERT_TRUE(audio->openMusic(note));
    // The mode is empty when no piece is open, and otherwise one of "stopped", "playing" or
    // "paused".
    EXPECT_EQ(audio->musicMode(), "stopped");
    audio->playMusic();
    EXPECT_EQ(audio->musicMode(), "playing");
    // The 0.3 s note ends on its own; the mode becomes "stopped", not empty, so the piece stays
    // open.
    ASSERT_TRUE(waitFor([&] { return audio->musicMode() != "playing"; }));
    EXPECT_EQ(audio->musicMode(), "stopped");

    // Pause keeps the piece open; a paused piece that is stopped is stopped.
    audio->playMusic();
    EXPECT_EQ(audio->musicMode(), "playing");
    audio->pauseMusic();
    EXPECT_EQ(audio->musicMode(), "paused");
    audio->stopMusic();
    EXPECT_EQ(audio->musicMode(), "stopped");
    audio->playMusic();
    EXPECT_EQ(audio->musicMode(), "playing");
    audio->pauseMusic();
    audio->closeMusic();
    EXPECT_EQ(audio->musicMode(), QString());
    // Closing a paused piece must leave the mixer unpaused.
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // A second device stays silent and leaves the first one's mixer alone.
    {
        // This device cannot open while the first one holds the mixer, and destroying it must not
        // close that mixer; the Mix_QuerySpec check after the block confirms this.
        SdlAudio second;
        EXPECT_FALSE(second.isOpen());
        EXPECT_FALSE(second.openMusic(note));
    }
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);

    audio.reset();
    const auto s = readSamples(out);
    // The first play alone is 0.3 s of piano, well over 0.1 s of sound.
    EXPECT_GT(countWhere(s, 0, s.size(), isSound), long(0.1 * kRate) * 2);
}

TEST_F(SdlAudioOnDisk, GameFilesBesideTheProgramSound)
{
    const struct {
        const char* name;
        bool music;
        long minSound; // samples, both channels counted
    } rows[] = {
        {"KEZ_V9.wav", false, long(0.5 * kRate)},
        {"KEZ_W0.wav", false, 1000},
        {"KEZ_M0.mid", true, long(0.5 * kRate)},
        {"KEZ_M1.mid", true, long(0.5 * kRate)},
    };
    for (const auto& row : rows) {
        const QString path = gameFile(row.name);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // Each row writes its own output file, so no row counts sound left by an earlier one.
        // Resetting the device at the end of each row lets the next device open.
        const QString out = dir.filePath(QString("out-%1.raw").arg(row.name));
        auto audio = openDevice(out);
        if (row.music) {
            ASSERT_TRUE(audio->openMusic(path)) << row.name;
            audio->playMusic();
            EXPECT_EQ(audio->musicMode(), "playing") << row.name;
            // A piece may run for minutes; its first half second will do.
            EXPECT_TRUE(waitFor([&] {
                const auto s = readSamples(out);
                return countWhere(s, 0, s.size(), isSound) > row.minSound;
            })) << row.name;
        } else {
            audio->playEffect(path);
            EXPECT_EQ(Mix_Playing(0), 1) << row.name;
            EXPECT_TRUE(waitFor([] { return Mix_Playing(0) == 0; })) << row.name;
        }
        audio.reset();
        const auto s = readSamples(out);
        EXPECT_GT(countWhere(s, 0, s.size(), isSound), row.minSound) << row.name;
    }
}

} // namespace

// The soundfont: the player's own choice first, then what Debian ships.
TEST(SoundFont, FoundInOrderStartingWithSdlSoundfonts)
{
    QTemporaryDir dir;
    const QString mine = dir.path() + "/mine.sf2";
    QFile f(mine);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    f.close();
    const QByteArray saved = qgetenv("SDL_SOUNDFONTS");
    // The list is separated by ';'. The missing entry is passed over and the existing one is
    // returned; a four-byte file is enough for this test.
    qputenv("SDL_SOUNDFONTS", (dir.path() + "/missing.sf2;" + mine).toLocal8Bit());
    EXPECT_EQ(kz::FindSoundFont(), mine);
    qputenv("SDL_SOUNDFONTS", (dir.path() + "/missing.sf2").toLocal8Bit());
    QString system;
    // With only a missing path listed, the expected result is the first of these three paths that
    // exists, or empty if none does.
    for (const char* p : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                          "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (system.isEmpty() && QFile::exists(p))
            system = p;
    EXPECT_EQ(kz::FindSoundFont(), system);
    // isNull tells a variable that was unset apart from one that was set but empty, so the
    // caller's setting is restored exactly.
    if (saved.isNull())
        qunsetenv("SDL_SOUNDFONTS");
    else
        qputenv("SDL_SOUNDFONTS", saved);
}
