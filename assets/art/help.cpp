// Pictures for the help page: the mat with its marks, and each move as a
// strip of its key frames, composed as the game composes the athlete.
#include "figure.h"
#include "mat.h"
#include "pictures.h"
#include "raster.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kStandY = 95;  // POS_Y of an athlete on the floor
constexpr int kScale = kz::mat::kCellScale;
constexpr int kTile = kz::mat::kFigureInTile;

// Cell n enlarged three times with its top-left corner at (x, y): figure
// pixels where the mask is black, the picture underneath elsewhere.
void putCell(QImage& img, const QImage& cha, const QImage& mask, int n, int x, int y) {
    const int cx = cellColumn(n) * kCell, cy = cellRow(n) * kCell;
    for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i)
            if (mask.pixel(cx + i, cy + j) == pal::black)
                fillRect(img, x + kScale * i, y + kScale * j, kScale, kScale, cha.pixel(cx + i, cy + j));
}

struct KeyFrame {
    int cell;
    int rise;  // pixels above the floor, as the move reaches in the game
};

struct Strip {
    const char* name;
    std::vector<KeyFrame> frames;
};

// Key frames of each move; the rises follow the heights the passes reach.
const std::vector<Strip>& strips() {
    static const std::vector<Strip> s = {
        {"help-cartwheel", {{28, 0}, {18, 0}, {19, 0}, {20, 0}, {22, 0}, {25, 0}}},
        {"help-long-cartwheel", {{26, 0}, {27, 0}, {20, 0}, {22, 0}, {24, 0}}},
        {"help-handspring", {{28, 0}, {30, 0}, {32, 0}, {33, 0}, {34, 0}, {36, 0}}},
        {"help-back-handspring", {{9, 0}, {46, 0}, {49, 0}, {50, 0}, {44, 0}, {6, 0}}},
        {"help-front-somersault", {{9, 0}, {10, 25}, {12, 50}, {14, 50}, {16, 50}, {10, 0}}},
        {"help-back-somersault", {{9, 0}, {10, 30}, {17, 30}, {15, 30}, {13, 30}, {10, 0}}},
        {"help-swan", {{9, 0}, {36, 20}, {38, 50}, {40, 70}, {42, 82}, {44, 80}}},
    };
    return s;
}

// One panel: plain wall, the skirting and the carpet taken from the arena
// where it carries no marks, the figure standing on (or above) the floor.
QImage panel(const QImage& cha, const QImage& mask, const QImage& bg, const KeyFrame& f, int maxRise) {
    const int side = kScale * kCell, top = 6 + maxRise;
    const int floorRows = 1 + kCarpetRows + 8;
    // The figure's cell corner lies kTile under POS_Y, and a standing
    // figure's feet end on the row above kMatTop.
    const int matY = top + (kMatTop - (kStandY + kTile));
    QImage img = blank(side, matY + floorRows, pal::wall);
    fillRect(img, 0, matY - 6, side, 6, pal::wallShade);
    const int plainX = (kz::mat::feetX(kz::mat::kReturnRunFreeFrom) + kz::mat::feetX(kz::mat::kForwardRunFreeTo)) / 2;
    for (int y = 0; y < floorRows; ++y)
        for (int x = 0; x < side; ++x) img.setPixel(x, matY + y, bg.pixel(plainX + x, kMatTop + y));
    putCell(img, cha, mask, f.cell, 0, top - f.rise);
    return img;
}

}  // namespace

QImage helpMat(const QImage& cha, const QImage& mask, const QImage& bg) {
    // The arena floor with the athlete at the start and stopped on the green.
    QImage mat = bg.copy().convertToFormat(QImage::Format_ARGB32);
    const int posX[] = {kz::mat::kStartX, kz::mat::kForwardStopBeyond + 20};
    for (int x : posX) putCell(mat, cha, mask, 5, x + kTile, kStandY + kTile);
    const int top = kStandY + kTile - 8;
    return mat.copy(0, top, mat.width(), mat.height() - top);
}

std::vector<Named> helpPictures(const QImage& cha, const QImage& mask, const QImage& bg) {
    std::vector<Named> out;
    out.push_back({"help-mat", helpMat(cha, mask, bg)});
    for (const Strip& s : strips()) {
        int maxRise = 0;
        for (const KeyFrame& f : s.frames) maxRise = std::max(maxRise, f.rise);
        const int gap = 4, n = int(s.frames.size()), side = kScale * kCell;
        QImage first = panel(cha, mask, bg, s.frames[0], maxRise);
        QImage strip = blank(n * side + (n - 1) * gap, first.height(), 0xff1c2340);
        for (int i = 0; i < n; ++i) {
            const QImage p = i == 0 ? first : panel(cha, mask, bg, s.frames[i], maxRise);
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < side; ++x) strip.setPixel(i * (side + gap) + x, y, p.pixel(x, y));
        }
        out.push_back({s.name, strip});
    }
    return out;
}

}  // namespace art
