#pragma once
// Pixel art enlarged: by a whole number, every source pixel becomes a k x k
// block of device pixels (never smoothed); by a factor between whole numbers
// (the board fitted to a screen), every device pixel takes the picture pixels
// it covers in the share it covers them, so edges stay sharp and in place.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kz {

// How large a picture is shown: `device` screen pixels per picture pixel (a
// whole number, or any factor of at least 1 when the board is fitted to a
// screen), on a screen of `ratio` device pixels per logical pixel. Widgets
// are placed in logical pixels, logical() of them per picture pixel: 1.5 for
// 3 device pixels at a ratio of 2.
struct PixelScale {
    qreal device = 1;
    qreal ratio = 1.0;

    qreal logical() const { return device / ratio; }
    // Whether every picture pixel is a whole block of device pixels.
    bool isWhole() const;
    // The whole number of device pixels per picture pixel just at or above the factor.
    int whole() const;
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

// Fills `area` of a 32-bit target image from src (RGB32 or premultiplied
// ARGB32) shown at f device pixels per picture pixel with its top-left corner
// at `origin` (target pixels). Each target pixel is the picture pixels it
// covers, weighted by the share of it each covers: a picture pixel's edge
// lands within one device pixel of its exact place, and a flat area keeps its
// colour exactly. Past the picture's right and bottom ends the target is
// black. False when an image is of another kind.
bool ScaleSharpInto(QImage& target, const QRect& area, QPoint origin, const QImage& src, qreal f);
// A picture enlarged by f that way, round(size * f) pixels large.
QImage ScaledSharp(const QImage& src, qreal f);

// Draws `from` of an RGB32 picture at `to` (widget coordinates), every
// picture pixel a block of scale.device device pixels when the painter's
// device pixel ratio is the scale's, so that it stays a clean block on any
// screen; at a factor between whole numbers, sharp as ScaleSharpInto. The
// buffer is kept between calls.
void DrawEnlarged(QPainter& p, QPointF to, const QImage& src, const QRect& from, PixelScale scale,
                  std::vector<quint32>& buffer);

} // namespace kz
