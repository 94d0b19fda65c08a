#include "platform/PixelScale.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kz {

namespace {
// Products of whole numbers and ratios such as 1.25 are exact in decimals,
// not in binary: a hair's tolerance before rounding.
constexpr qreal kHair = 1e-6;
int down(qreal v)
{
    return static_cast<int>(std::floor(v + kHair));
}
int up(qreal v)
{
    return static_cast<int>(std::ceil(v - kHair));
}
} // namespace

int PixelScale::toLogical(int picture) const
{
    return up(picture * logical());
}

QSize PixelScale::toLogical(QSize picture) const
{
    return {toLogical(picture.width()), toLogical(picture.height())};
}

QRect PixelScale::toLogical(const QRect& picture) const
{
    const int left = down(picture.left() * logical()), top = down(picture.top() * logical());
    const int right = up((picture.left() + picture.width()) * logical());
    const int bottom = up((picture.top() + picture.height()) * logical());
    return QRect(left, top, right - left, bottom - top);
}

QRect PixelScale::toPicture(const QRect& logicalArea) const
{
    if (logicalArea.isEmpty())
        return {};
    const int left = down(logicalArea.left() / logical()), top = down(logicalArea.top() / logical());
    const int right = up((logicalArea.left() + logicalArea.width()) / logical());
    const int bottom = up((logicalArea.top() + logicalArea.height()) / logical());
    return QRect(left, top, right - left, bottom - top);
}

void EnlargeRgb32(const QImage& src, const QRect& from, int k, QImage& dst)
{
    const int w = from.width(), h = from.height();
    const qsizetype stride = dst.bytesPerLine();
    uchar* const bits = dst.bits();
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const quint32*>(src.constScanLine(from.top() + y)) + from.left();
        auto* first = reinterpret_cast<quint32*>(bits + qsizetype(y) * k * stride);
        for (int x = 0; x < w; ++x)
            for (int j = 0; j < k; ++j)
                first[x * k + j] = s[x];
        for (int r = 1; r < k; ++r)
            std::memcpy(bits + (qsizetype(y) * k + r) * stride, first, size_t(w) * k * 4);
    }
}

bool EnlargeInto(QImage& target, QPoint devicePos, const QImage& src, const QRect& from, int k, const QRect& clip)
{
    if (src.format() != QImage::Format_RGB32
        || (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QRect area = QRect(devicePos, from.size() * k).intersected(clip).intersected(target.rect());
    if (area.isEmpty())
        return true;
    const qsizetype stride = target.bytesPerLine();
    uchar* const bits = target.bits();
    const int x0 = area.left() - devicePos.x(), x1 = area.right() + 1 - devicePos.x();
    for (int dy = area.top() - devicePos.y(); dy <= area.bottom() - devicePos.y(); ++dy) {
        auto* d = reinterpret_cast<quint32*>(bits + qsizetype(devicePos.y() + dy) * stride) + devicePos.x();
        if ((dy % k) != 0 && dy != area.top() - devicePos.y()) {
            // Every row of a block is the one above it.
            std::memcpy(d + x0, reinterpret_cast<const uchar*>(d) - stride + x0 * 4, size_t(x1 - x0) * 4);
            continue;
        }
        const auto* s = reinterpret_cast<const quint32*>(src.constScanLine(from.top() + dy / k)) + from.left();
        for (int x = x0; x < x1;) {
            const quint32 v = s[x / k] | 0xff000000u;
            for (const int end = std::min(x1, (x / k + 1) * k); x < end; ++x)
                d[x] = v;
        }
    }
    return true;
}

void DrawEnlarged(QPainter& p, QPointF to, const QImage& src, const QRect& from, PixelScale scale,
                  std::vector<quint32>& buffer)
{
    const QRect area = from.intersected(src.rect());
    if (area.isEmpty())
        return;
    const qreal l = scale.logical();
    const QPointF at = to + QPointF(area.topLeft() - from.topLeft()) * l;
    const QRectF target(at, QSizeF(area.size()) * l);
    if (src.format() != QImage::Format_RGB32) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, src, area);
        return;
    }
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    // Blocks of whole device pixels when the painter is at the scale's ratio.
    const bool exact = std::abs(dpr - scale.ratio) < 1e-6;
    const int whole = std::lround(dpr);
    const int k = scale.device;
    // Painting into a raster backing store: enlarge straight into it, one
    // copy of the pixels instead of two.
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform t = p.deviceTransform();
    if (exact && std::abs(dpr - whole) < 1e-6 && device && device->devType() == QInternal::Image && !p.hasClipping()
        && p.compositionMode() == QPainter::CompositionMode_Source && t.type() <= QTransform::TxScale
        && qFuzzyCompare(t.m11(), qreal(whole)) && qFuzzyCompare(t.m22(), qreal(whole))) {
        auto* targetImage = static_cast<QImage*>(device);
        const QPoint devicePos = t.map(at).toPoint();
        const QRect clip = t.mapRect(QRectF(p.viewport().isValid() ? QRectF(p.window()) : QRectF())).toRect();
        if (EnlargeInto(*targetImage, devicePos, src, area, k, clip.isValid() ? clip : targetImage->rect()))
            return;
    }
    const int w = area.width() * k, h = area.height() * k;
    if (buffer.size() < size_t(w) * size_t(h))
        buffer.resize(size_t(w) * size_t(h));
    QImage block(reinterpret_cast<uchar*>(buffer.data()), w, h, qsizetype(w) * 4, QImage::Format_RGB32);
    EnlargeRgb32(src, area, k, block);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (exact) {
        // One device pixel of the block to one of the screen.
        block.setDevicePixelRatio(dpr);
        p.drawImage(at, block);
    } else {
        // Another ratio (a grab, a screen changing): Qt takes the last step.
        p.drawImage(target, block);
    }
}

} // namespace kz
