// The サウンド menu and the preferences file behind it.
#include "services/Preferences.h"
#include "services/Sound.h"
#include "shell/Am.h"
#include "shell/SoundMenu.h"
#include "support/Files.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

using namespace kz;

namespace {

// Follows a slash-separated path of menu texts from the menu bar. Each part must match an action's
// text exactly; if the matched action has a submenu, the search moves into that submenu. Any part
// that is not found makes the result nullptr. When two actions share a text, the last one wins,
// and a final part that has a submenu returns the action that opens it.
QAction* item(Am& a, const QString& path)
{
    QList<QAction*> actions = a.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& part : path.split('/')) {
        found = nullptr;
        for (QAction* act : actions)
            if (act->text() == part)
                found = act;
        if (!found)
            return nullptr;
        if (found->menu())
            actions = found->menu()->actions();
    }
    return found;
}

} // namespace

TEST(SoundMenu, AppliedAtOnceKeptAcrossARestartAndNeverSilencesTheTrace)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/kezora.conf";
    {
        test::TestWorld w;
        // The preferences file does not exist yet, so both volumes start at 100.
        LoadPreferences(path);
        EXPECT_EQ(w.audio.effectsVolume, 100);
        ASSERT_TRUE(item(w.am(), "サウンド/音量/25 %"));
        ASSERT_TRUE(item(w.am(), "サウンド/効果音")->isChecked());
        // A volume choice sets both the effects and the music volume; switching effects off then
        // zeroes only the effects volume.
        item(w.am(), "サウンド/音量/25 %")->trigger();
        EXPECT_EQ(w.audio.effectsVolume, 25);
        EXPECT_EQ(w.audio.musicVolume, 25);
        item(w.am(), "サウンド/効果音")->trigger(); // off
        EXPECT_EQ(w.audio.effectsVolume, 0);
        EXPECT_EQ(w.audio.musicVolume, 25);
        // Muted, the game still commands and traces every sound.
        PlaySound(10);
        // Even while muted, the game logs "sound 10" exactly once and sends the device an effect
        // command.
        EXPECT_EQ(w.lines("sound 10").size(), 1);
        EXPECT_TRUE(w.audio.calls.last().startsWith("effect "));
    }
    // The first world has been destroyed, so these values can only come from the file its menu
    // changes wrote.
    test::TestWorld again;
    LoadPreferences(path);
    EXPECT_EQ(again.audio.effectsVolume, 0);
    EXPECT_EQ(again.audio.musicVolume, 25);
    EXPECT_FALSE(item(again.am(), "サウンド/効果音")->isChecked());
    EXPECT_TRUE(item(again.am(), "サウンド/音楽")->isChecked());
    EXPECT_TRUE(item(again.am(), "サウンド/音量/25 %")->isChecked());
    EXPECT_FALSE(item(again.am(), "サウンド/音量/100 %")->isChecked());
}

TEST(SoundMenu, ADefaultGameLeavesTheDeviceAlone)
{
    test::TestWorld w;
    EXPECT_EQ(w.audio.effectsVolume, 100);
    EXPECT_EQ(w.audio.musicVolume, 100);
    EXPECT_TRUE(item(w.am(), "サウンド/音量/100 %")->isChecked());
}

