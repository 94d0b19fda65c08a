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

bool PixelScale::isWhole() const
{
    return std::abs(device - std::round(device)) < kHair;
}

int PixelScale::whole() const
{
    return std::max(1, up(device));
}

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

namespace {

// Where a run of target pixels takes its picture pixels from: the first and
// how much of the target pixel it covers, of 256 (the rest is the next one's).
struct Tap {
    int at;
    int next; // the picture pixel after it, or itself at the picture's end
    quint32 weight;
};

// Taps for target pixels first .. first + n - 1 counted from the picture's
// edge, for a picture `length` pixels long; -1 past its end.
void taps(std::vector<Tap>& out, int first, int n, qreal f, int length)
{
    out.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const int x = first + i;
        const int at = static_cast<int>(std::floor((x + kHair) / f));
        if (x < 0 || at >= length) {
            out[size_t(i)] = {-1, -1, 256};
            continue;
        }
        // The share of [x, x + 1) before the next picture pixel begins.
        const qreal share = (at + 1) * f - x;
        const quint32 w = share >= 1 - kHair ? 256u : quint32(std::lround(std::max<qreal>(0, share) * 256));
        out[size_t(i)] = {at, std::min(at + 1, length - 1), w};
    }
}

// a * w + b * (256 - w), per channel, of 256.
inline quint32 mix(quint32 a, quint32 b, quint32 w)
{
    if (w == 256 || a == b)
        return a;
    const quint32 v = 256 - w;
    const quint32 rb = (((a & 0xff00ffu) * w + (b & 0xff00ffu) * v) >> 8) & 0xff00ffu;
    const quint32 ag = (((a >> 8) & 0xff00ffu) * w + ((b >> 8) & 0xff00ffu) * v) & 0xff00ff00u;
    return rb | ag;
}

bool is32(const QImage& img)
{
    return img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool ScaleSharpInto(QImage& target, const QRect& area, QPoint origin, const QImage& src, qreal f)
{
    if (!is32(target) || !is32(src) || src.isNull() || f <= 0)
        return false;
    const QRect fill = area.intersected(target.rect());
    if (fill.isEmpty())
        return true;
    const bool opaque = src.format() == QImage::Format_RGB32;
    thread_local std::vector<Tap> columns, rows;
    taps(columns, fill.left() - origin.x(), fill.width(), f, src.width());
    taps(rows, fill.top() - origin.y(), fill.height(), f, src.height());
    const qsizetype stride = target.bytesPerLine();
    uchar* const bits = target.bits();
    const quint32 black = 0xff000000u;
    for (int j = 0; j < fill.height(); ++j) {
        auto* d = reinterpret_cast<quint32*>(bits + qsizetype(fill.top() + j) * stride) + fill.left();
        const Tap row = rows[size_t(j)];
        if (j > 0 && row.weight == 256 && rows[size_t(j) - 1].weight == 256 && rows[size_t(j) - 1].at == row.at) {
            // Inside a picture row: the target row above again.
            std::memcpy(d, reinterpret_cast<const uchar*>(d) - stride, size_t(fill.width()) * 4);
            continue;
        }
        if (row.at < 0) {
            std::fill(d, d + fill.width(), opaque ? black : 0u);
            continue;
        }
        const auto* upper = reinterpret_cast<const quint32*>(src.constScanLine(row.at));
        const auto* lower = reinterpret_cast<const quint32*>(src.constScanLine(row.next));
        const quint32 alpha = opaque ? black : 0u;
        const Tap* col = columns.data();
        if (row.weight == 256) {
            // Within a picture row: most pixels are a picture pixel as it is.
            for (int i = 0; i < fill.width(); ++i, ++col)
                d[i] = col->at < 0 ? alpha : (mix(upper[col->at], upper[col->next], col->weight) | alpha);
            continue;
        }
        for (int i = 0; i < fill.width(); ++i, ++col) {
            if (col->at < 0) {
                d[i] = alpha;
                continue;
            }
            const quint32 v = mix(upper[col->at], upper[col->next], col->weight);
            d[i] = mix(v, mix(lower[col->at], lower[col->next], col->weight), row.weight) | alpha;
        }
    }
    return true;
}

QImage ScaledSharp(const QImage& src, qreal f)
{
    const QImage from = is32(src) ? src
                                  : src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                              : QImage::Format_RGB32);
    QImage out(std::max(1, int(std::lround(src.width() * f))), std::max(1, int(std::lround(src.height() * f))),
               from.format());
    ScaleSharpInto(out, out.rect(), QPoint(0, 0), from, f);
    return out;
}

