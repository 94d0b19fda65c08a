#include "shell/ShowOptionsMenu.h"

#include "shell/Captions.h"
#include "shell/PlayerPreferences.h"

#include <QMenu>
#include <QPointer>

namespace kz {

namespace {

QPointer<QAction> gCommentary, gCountdown;

// As the preferences say now: they are read after the menu is made, and
// the headless driver sets them without it.
void showChecked()
{
    const Preferences& prefs = CurrentPreferences();
    if (gCommentary)
        gCommentary->setChecked(prefs.commentary);
    if (gCountdown)
        gCountdown->setChecked(prefs.countdown);
}

QAction* addItem(QMenu* menu, const Phrase& caption, bool Preferences::*option)
{
    QAction* item = menu->addAction(QString());
    SetCaption(item, caption);
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, [option](bool on) {
        ChangePreferences([option, on](Preferences& p) { p.*option = on; });
    });
    return item;
}

} // namespace

void BuildShowOptionsItems(QMenu* display)
{
    display->addSeparator();
    //: 表示 menu: a tournament routine's moves and faults told over the arena as they happen.
    gCommentary = addItem(display, Phrase::translate("Menu", "解説"), &Preferences::commentary);
    //: 表示 menu: the countdown before the run shown as three lamps over the arena.
    gCountdown = addItem(display, Phrase::translate("Menu", "カウントダウン"), &Preferences::countdown);
    QObject::connect(display, &QMenu::aboutToShow, [] { showChecked(); });
    showChecked();
}

QAction* CommentaryAction()
{
    return gCommentary;
}

QAction* CountdownAction()
{
    return gCountdown;
}

} // namespace kz
