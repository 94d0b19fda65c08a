#include "platform/Surface.h"

#include "platform/PixelScale.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace kz {

Surface::Surface(QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
}

void Surface::setImage(const QImage& img)
{
    image_ = img.convertToFormat(QImage::Format_RGB32);
    present();
}

void Surface::present()
{
    present(rect());
}

void Surface::setScale(int scale)
{
    scale_ = std::max(1, scale);
    update();
}

void Surface::present(const QRect& area)
{
    const QRect r = scale_ == 1 ? area.intersected(rect())
                                : QRect(area.topLeft() * scale_, area.size() * scale_).intersected(rect());
    if (r.isEmpty())
        return;
    if (immediate_ && isVisible())
        repaint(r);
    else
        update(r);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (scale_ == 1) {
        for (const QRect& r : event->region())
            p.drawImage(r.topLeft(), image_, r);
        return;
    }
    const QRect picture(QPoint(0, 0), image_.size() * scale_);
    if (const QRegion outside = QRegion(event->rect()) - picture; !outside.isEmpty())
        for (const QRect& r : outside)
            p.fillRect(r, Qt::black);
    for (const QRect& r : event->region()) {
        // The picture pixels the area touches, drawn whole.
        const QPoint a(r.left() / scale_, r.top() / scale_);
        const QPoint b(r.right() / scale_, r.bottom() / scale_);
        const QRect from(a, b);
        DrawEnlarged(p, from.topLeft() * scale_, image_, from, scale_, enlarged_);
    }
}

} // namespace kz
