/*
 * Loads and saves the player's settings as an INI file through QSettings, and hands the sound
 * settings to the audio device. Reading starts from a default-built Preferences and replaces each
 * field only when its own key holds an acceptable value, so one bad entry never spoils the rest.
 * Control lists are parsed word by word, checked one by one, then settled against one another so
 * no key or button serves two controls. Reading and writing both first check the file with
 * CheckFile and leave it untouched unless it is small and regular or absent.
 */
#include "services/Preferences.h"

#include "platform/KeyPlaces.h"
#include "platform/Platform.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace kz {

namespace {

// Only a real true or false counts; anything else keeps the default.
bool readBool(const QSettings& file, const char* key, bool fallback)
{
    const QVariant v = file.value(key);
    // A value stored by setValue in this session can still be a real bool. Text read from the file
    // arrives as a string and is compared without case or surrounding spaces, so " TRUE " reads as
    // true.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return fallback;
}

int readVolume(const QSettings& file, const char* key, int fallback)
{
    bool ok = false;
    const int v = file.value(key).toString().trimmed().toInt(&ok);
    // Only the five steps are accepted: "60" or "-25" give the fallback, while "75" is kept.
    if (!ok || v < 0 || v > 100 || v % 25 != 0)
        return fallback;
    return v;
}

int readInt(const QSettings& file, const char* key, int low, int high, int fallback)
{
    bool ok = false;
    const int v = file.value(key).toString().trimmed().toInt(&ok);
    return ok && v >= low && v <= high ? v : fallback;
}

// Up to three whole numbers or names, separated by spaces; each turned into
// a value by `read` (negative: not a value). Anything else is no list.
std::optional<std::vector<int>> readList(const QSettings& file, const char* key, int (*read)(const QString&))
{
    const QVariant v = file.value(key);
    if (!v.isValid())
        return std::nullopt;
    // QSettings reads "a, b" as a list of its own: taken as the words it holds.
    const QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(' ') : v.toString();
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    // A single bad word rejects the whole list rather than dropping that word, so a half-read list
    // never replaces a default.
    if (words.isEmpty() || words.size() > ControlBindings::kMaxPerControl)
        return std::nullopt;
    std::vector<int> out;
    for (const QString& w : words) {
        const int value = read(w);
        if (value < 0)
            return std::nullopt;
        out.push_back(value);
    }
    return out;
}

int keyPlace(const QString& word)
{
    bool ok = false;
    const int n = word.toInt(&ok);
    // -1 marks a bad word for readList, which rejects the whole list on any negative value.
    return ok && n >= place::kLowest && n <= place::kHighest ? n : -1;
}

QString listText(const std::vector<int>& values, QString (*name)(int))
{
    QStringList words;
    for (int v : values)
        words << (name ? name(v) : QString::number(v));
    return words.join(' ');
}

bool share(const std::vector<int>& a, const std::vector<int>& b)
{
    return std::any_of(a.begin(), a.end(), [&](int x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

// Lists read in order, each one valid alone or its default. One that shares
// a value with a list before it takes its default; when even that would
// share one, every list takes its default (the defaults never do).
void settle(std::vector<std::vector<int>>& lists, const std::vector<std::vector<int>>& defaults)
{
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The lambda reads `i` and the lists as they stand, so a list is tested against earlier
        // lists after any of them was replaced. The first list is never replaced on its own.
        auto clashes = [&](const std::vector<int>& l) {
            for (std::size_t j = 0; j < i; ++j)
                if (share(l, lists[j]))
                    return true;
            return false;
        };
        if (!clashes(lists[i]))
            continue;
        // Example: hand {3} and foot {3} are read; foot clashes with hand and takes its default;
        // if that default also held 3, every list would fall back.
        lists[i] = defaults[i];
        if (clashes(lists[i])) {
            lists = defaults;
            return;
        }
    }
}

std::vector<int> listOr(const std::optional<std::vector<int>>& read, bool (*valid)(const std::vector<int>&),
                        const std::vector<int>& fallback)
{
    // A list that is missing, unreadable or rejected by `valid` all end the same way, in the
    // fallback.
    return read && valid(*read) ? *read : fallback;
}

int buttonNamed(const QString& word)
{
    return pad::ButtonNamed(word);
}

ControlBindings readBindings(const QSettings& file)
{
    const ControlBindings d = ControlBindings::defaults();
    ControlBindings b = d;
    // Key lists and button lists are settled apart, so a key place and a button may share a number
    // without a clash.
    std::vector<std::vector<int>> keys = {
        listOr(readList(file, "controls/handKeys", keyPlace), ValidKeyList, d.handKeys),
        listOr(readList(file, "controls/footKeys", keyPlace), ValidKeyList, d.footKeys)};
    settle(keys, {d.handKeys, d.footKeys});
    b.handKeys = keys[0];
    b.footKeys = keys[1];
    b.mouseSwapped = readBool(file, "controls/mouseSwapped", d.mouseSwapped);
    std::vector<std::vector<int>> buttons = {
        listOr(readList(file, "controls/padHand", buttonNamed), ValidButtonList, d.padHand),
        listOr(readList(file, "controls/padFoot", buttonNamed), ValidButtonList, d.padFoot),
        listOr(readList(file, "controls/padStart", buttonNamed), ValidButtonList, d.padStart)};
    settle(buttons, {d.padHand, d.padFoot, d.padStart});
    b.padHand = buttons[0];
    b.padFoot = buttons[1];
    b.padStart = buttons[2];
    return b;
}

int readPace(const QSettings& file, const char* key, int fallback)
{
    const int v = readInt(file, key, 50, 100, fallback);
    // readInt has already limited the range; this keeps only the three paces offered.
    return v == 50 || v == 75 || v == 100 ? v : fallback;
}

// A place on any screen of any size there is, nothing absurd.
constexpr int kFarthest = 100000;

// QSettings reads the whole file, and reads it again before it writes: it
// may only meet a small regular file (or none). Anything else is left alone.
constexpr qint64 kMaxPreferencesBytes = 64 * 1024;

bool settingsMayOpen(const QString& path)
{
    // Missing is accepted so the first write can create the file; reading it then just yields
    // defaults.
    const ReadFailure f = CheckFile(path, kMaxPreferencesBytes);
    return f == ReadFailure::None || f == ReadFailure::Missing;
}

} // namespace

QString PreferencesPath()
{
    // Qt adds the application's own folder names to AppConfigLocation.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/kezora.conf";
}

Preferences ReadPreferences(const QString& path)
{
    Preferences prefs;
    // A refused file gives all defaults, as an empty file would.
    if (!settingsMayOpen(path))
        return prefs;
    const QSettings file(path, QSettings::IniFormat);
    prefs.effects = readBool(file, "sound/effects", prefs.effects);
    prefs.music = readBool(file, "sound/music", prefs.music);
    prefs.volume = readVolume(file, "sound/volume", prefs.volume);
    prefs.scale = readInt(file, "display/scale", 0, 5, prefs.scale);
    prefs.fullScale = readInt(file, "display/fullScale", 0, 5, prefs.fullScale);
    prefs.fullScreen = readBool(file, "display/fullScreen", prefs.fullScreen);
    // kFarthest + 1 lies outside the accepted range, so it can only mean the key was absent or
    // bad. A position is kept only when both coordinates read.
    const int x = readInt(file, "display/x", -kFarthest, kFarthest, kFarthest + 1);
    const int y = readInt(file, "display/y", -kFarthest, kFarthest, kFarthest + 1);
    if (x <= kFarthest && y <= kFarthest)
        prefs.position = QPoint(x, y);
    prefs.controls = readBindings(file);
    prefs.practicePace = readPace(file, "practice/pace", prefs.practicePace);
    prefs.practiceGhost = readBool(file, "practice/ghost", prefs.practiceGhost);
    prefs.commentary = readBool(file, "display/commentary", prefs.commentary);
    prefs.countdown = readBool(file, "display/countdown", prefs.countdown);
    // A language code of two or three small letters; which ones the game
    // speaks is the shell's to say.
    const QString language = file.value("display/language").toString().trimmed();
    // Static, so the pattern is compiled once. An empty or absent value fails it and leaves the
    // language empty, meaning the desktop's.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    if (code.match(language).hasMatch())
        prefs.language = language;
    return prefs;
}

bool WritePreferences(const QString& path, const Preferences& prefs)
{
    if (!settingsMayOpen(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue("sound/effects", prefs.effects);
    file.setValue("sound/music", prefs.music);
    file.setValue("sound/volume", prefs.volume);
    file.setValue("display/scale", prefs.scale);
    file.setValue("display/fullScale", prefs.fullScale);
    file.setValue("display/fullScreen", prefs.fullScreen);
    // An empty language removes the key instead of writing an empty string, which would fail the
    // read-back check anyway.
    if (!prefs.language.isEmpty())
        file.setValue("display/language", prefs.language);
    else
        file.remove("display/language");
    if (prefs.position) {
        file.setValue("display/x", prefs.position->x());
        file.setValue("display/y", prefs.position->y());
    }
    const ControlBindings& c = prefs.controls;
    // Key places are written as plain numbers and buttons by name, the same forms keyPlace and
    // buttonNamed accept.
    file.setValue("controls/handKeys", listText(c.handKeys, nullptr));
    file.setValue("controls/footKeys", listText(c.footKeys, nullptr));
    file.setValue("controls/mouseSwapped", c.mouseSwapped);
    file.setValue("controls/padHand", listText(c.padHand, pad::ButtonName));
    file.setValue("controls/padFoot", listText(c.padFoot, pad::ButtonName));
    file.setValue("controls/padStart", listText(c.padStart, pad::ButtonName));
    file.setValue("practice/pace", prefs.practicePace);
    file.setValue("practice/ghost", prefs.practiceGhost);
    file.setValue("display/commentary", prefs.commentary);
    file.setValue("display/countdown", prefs.countdown);
    // sync writes the file now; without it a write error would never appear in status() before the
    // return.
    file.sync();
    return file.status() == QSettings::NoError;
}

void ApplySoundPreferences(const Preferences& prefs)
{
    // When there is no audio device nothing is set. Effects and music share one volume, and a
    // channel that is switched off gets 0 instead of being stopped.
    if (auto* audio = sys().audio)
        audio->setVolumes(prefs.effects ? prefs.volume : 0, prefs.music ? prefs.volume : 0);
}

} // namespace kz
