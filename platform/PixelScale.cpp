#include "platform/PixelScale.h"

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
