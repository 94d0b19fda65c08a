#include "platform/PixelScale.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kz {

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

void DrawEnlarged(QPainter& p, QPoint to, const QImage& src, const QRect& from, int scale,
                  std::vector<quint32>& buffer)
{
    const QRect area = from.intersected(src.rect());
    if (area.isEmpty())
        return;
    if (src.format() != QImage::Format_RGB32) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(to + (area.topLeft() - from.topLeft()) * scale, area.size() * scale), src, area);
        return;
    }
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const int whole = std::lround(dpr);
    const bool exact = whole >= 1 && std::abs(dpr - whole) < 1e-6;
    const int k = scale * (exact ? whole : 1);
    // Painting into a raster backing store: enlarge straight into it, one
    // copy of the pixels instead of two.
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform t = p.deviceTransform();
    if (exact && device && device->devType() == QInternal::Image && !p.hasClipping()
        && p.compositionMode() == QPainter::CompositionMode_Source && t.type() <= QTransform::TxScale
        && qFuzzyCompare(t.m11(), qreal(whole)) && qFuzzyCompare(t.m22(), qreal(whole))) {
        auto* target = static_cast<QImage*>(device);
        const QPoint at = t.map(QPointF(to + (area.topLeft() - from.topLeft()) * scale)).toPoint();
        const QRect clip = t.mapRect(QRectF(p.viewport().isValid() ? QRectF(p.window()) : QRectF())).toRect();
        if (EnlargeInto(*target, at, src, area, k, clip.isValid() ? clip : target->rect()))
            return;
    }
    const int w = area.width() * k, h = area.height() * k;
    if (buffer.size() < size_t(w) * size_t(h))
        buffer.resize(size_t(w) * size_t(h));
    QImage block(reinterpret_cast<uchar*>(buffer.data()), w, h, qsizetype(w) * 4, QImage::Format_RGB32);
    EnlargeRgb32(src, area, k, block);
    const QPoint at = to + (area.topLeft() - from.topLeft()) * scale;
    if (exact) {
        block.setDevicePixelRatio(whole);
        p.drawImage(at, block);
    } else {
        // A fractional screen scale: Qt takes the last step, without smoothing.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(at, area.size() * scale), block);
    }
}

} // namespace kz
