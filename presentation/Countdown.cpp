#include "presentation/Countdown.h"

#include "platform/Fonts.h"
#include "platform/Surface.h"
#include "presentation/ShowOptions.h"
#include "world/Form.h"
#include "world/World.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace kz {

namespace {

// Over the middle of the arena's upper part, where Are You Ready? stood a
// moment before: the player's eyes are still there, and the athlete greets
// at the left end of the mat below it.
constexpr QRect kArea(318, 40, 150, 54);
constexpr int kLamp = 36; // each lamp's diameter, picture pixels
constexpr int kGap = 12;

CountdownLamps* lamps()
{
    return dynamic_cast<CountdownLamps*>(am().Countdown);
}

} // namespace

CountdownLamps::CountdownLamps(QWidget* arena) : QWidget(arena)
{
    // Presses over it are still the athlete's controls, for the arena below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QRect CountdownLamps::pictureArea()
{
    return kArea;
}

void CountdownLamps::setLit(int lamps)
{
    lit_ = std::clamp(lamps, 0, 3);
}

void CountdownLamps::paintEvent(QPaintEvent*)
{
    // Drawn in picture pixels scaled to the widget: shapes and digits are
    // drawn at the screen's own resolution, sharp at every scale.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / qreal(kArea.width()), height() / qreal(kArea.height()));
    const QRectF panel(0.5, 0.5, kArea.width() - 1, kArea.height() - 1);
    p.setPen(QPen(QColor(235, 235, 235), 1));
    p.setBrush(QColor(24, 24, 32));
    p.drawRoundedRect(panel, 10, 10);
    QFont digits = GameFont(Face::PGothic, 10, true);
    digits.setPixelSize(24);
    p.setFont(digits);
    const int top = (kArea.height() - kLamp) / 2;
    const int left = (kArea.width() - 3 * kLamp - 2 * kGap) / 2;
    for (int k = 0; k < 3; ++k) {
        const QRectF lamp(left + k * (kLamp + kGap), top, kLamp, kLamp);
        const bool on = k < lit_;
        if (on) {
            QRadialGradient glow(lamp.center() - QPointF(5, 6), kLamp * 0.7);
            glow.setColorAt(0, QColor(255, 250, 200));
            glow.setColorAt(0.5, QColor(255, 200, 40));
            glow.setColorAt(1, QColor(225, 110, 0));
            p.setBrush(glow);
            p.setPen(QPen(QColor(255, 235, 160), 1.5));
        } else {
            p.setBrush(QColor(58, 58, 66));
            p.setPen(QPen(QColor(110, 110, 120), 1.5));
        }
        p.drawEllipse(lamp);
        // 3, 2, 1: the beeps count down to the run.
        p.setPen(on ? QColor(70, 30, 0) : QColor(130, 130, 140));
        p.drawText(lamp, Qt::AlignCenter, QString::number(3 - k));
    }
}

void ShowCountdown(int lamps)
{
    CountdownLamps* shown = kz::lamps();
    if (!shown || !CurrentShowOptions().countdown)
        return;
    shown->setLit(lamps);
    shown->show();
    shown->raise();
    // On screen before the pause that follows the beep, like a frame.
    if (Surface::presentsImmediately() && shown->isVisible())
        shown->repaint();
    else
        shown->update();
}

void HideCountdown()
{
    CountdownLamps* shown = kz::lamps();
    if (!shown || shown->isHidden())
        return;
    shown->setLit(0);
    shown->hide();
}

} // namespace kz
