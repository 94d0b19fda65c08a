/*
 * Keeps, in one static list, the phrase that each control's text of each kind was set from, and
 * shows its text at once. RetranslateCaptions reads every phrase again, so a language change
 * reaches them all. Targets are held by QPointer, which turns null when the control is destroyed;
 * such entries are dropped on the next set or retranslation.
 */
#include "shell/Captions.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kz {

namespace {

enum class Kind { Action, Menu, ToolTip, Window };

struct Caption {
    QPointer<QObject> target;
    Kind kind;
    Phrase phrase;
};

std::vector<Caption>& captions()
{
    static std::vector<Caption> all;
    return all;
}

void show(const Caption& c)
{
    const QString text = c.phrase.text();
    switch (c.kind) {
    // show is only reached with live targets: keep shows the entry it has just added, and
    // RetranslateCaptions drops dead entries first.
    case Kind::Action: static_cast<QAction*>(c.target.data())->setText(text); break;
    case Kind::Menu: static_cast<QMenu*>(c.target.data())->setTitle(text); break;
    case Kind::ToolTip: static_cast<QWidget*>(c.target.data())->setToolTip(text); break;
    case Kind::Window: static_cast<QWidget*>(c.target.data())->setWindowTitle(text); break;
    }
}

void keep(QObject* target, Kind kind, const Phrase& phrase)
{
    auto& all = captions();
    // Setting the same kind on the same control again replaces its entry, and entries for
    // destroyed controls are purged here as well.
    std::erase_if(all, [&](const Caption& c) { return !c.target || (c.target == target && c.kind == kind); });
    all.push_back({target, kind, phrase});
    show(all.back());
}

} // namespace

void SetCaption(QAction* action, const Phrase& caption)
{
    keep(action, Kind::Action, caption);
}

void SetCaption(QMenu* menu, const Phrase& title)
{
    keep(menu, Kind::Menu, title);
}

void SetToolTip(QWidget* widget, const Phrase& tip)
{
    keep(widget, Kind::ToolTip, tip);
}

void SetWindowCaption(QWidget* window, const Phrase& caption)
{
    keep(window, Kind::Window, caption);
}

void RetranslateCaptions()
{
    auto& all = captions();
    std::erase_if(all, [](const Caption& c) { return !c.target; });
    for (const Caption& c : all)
        show(c);
}

} // namespace kz
