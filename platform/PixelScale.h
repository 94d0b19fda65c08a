#pragma once
// Pixel art enlarged by whole numbers: every source pixel becomes a k x k
// block of device pixels (never smoothed).

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kz {

// How large a picture is shown: `device` screen pixels per picture pixel, a
// whole number, on a screen of `ratio` device pixels per logical pixel.
// Widgets are placed in logical pixels, logical() of them per picture pixel:
// 1.5 for 3 device pixels at a ratio of 2.
struct PixelScale {
    int device = 1;
    qreal ratio = 1.0;

    qreal logical() const { return device / ratio; }
    // logical() to the nearest whole number, at least 1: for layouts that
    // grow in whole steps (dialogs' spacing, a chart's size).
    int wholeLogical() const { return std::max(1, static_cast<int>(std::lround(logical()))); }
    // A picture length in logical pixels, rounded up to whole ones.
    int toLogical(int picture) const;
    QSize toLogical(QSize picture) const;
    // A picture area in logical pixels: its edges, the far ones rounded up.
    QRect toLogical(const QRect& picture) const;
    // The picture pixels that a logical area touches.
    QRect toPicture(const QRect& logical) const;
    bool operator==(const PixelScale&) const = default;
};

// Enlarges `from` of src (RGB32) by k into the top-left of dst, which must be
// RGB32 and at least from.size() * k.
void EnlargeRgb32(const QImage& src, const QRect& from, int k, QImage& dst);

// Enlarges `from` of src (RGB32) by k straight into a 32-bit target image at
// devicePos (its top-left), clipped to clip (device pixels). False when the
// target is of another kind.
bool EnlargeInto(QImage& target, QPoint devicePos, const QImage& src, const QRect& from, int k, const QRect& clip);

// Draws `from` of an RGB32 picture at `to` (widget coordinates), every
// picture pixel a block of scale.device device pixels when the painter's
// device pixel ratio is the scale's, so that it stays a clean block on any
// screen. The buffer is kept between calls.
void DrawEnlarged(QPainter& p, QPointF to, const QImage& src, const QRect& from, PixelScale scale,
                  std::vector<quint32>& buffer);

} // namespace kz
