/*
 * Builds the 言語 / Language submenu of 表示 and keeps its check marks matched to GameLanguage(). Each
 * item's code and action are kept in gItems, and showChecked refreshes the marks when the menu is
 * built, each time it opens (so a language changed elsewhere shows), and after ChooseLanguage.
 */
#include "shell/LanguageMenu.h"

#include "platform/Platform.h"
#include "shell/Captions.h"
#include "shell/SoundMenu.h"
#include "shell/Translations.h"
#include "world/Language.h"
#include "world/World.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <vector>

namespace kz {

namespace {

// QPointer turns null when its action is deleted, so loops over gItems skip the items of a menu
// that is gone.
struct Item {
    QString code;
    QPointer<QAction> action;
};
std::vector<Item> gItems;

void showChecked()
{
    for (const Item& i : gItems)
        if (i.action)
            i.action->setChecked(i.code == GameLanguage());
}

} // namespace

void BuildLanguageMenu(QMenu* display)
{
    // A rebuilt menu replaces the old items rather than adding to them.
    gItems.clear();
    display->addSeparator();
    QMenu* menu = display->addMenu(QString());
    //: The language menu. Its items are each language's own name.
    SetCaption(menu, Phrase::translate("Menu", "言語 / Language"));
    auto* group = new QActionGroup(menu);
    for (const QString& code : GameLanguages()) {
        QAction* a = menu->addAction(LanguageName(code));
        a->setCheckable(true);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, [code] { ChooseLanguage(code); });
        gItems.push_back({code, a});
    }
    QObject::connect(menu, &QMenu::aboutToShow, [] { showChecked(); });
    showChecked();
}

QAction* LanguageAction(const QString& code)
{
    for (const Item& i : gItems)
        if (i.code == code)
            return i.action;
    return nullptr;
}

void ChooseLanguage(const QString& code)
{
    UseLanguage(code);
    sys().note("language " + GameLanguage());
    KeepLanguagePreference(GameLanguage());
    showChecked();
}

} // namespace kz
