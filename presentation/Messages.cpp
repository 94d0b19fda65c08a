#include "presentation/Messages.h"

#include "platform/Platform.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/World.h"

#include <QFrame>
#include <QLabel>

namespace kz {

void ShowMessage(int line, const Phrase& phrase)
{
    if (line != 0 && line != 1)
        return;
    auto& a = am();
    a.shownMessages[std::size_t(line)] = phrase;
    const QString text = phrase.text();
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

void ShowFeedback(const Phrase& phrase)
{
    auto& a = am();
    a.shownMessages[1] = phrase;
    const QString text = phrase.text();
    sys().note("feedback " + QString(text).replace('\n', "／"));
    a.L_MES2->move(0, 0);
    // Painted when the window next handles its events, between frames.
    a.L_MES2->setText(text);
}

void RetranslateMessages()
{
    auto& a = am();
    // Lines set by other means than these two (a board put back as it was)
    // are kept as plain text and stay as they are.
    a.L_MES1->setText(a.shownMessages[0].text());
    a.L_MES2->setText(a.shownMessages[1].text());
}

} // namespace kz
