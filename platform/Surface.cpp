/*
 * Keeps the picture as an RGB32 image and shows it either one to one or enlarged. present() sends
 * each picture rectangle through toRepaint(), which, when enlarged, narrows it to the pixels that
 * differ from shown_ and maps them to widget pixels. The result is then painted at once or queued.
 * paintEvent() draws the image and, when enlarged, copies what it drew into shown_ for the next
 * comparison. An overlay set with setOverlay() is drawn again at the scale only while
 * overlayIntact() finds its area unchanged since the call.
 */
#include "platform/Surface.h"

#include "platform/PixelScale.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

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

void Surface::setScale(PixelScale scale)
{
    // A device ratio below 1 is raised to 1, so enlarging never shrinks.
    scale.device = std::max<qreal>(1, scale.device);
    scale_ = scale;
    update();
}

void Surface::setOverlay(const QRect& area, const QImage& under, std::function<void(QPainter&)> draw)
{
    // overlayDrawn_ is a copy of the area as the caller left it after drawing the overlay at 1x;
    // overlayIntact() compares against it later.
    overlayArea_ = area.intersected(image_.rect());
    overlayUnder_ = under.convertToFormat(QImage::Format_RGB32);
    overlayDrawn_ = image_.copy(overlayArea_);
    overlay_ = std::move(draw);
    // At the default scale the overlay is already in the picture, so nothing needs painting again.
    if (scale_ != PixelScale{})
        update(scale_.toLogical(overlayArea_));
}

void Surface::clearOverlay()
{
    if (!overlay_)
        return;
    overlay_ = nullptr;
    overlayUnder_ = overlayDrawn_ = QImage();
    if (scale_ != PixelScale{})
        update(scale_.toLogical(overlayArea_));
}

bool Surface::overlayIntact() const
{
    if (!overlay_ || overlayUnder_.size() != image_.size() || overlayDrawn_.format() != image_.format())
        return false;
    // Bytes per row of the area: width times bytes per pixel, which is 4 for RGB32.
    const size_t bytes = size_t(overlayArea_.width()) * size_t(image_.depth() / 8);
    for (int y = 0; y < overlayArea_.height(); ++y)
        if (std::memcmp(image_.constScanLine(overlayArea_.top() + y) + overlayArea_.left() * (image_.depth() / 8),
                        overlayDrawn_.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

namespace {

// The smallest rectangle of `area` where the two pictures differ (RGB32, same size).
QRect changedWithin(const QImage& now, const QImage& shown, const QRect& area)
{
    // top stays -1 while no row differs; left and right start just outside the area, so the first
    // differing row sets both through min and max.
    int top = -1, bottom = -1, left = area.right() + 1, right = area.left() - 1;
    const size_t bytes = size_t(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(now.constScanLine(y)) + area.left();
        const auto* b = reinterpret_cast<const quint32*>(shown.constScanLine(y)) + area.left();
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Both scans stop because memcmp has already found a difference in this row. For example,
        // with the area at x 10..19 and only pixel 13 changed, l and r are both 3, so left and
        // right are 13.
        int l = 0, r = area.width() - 1;
        while (a[l] == b[l])
            ++l;
        while (a[r] == b[r])
            --r;
        left = std::min(left, area.left() + l);
        right = std::max(right, area.left() + r);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect Surface::toRepaint(const QRect& area) const
{
    // Unscaled, picture pixels and widget pixels are the same, so the area is only clipped to the
    // widget.
    if (scale_ == PixelScale{})
        return area.intersected(rect());
    // Enlarged, every pixel costs scale² to put on screen: only what
    // changed since it was last shown goes out.
    QRect r = area.intersected(image_.rect());
    if (shown_.size() == image_.size() && shown_.format() == image_.format()
        && image_.format() == QImage::Format_RGB32)
        r = changedWithin(image_, shown_, r);
    // An area with no changed pixel paints nothing.
    return r.isEmpty() ? QRect() : scale_.toLogical(r).intersected(rect());
}

void Surface::present(const QRect& area)
{
    present(QRegion(area));
}

void Surface::present(const QRegion& area)
{
    QRegion r;
    for (const QRect& part : area)
        r += toRepaint(part);
    if (r.isEmpty())
        return;
    // A synchronous repaint is done only for a visible widget; otherwise the area is queued.
    if (immediate_ && isVisible())
        repaint(r);
    else
        update(r);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Source mode replaces pixels outright, since the picture is opaque and nothing shows through.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (scale_ == PixelScale{}) {
        for (const QRect& r : event->region())
            p.drawImage(r.topLeft(), image_, r);
        return;
    }
    const QRect picture = scale_.toLogical(image_.rect());
    // A widget larger than the enlarged picture is filled with black around it.
    if (const QRegion outside = QRegion(event->rect()) - picture; !outside.isEmpty())
        for (const QRect& r : outside)
            p.fillRect(r, Qt::black);
    // A new shown_ is made when the image's size or format changes, so the row copies below stay
    // inside it.
    if (shown_.size() != image_.size() || shown_.format() != image_.format())
        shown_ = QImage(image_.size(), image_.format());
    for (const QRect& r : event->region()) {
        // The picture pixels the area touches, drawn whole.
        const QRect from = scale_.toPicture(r).intersected(image_.rect());
        if (from.isEmpty())
            continue;
        DrawEnlarged(p, QPointF(from.topLeft()) * scale_.logical(), image_, from, scale_, enlarged_);
        // What the screen now holds, for the next present to compare with.
        const size_t bytes = size_t(from.width()) * size_t(image_.depth() / 8);
        for (int y = from.top(); y <= from.bottom(); ++y)
            std::memcpy(shown_.scanLine(y) + from.left() * (image_.depth() / 8), image_.constScanLine(y) + from.left() * (image_.depth() / 8), bytes);
    }
    // The overlay is drawn only where this paint touches its area, and only if that area still
    // holds what the overlay call drew.
    const QRegion over = event->region() & scale_.toLogical(overlayArea_);
    if (overlay_ && !over.isEmpty() && overlayIntact()) {
        // The picture as it was under it, then the overlay at the scale.
        p.save();
        p.setClipRegion(over);
        for (const QRect& r : over) {
            const QRect from = scale_.toPicture(r).intersected(image_.rect());
            DrawEnlarged(p, QPointF(from.topLeft()) * scale_.logical(), overlayUnder_, from, scale_, enlarged_);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale_.logical(), scale_.logical());
        overlay_(p);
        p.restore();
    }
}

} // namespace kz
