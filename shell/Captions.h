#pragma once
// The words on the program's own controls (menu titles and items, tooltips,
// window captions), kept with the phrase they were made from: when the
// language changes they are all shown again in the new one.

#include "world/Phrase.h"

class QAction;
class QMenu;
class QWidget;

namespace kz {

void SetCaption(QAction* action, const Phrase& caption);
void SetCaption(QMenu* menu, const Phrase& title);
void SetToolTip(QWidget* widget, const Phrase& tip);
void SetWindowCaption(QWidget* window, const Phrase& caption);

// Every caption set above, in the language now in use; the ones whose
// control is gone are forgotten.
void RetranslateCaptions();

} // namespace kz
