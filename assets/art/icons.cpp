// The application icon: a gymnast saluting, arms up, on a patch of mat. At 16
// and 32 it is set pixel by pixel, so that it reads at the smallest size a
// desktop shows; from 48 up it is drawn again at each size from the same
// figure, with what the pixels allow: shading, a face, the fringe and the
// ribbon, the leotard's gold flash, the mat's tape and its edge.
#include "mat.h"
#include "pictures.h"
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

QImage pixelIcon(int size) {
    const int k = size / kIconBase;
    QImage img(kIconBase * k, kIconBase * k, QImage::Format_ARGB32);
    img.fill(0);
    for (int y = 0; y < kIconBase; ++y)
        for (int x = 0; x < kIconBase; ++x)
            if (const QRgb c = iconColour(kIconPixels[y][x])) fillRect(img, k * x, k * y, k, k, c);
    return img;
}

// ---- the drawn icon ---------------------------------------------------------
//
// Shapes are signed distances in the small icon's units (16 across), so the
// drawing keeps the pixel icon's proportions at every size. Every pixel is
// decided at its centre, hard-edged as the game's sprites are. Parts are put
// down from the back: each first as an ink ring (its outline, which also
// draws the line where it overlaps a part behind it), then its colour, a
// darker rim away from the light (upper left) and a lighter one towards it.

using Shape = std::function<double(QPointF)>;

double len(QPointF v) { return std::hypot(v.x(), v.y()); }

Shape disc(QPointF c, double r) {
    return [=](QPointF p) { return len(p - c) - r; };
}

Shape oval(QPointF c, double rx, double ry) {
    return [=](QPointF p) {
        const QPointF q((p.x() - c.x()) / rx, (p.y() - c.y()) / ry);
        return (len(q) - 1) * std::min(rx, ry);
    };
}

// A limb: from a (radius ra) to b (radius rb).
Shape limb(QPointF a, QPointF b, double ra, double rb) {
    return [=](QPointF p) {
        const QPointF d = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        return len(p - (a + d * t)) - (ra + (rb - ra) * t);
    };
}

Shape polygon(std::vector<QPointF> v) {
    return [v](QPointF p) {
        double d = QPointF::dotProduct(p - v[0], p - v[0]);
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const QPointF e = v[j] - v[i], w = p - v[i];
            const double t = std::clamp(QPointF::dotProduct(w, e) / QPointF::dotProduct(e, e), 0.0, 1.0);
            const QPointF b = w - e * t;
            d = std::min(d, QPointF::dotProduct(b, b));
            if ((v[i].y() > p.y()) != (v[j].y() > p.y()) &&
                p.x() < (v[j].x() - v[i].x()) * (p.y() - v[i].y()) / (v[j].y() - v[i].y()) + v[i].x())
                inside = !inside;
        }
        return (inside ? -1 : 1) * std::sqrt(d);
    };
}

Shape both(Shape a, Shape b) {
    return [=](QPointF p) { return std::min(a(p), b(p)); };
}

Shape within(Shape a, Shape b) {
    return [=](QPointF p) { return std::max(a(p), b(p)); };
}

Shape without(Shape a, Shape b) {
    return [=](QPointF p) { return std::max(a(p), -b(p)); };
}

Shape mirrored(Shape a) {
    return [=](QPointF p) { return a(QPointF(kIconBase - p.x(), p.y())); };
}

Shape pair(Shape a) { return both(a, mirrored(a)); }

struct Paint {
    QRgb fill = 0;
    QRgb dark = 0;        // the rim away from the light; 0: none
    QRgb light = 0;       // the rim towards it; 0: none
    double rim = 0.30;    // how deep the rims reach, in units
    bool outline = true;
};

class Canvas {
public:
    explicit Canvas(int size) : img_(size, size, QImage::Format_ARGB32), unit_(double(size) / kIconBase) {
        img_.fill(0);
        // The ink line grows with the icon: a pixel at 48 and 64, three at
        // 128, five at 256.
        ink_ = std::max(1.0, std::round(size / 48.0));
    }

