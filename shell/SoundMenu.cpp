/*
 * Builds the サウンド menu and keeps its check marks in step with the stored preferences. Every change
 * from the menu goes through changed, which edits the preferences, applies them to the audio
 * device and re-checks the items; LoadPreferences does the same after reading a file. Display and
 * language settings are stored through the same preferences, but they are not applied to the
 * sound.
 */
#include "shell/SoundMenu.h"

#include "shell/Captions.h"
#include "shell/PlayerPreferences.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kz {

namespace {

QPointer<QAction> gEffects, gMusic;
QPointer<QAction> gVolume[5];
// The five volumes in percent. An item is checked only when the stored volume equals its step, so
// a volume between steps leaves none checked.
constexpr int kSteps[5] = {0, 25, 50, 75, 100};

void show()
{
    const Preferences& gPrefs = CurrentPreferences();
    if (gEffects)
        gEffects->setChecked(gPrefs.effects);
    if (gMusic)
        gMusic->setChecked(gPrefs.music);
    for (int i = 0; i < 5; ++i)
        if (gVolume[i])
            gVolume[i]->setChecked(kSteps[i] == gPrefs.volume);
}

void changed(const std::function<void(Preferences&)>& change)
{
    ChangePreferences(change);
    ApplySoundPreferences(CurrentPreferences());
    show();
}

} // namespace

void BuildSoundMenu(QMenuBar* bar, QAction* before)
{
    // A new window starts from the defaults until preferences are loaded.
    ResetPreferences();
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
    // The group makes the volume items exclusive: checking one unchecks the others.
    auto* group = new QActionGroup(volume);
    for (int i = 0; i < 5; ++i) {
        gVolume[i] = volume->addAction(QString("%1 %").arg(kSteps[i]));
        gVolume[i]->setCheckable(true);
        group->addAction(gVolume[i]);
        QObject::connect(gVolume[i], &QAction::triggered, [i] { SetVolume(kSteps[i]); });
    }
    bar->insertMenu(before, menu);
    // This shows the defaults from ResetPreferences until LoadPreferences replaces them.
    show();
}

void LoadPreferences(const QString& path)
{
    ReadPreferencesFile(path);
    ApplySoundPreferences(CurrentPreferences());
    show();
}

void SetEffects(bool on)
{
    changed([on](Preferences& p) { p.effects = on; });
}

void SetMusic(bool on)
{
    changed([on](Preferences& p) { p.music = on; });
}

void KeepDisplayPreferences(int scale, int fullScale, bool fullScreen, std::optional<QPoint> position)
{
    ChangePreferences([&](Preferences& p) {
        p.scale = scale;
        p.fullScale = fullScale;
        p.fullScreen = fullScreen;
        // Without a new position, the stored one is kept.
        if (position)
            p.position = position;
    });
}

void KeepLanguagePreference(const QString& code)
{
    ChangePreferences([&](Preferences& p) { p.language = code; });
}

void SetVolume(int percent)
{
    changed([percent](Preferences& p) { p.volume = percent; });
}

} // namespace kz
