#include "shell/BoardRepaint.h"

#include "shell/Am.h"

namespace kz {

void RepaintBoardNow()
{
    Am& window = mainWindow();
    if (!window.isVisible())
        return;
    // A window repainted alone leaves out its opaque children, and the board
    // is one: every part is marked first. The paint is synchronous, on
    // screen before this returns, over whatever the closed box left there.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible())
            w->update();
    window.repaint();
}

} // namespace kz