// Hostile files: each value on its own falls back to its default.
TEST(Preferences, BadValuesTakeTheirDefaultsOneByOne)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/kezora.conf";
    struct Case {
        QByteArray text;
        struct {
            bool effects, music;
            int volume;
        } want;
    };
    // Booleans are accepted only as true or false. A volume is kept only if the menu offers it: 50
    // is kept and 60 is not. Overflowing, negative, exponent, variant, list and malformed values
    // all fall back, and each value falls back without affecting the others.
    const Case cases[] = {
        {"[sound]\neffects=false\nmusic=true\nvolume=50\n", {false, true, 50}},
        {"[sound]\neffects=2\nmusic=no\nvolume=60\n", {true, true, 100}},
        {"[sound]\nvolume=99999999999999999999\neffects=false\n", {false, true, 100}},
        {"[sound]\nvolume=-25\n", {true, true, 100}},
        {"[sound]\nvolume=1e2\nmusic=false\n", {true, false, 100}},
        {"[sound]\nvolume=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10)\n", {true, true, 100}},
        {"[sound]\nvolume=25, 50\n", {true, true, 100}},
        {"\xff\xfe\x00[sound\nvolume==\n\n[[[\n", {true, true, 100}},
        {QByteArray(100000, '['), {true, true, 100}},
    };
    for (const Case& c : cases) {
        test::writeAll(path, c.text);
        const Preferences got = ReadPreferences(path);
        EXPECT_EQ(got.effects, c.want.effects) << c.text.left(60).toStdString();
        EXPECT_EQ(got.music, c.want.music) << c.text.left(60).toStdString();
        EXPECT_EQ(got.volume, c.want.volume) << c.text.left(60).toStdString();
    }
    // A missing file gives the defaults.
    EXPECT_EQ(ReadPreferences(dir.path() + "/missing.conf").volume, 100);

    // The display's values, each on its own.
    test::writeAll(path, "[display]\nscale=3\nfullScreen=true\nx=-200\ny=40\n");
    Preferences p = ReadPreferences(path);
    EXPECT_EQ(p.scale, 3);
    EXPECT_TRUE(p.fullScreen);
    EXPECT_EQ(p.position, QPoint(-200, 40));
    // Scale 9 is out of range and falls back to 0, "yes" is not a boolean, and an x too large for
    // an int drops the whole position.
    test::writeAll(path, "[display]\nscale=9\nfullScreen=yes\nx=1000000000000\ny=40\n");
    p = ReadPreferences(path);
    EXPECT_EQ(p.scale, 0);
    EXPECT_FALSE(p.fullScreen);
    EXPECT_FALSE(p.position.has_value());
    EXPECT_EQ(p.fullScale, 5) << "画面に合わせる unless chosen otherwise";
    test::writeAll(path, "[display]\nscale=5\nfullScale=2\n");
    p = ReadPreferences(path);
    EXPECT_EQ(p.scale, 5);
    EXPECT_EQ(p.fullScale, 2);
    // -1 and 6 are out of range and fall back, and an x with no y leaves no position.
    test::writeAll(path, "[display]\nscale=-1\nfullScale=6\nx=12\n");
    p = ReadPreferences(path);
    EXPECT_EQ(p.scale, 0);
    EXPECT_EQ(p.fullScale, 5);
    EXPECT_FALSE(p.position.has_value()) << "half a place is no place";

    // Not a small regular file: never opened by QSettings, which would read
    // it whole or wait on it for good, and never written over.
    const QString fifo = dir.path() + "/fifo.conf", big = dir.path() + "/big.conf";
    // A FIFO, a file of over 70000 bytes and a directory all read as defaults, writing to any of
    // them fails, and the large file's bytes stay unchanged.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QByteArray bigText = "[sound]\nvolume=50\n" + QByteArray(70000, '#');
    test::writeAll(big, bigText);
    for (const QString& odd : {fifo, big, dir.path()}) {
        EXPECT_EQ(ReadPreferences(odd).volume, 100) << odd.toStdString();
        EXPECT_FALSE(WritePreferences(odd, Preferences{})) << odd.toStdString();
    }
    EXPECT_EQ(test::readAll(big), bigText);
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

    // Random bytes and random lines never crash the reader or give a value the menu cannot show.
    std::mt19937 gen(12);
    for (int run = 0; run < 300; ++run) {
        QByteArray bytes;
        // Up to 399 bytes: odd runs use raw random bytes, and even runs use random picks from the
        // 35 characters of a key-like alphabet, so many lines come close to being valid.
        const int n = int(gen() % 400);
        for (int i = 0; i < n; ++i)
            bytes += run % 2 ? char(gen()) : "[sound]\n=volume0123456789efcts\\@\"\n,"[gen() % 35];
        test::writeAll(path, bytes);
        const int v = ReadPreferences(path).volume;
        // The volume must be one that the menu shows: 0, 25, 50, 75 or 100.
        ASSERT_TRUE(v >= 0 && v <= 100 && v % 25 == 0) << v;
    }
}
