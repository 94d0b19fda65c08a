#include "shell/PlayerPreferences.h"

#include "presentation/CommentaryPanel.h"
#include "presentation/ShowOptions.h"

namespace kz {

namespace {
Preferences gPrefs;
QString gPath;

// The board below the shell reads these two as they are now.
void passOnShowOptions()
{
    CurrentShowOptions() = {gPrefs.commentary, gPrefs.countdown};
    // Turned off, it goes at once rather than with the next routine.
    if (!gPrefs.commentary)
        HideCommentary();
}
} // namespace

const Preferences& CurrentPreferences()
{
    return gPrefs;
}

void ChangePreferences(const std::function<void(Preferences&)>& change)
{
    change(gPrefs);
    passOnShowOptions();
    if (!gPath.isEmpty())
        WritePreferences(gPath, gPrefs);
}

void ReadPreferencesFile(const QString& path)
{
    gPath = path;
    gPrefs = path.isEmpty() ? Preferences() : ReadPreferences(path);
    passOnShowOptions();
}

void ResetPreferences()
{
    gPrefs = Preferences();
    gPath.clear();
    passOnShowOptions();
}

} // namespace kz