namespace {

// DrawEnlarged at a factor between whole numbers: the device pixels that the
// area covers, each computed from where it lies on the whole picture.
void drawSharp(QPainter& p, QPointF to, const QImage& given, const QRect& from, const QRect& area, PixelScale scale,
               qreal dpr, std::vector<quint32>& buffer)
{
    const QImage src = is32(given) ? given
                                   : given.convertToFormat(given.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                   : QImage::Format_RGB32);
    const qreal l = scale.logical();
    const QPointF at = to + QPointF(area.topLeft() - from.topLeft()) * l;
    const QRectF target(at, QSizeF(area.size()) * l);
    const QPointF origin = to - QPointF(from.topLeft()) * l; // the picture's corner
    const bool exact = std::abs(dpr - scale.ratio) < 1e-6 && std::abs(dpr - std::round(dpr)) < 1e-6;
    if (!exact) {
        // Another ratio (a grab, a screen changing): at the scale, then Qt's last step.
        const QImage big = ScaledSharp(src.copy(area), scale.device);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(target, big);
        return;
    }
    // Whole device pixels: the target's, rounded out, within what is painted.
    const QRectF inDevice(target.topLeft() * dpr, target.size() * dpr);
    QRect fill(QPoint(int(std::floor(inDevice.left() + kHair)), int(std::floor(inDevice.top() + kHair))),
               QPoint(int(std::ceil(inDevice.right() - kHair)) - 1, int(std::ceil(inDevice.bottom() - kHair)) - 1));
    if (p.window().isValid())
        fill &= QRect(p.window().topLeft() * int(std::round(dpr)), p.window().size() * int(std::round(dpr)));
    if (fill.isEmpty())
        return;
    const QPoint corner(int(std::lround(origin.x() * dpr)), int(std::lround(origin.y() * dpr)));
    // Painting into a raster backing store: straight into it, within what
    // is being painted (the system clip), one pass over the pixels.
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform t = p.deviceTransform();
    const int whole = int(std::lround(dpr));
    if (device && device->devType() == QInternal::Image && !p.hasClipping() && !engine->systemClip().isEmpty()
        && p.compositionMode() == QPainter::CompositionMode_Source && t.type() <= QTransform::TxScale
        && qFuzzyCompare(t.m11(), qreal(whole)) && qFuzzyCompare(t.m22(), qreal(whole))) {
        auto* targetImage = static_cast<QImage*>(device);
        const QPoint shift = t.map(QPointF(0, 0)).toPoint();
        const QRect inTarget = fill.translated(shift);
        bool done = true;
        for (const QRect& part : engine->systemClip())
            done = done && ScaleSharpInto(*targetImage, part & inTarget, corner + shift, src, scale.device);
        if (done)
            return;
    }
    if (buffer.size() < size_t(fill.width()) * size_t(fill.height()))
        buffer.resize(size_t(fill.width()) * size_t(fill.height()));
    QImage block(reinterpret_cast<uchar*>(buffer.data()), fill.width(), fill.height(), qsizetype(fill.width()) * 4,
                 src.format() == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!ScaleSharpInto(block, block.rect(), corner - fill.topLeft(), src, scale.device)) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(target, src, area);
        return;
    }
    block.setDevicePixelRatio(dpr);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(fill.topLeft()) / dpr, block);
}

} // namespace

void DrawEnlarged(QPainter& p, QPointF to, const QImage& src, const QRect& from, PixelScale scale,
                  std::vector<quint32>& buffer)
{
    const QRect area = from.intersected(src.rect());
    if (area.isEmpty())
        return;
    const qreal l = scale.logical();
    const QPointF at = to + QPointF(area.topLeft() - from.topLeft()) * l;
    const QRectF target(at, QSizeF(area.size()) * l);
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    if (!scale.isWhole()) {
        drawSharp(p, to, src, from, area, scale, dpr, buffer);
        return;
    }
    if (src.format() != QImage::Format_RGB32) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, src, area);
        return;
    }
    // Blocks of whole device pixels when the painter is at the scale's ratio.
    const bool exact = std::abs(dpr - scale.ratio) < 1e-6;
    const int whole = std::lround(dpr);
    const int k = scale.whole();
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
