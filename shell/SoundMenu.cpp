#include "shell/SoundMenu.h"

#include "shell/Captions.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kz {

namespace {

Preferences gPrefs;
QString gPath;
QPointer<QAction> gEffects, gMusic;
QPointer<QAction> gVolume[5];
constexpr int kSteps[5] = {0, 25, 50, 75, 100};

void show()
{
    if (gEffects)
        gEffects->setChecked(gPrefs.effects);
    if (gMusic)
        gMusic->setChecked(gPrefs.music);
    for (int i = 0; i < 5; ++i)
        if (gVolume[i])
            gVolume[i]->setChecked(kSteps[i] == gPrefs.volume);
}

void changed()
{
    ApplySoundPreferences(gPrefs);
    show();
    if (!gPath.isEmpty())
        WritePreferences(gPath, gPrefs);
}

} // namespace

void BuildSoundMenu(QMenuBar* bar, QAction* before)
{
    // A new window starts from the defaults until preferences are loaded.
    gPrefs = Preferences();
    gPath.clear();
    auto* menu = new QMenu(bar);
    SetCaption(menu, Phrase::translate("Menu", "サウンド"));
    gEffects = menu->addAction(QString());
    SetCaption(gEffects, Phrase::translate("Menu", "効果音"));
    gMusic = menu->addAction(QString());
    SetCaption(gMusic, Phrase::translate("Menu", "音楽"));
    gEffects->setCheckable(true);
    gMusic->setCheckable(true);
    QObject::connect(gEffects, &QAction::triggered, [](bool on) { SetEffects(on); });
    QObject::connect(gMusic, &QAction::triggered, [](bool on) { SetMusic(on); });
    QMenu* volume = menu->addMenu(QString());
    SetCaption(volume, Phrase::translate("Menu", "音量"));
    auto* group = new QActionGroup(volume);
    for (int i = 0; i < 5; ++i) {
        gVolume[i] = volume->addAction(QString("%1 %").arg(kSteps[i]));
        gVolume[i]->setCheckable(true);
        group->addAction(gVolume[i]);
        QObject::connect(gVolume[i], &QAction::triggered, [i] { SetVolume(kSteps[i]); });
    }
    bar->insertMenu(before, menu);
    show();
}

void LoadPreferences(const QString& path)
{
    gPath = path;
    gPrefs = path.isEmpty() ? Preferences() : ReadPreferences(path);
    ApplySoundPreferences(gPrefs);
    show();
}

const Preferences& CurrentPreferences()
{
    return gPrefs;
}

void SetEffects(bool on)
{
    gPrefs.effects = on;
    changed();
}

void SetMusic(bool on)
{
    gPrefs.music = on;
    changed();
}

void KeepDisplayPreferences(int scale, int fullScale, bool fullScreen, std::optional<QPoint> position)
{
    gPrefs.scale = scale;
    gPrefs.fullScale = fullScale;
    gPrefs.fullScreen = fullScreen;
    if (position)
        gPrefs.position = position;
    if (!gPath.isEmpty())
        WritePreferences(gPath, gPrefs);
}

void KeepLanguagePreference(const QString& code)
{
    gPrefs.language = code;
    if (!gPath.isEmpty())
        WritePreferences(gPath, gPrefs);
}

void SetVolume(int percent)
{
    gPrefs.volume = percent;
    changed();
}

} // namespace kz