    void put(const Shape& s, const Paint& p) {
        const double px = 1.0 / unit_;  // one pixel in units
        const QPointF toDark(p.rim, p.rim), toLight(-p.rim * 0.8, -p.rim * 0.8);
        for (int y = 0; y < img_.height(); ++y)
            for (int x = 0; x < img_.width(); ++x) {
                const QPointF at((x + 0.5) * px, (y + 0.5) * px);
                const double d = s(at) * unit_;  // in pixels
                if (d > (p.outline ? ink_ : 0.0)) continue;
                QRgb c = pal::ink;
                if (d <= 0) {
                    c = p.fill;
                    if (p.dark && s(at + toDark) > 0) c = p.dark;
                    else if (p.light && s(at + toLight) > 0) c = p.light;
                }
                img_.setPixel(x, y, c);
            }
    }

    // A plain spot of colour, no outline.
    void spot(const Shape& s, QRgb c) { put(s, {c, 0, 0, 0, false}); }

    // Whole pixels for the smallest marks, which must not fall between pixel
    // centres: a block w x h with its top left at a place in units, and its
    // mirror image; a block that reaches the middle is its own mirror.
    void dotPair(QPointF at, int w, int h, QRgb c) {
        const int x = int(std::floor(at.x() * unit_)), y = int(std::floor(at.y() * unit_));
        fillRect(img_, x, y, w, h, c);
        fillRect(img_, img_.width() - x - w, y, w, h, c);
    }

    const QImage& image() const { return img_; }

private:
    QImage img_;
    double unit_;
    double ink_;
};

