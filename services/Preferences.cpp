#include "services/Preferences.h"

#include "platform/Platform.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace kz {

namespace {

// Only a real true or false counts; anything else keeps the default.
bool readBool(const QSettings& file, const char* key, bool fallback)
{
    const QVariant v = file.value(key);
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

// A place on any screen of any size there is, nothing absurd.
constexpr int kFarthest = 100000;

// QSettings reads the whole file, and reads it again before it writes: it
// may only meet a small regular file (or none). Anything else is left alone.
constexpr qint64 kMaxPreferencesBytes = 64 * 1024;

bool settingsMayOpen(const QString& path)
{
    const ReadFailure f = CheckFile(path, kMaxPreferencesBytes);
    return f == ReadFailure::None || f == ReadFailure::Missing;
}

} // namespace

QString PreferencesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/kezora.conf";
}

Preferences ReadPreferences(const QString& path)
{
    Preferences prefs;
    if (!settingsMayOpen(path))
        return prefs;
    const QSettings file(path, QSettings::IniFormat);
    prefs.effects = readBool(file, "sound/effects", prefs.effects);
    prefs.music = readBool(file, "sound/music", prefs.music);
    prefs.volume = readVolume(file, "sound/volume", prefs.volume);
    prefs.scale = readInt(file, "display/scale", 0, 5, prefs.scale);
    prefs.fullScale = readInt(file, "display/fullScale", 0, 5, prefs.fullScale);
    prefs.fullScreen = readBool(file, "display/fullScreen", prefs.fullScreen);
    const int x = readInt(file, "display/x", -kFarthest, kFarthest, kFarthest + 1);
    const int y = readInt(file, "display/y", -kFarthest, kFarthest, kFarthest + 1);
    if (x <= kFarthest && y <= kFarthest)
        prefs.position = QPoint(x, y);
    // A language code of two or three small letters; which ones the game
    // speaks is the shell's to say.
    const QString language = file.value("display/language").toString().trimmed();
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
    if (!prefs.language.isEmpty())
        file.setValue("display/language", prefs.language);
    else
        file.remove("display/language");
    if (prefs.position) {
        file.setValue("display/x", prefs.position->x());
        file.setValue("display/y", prefs.position->y());
    }
    file.sync();
    return file.status() == QSettings::NoError;
}

void ApplySoundPreferences(const Preferences& prefs)
{
    if (auto* audio = sys().audio)
        audio->setVolumes(prefs.effects ? prefs.volume : 0, prefs.music ? prefs.volume : 0);
}

} // namespace kz
