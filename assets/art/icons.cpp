// The application icon: a gymnast saluting on a patch of mat, set pixel by
// pixel at 16 x 16 so that it reads at the smallest size a desktop shows,
// and enlarged by whole pixels for every bigger size.
#include "mat.h"
#include "pictures.h"
#include "raster.h"

namespace art {
namespace {

constexpr int kIconBase = 16;

// k ink, s skin, h hair, H hair shade, y gold, r suit;
// the mat: B its top edge, b carpet, d its front, w tape, o the red border.
constexpr const char* kIconPixels[kIconBase] = {
    ".k....kHyk....k.",
    "ksk..khhhhk..ksk",
    "ksskkhhhhhhkkssk",
    ".kskkhhsshhkksk.",
    "..ksksessesksk..",
    "..kskksssskksk..",
    "...ksrrrrrrsk...",
    "....krryrrrk....",
    "....krrryrrk....",
    ".....krrrrk.....",
    ".....ksrrsk.....",
    "....ksskkssk....",
    "....ksskkssk....",
    ".oBBBBBBBBBBBBo.",
    "obbbwbbbbbbwbbbo",
    ".dddddddddddddd.",
};

QRgb iconColour(char c) {
    switch (c) {
    case 'k': case 'e': return pal::ink;
    case 's': return pal::skin;
    case 'h': return pal::hair;
    case 'H': return pal::hairShade;
    case 'y': return pal::gold;
    case 'r': return pal::suit;
    case 'B': return matpal::edge;
    case 'b': return matpal::carpet;
    case 'd': return darker(matpal::carpet, 0.62);
    case 'w': return matpal::tape;
    case 'o': return matpal::out;
    default: return 0;  // clear
    }
}

}  // namespace

QImage appIcon(int size) {
    const int k = size / kIconBase;
    QImage img(kIconBase * k, kIconBase * k, QImage::Format_ARGB32);
    img.fill(0);
    for (int y = 0; y < kIconBase; ++y)
        for (int x = 0; x < kIconBase; ++x)
            if (const QRgb c = iconColour(kIconPixels[y][x])) fillRect(img, k * x, k * y, k, k, c);
    return img;
}

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

QImage windowIcon() { return appIcon(32); }

}  // namespace art