QImage drawnIcon(int size) {
    Canvas cv(size);
    const bool fine = size >= 96;  // room for a face with glints, fingers, strands

    // The mat: its lit top, the carpet with the tape and the red border at
    // both ends, its darker front, and the gymnast's shadow.
    const QRgb carpetShade = darker(matpal::carpet, 0.62);
    cv.put(polygon({{1.0, 12.7}, {15.0, 12.7}, {15.8, 14.5}, {15.8, 15.5}, {0.2, 15.5}, {0.2, 14.5}}),
           {carpetShade});
    const Shape top = polygon({{1.0, 12.7}, {15.0, 12.7}, {15.8, 14.5}, {0.2, 14.5}});
    cv.put(top, {matpal::carpet, 0, 0, 0, false});
    cv.spot(within(top, polygon({{0, 12.6}, {16, 12.6}, {16, 13.15}, {0, 13.15}})), matpal::edge);
    cv.spot(within(top, polygon({{0, 12}, {2.3, 12}, {1.6, 15}, {0, 15}})), matpal::out);
    cv.spot(within(top, polygon({{13.7, 12}, {16, 12}, {16, 15}, {14.4, 15}})), matpal::out);
    cv.spot(within(top, polygon({{0, 14.3}, {16, 14.3}, {16, 14.5}, {0, 14.5}})), lighter(carpetShade, 0.25));
    cv.spot(within(top, pair(polygon({{4.45, 13.15}, {4.75, 13.15}, {4.25, 14.5}, {3.9, 14.5}}))), matpal::tape);
    cv.spot(oval({8.0, 13.55}, 3.0, 0.55), darker(matpal::carpet, 0.8));

    // Legs, straight and slightly apart, on the mat.
    const Paint skin{pal::skin, pal::skinShade, lighter(pal::skin, 0.35), 0.28};
    cv.put(pair(both(limb({7.05, 9.9}, {6.6, 12.75}, 0.9, 0.5), oval({6.4, 13.05}, 0.62, 0.36))), skin);

    // The neck, then the leotard over it: scooped, high-cut, long-waisted,
    // the gold flash across it.
    cv.put(limb({8.0, 5.2}, {8.0, 6.9}, 0.75, 0.75), skin);
    const Shape suit = without(both(polygon({{5.5, 6.15}, {10.5, 6.15}, {9.75, 8.7}, {10.05, 10.0}, {8.6, 10.8},
                                             {7.4, 10.8}, {5.95, 10.0}, {6.25, 8.7}}),
                                    limb({5.75, 6.6}, {10.25, 6.6}, 0.55, 0.55)),
                               oval({8.0, 6.0}, 1.05, 0.75));
    cv.put(suit, {pal::suit, pal::suitShade, lighter(pal::suit, 0.25), 0.4});
    const Shape flash = polygon({{9.7, 6.3}, {10.35, 6.55}, {8.65, 8.25}, {9.25, 8.45}, {6.85, 10.1}, {7.8, 8.75},
                                 {7.15, 8.55}});
    cv.put(within(flash, suit), {pal::gold, pal::goldShade, lighter(pal::gold, 0.5), 0.22, false});

    // Arms raised in a V from the bare shoulders, open hands.
    const Shape arm = both(limb({5.75, 6.85}, {3.6, 4.2}, 0.7, 0.55), limb({3.55, 4.2}, {2.2, 2.0}, 0.55, 0.45));
    const Shape hand = both(oval({1.85, 1.45}, 0.8, 0.9), limb({2.35, 1.9}, {2.85, 1.0}, 0.28, 0.22));
    cv.put(pair(both(arm, hand)), skin);
    if (fine) {
        // the fingers' gaps and the thumb's line
        for (double dx : {-0.28, 0.1}) {
            const Shape gap = limb({1.85 + dx, 0.7}, {1.9 + dx * 1.2, 1.25}, 0.05, 0.05);
            cv.spot(pair(gap), pal::skinShade);
        }
    }

    // Head: the bun with its ribbon, the hair, the face under a fringe.
    const Paint hair{pal::hair, pal::hairShade, lighter(pal::hair, 0.25), 0.35};
    cv.put(disc({8.0, 0.95}, 0.95), hair);
    cv.put(disc({8.0, 3.35}, 2.55), hair);
    const Shape face = oval({8.0, 3.95}, 1.95, 1.85);
    cv.put(face, {pal::skin, 0, 0, 0, false});
    const Shape fringe = polygon({{5.6, 2.2}, {10.4, 2.2}, {10.1, 3.35}, {9.3, 2.85}, {8.7, 3.25}, {8.05, 2.8},
                                  {7.35, 3.3}, {6.8, 2.85}, {5.9, 3.4}});
    cv.put(within(fringe, disc({8.0, 3.35}, 2.55)), {pal::hair, pal::hairShade, 0, 0.2, false});
    cv.put(limb({7.55, 1.68}, {8.45, 1.68}, 0.27, 0.27), {pal::gold, pal::goldShade, lighter(pal::gold, 0.5), 0.15});
    if (fine) {
        // a shine on the hair and on the bun
        cv.spot(within(disc({8.0, 3.35}, 2.55), limb({6.05, 2.05}, {6.75, 1.4}, 0.13, 0.13)), lighter(pal::hair, 0.4));
        cv.spot(within(disc({8.0, 0.95}, 0.95), limb({7.55, 0.6}, {7.85, 0.4}, 0.1, 0.1)), lighter(pal::hair, 0.4));
    }

    // The face: eyes, a smile, cheeks.
    if (fine) {
        cv.spot(pair(oval({7.25, 3.95}, 0.2, 0.32)), pal::ink);
        cv.spot(pair(disc({7.19, 3.84}, 0.08)), pal::offWhite);
        cv.spot(pair(oval({6.75, 4.55}, 0.34, 0.18)), 0xfff0a088);
        cv.spot(within(limb({7.45, 4.85}, {8.55, 4.85}, 0.1, 0.1), disc({8.0, 4.2}, 0.75)), 0xffb03a46);
    } else {
        cv.dotPair({7.1, 3.7}, 1, 2, pal::ink);
        const int mouth = int(std::floor(7.7 * size / kIconBase));
        cv.dotPair({7.7, 4.75}, size / 2 - mouth, 1, 0xffb03a46);
    }
    return cv.image();
}

}  // namespace

QImage appIcon(int size) {
    return size >= 48 ? drawnIcon(size) : pixelIcon(size);
}

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

QImage windowIcon() { return appIcon(32); }

}  // namespace art
