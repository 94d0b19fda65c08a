#include "presentation/Messages.h"

#include "platform/Platform.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/World.h"

#include <QFrame>
#include <QLabel>

namespace kz {

void ShowMessage(int line, const QString& text)
{
    if (line != 0 && line != 1)
        return;
    auto& a = am();
    QLabel* label = line == 0 ? a.L_MES1 : a.L_MES2;
    QWidget* panel = line == 0 ? a.LMES : a.LMES2;
    const int start = line == 0 ? 33 : 66;
    const int stepMs = line == 0 ? 1 : 5;
    sys().note(QString("message %1 %2").arg(line).arg(text));
    const PixelScale n = a.boardScale();
    label->move(0, n.toLogical(start));
    label->setText(text);
    for (int offset = start; offset >= 0; --offset) {
        label->move(0, n.toLogical(offset));
        if (Surface::presentsImmediately() && panel->isVisible())
            panel->repaint();
        sys().pause(stepMs);
    }
}

void ShowFeedback(const QString& text)
{
    auto& a = am();
    sys().note("feedback " + QString(text).replace('\n', "／"));
    a.L_MES2->move(0, 0);
    // Painted when the window next handles its events, between frames.
    a.L_MES2->setText(text);
}

} // namespace kz
