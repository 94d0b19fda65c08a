#include "shell/PlayerPreferences.h"

namespace kz {

namespace {
Preferences gPrefs;
QString gPath;
} // namespace

const Preferences& CurrentPreferences()
{
    return gPrefs;
}

void ChangePreferences(const std::function<void(Preferences&)>& change)
{
    change(gPrefs);
    if (!gPath.isEmpty())
        WritePreferences(gPath, gPrefs);
}

void ReadPreferencesFile(const QString& path)
{
    gPath = path;
    gPrefs = path.isEmpty() ? Preferences() : ReadPreferences(path);
}

void ResetPreferences()
{
    gPrefs = Preferences();
    gPath.clear();
}

} // namespace kz
