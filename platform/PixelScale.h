#pragma once
// Pixel art enlarged by whole numbers: every source pixel becomes a k x k
// block (never smoothed).

#include <QImage>
#include <QPainter>
#include <vector>

namespace kz {

// Enlarges `from` of src (RGB32) by k into the top-left of dst, which must be
// RGB32 and at least from.size() * k.
void EnlargeRgb32(const QImage& src, const QRect& from, int k, QImage& dst);

// Enlarges `from` of src (RGB32) by k straight into a 32-bit target image at
// devicePos (its top-left), clipped to clip (device pixels). False when the
// target is of another kind.
bool EnlargeInto(QImage& target, QPoint devicePos, const QImage& src, const QRect& from, int k, const QRect& clip);

// Draws `from` of an RGB32 picture enlarged by `scale` at `to` (widget
// coordinates), at the painter's device pixel ratio when that is whole, so
// that every picture pixel stays a clean block on any screen. The buffer is
// kept between calls.
void DrawEnlarged(QPainter& p, QPoint to, const QImage& src, const QRect& from, int scale,
                  std::vector<quint32>& buffer);

} // namespace kz
