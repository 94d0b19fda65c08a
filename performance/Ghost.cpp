#include "performance/Ghost.h"

#include "performance/Pace.h"
#include "performance/SpriteRenderer.h"
#include "platform/Platform.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/MatZones.h"
#include "world/World.h"

#include <QImage>
#include <algorithm>

namespace kz {

namespace {

std::vector<GhostFrame> gFrames;
bool gRunning = false;
double gStart = 0;          // the clock when the live forward pass began
double gStretch = 1;        // the routine's pace, taken at the start
std::size_t gNext = 0;      // the first frame not yet due
int gShown = -1;            // the frame on the arena, or -1
QRect gShownArea;           // where it lies in the view

// Where the enlarged cell of a tile at `at` lies.
QRect figureArea(QPoint at)
{
    const int side = mat::kCellScale * mat::kCellSize;
    return QRect(at + QPoint(mat::kFigureInTile, mat::kFigureInTile), QSize(side, side));
}

// A figure pixel made faint: lightened towards a pale blue, then mixed
// into what lies under it.
inline quint32 faint(quint32 under, quint32 figure)
{
    constexpr int kTint[3] = {190, 215, 255}; // r, g, b
    constexpr int kTintShare = 96;            // of 256
    constexpr int kOpacity = 112;             // of 256
    quint32 out = 0xff000000u;
    for (int ch = 0; ch < 3; ++ch) {
        const int shift = 16 - 8 * ch;
        const int f = int((figure >> shift) & 0xff);
        const int u = int((under >> shift) & 0xff);
        const int tinted = f + (((kTint[ch] - f) * kTintShare) >> 8);
        out |= quint32(u + (((tinted - u) * kOpacity) >> 8)) << shift;
    }
    return out;
}

// The clean arena back where the ghost was.
void wipe(QImage& view, const QImage& bg, const QRect& area)
{
    const QRect r = area.intersected(view.rect()).intersected(bg.rect());
    if (r.isEmpty())
        return;
    CopyPixels(view, r.topLeft(), bg, r);
}

} // namespace

void BlendGhostCell(QImage& dst, QPoint at, const QImage& mask, const QImage& figure, int cell)
{
    const QRect source(CellOrigin(cell), QSize(mat::kCellSize, mat::kCellSize));
    if (dst.format() != QImage::Format_RGB32 || mask.format() != QImage::Format_RGB32
        || figure.format() != QImage::Format_RGB32 || !mask.rect().contains(source) || !figure.rect().contains(source))
        return;
    const QPoint origin = figureArea(at).topLeft();
    const int k = mat::kCellScale;
    for (int y = 0; y < mat::kCellSize; ++y) {
        const auto* m = reinterpret_cast<const quint32*>(mask.constScanLine(source.top() + y)) + source.left();
        const auto* f = reinterpret_cast<const quint32*>(figure.constScanLine(source.top() + y)) + source.left();
        for (int row = origin.y() + k * y; row < origin.y() + k * (y + 1); ++row) {
            if (row < 0 || row >= dst.height())
                continue;
            auto* d = reinterpret_cast<quint32*>(dst.scanLine(row));
            for (int x = 0; x < mat::kCellSize; ++x) {
                // Black in the mask is the figure; white its background.
                if ((m[x] & 0xffffffu) == 0xffffffu)
                    continue;
                const int left = origin.x() + k * x;
                for (int col = std::max(left, 0); col < std::min(left + k, dst.width()); ++col)
                    d[col] = faint(d[col], f[x]);
            }
        }
    }
}

void ArmGhost(std::vector<GhostFrame> frames)
{
    DisarmGhost();
    gFrames = std::move(frames);
}

void DisarmGhost()
{
    StopGhost();
    gFrames.clear();
}

bool GhostArmed()
{
    return !gFrames.empty();
}

bool GhostRunning()
{
    return gRunning;
}

void StartGhost()
{
    if (gFrames.empty())
        return;
    gRunning = true;
    gStart = sys().clock->now();
    gStretch = PaceStretch();
    gNext = 0;
    gShown = -1;
    gShownArea = QRect();
}

void StopGhost()
{
    if (!gRunning)
        return;
    gRunning = false;
    if (gShown < 0)
        return;
    gShown = -1;
    auto& a = am();
    wipe(a.BGV->image(), a.BG, gShownArea);
    a.BGV->present(gShownArea);
    gShownArea = QRect();
}

QRegion PlaceGhost(QImage& view, const QImage& bg, const QImage& mask, const QImage& figure)
{
    if (!gRunning)
        return {};
    const double elapsed = (sys().clock->now() - gStart) / gStretch;
    while (gNext < gFrames.size() && gFrames[gNext].at <= elapsed)
        ++gNext;
    const int due = static_cast<int>(gNext) - 1; // the last one due; it stays once the routine is over
    if (due < 0)
        return {};
    const GhostFrame& g = gFrames[static_cast<std::size_t>(due)];
    if (due != gShown && sys().tracing())
        sys().note(QString("ghost %1 %2 %3").arg(g.cell).arg(g.x).arg(g.y));
    // Always redrawn: the live athlete's tile may have wiped part of it.
    QRegion changed(gShownArea);
    wipe(view, bg, gShownArea);
    gShown = due;
    gShownArea = figureArea(QPoint(g.x, g.y)).intersected(view.rect());
    BlendGhostCell(view, QPoint(g.x, g.y), mask, figure, g.cell);
    return changed + gShownArea;
}

} // namespace kz
